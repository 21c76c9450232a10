/*
 * Blends a slot's current colour towards the keyed one: alpha 1 replaces it, 0 leaves it, and 0.5
 * goes halfway.
 */
#include "engine/skeleton/ColorTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

namespace {

float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void ColorTimeline::apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const {
    Keyframes::Span span = keys_.locate(playhead.local());
    Color4F keyed = colors_[span.index];
    // The fraction is 0 on a stepped or last key, so the next colour is read only where one
    // exists.
    if (span.fraction > 0) {
        const Color4F& to = colors_[span.index + 1];
        keyed = {mix(keyed.r, to.r, span.fraction), mix(keyed.g, to.g, span.fraction),
                 mix(keyed.b, to.b, span.fraction), mix(keyed.a, to.a, span.fraction)};
    }
    Color4F& color = skeleton.getSlots()[slotIndex_].getColor();
    color = {mix(color.r, keyed.r, alpha), mix(color.g, keyed.g, alpha),
             mix(color.b, keyed.b, alpha), mix(color.a, keyed.a, alpha)};
}

}  // namespace engine::skeleton
