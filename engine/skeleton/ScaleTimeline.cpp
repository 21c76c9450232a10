#include "engine/skeleton/ScaleTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

void ScaleTimeline::apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const {
    Bone& bone = skeleton.getBones()[boneIndex_];
    Keyframes::Span span = keys_.locate(playhead.local());
    float sx = bone.getData().scaleX * Keyframes::lerp(xs_, span);
    float sy = bone.getData().scaleY * Keyframes::lerp(ys_, span);
    bone.setScaleX(bone.getScaleX() + (sx - bone.getScaleX()) * alpha);
    bone.setScaleY(bone.getScaleY() + (sy - bone.getScaleY()) * alpha);
}

}  // namespace engine::skeleton
