/*
 * Implements one-shot actions that change a node in a single update: visibility, position, sprite
 * flips and removal from the parent. The factories hand createAction a callable that fills in the
 * new action and reports success. update() ignores its time argument and applies the stored
 * setting to target_, or does nothing when target_ is null. clone() and reverse() build new
 * actions from the stored settings and leave this one unchanged.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

// Init step for actions with nothing to set up; taking the ActionInstant base lets one function
// serve Show, Hide and ToggleVisibility.
bool always(ActionInstant&) {
    return true;
}

// A null target comes back as null without reaching the assertion, so callers test the result and
// skip the update. A node that is not a Sprite trips the assertion.
Sprite* spriteTarget(Node* target) {
    if (!target) {
        return nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    ENGINE_ASSERT(sprite, "flip actions run on sprites");
    return sprite;
}

}  // namespace

Show* Show::create() {
    return createAction<Show>(always);
}

Show* Show::clone() const {
    return Show::create();
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Show::update(float) {
    if (target_) {
        target_->setVisible(true);
    }
}

Hide* Hide::create() {
    return createAction<Hide>(always);
}

Hide* Hide::clone() const {
    return Hide::create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void Hide::update(float) {
    if (target_) {
        target_->setVisible(false);
    }
}

ToggleVisibility* ToggleVisibility::create() {
    return createAction<ToggleVisibility>(always);
}

ToggleVisibility* ToggleVisibility::clone() const {
    return ToggleVisibility::create();
}

// Two toggles cancel out, so the inverse of a toggle is another toggle.
ToggleVisibility* ToggleVisibility::reverse() const {
    return ToggleVisibility::create();
}

void ToggleVisibility::update(float) {
    if (target_) {
        target_->setVisible(!target_->isVisible());
    }
}

Place* Place::create(const Vec2& position) {
    return createAction<Place>([&](Place& a) { return a.initWithPosition(position); });
}

bool Place::initWithPosition(const Vec2& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const {
    return Place::create(position_);
}

// The node's earlier position is not recorded, so the reverse places it at the same point again.
Place* Place::reverse() const {
    return clone();
}

void Place::update(float) {
    if (target_) {
        target_->setPosition(position_);
    }
}

FlipX* FlipX::create(bool flipped) {
    return createAction<FlipX>([&](FlipX& a) { return a.initWithFlipX(flipped); });
}

bool FlipX::initWithFlipX(bool flipped) {
    flipped_ = flipped;
    return true;
}

FlipX* FlipX::clone() const {
    return FlipX::create(flipped_);
}

// Inverts the stored flag, not the sprite's earlier state: the reverse of create(true) sets false
// even if the sprite was already flipped beforehand.
FlipX* FlipX::reverse() const {
    return FlipX::create(!flipped_);
}

void FlipX::update(float) {
    if (Sprite* sprite = spriteTarget(target_)) {
        sprite->setFlippedX(flipped_);
    }
}

FlipY* FlipY::create(bool flipped) {
    return createAction<FlipY>([&](FlipY& a) { return a.initWithFlipY(flipped); });
}

bool FlipY::initWithFlipY(bool flipped) {
    flipped_ = flipped;
    return true;
}

FlipY* FlipY::clone() const {
    return FlipY::create(flipped_);
}

FlipY* FlipY::reverse() const {
    return FlipY::create(!flipped_);
}

void FlipY::update(float) {
    if (Sprite* sprite = spriteTarget(target_)) {
        sprite->setFlippedY(flipped_);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAction<RemoveSelf>([&](RemoveSelf& a) { return a.initWithCleanup(cleanup); });
}

bool RemoveSelf::initWithCleanup(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create(cleanup_);
}

// A removal is not undone; the reverse removes again with the same cleanup flag.
RemoveSelf* RemoveSelf::reverse() const {
    return clone();
}

void RemoveSelf::update(float) {
    if (target_) {
        target_->removeFromParentAndCleanup(cleanup_);
    }
}

}  // namespace engine
