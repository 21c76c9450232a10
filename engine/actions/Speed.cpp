/*
 * Wraps one timed action and passes start, stop and completion straight through, scaling only the
 * time of each step. Copies and reversals wrap a new inner action at the current speed.
 */
#include "engine/actions/Speed.h"

#include "engine/actions/ActionCreate.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) {
    return createAction<Speed>([&](Speed& a) { return a.initWithAction(action, speed); });
}

bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) {
        return false;
    }
    inner_ = action;
    speed_ = speed;
    return true;
}

Speed* Speed::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? Speed::create(copy, speed_) : nullptr;
}

Speed* Speed::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? Speed::create(back, speed_) : nullptr;
}

bool Speed::isDone() const {
    return inner_->isDone();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    // The inner action is stopped only while a target is set, and before the base class stops.
    if (target_) {
        inner_->stop();
    }
    Action::stop();
}

void Speed::step(float dt) {
    // At speed 2 a step of 0.1 s advances the inner action by 0.2 s.
    inner_->step(dt * speed_);
}

}  // namespace engine
