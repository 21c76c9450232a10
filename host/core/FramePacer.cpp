#include "host/core/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Frames due by `seconds`: the first at 0, the next at 1/60 s, and so on.
uint64_t dueBy(double seconds) {
    if (seconds < 0)
        return 0;
    // The small allowance keeps a wake-up a hair early from missing its frame.
    return static_cast<uint64_t>(std::floor(seconds / FramePacer::kPeriod + 1e-6)) + 1;
}

}  // namespace

// Every 1/60 s slot of real time is either run or dropped.
uint64_t FramePacer::framesDue(double seconds) {
    const uint64_t used = run_ + dropped_;
    const uint64_t slots = dueBy(seconds);
    if (slots <= used)
        return 0;
    uint64_t count = slots - used;
    if (count > kMaxCatchUp) {
        dropped_ += count - 1;
        count = 1;
    }
    run_ += count;
    return count;
}

double FramePacer::secondsToNext(double seconds) const {
    const double next = static_cast<double>(run_ + dropped_) * kPeriod;
    return std::max(0.0, next - seconds);
}

}  // namespace host
