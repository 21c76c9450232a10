/*
 * Wraps an action, takes over its duration and passes it eased progress, starting and stopping it
 * along with itself.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        return false;
    }
    inner_ = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (target_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!target_) {
        return;
    }
    // Exactly 0 and 1 skip the curve, whose rounding could miss the end values.
    inner_->update(t == 0.0f || t == 1.0f ? t : ease(t));
}

}  // namespace engine
