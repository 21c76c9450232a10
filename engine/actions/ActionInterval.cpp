/*
 * Counts elapsed seconds and turns them into progress: step() adds the frame time, then seek() and
 * progressAt() lead to update(). With a duration of 2 s, 0.5 s elapsed gives 0.25.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0.0;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const {
    // Without the firstTick_ test a zero-length action would count as done before its first step,
    // and its update(1) might never run.
    return !firstTick_ && elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
    } else {
        elapsed_ += dt;
    }
    if (isDone()) {
        // Overshoot ends here: at 2.1 s of 2 s, progressAt() would give 1.05.
        update(1.0f);
    } else {
        seek(elapsed_);
    }
}

void ActionInterval::seek(double time) {
    update(progressAt(time));
}

float ActionInterval::progressAt(double time) const {
    const double duration = duration_;
    if (duration <= 0.0 || std::fabs(time - duration) <= kTimeEpsilon) {
        return 1.0f;
    }
    if (std::fabs(time) <= kTimeEpsilon) {
        return 0.0f;
    }
    return static_cast<float>(time / duration);
}

ActionInterval* ActionInterval::clone() const {
    ENGINE_ASSERT(false, "this action cannot be copied");
    return nullptr;
}

ActionInterval* ActionInterval::reverse() const {
    ENGINE_ASSERT(false, "this action cannot be reversed");
    return nullptr;
}

}  // namespace engine
