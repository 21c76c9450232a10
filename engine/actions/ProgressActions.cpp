/*
 * Animates the percentage of a ProgressTimer by linear interpolation. Both actions find the timer
 * through timerTarget() and compute the value with percentAt(), so they differ only in where from_
 * comes from: ProgressTo reads it from the timer on starting, ProgressFromTo is given it at init.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"
#include "engine/sprites/ProgressTimer.h"

namespace engine {
namespace {

// Null passes through as null, so an update without a target does nothing; a node of another type
// trips the assertion.
ProgressTimer* timerTarget(Node* target) {
    if (!target) {
        return nullptr;
    }
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    ENGINE_ASSERT(timer, "progress actions run on progress timers");
    return timer;
}

float percentAt(float from, float to, float t) {
    return t == 1.0f ? to : from + (to - from) * t;
}

}  // namespace

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createAction<ProgressTo>(
        [&](ProgressTo& a) { return a.initWithDuration(duration, percent); });
}

bool ProgressTo::initWithDuration(float duration, float percent) {
    to_ = percent;
    return ActionInterval::initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const {
    return ProgressTo::create(duration_, to_);
}

ProgressTo* ProgressTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a repeated run begins from whatever the timer shows by then.
    if (ProgressTimer* timer = timerTarget(target)) {
        from_ = timer->getPercentage();
    }
}

void ProgressTo::update(float t) {
    if (ProgressTimer* timer = timerTarget(target_)) {
        timer->setPercentage(percentAt(from_, to_, t));
    }
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return createAction<ProgressFromTo>(
        [&](ProgressFromTo& a) { return a.initWithDuration(duration, fromPercent, toPercent); });
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercent, float toPercent) {
    from_ = fromPercent;
    to_ = toPercent;
    return ActionInterval::initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return ProgressFromTo::create(duration_, from_, to_);
}

// Both ends are known from init, so swapping them gives a true reverse, unlike ProgressTo, whose
// start is known only once it runs.
ProgressFromTo* ProgressFromTo::reverse() const {
    return ProgressFromTo::create(duration_, to_, from_);
}

// No start value is read from the timer: an update at t = 0 sets it to from_, whatever it showed
// before.
void ProgressFromTo::update(float t) {
    if (ProgressTimer* timer = timerTarget(target_)) {
        timer->setPercentage(percentAt(from_, to_, t));
    }
}

}  // namespace engine
