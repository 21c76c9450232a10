/*
 * Drives one member of a composite through start, seek and stop, using atEnd_ to avoid repeating
 * the final update and running_ to make stop and finish harmless when idle.
 */
#include "engine/actions/ChildAction.h"

#include <cmath>

#include "engine/actions/ActionInterval.h"

namespace engine {

ChildAction::ChildAction(FiniteTimeAction* action)
    : action_(action),
      interval_(dynamic_cast<ActionInterval*>(action)),
      duration_(action->getDuration()) {}

void ChildAction::start(Node* target) {
    running_ = true;
    atEnd_ = false;
    action_->startWithTarget(target);
}

void ChildAction::seek(double time) {
    if (duration_ <= 0.0 || std::fabs(time - duration_) <= kTimeEpsilon) {
        if (atEnd_) {
            return;
        }
        atEnd_ = true;
        action_->update(1.0f);
        return;
    }
    atEnd_ = false;
    if (interval_) {
        interval_->seek(time);
    } else {
        // Only a positive duration gets here, so the division is defined.
        action_->update(static_cast<float>(time / duration_));
    }
}

void ChildAction::finish() {
    if (!running_) {
        return;
    }
    seek(duration_);
    stop();
}

void ChildAction::stop() {
    if (!running_) {
        return;
    }
    // Cleared first, so a nested call to stop or finish during the action's own stop returns at
    // once.
    running_ = false;
    action_->stop();
}

}  // namespace engine
