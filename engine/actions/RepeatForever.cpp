/*
 * Runs a child interval in endless rounds, driven directly by step(). Each frame after the first
 * adds dt to the time in the round, finishes and restarts the child for every round end passed,
 * and seeks the child to the remainder. The target is checked again after each finish and start,
 * because the child may stop this action.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

#include "engine/actions/ActionCreate.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAction<RepeatForever>([&](RepeatForever& a) { return a.initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        return false;
    }
    inner_.emplace(action);
    return ActionInterval::initWithDuration(0.0f);
}

ActionInterval* RepeatForever::getInnerAction() const {
    // The downcast holds because initWithAction() accepts only an ActionInterval.
    return static_cast<ActionInterval*>(inner_->get());
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = getInnerAction()->clone();
    return copy ? RepeatForever::create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = getInnerAction()->reverse();
    return back ? RepeatForever::create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    roundTime_ = 0.0;
    inner_->start(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) {
        return;
    }
    // The first step shows the child at its start and does not count dt.
    if (firstTick_) {
        firstTick_ = false;
        inner_->seek(0.0);
        return;
    }
    elapsed_ += dt;
    const double length = inner_->duration();
    if (length <= kTimeEpsilon) {
        // A round of (next to) no length runs once per frame.
        inner_->finish();
        if (!target_) {
            return;
        }
        inner_->start(target_);
        if (!target_) {
            return;
        }
    } else {
        roundTime_ += dt;
        // One long frame may complete several rounds: with length 0.5, a round time of 0.4 and dt
        // 0.7 make 1.1, so two rounds finish and about 0.1 carries over.
        while (roundTime_ + kTimeEpsilon >= length) {
            inner_->finish();
            if (!target_) {
                return;
            }
            // The tolerance can end a round slightly early, which would otherwise leave a small
            // negative time.
            roundTime_ = std::max(roundTime_ - length, 0.0);
            inner_->start(target_);
            if (!target_) {
                return;
            }
        }
    }
    inner_->seek(roundTime_);
}

}  // namespace engine
