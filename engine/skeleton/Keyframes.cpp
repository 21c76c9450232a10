/*
 * Finds where a time falls among a timeline's keys and blends values there. Keys must be added in
 * time order, as the lookup is a binary search.
 */
#include "engine/skeleton/Keyframes.h"

#include <algorithm>

namespace engine::skeleton {

void Keyframes::add(float time, bool stepped) {
    times_.push_back(time);
    stepped_.push_back(stepped);
}

// Keys exactly at `time` count: for keys 0, 1 and 2, time 1 gives 2.
size_t Keyframes::countAtOrBefore(double time) const {
    auto after = std::upper_bound(times_.begin(), times_.end(), time,
                                  [](double t, float key) { return t < static_cast<double>(key); });
    return static_cast<size_t>(after - times_.begin());
}

Keyframes::Span Keyframes::locate(double time) const {
    size_t count = countAtOrBefore(time);
    if (count == 0) {
        return {0, 0};
    }
    size_t index = count - 1;
    if (index + 1 == times_.size() || stepped_[index]) {
        return {index, 0};
    }
    double from = times_[index];
    double to = times_[index + 1];
    // The search ensures from <= time < to, so the divisor is positive and the fraction starts at
    // 0.
    return {index, static_cast<float>((time - from) / (to - from))};
}

float Keyframes::lerp(const std::vector<float>& values, Span span) {
    float from = values[span.index];
    if (span.fraction == 0) {
        return from;
    }
    return from + (values[span.index + 1] - from) * span.fraction;
}

}  // namespace engine::skeleton
