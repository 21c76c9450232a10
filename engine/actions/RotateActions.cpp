/*
 * Turns a node to an angle or by an angle, interpolating from the rotation read at the start.
 * RotateTo settles its direction and end once, when it starts, and update() then only follows that
 * path. Both write absolute rotations, so a change made by other code during the run is
 * overwritten at the next update.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAction<RotateTo>(
        [&](RotateTo& a) { return a.initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    destination_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return RotateTo::create(duration_, destination_);
}

RotateTo* RotateTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The short way: the difference taken into -180..180.
    const float shortWay = std::remainder(destination_ - start_, 360.0f);
    // Whole turns away from the destination, so a node within a turn of it lands on it exactly.
    const float turns = std::round((start_ + shortWay - destination_) / 360.0f);
    // The end may lie whole turns away from the destination. From 350 to 10 the short way is +20,
    // turns is 1 and the end is 370, so the node turns forward by 20 instead of back by 340.
    end_ = destination_ + 360.0f * turns;
    delta_ = end_ - start_;
}

void RotateTo::update(float t) {
    if (!target_) {
        return;
    }
    // Writes the stored end at t == 1, since start_ + delta_ may round differently.
    target_->setRotation(t == 1.0f ? end_ : start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAction<RotateBy>(
        [&](RotateBy& a) { return a.initWithDuration(duration, degrees); });
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    angle_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return RotateBy::create(duration_, angle_);
}

RotateBy* RotateBy::reverse() const {
    return RotateBy::create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) {
        return;
    }
    // Needs no separate end value: at t == 1 the product is exactly angle_.
    target_->setRotation(start_ + angle_ * t);
}

}  // namespace engine
