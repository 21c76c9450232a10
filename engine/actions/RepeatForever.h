#pragma once

#include <optional>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ChildAction.h"

namespace engine {

// Runs an action again and again, restarting it for each round; never done. Only the time within
// the current round is kept, so it runs on for any length of time.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    ActionInterval* getInnerAction() const;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void prefetch(int depth) const override { inner_->prefetch(depth); }

private:
    // Engaged once initialised; ChildAction has no empty state.
    std::optional<ChildAction> inner_;
    double roundTime_ = 0.0;
};

}  // namespace engine
