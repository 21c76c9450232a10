/*
 * Poses one bone's rotation from keyed angles, interpolating between two keys and then blending
 * the result into the bone by alpha.
 */
#include "engine/skeleton/RotateTimeline.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

namespace {

// Into -180 .. 180.
float shortestTurn(float degrees) {
    // From 170 to -170 the difference is -340, which becomes 20; exactly 180 becomes -180.
    return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
}

}  // namespace

void RotateTimeline::apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const {
    Bone& bone = skeleton.getBones()[boneIndex_];
    Keyframes::Span span = keys_.locate(playhead.local());
    float angle = angles_[span.index];
    if (span.fraction > 0) {
        angle += shortestTurn(angles_[span.index + 1] - angle) * span.fraction;
    }
    float target = bone.getData().rotation + angle;
    // At full alpha the bone's present rotation plays no part.
    if (alpha >= 1) {
        bone.setRotation(target);
    } else {
        bone.setRotation(bone.getRotation() + shortestTurn(target - bone.getRotation()) * alpha);
    }
}

}  // namespace engine::skeleton
