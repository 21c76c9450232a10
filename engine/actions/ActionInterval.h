#pragma once

#include "engine/actions/Action.h"
#include "engine/base/FrameClock.h"

namespace engine {

// An action that runs for a duration. Its first step after it starts counts no time; elapsed time
// accumulates in double precision so that very long repeats neither overflow nor stall.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    double getElapsed() const { return elapsed_; }

    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Moves the action to `time` seconds after its start. Easings may pass times before the start
    // or past the end. The default calls update() with the matching fraction (exactly 1 at the
    // end); composite actions override it to keep long times in double precision.
    virtual void seek(double time);

    // An action that cannot be copied or reversed: logs and yields null.
    ActionInterval* clone() const override;
    ActionInterval* reverse() const override;

protected:
    ActionInterval() = default;

    // Fraction of the duration reached at `time`: 0 and 1 within kTimeEpsilon of the start and the
    // end, 1 for a zero duration.
    float progressAt(double time) const;

    double elapsed_ = 0.0;
    bool firstTick_ = true;
};

}  // namespace engine
