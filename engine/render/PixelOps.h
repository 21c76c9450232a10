#pragma once

// Pixel arithmetic shared by the canvas kernels. A pixel is one uint32_t holding R, G, B, A in
// memory order (little-endian: R in the low byte). Two channels at a time are worked on as 16-bit
// fields (R and B, or G and A), which keeps the inner loops free of per-channel shuffling.

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::pixel {

inline constexpr uint32_t kFieldMask = 0x00FF00FF;

inline uint32_t load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void store(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, 4);
}

inline constexpr uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

inline constexpr uint32_t alpha(uint32_t p) {
    return p >> 24;
}
inline constexpr uint32_t channel(uint32_t p, int i) {
    return (p >> (8 * i)) & 0xFF;
}

// round(x * f / 255) for x, f in 0..255.
inline constexpr uint32_t mulDiv255(uint32_t x, uint32_t f) {
    uint32_t t = x * f + 128;
    return (t + (t >> 8)) >> 8;
}

// mulDiv255 on both 16-bit fields of `fields` at once.
inline constexpr uint32_t mulDiv255Fields(uint32_t fields, uint32_t f) {
    uint32_t t = fields * f + 0x00800080;
    return ((t + ((t >> 8) & kFieldMask)) >> 8) & kFieldMask;
}

// Clamps both fields (each at most 510) to 255.
inline constexpr uint32_t saturateFields(uint32_t fields) {
    uint32_t carry = fields & 0x01000100;
    return (fields | (carry - (carry >> 8))) & kFieldMask;
}

// Every channel times f / 255.
inline constexpr uint32_t scale(uint32_t p, uint32_t f) {
    return mulDiv255Fields(p & kFieldMask, f) | (mulDiv255Fields((p >> 8) & kFieldMask, f) << 8);
}

// Premultiplied "over": src + dst * (1 - src alpha), clamped.
inline constexpr uint32_t over(uint32_t src, uint32_t dst) {
    uint32_t inv = 255 - alpha(src);
    uint32_t rb = saturateFields((src & kFieldMask) + mulDiv255Fields(dst & kFieldMask, inv));
    uint32_t ga =
        saturateFields(((src >> 8) & kFieldMask) + mulDiv255Fields((dst >> 8) & kFieldMask, inv));
    return rb | (ga << 8);
}

// Bilinear mix of four texels with 8-bit fractions fx, fy (0..255) towards p10 and p01.
inline constexpr uint32_t bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11,
                                   uint32_t fx, uint32_t fy) {
    uint32_t w11 = (fx * fy + 128) >> 8;
    uint32_t w10 = fx - w11;
    uint32_t w01 = fy - w11;
    uint32_t w00 = 256 - fx - fy + w11;
    uint32_t rb = ((p00 & kFieldMask) * w00 + (p10 & kFieldMask) * w10 + (p01 & kFieldMask) * w01 +
                   (p11 & kFieldMask) * w11 + 0x00800080) >>
                  8;
    uint32_t ga = ((p00 >> 8) & kFieldMask) * w00 + ((p10 >> 8) & kFieldMask) * w10 +
                  ((p01 >> 8) & kFieldMask) * w01 + ((p11 >> 8) & kFieldMask) * w11 + 0x00800080;
    return (rb & kFieldMask) | (ga & ~kFieldMask);
}

}  // namespace engine::pixel
