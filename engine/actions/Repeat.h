#pragma once

#include <cstdint>
#include <optional>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ChildAction.h"

namespace engine {

// Runs an action a number of times, restarting it (so it reads its start values again) for each
// round. Time is kept in double precision, so a count of 4294967295 runs on as if for ever.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    FiniteTimeAction* getInnerAction() const { return inner_ ? inner_->get() : nullptr; }
    unsigned int getTimes() const { return times_; }

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void seek(double time) override;
    void prefetch(int depth) const override { inner_->prefetch(depth); }

private:
    // Engaged once initialised; ChildAction has no empty state.
    std::optional<ChildAction> inner_;
    unsigned int times_ = 0;
    double total_ = 0.0;
    // The round running now, counted from 0.
    uint64_t round_ = 0;
};

}  // namespace engine
