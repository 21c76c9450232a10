#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionInterval;

// A member of a composite action (sequence, spawn, repeat). Starts, moves and stops it, and gives
// a member of zero length exactly one update however often the composite moves.
class ChildAction {
public:
    explicit ChildAction(FiniteTimeAction* action);

    FiniteTimeAction* get() const { return action_.get(); }
    double duration() const { return duration_; }
    bool isRunning() const { return running_; }

    void start(Node* target);
    // Moves the member to `time` seconds after its start (may lie outside its duration).
    void seek(double time);
    // The member's last update (unless it already had it), then its stop.
    void finish();
    void stop();
    // See Action::prefetch; depth 0 is the member itself.
    void prefetch(int depth) const { Action::prefetchLink(action_.get(), depth); }

private:
    RefPtr<FiniteTimeAction> action_;
    // The same action when it is an interval (found once, not every step).
    ActionInterval* interval_;
    double duration_;
    bool running_ = false;
    bool atEnd_ = false;
};

}  // namespace engine
