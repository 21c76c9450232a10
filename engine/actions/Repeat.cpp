/*
 * Plays a child action a fixed number of times by mapping a time on the whole run to a round and a
 * time within it. update() turns its fraction into seconds and calls seek(), which finishes and
 * restarts the child until round_ catches up, then seeks the child within that round. Rounds are
 * never skipped or rewound.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionCreate.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createAction<Repeat>([&](Repeat& a) { return a.initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        return false;
    }
    inner_.emplace(action);
    times_ = times;
    // The base gets this total rounded to float, while update() scales by the double.
    total_ = inner_->duration() * times;
    return ActionInterval::initWithDuration(static_cast<float>(total_));
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_->get()->clone();
    return copy ? Repeat::create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->get()->reverse();
    return back ? Repeat::create(back, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    round_ = 0;
    if (times_ > 0) {
        inner_->start(target);
    }
}

void Repeat::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    seek(static_cast<double>(t) * total_);
}

void Repeat::seek(double time) {
    if (times_ == 0 || !target_) {
        return;
    }
    const double length = inner_->duration();
    // The early return for zero times keeps this unsigned subtraction from wrapping.
    const uint64_t last = times_ - 1;
    uint64_t wanted = last;
    // Rounds of (next to) no length all run at once.
    if (length > kTimeEpsilon) {
        const double rounds = std::floor((time + kTimeEpsilon) / length);
        // With length 2 and 3 times, time 5 gives round 2 and local time 1. Time 6 would give
        // round 3, but the cap keeps round 2, so the child reaches its own end at local time 2.
        wanted = rounds <= 0.0 ? 0 : std::min(static_cast<uint64_t>(rounds), last);
    }
    while (round_ < wanted) {
        inner_->finish();
        // Finishing or starting the child may stop this action and clear target_, so it is checked
        // after both calls.
        if (!target_) {
            return;
        }
        ++round_;
        inner_->start(target_);
        if (!target_) {
            return;
        }
    }
    double local = time - static_cast<double>(round_) * length;
    // Only the first round may be eased to before its start.
    if (round_ > 0) {
        local = std::max(local, 0.0);
    }
    inner_->seek(local);
}

}  // namespace engine
