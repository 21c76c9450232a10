/*
 * Finishes in one step whatever the frame time, and refuses copy and reverse by asserting and
 * returning null.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/base/Log.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Cleared at each start so the same object can run again.
    done_ = false;
}

void ActionInstant::step(float) {
    update(1.0f);
    done_ = true;
}

ActionInstant* ActionInstant::clone() const {
    ENGINE_ASSERT(false, "this action cannot be copied");
    return nullptr;
}

ActionInstant* ActionInstant::reverse() const {
    ENGINE_ASSERT(false, "this action cannot be reversed");
    return nullptr;
}

}  // namespace engine
