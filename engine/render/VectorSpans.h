#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/TextureSpan.h"

namespace engine::pixel {

// The hot loop of a frame, textured pixels blended "over" with premultiplied alpha, eight
// (AVX2) or sixteen (AVX-512) at a time. Its arithmetic is the per-pixel loop's, bit for bit, so
// frames do not depend on the machine.
enum class VectorLevel { None, Avx2, Avx512 };

// The widest loop this processor runs.
VectorLevel bestVectorLevel();
// The best level by default; tests pick lower ones to compare them with the per-pixel loop.
// A level the processor lacks falls back to the best it has.
void setVectorLevel(VectorLevel level);
VectorLevel vectorLevel();

// Draws a whole span starting at texel position (u, v) and returns its length, or returns 0
// without drawing when the vector loop cannot take it. The frame's lines at dst + ahead, where
// the next span will draw, are asked for from memory as this one is drawn (none when 0).
int overSpan(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst, int count, int64_t u,
             int64_t v, std::ptrdiff_t ahead);

}  // namespace engine::pixel
