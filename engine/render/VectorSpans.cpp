/*
 * Decides whether a textured span can be drawn by a vector kernel, and by which. The processor's
 * best level is detected once and kept in an atomic that setVectorLevel may lower. overSpan reads
 * that level, turns away spans whose numbers would overflow the kernels' lanes, then hands the
 * rest to the AVX-512 or AVX2 kernel.
 */
#include "engine/render/VectorSpans.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/render/VectorKernels.h"

namespace engine::pixel {

namespace {

std::atomic<VectorLevel> current{bestVectorLevel()};

// The vector loops keep coordinates in 32-bit lanes, and texel rows and row strides in 16-bit
// ones; they take a span only when they fit.
bool fitsLanes(const TextureSpan& span, int count, int64_t u, int64_t v) {
    constexpr int64_t kCoordLimit = int64_t{1} << 30;
    // The kernels advance by up to 16 steps in 32-bit arithmetic: 2^26 * 16 is 2^30, which still
    // fits.
    constexpr int64_t kStepLimit = int64_t{1} << 26;
    constexpr int64_t kRowLimit = int64_t{1} << 15;
    // The last group may run up to fifteen lanes past the span.
    const int64_t uEnd = u + span.du * (count + 16);
    const int64_t vEnd = v + span.dv * (count + 16);
    return std::llabs(span.du) < kStepLimit && std::llabs(span.dv) < kStepLimit &&
           std::llabs(u) < kCoordLimit && std::llabs(v) < kCoordLimit &&
           std::llabs(uEnd) < kCoordLimit && std::llabs(vEnd) < kCoordLimit &&
           span.stride / 4 < kRowLimit && span.maxY < kRowLimit &&
           span.stride / 4 * (span.maxY + 1) < kCoordLimit;
}

}  // namespace

VectorLevel bestVectorLevel() {
#if defined(__x86_64__) || defined(__i386__)
    static const VectorLevel best = [] {
        // The AVX-512 kernel is compiled for all three features, so a processor lacking one drops
        // to AVX2.
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
            __builtin_cpu_supports("avx512vl")) {
            return VectorLevel::Avx512;
        }
        return __builtin_cpu_supports("avx2") ? VectorLevel::Avx2 : VectorLevel::None;
    }();
    return best;
#else
    return VectorLevel::None;
#endif
}

void setVectorLevel(VectorLevel level) {
    // Relies on the enumerators running from narrowest to widest.
    current = std::min(level, bestVectorLevel());
}

VectorLevel vectorLevel() {
    return current;
}

int overSpan(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst, int count, int64_t u,
             int64_t v, std::ptrdiff_t ahead) {
    // Loaded once, so the test and the dispatch agree on the level.
    const VectorLevel level = current.load(std::memory_order_relaxed);
    if (level == VectorLevel::None || count <= 0 || !fitsLanes(span, count, u, v)) {
        return 0;
    }
    // Linear kernels clamp the left texel to maxX - 1; with minX = maxX = 5 that gives 4, outside
    // the range.
    if (linear && span.maxX <= span.minX) {
        return 0;
    }
#if defined(__x86_64__) || defined(__i386__)
    return level == VectorLevel::Avx512
               ? overSpanAvx512(span, linear, tinted, dst, count, u, v, ahead)
               : overSpanAvx2(span, linear, tinted, dst, count, u, v, ahead);
#else
    return 0;
#endif
}

}  // namespace engine::pixel
