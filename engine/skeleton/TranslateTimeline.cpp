#include "engine/skeleton/TranslateTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

void TranslateTimeline::apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const {
    Bone& bone = skeleton.getBones()[boneIndex_];
    Keyframes::Span span = keys_.locate(playhead.local());
    float x = bone.getData().x + Keyframes::lerp(xs_, span);
    float y = bone.getData().y + Keyframes::lerp(ys_, span);
    bone.setX(bone.getX() + (x - bone.getX()) * alpha);
    bone.setY(bone.getY() + (y - bone.getY()) * alpha);
}

}  // namespace engine::skeleton
