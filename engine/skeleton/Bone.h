#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/skeleton/BoneData.h"

namespace engine::skeleton {

// A live bone: its local pose (degrees counter-clockwise, y up) and the world transform last
// computed from it. World means skeleton space: the skeleton's position and flips included.
class Bone {
public:
    Bone(const BoneData& data, Bone* parent);

    const BoneData& getData() const { return *data_; }
    Bone* getParent() const { return parent_; }

    float getX() const { return x_; }
    void setX(float x) { x_ = x; }
    float getY() const { return y_; }
    void setY(float y) { y_ = y; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getScaleX() const { return scaleX_; }
    void setScaleX(float scale) { scaleX_ = scale; }
    float getScaleY() const { return scaleY_; }
    void setScaleY(float scale) { scaleY_ = scale; }
    void setToSetupPose();

    // Parents must be updated first; a root bone is placed by `rootPlacement`.
    void updateWorldTransform(const AffineTransform& rootPlacement);

    // Bone space to skeleton space: x' = a x + c y + worldX, y' = b x + d y + worldY.
    const AffineTransform& getWorldTransform() const { return world_; }
    float getA() const { return world_.a; }
    float getB() const { return world_.b; }
    float getC() const { return world_.c; }
    float getD() const { return world_.d; }
    float getWorldX() const { return world_.tx; }
    float getWorldY() const { return world_.ty; }
    // Direction of the bone's x axis in skeleton space, degrees counter-clockwise.
    float getWorldRotationX() const;
    // Lengths of the bone's x and y axes in skeleton space.
    float getWorldScaleX() const;
    float getWorldScaleY() const;

private:
    const BoneData* data_;
    Bone* parent_;
    float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    AffineTransform world_;
};

}  // namespace engine::skeleton
