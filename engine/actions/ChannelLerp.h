#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// An 8-bit channel (opacity, colour) between two values at fraction t: truncated towards `from`,
// so a fade from 254 to 255 reads 254 until it ends; times past either end clamp to 0..255.
inline uint8_t lerpChannel(int from, int to, float t) {
    if (t == 1.0f) {
        return static_cast<uint8_t>(std::clamp(to, 0, 255));
    }
    const double value = from + (to - from) * static_cast<double>(t);
    const double truncated = to >= from ? std::floor(value) : std::ceil(value);
    return static_cast<uint8_t>(std::clamp(truncated, 0.0, 255.0));
}

}  // namespace engine
