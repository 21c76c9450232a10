#pragma once

#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs its members together; it lasts as long as the longest. All members start with the spawn;
// a shorter member is stopped when its own time runs out (an instant one on the spawn's first
// step), the longest ones with the spawn.
class Spawn : public ActionGroup {
public:
    // The members up to the first null: Spawn::create(a, b, nullptr).
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(actionList(first, more...));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    // Each member reversed, the shorter ones delayed so that all of them end together.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seek(double time) override;
    void prefetch(int depth) const override { prefetchMembers(depth, 0, members_.size()); }
};

}  // namespace engine
