/*
 * Converts angles between degrees and radians, and clamps values.
 */
#pragma once

#include <algorithm>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float degreesToRadians(float deg) { return deg * kPi / 180.0f; }
constexpr float radiansToDegrees(float rad) { return rad * 180.0f / kPi; }
template <class T>
constexpr T clampf(T v, T lo, T hi) {
    // lo must not be above hi, or std::clamp is undefined; clampf(5, 0, 3) gives 3.
    return std::clamp(v, lo, hi);
}

}  // namespace engine
