/*
 * Sets a bone's scale to its setup scale times the keyed factors, blended from the bone's present
 * scale by alpha.
 */
#include "engine/skeleton/ScaleTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

void ScaleTimeline::apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const {
    Bone& bone = boneOf(skeleton);
    const Vec2 keyed = keyedAt(playhead);
    // A setup scale of 0.5 keyed at 2 gives 1.
    const Vec2 scale(bone.getData().scaleX * keyed.x, bone.getData().scaleY * keyed.y);
    const Vec2 blended = Vec2(bone.getScaleX(), bone.getScaleY()).lerp(scale, alpha);
    bone.setScaleX(blended.x);
    bone.setScaleY(blended.y);
}

}  // namespace engine::skeleton
