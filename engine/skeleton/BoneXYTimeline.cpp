/*
 * Gives derived timelines the bone they act on and its keyed pair, using one located span for both
 * value lists.
 */
#include "engine/skeleton/BoneXYTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

Bone& BoneXYTimeline::boneOf(Skeleton& skeleton) const {
    return skeleton.getBones()[boneIndex_];
}

Vec2 BoneXYTimeline::keyedAt(const Playhead& playhead) const {
    Keyframes::Span span = keys_.locate(playhead.local());
    return {Keyframes::lerp(xs_, span), Keyframes::lerp(ys_, span)};
}

}  // namespace engine::skeleton
