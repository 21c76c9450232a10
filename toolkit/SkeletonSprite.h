#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/sprites/Sprite.h"

namespace engine {
class SkeletonAnimation;
namespace skeleton {
class Bone;
}
}  // namespace engine

// A picture that rides on a bone of a skeletal animation: a child of the skeleton node that
// copies the bone's position (plus an offset), rotation and scale every frame once attached.
class SkeletonSprite : public engine::Sprite {
public:
    // Made from the file and added to the skeleton node as a child; null when it cannot load.
    static SkeletonSprite* create(const char* file, engine::SkeletonAnimation* skeleton);
    static SkeletonSprite* create(const char* file, const engine::Rect& rect,
                                  engine::SkeletonAnimation* skeleton);
    static SkeletonSprite* create();

    using engine::Sprite::initWithFile;
    virtual bool initWithFile(const char* file, engine::SkeletonAnimation* skeleton);
    virtual bool initWithFile(const char* file, const engine::Rect& rect,
                              engine::SkeletonAnimation* skeleton);

    void update(float dt) override;

    // `boneName` is kept by pointer: callers pass texts that outlive the sprite. A bone the
    // skeleton lacks is reported and the sprite stops following.
    void AttachBone(const char* boneName, float offsetX, float offsetY);
    void AttachBone(const char* boneName);
    void AttachBone(const char* boneName, float offsetX, float offsetY, float offsetScaleX,
                    float offsetScaleY, float offsetRotation);

    void CanUpdateScaling(bool on) { copyScale_ = on; }
    void CanUpdateRotation(bool on) { copyRotation_ = on; }
    void CanUpdatePosition(bool on) { copyPosition_ = on; }
    bool GetAttachedScaling() const { return copyScale_; }
    bool GetAttachedRotation() const { return copyRotation_; }
    bool GetAttachedPosition() const { return copyPosition_; }

    void SetOffsetPosition(float x, float y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
    void SetOffsetScaleX(float scale) { offsetScaleX_ = scale; }
    void SetOffsetScaleY(float scale) { offsetScaleY_ = scale; }
    float GetOffsetX() const { return offsetX_; }
    float GetOffsetY() const { return offsetY_; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScaleX_; }
    float GetOffsetScaleY() const { return offsetScaleY_; }

    engine::skeleton::Bone* GetBone() const { return bone_; }
    engine::SkeletonAnimation* getSkeletonNode() const { return skeleton_; }

    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void ExcludedAnimationInList(const char* animationName);

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    SkeletonSprite() = default;

private:
    static SkeletonSprite* attachTo(SkeletonSprite* sprite, engine::SkeletonAnimation* skeleton,
                                    bool loaded);

    int track_ = 0;
    engine::SkeletonAnimation* skeleton_ = nullptr;  // the parent; not retained
    const char* boneName_ = nullptr;
    float offsetX_ = 0, offsetY_ = 0;
    float offsetScaleX_ = 0, offsetScaleY_ = 0;
    float offsetRotation_ = 0;
    bool copyScale_ = true;
    bool copyRotation_ = true;
    bool copyPosition_ = true;
    bool forcedVisibility_ = false;
    std::vector<std::string> excludedAnimations_;
    engine::skeleton::Bone* bone_ = nullptr;
};
