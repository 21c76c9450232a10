#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ChildAction.h"

namespace engine {

// Runs its members one after another. A member starts (reads its start values) when the sequence
// reaches it and is stopped when the sequence moves past it; the last one is stopped with the
// sequence. A member of zero length gets exactly one update. Times outside the duration (from an
// easing) extrapolate the member that is running.
class Sequence : public ActionInterval {
public:
    // The members up to the first null: Sequence::create(a, b, nullptr).
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        static_assert((std::is_convertible_v<More, FiniteTimeAction*> && ...),
                      "a sequence holds finite-time actions");
        return create(
            std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    size_t getActionCount() const { return members_.size(); }
    FiniteTimeAction* getAction(size_t index) const { return members_.at(index).get(); }

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void seek(double time) override;

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::vector<ChildAction> members_;
    std::vector<double> starts_;
    double total_ = 0.0;
    size_t current_ = kNone;
};

}  // namespace engine
