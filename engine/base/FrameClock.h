#pragma once

#include <cstdint>

namespace engine {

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
