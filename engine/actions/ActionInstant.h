#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action of no duration: its single step calls update(1) and finishes it.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    // An action that cannot be copied or reversed: logs and yields null.
    ActionInstant* clone() const override;
    ActionInstant* reverse() const override;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

}  // namespace engine
