/*
 * Holds a bone's local pose and turns it into a world transform, from which the rotation and scale
 * getters are derived; they show pose changes only after updateWorldTransform.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine::skeleton {

Bone::Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    x_ = data_->x;
    y_ = data_->y;
    rotation_ = data_->rotation;
    scaleX_ = data_->scaleX;
    scaleY_ = data_->scaleY;
}

void Bone::updateWorldTransform(const AffineTransform& rootPlacement) {
    float radians = degreesToRadians(rotation_);
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    // The first two values are the scaled x axis, the next two the y axis: 90 degrees with scales
    // 2 and 1 gives about (0, 2) and (-1, 0).
    AffineTransform local{
        cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_, x_, y_};
    world_ = (parent_ ? parent_->world_ : rootPlacement).after(local);
}

float Bone::getWorldRotationX() const {
    return radiansToDegrees(std::atan2(world_.b, world_.a));
}

float Bone::getWorldScaleX() const {
    return std::hypot(world_.a, world_.b);
}

float Bone::getWorldScaleY() const {
    return std::hypot(world_.c, world_.d);
}

}  // namespace engine::skeleton
