/*
 * Moves a bone towards its setup position plus the keyed offset.
 */
#include "engine/skeleton/TranslateTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

void TranslateTimeline::apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const {
    Bone& bone = boneOf(skeleton);
    const Vec2 position = Vec2(bone.getData().x, bone.getData().y) + keyedAt(playhead);
    // With setup x 10, keyed offset 4, current x 10 and alpha 0.5, x becomes 12.
    const Vec2 blended = Vec2(bone.getX(), bone.getY()).lerp(position, alpha);
    bone.setX(blended.x);
    bone.setY(blended.y);
}

}  // namespace engine::skeleton
