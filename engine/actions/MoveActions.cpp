/*
 * Moves a node in a straight line, by an offset or to a point. Starting records the node's
 * position and the end of the path; update() interpolates along it and hands the point to
 * position_. MoveTo inherits that update() and only supplies a different offset and end.
 */
#include "engine/actions/MoveActions.h"

#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAction<MoveBy>([&](MoveBy& a) { return a.initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return MoveBy::create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
    return MoveBy::create(duration_, -delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
    position_.start(target);
}

void MoveBy::update(float t) {
    if (!target_) {
        return;
    }
    // The stored end avoids rounding error at t == 1. Other values are not clamped, so an easing
    // may overshoot: start 10, delta 100 and t = 1.1 give 120.
    position_.moveTo(target_, t == 1.0f ? end_ : start_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAction<MoveTo>([&](MoveTo& a) { return a.initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    destination_ = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return MoveTo::create(duration_, destination_);
}

MoveTo* MoveTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

// MoveBy's start must run first, as it reads start_. The offset is worked out afresh on every
// start, so starting again at the destination gives a zero offset.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = destination_ - start_;
    end_ = destination_;
}

}  // namespace engine
