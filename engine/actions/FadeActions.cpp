/*
 * Fades a node from the opacity it has at start to a fixed end value. FadeIn and FadeOut only
 * preset that end to 255 or 0 and reverse into each other, keeping the duration.
 */
#include "engine/actions/FadeActions.h"

#include "engine/actions/ActionCreate.h"
#include "engine/actions/ChannelLerp.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAction<FadeTo>([&](FadeTo& a) { return a.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(duration_, to_);
}

FadeTo* FadeTo::reverse() const {
    ActionInterval::reverse();
    // The starting opacity is unknown until the action runs, so there is no reverse to build and
    // callers get null.
    return nullptr;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a restarted fade begins from the current opacity.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) {
        return;
    }
    // Halfway, 0 to 255 gives 127 and 255 to 0 gives 128.
    target_->setOpacity(lerpChannel(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
    return createAction<FadeIn>([&](FadeIn& a) { return a.initWithDuration(duration, 255); });
}

FadeIn* FadeIn::clone() const {
    return FadeIn::create(duration_);
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAction<FadeOut>([&](FadeOut& a) { return a.initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const {
    return FadeOut::create(duration_);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace engine
