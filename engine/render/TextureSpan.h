#pragma once

#include <cstdint>

namespace engine::pixel {

// How one textured draw reads its texture, shared by the canvas's per-pixel and vector loops.
struct TextureSpan {
    const uint8_t* texels = nullptr;
    int64_t stride = 0;  // bytes per texture row
    // Texel bounds (inclusive) that sampling is clamped to: the sub-rectangle's.
    int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Texel coordinates of a canvas point: s = s0 + sX X + sY Y (the same for t).
    double s0 = 0, sX = 0, sY = 0, t0 = 0, tX = 0, tY = 0;
    // Steps of s and t per pixel along a row, 16.16 fixed point.
    int64_t du = 0, dv = 0;
    // Modulation per channel (premultiplied, 0..255), applied as round(c * tint / 255).
    uint32_t tint[4] = {255, 255, 255, 255};
};

inline constexpr int kFracBits = 16;

}  // namespace engine::pixel
