#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/render/TextureSpan.h"

namespace engine::pixel {

// How a vector span finds its texels: gathered one by one when the texture is turned, or picked
// from a window on one row (a row pair for linear sampling) when it is level. A level span whose
// pixels each sit on a texel's left edge weighs nothing across, and needs one texel per row.
enum class Fetch { Turned, Level, Columns };

// While a pixel steps at most two texels, a group's texels lie within twice its width of the
// leftmost, which is the window the loops load.
inline bool isLevel(const TextureSpan& span) {
    return span.dv == 0 && span.du >= -(int64_t{2} << kFracBits) &&
           span.du <= (int64_t{2} << kFracBits);
}

template <bool Linear>
inline Fetch fetchFor(const TextureSpan& span, int64_t u0) {
    if (!isLevel(span)) {
        return Fetch::Turned;
    }
    return Linear && (span.du & 0xFFFF) == 0 && (u0 & 0xFF00) == 0 ? Fetch::Columns : Fetch::Level;
}

// Runs `loop` built for the span's fetch, so that every fetch has a loop of its own and groups
// take no branch to choose.
template <bool Linear, class Loop>
inline int withFetch(const TextureSpan& span, int64_t u0, const Loop& loop) {
    switch (fetchFor<Linear>(span, u0)) {
        case Fetch::Turned:
            return loop.template operator()<Fetch::Turned>();
        case Fetch::Level:
            return loop.template operator()<Fetch::Level>();
        case Fetch::Columns:
            return loop.template operator()<Fetch::Columns>();
    }
    return 0;
}

// Where a level span's window of texels starts for a group: the lowest lane's column, clamped
// as the lanes' columns are, to [minX, maxX] when a pixel reads one texel across and to
// [minX, maxX - 1] for the left one of a linear pair.
struct WindowStart {
    int32_t lowest = 0, highest = 0;

    template <bool Linear, Fetch F>
    static WindowStart of(const TextureSpan& span) {
        return {static_cast<int32_t>(span.minX),
                static_cast<int32_t>(Linear && F == Fetch::Level ? span.maxX - 1 : span.maxX)};
    }
    // `first` and `last`: the group's first and last lane's u; lanes run one way or the other.
    int32_t at(int32_t first, int32_t last) const {
        return std::clamp(std::min(first, last) >> kFracBits, lowest, highest);
    }
};

// Whether every lane of a linearly sampled group reads a texel pair wholly inside [minX, maxX],
// so that no lane needs its column clamped nor its weight moved onto an edge texel. `first` and
// `last`: the group's first and last lane's u; lanes run one way or the other.
inline bool pairsInside(const TextureSpan& span, int32_t first, int32_t last) {
    return (std::min(first, last) >> kFracBits) >= span.minX &&
           (std::max(first, last) >> kFracBits) < span.maxX;
}

struct LevelRow {
    const int32_t* texels = nullptr;  // the row's texel 0
    int32_t maxX = 0;
};

// The rows a level span reads throughout, clamped as the per-pixel loop clamps them, and the
// vertical fraction between them.
struct LevelRows {
    LevelRow top, bottom;
    int16_t fy = 0;
};

inline LevelRows levelRows(const TextureSpan& span, int64_t v0) {
    const int64_t y = static_cast<int32_t>(v0) >> kFracBits;
    const int64_t row = std::clamp(y, span.minY, span.maxY);
    const auto* top = reinterpret_cast<const int32_t*>(span.texels + row * span.stride);
    const auto maxX = static_cast<int32_t>(span.maxX);
    const bool below = y >= span.minY && y < span.maxY;
    return {{top, maxX},
            {below ? top + span.stride / 4 : top, maxX},
            static_cast<int16_t>((static_cast<int32_t>(v0) >> (kFracBits - 8)) & 0xFF)};
}

}  // namespace engine::pixel
