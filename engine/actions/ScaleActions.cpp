/*
 * Scales a node on each axis separately, to given values or by given factors. Starting reads the
 * current scale and fixes the end and difference per axis, and update() interpolates between them.
 * ScaleBy inherits the init and update of ScaleTo but reads x_ and y_ as factors, so it replaces
 * the end values after the base start.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleTo>(
        [&](ScaleTo& a) { return a.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scale) {
    return initWithDuration(duration, scale, scale);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    x_ = scaleX;
    y_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(duration_, x_, y_);
}

ScaleTo* ScaleTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = x_;
    endY_ = y_;
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (!target_) {
        return;
    }
    // Sets the stored end values so that rounding in the interpolation does not show in the final
    // scale.
    if (t == 1.0f) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createAction<ScaleBy>(
        [&](ScaleBy& a) { return a.initWithDuration(duration, scaleX, scaleY); });
}

// Overridden so that the copy is a ScaleBy too; ScaleTo's clone() would turn the factors into end
// scales.
ScaleBy* ScaleBy::clone() const {
    return ScaleBy::create(duration_, x_, y_);
}

// Uses reciprocal factors: the reverse of scaling by 4 scales by 0.25.
ScaleBy* ScaleBy::reverse() const {
    return ScaleBy::create(duration_, 1.0f / x_, 1.0f / y_);
}

void ScaleBy::startWithTarget(Node* target) {
    // Must run first, as it reads the start scale. It also takes the factors for end scales, which
    // the lines below correct: from scale 2 with factor 3 it sets an end of 3, then the end
    // becomes 6 and the difference 4.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * x_;
    endY_ = startY_ * y_;
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

}  // namespace engine
