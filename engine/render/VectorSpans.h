#pragma once

#include <cstdint>

#include "engine/render/TextureSpan.h"

namespace engine::pixel {

// The hot loop of a frame, textured pixels blended "over" with premultiplied alpha, eight at a
// time where the processor has AVX2. Its arithmetic is the per-pixel loop's, bit for bit, so
// frames do not depend on the machine.
bool vectorSpansAvailable();
// On by default where available; tests turn it off to compare against the per-pixel loop.
void setVectorSpansEnabled(bool enabled);
bool vectorSpansEnabled();

// Draws a whole span starting at texel position (u, v) and returns its length, or returns 0
// without drawing when the vector loop cannot take it.
int overSpan(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst, int count, int64_t u,
             int64_t v);

}  // namespace engine::pixel
