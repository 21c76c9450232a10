/*
 * Loads a picture, makes it a child of a skeleton node and moves it with one of that skeleton's
 * bones. Initialising stores the skeleton and starts the per-frame update, which does nothing
 * until AttachBone() finds a bone. From then on each frame combines the bone's current values with
 * the stored offsets, for those properties whose copy switch is on.
 */
#include "toolkit/SkeletonSprite.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/TextureCache.h"

using namespace engine;

// Takes over a newly made sprite. After a failed load it is deleted directly, as it is not yet in
// the autorelease pool. Otherwise the pool gives up the creating reference later and the skeleton
// node keeps the sprite alive as its parent.
SkeletonSprite* SkeletonSprite::attachTo(SkeletonSprite* sprite, SkeletonAnimation* skeleton,
                                         bool loaded) {
    if (!loaded) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    skeleton->addChild(sprite);
    return sprite;
}

SkeletonSprite* SkeletonSprite::create(const char* file, SkeletonAnimation* skeleton) {
    auto* sprite = new SkeletonSprite();
    return attachTo(sprite, skeleton, sprite->initWithFile(file, skeleton));
}

SkeletonSprite* SkeletonSprite::create(const char* file, const Rect& rect,
                                       SkeletonAnimation* skeleton) {
    auto* sprite = new SkeletonSprite();
    return attachTo(sprite, skeleton, sprite->initWithFile(file, rect, skeleton));
}

// The result has no skeleton and no picture yet; initWithFile() with a skeleton must succeed
// before a bone can be attached by name.
SkeletonSprite* SkeletonSprite::create() {
    return createAutoreleased<SkeletonSprite>();
}

bool SkeletonSprite::initWithFile(const char* file, SkeletonAnimation* skeleton) {
    ENGINE_ASSERT(file != nullptr, "Invalid filename for sprite");
    if (!file) {
        return false;
    }
    // Loaded here only for its size, so that the rectangle covers the whole picture; the overload
    // called below asks the cache for the same file.
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(file);
    if (!texture) {
        return false;
    }
    return initWithFile(file, Rect(Vec2::ZERO, texture->getContentSize()), skeleton);
}

bool SkeletonSprite::initWithFile(const char* file, const Rect& rect, SkeletonAnimation* skeleton) {
    ENGINE_ASSERT(file != nullptr, "Invalid filename for sprite");
    if (!file || !skeleton) {
        return false;
    }
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(file);
    if (!texture || !initWithTexture(texture, rect)) {
        return false;
    }
    // Reached only after the texture is accepted, so a failed load leaves no skeleton stored and
    // no update scheduled.
    skeleton_ = skeleton;
    scheduleUpdate();
    return true;
}

void SkeletonSprite::AttachBone(const char* boneName, float offsetX, float offsetY) {
    AttachBone(boneName);
    SetOffsetPosition(offsetX, offsetY);
}

void SkeletonSprite::AttachBone(const char* boneName) {
    // The bone belongs to the skeleton and is only borrowed, so it must not be used after the
    // skeleton is gone.
    bone_ = boneName ? skeleton_->findBone(boneName) : nullptr;
    ENGINE_ASSERT(bone_ != nullptr, "Argument must be non-NULL, Can not find Bone");
    // Name and bone are set or cleared together. After a failed lookup the sprite stays at its
    // last position, scale and rotation.
    boneName_ = bone_ ? boneName : nullptr;
}

void SkeletonSprite::AttachBone(const char* boneName, float offsetX, float offsetY,
                                float offsetScaleX, float offsetScaleY, float offsetRotation) {
    AttachBone(boneName, offsetX, offsetY);
    offsetScaleX_ = offsetScaleX;
    offsetScaleY_ = offsetScaleY;
    offsetRotation_ = offsetRotation;
}

// The bone's world values are in the skeleton node's space, which is this sprite's parent space.
// The runtime turns counter-clockwise and nodes clockwise, hence offset minus bone rotation.
void SkeletonSprite::update(float) {
    if (!boneName_ || !bone_) {
        return;
    }
    if (copyScale_) {
        // The scale offset is added, not multiplied: a bone at 1.5 with an offset of 0.2 gives
        // 1.7, and the default of 0 keeps the bone's own scale.
        setScaleX(bone_->getWorldScaleX() + offsetScaleX_);
        setScaleY(bone_->getWorldScaleY() + offsetScaleY_);
    }
    if (copyRotation_) {
        // With an offset of 90 and a bone turned by 30, the node's rotation is 60.
        setRotation(offsetRotation_ - bone_->getRotation());
    }
    if (copyPosition_) {
        setPosition(bone_->getWorldX() + offsetX_, bone_->getWorldY() + offsetY_);
    }
}

void SkeletonSprite::ExcludedAnimationInList(const char* animationName) {
    ENGINE_ASSERT(animationName && skeleton_->findAnimation(animationName),
                  "Invalid Animation Name");
    if (animationName) {
        // Stores a copy of the text, unlike the bone name, so the caller's string may go away
        // afterwards. A repeated name is added again.
        excludedAnimations_.emplace_back(animationName);
    }
}
