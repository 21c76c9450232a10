#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionGroup.h"

namespace engine {

// Runs its members one after another. A member starts (reads its start values) when the sequence
// reaches it and is stopped when the sequence moves past it; the last one is stopped with the
// sequence. A member of zero length gets exactly one update. Times outside the duration (from an
// easing) extrapolate the member that is running.
class Sequence : public ActionGroup {
public:
    // The members up to the first null: Sequence::create(a, b, nullptr).
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(actionList(first, more...));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void seek(double time) override;
    void prefetch(int depth) const override;

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    size_t current_ = kNone;
    // The running member's start and the next one's, each the sum of the durations before it,
    // kept so that a step reads no list.
    double currentStart_ = 0.0;
    double nextStart_ = 0.0;
};

}  // namespace engine
