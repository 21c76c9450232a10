#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/TextureSpan.h"

namespace engine::pixel {

// The vector loops behind overSpan, one per instruction set; each is built for its own target
// and called only where the processor has it. They draw `count` pixels (coordinates already
// checked to fit 32-bit lanes) and return how many they drew.
int overSpanAvx2(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst, int count,
                 int64_t u, int64_t v, std::ptrdiff_t ahead);
int overSpanAvx512(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst, int count,
                   int64_t u, int64_t v, std::ptrdiff_t ahead);

}  // namespace engine::pixel
