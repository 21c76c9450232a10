#pragma once

#include <cstdint>

namespace host {

// Paces game frames to real time: slot N of 1/60 s begins N / 60 s after the start, measured on
// one clock from the start, so rounding never adds up to drift. Each slot runs one frame; after a
// long stall the missed slots are dropped rather than raced through.
class FramePacer {
public:
    static constexpr double kPeriod = 1.0 / 60.0;
    // More late frames than this are dropped, not run.
    static constexpr uint64_t kMaxCatchUp = 4;

    // How many frames to run now, `seconds` after the start; the caller runs them all and
    // presents only the last.
    uint64_t framesDue(double seconds);
    // How long to wait from `seconds` until the next frame is due (0 when one is due already).
    double secondsToNext(double seconds) const;
    uint64_t framesRun() const { return run_; }
    uint64_t framesDropped() const { return dropped_; }

private:
    uint64_t run_ = 0;
    uint64_t dropped_ = 0;
};

}  // namespace host
