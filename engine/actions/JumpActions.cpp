/*
 * Moves a node along a straight line with parabolic hops added to y. Starting records the start
 * point and derives the end; update() then works out the point for t and passes it to position_,
 * which must have been started on the same target. JumpTo reuses JumpBy's update() and differs in
 * how the offset and end are found.
 */
#include "engine/actions/JumpActions.h"

#include <cmath>

#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAction<JumpBy>(
        [&](JumpBy& a) { return a.initWithDuration(duration, delta, height, jumps); });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return JumpBy::create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    return JumpBy::create(duration_, -delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
    position_.start(target);
}

void JumpBy::update(float t) {
    if (!target_) {
        return;
    }
    // Uses the stored end, so rounding in the sums cannot leave the node slightly off it.
    if (t == 1.0f) {
        position_.moveTo(target_, end_);
        return;
    }
    // Each hop is a parabola over its share of the time.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // The factor 4 * phase * (1 - phase) is 0 at both ends of a hop and 1 in its middle. With 2
    // jumps and height 50, t = 0.25 gives phase 0.5 and lift 50, while t = 0.5 gives phase 0 and
    // lift 0.
    const float lift = height_ * 4.0f * phase * (1.0f - phase);
    position_.moveTo(target_, start_ + Vec2(delta_.x * t, delta_.y * t + lift));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAction<JumpTo>(
        [&](JumpTo& a) { return a.initWithDuration(duration, position, height, jumps); });
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    destination_ = position;
    // The offset depends on where the node starts, so zero holds its place until
    // startWithTarget().
    return JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
}

JumpTo* JumpTo::clone() const {
    return JumpTo::create(duration_, destination_, height_, jumps_);
}

JumpTo* JumpTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

// The base call comes first because it sets start_; the end_ it derives from the old delta_ is
// then replaced.
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = destination_ - start_;
    end_ = destination_;
}

}  // namespace engine
