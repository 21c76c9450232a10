#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/FrameClock.h"

namespace engine::skeleton {

// Whole passes of a loop of length `length` (> 0) completed by time `time` (>= 0). Taken from
// the remainder so that it agrees exactly with timeInLoop at loop boundaries.
inline double completedLoops(double time, double length) {
    return std::round((time - std::fmod(time, length)) / length);
}

inline double timeInLoop(double time, double length) {
    return std::fmod(time, length);
}

// Where an animation stands during one apply: the track times of the previous and of this
// apply, and how track time maps into the animation.
struct Playhead {
    double lastTime = -1;  // negative before the first apply
    double time = 0;
    double duration = 0;
    bool loop = false;

    bool loops() const { return loop && duration > 0; }
    // Time inside the animation: wrapped when looping, else held at the end.
    double localTime(double t) const {
        t = std::max(t, 0.0);
        return loops() ? timeInLoop(t, duration) : std::min(t, duration);
    }
    double cycle(double t) const {
        return loops() ? completedLoops(std::max(t, 0.0), duration) : 0;
    }
    double local() const { return localTime(time); }
};

}  // namespace engine::skeleton
