/*
 * Declares an action that holds another one and drives it at an adjustable rate.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action with its time scaled by a factor.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool initWithAction(ActionInterval* action, float speed);

    float getSpeed() const { return speed_; }
    // Applies from the next step on; time already played is not rescaled.
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

    Speed* clone() const override;
    Speed* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void prefetch(int depth) const override { prefetchLink(inner_.get(), depth); }

private:
    // Null until initWithAction() succeeds; isDone(), step() and the copying methods use it
    // unchecked.
    RefPtr<ActionInterval> inner_;
    float speed_ = 1.0f;
};

}  // namespace engine
