#pragma once

#include <cstdint>

namespace engine {

// Frame times summed in double fall just short of round values (30 frames of 1/60 s make
// 0.49999999999999994), so actions, timers, transitions and skeleton tracks reach their ends and
// boundaries within this tolerance: 60 steps of 1/60 s finish a 1 s action.
inline constexpr double kTimeEpsilon = 1e-6;

// Game time: advanced only by the director, once per frame, so logs and recordings are stamped
// with the same times on every run.
class FrameClock {
public:
    static double now();
    static uint64_t frame();
    static void advance(double dt);
    static void reset();
};

}  // namespace engine
