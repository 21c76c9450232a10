#include "engine/render/VectorKernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace engine::pixel {

namespace {

#define ENGINE_AVX2 __attribute__((target("avx2")))

// Alpha (16-bit lane 3 of each pixel) copied to all four lanes of that pixel.
ENGINE_AVX2 inline __m256i spreadAlpha(__m256i p16) {
    const __m256i m = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7,
                                       6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(p16, m);
}

// round(x * f / 255) per 16-bit lane, x and f at most 255: mulDiv255. For any 16-bit t,
// (t + (t >> 8)) >> 8 equals t * 257 >> 16, which takes one instruction.
ENGINE_AVX2 inline __m256i mulDiv255(__m256i x, __m256i f) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

struct Half {
    __m256i lo, hi;  // 16-bit channels of pixels {0,1,4,5} and {2,3,6,7}
};

ENGINE_AVX2 inline Half widen(__m256i p) {
    const __m256i zero = _mm256_setzero_si256();
    return {_mm256_unpacklo_epi8(p, zero), _mm256_unpackhi_epi8(p, zero)};
}

ENGINE_AVX2 inline __m256i gather(const uint8_t* base, __m256i index) {
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(base), index, 4);
}

ENGINE_AVX2 inline __m256i clampLanes(__m256i x, __m256i lo, __m256i hi) {
    return _mm256_min_epi32(_mm256_max_epi32(x, lo), hi);
}

// The texel at each of four indices together with its right-hand neighbour, as 64-bit lanes.
// Plain loads: on the processors we run on they beat a gather by far.
ENGINE_AVX2 inline __m256i texelPairs(const uint8_t* texels, const int32_t* index) {
    auto pair = [texels](int32_t i) {
        return reinterpret_cast<const __m128i*>(texels + int64_t{i} * 4);
    };
    const __m128i lo =
        _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(pair(index[0]))),
                                      reinterpret_cast<const double*>(pair(index[1]))));
    const __m128i hi =
        _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(pair(index[2]))),
                                      reinterpret_cast<const double*>(pair(index[3]))));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

// Four pixels' horizontal texel pairs (left and right texel in one 64-bit gather each),
// weighted and summed per channel: lane k of the result is channel k % 4 of one pixel as 32 bits.
// `pairs` holds 16-bit weight pairs (left | right << 16), one per pixel of the group.
ENGINE_AVX2 inline void weighPairs(__m256i texelPairs, __m256i pairs, __m256i first, __m256i second,
                                   __m256i& sumFirst, __m256i& sumSecond) {
    // Interleave the two texels channel by channel: L.r R.r L.g R.g ...
    const __m256i interleave =
        _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6, 3,
                         7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mixed = _mm256_shuffle_epi8(texelPairs, interleave);
    // Pixels 0 and 2 of the group from the low bytes, 1 and 3 from the high bytes.
    sumFirst =
        _mm256_add_epi32(sumFirst, _mm256_madd_epi16(_mm256_unpacklo_epi8(mixed, zero),
                                                     _mm256_permutevar8x32_epi32(pairs, first)));
    sumSecond =
        _mm256_add_epi32(sumSecond, _mm256_madd_epi16(_mm256_unpackhi_epi8(mixed, zero),
                                                      _mm256_permutevar8x32_epi32(pairs, second)));
}

// src + dst * (255 - src alpha) / 255, saturated by the pack.
ENGINE_AVX2 inline __m256i blendOver(Half src, __m256i dst) {
    const Half d = widen(dst);
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i lo =
        _mm256_add_epi16(src.lo, mulDiv255(d.lo, _mm256_sub_epi16(full, spreadAlpha(src.lo))));
    const __m256i hi =
        _mm256_add_epi16(src.hi, mulDiv255(d.hi, _mm256_sub_epi16(full, spreadAlpha(src.hi))));
    return _mm256_packus_epi16(lo, hi);
}

template <bool Linear>
ENGINE_AVX2 int spanLoop(const TextureSpan& span, bool tinted, uint8_t* dst, int count, int64_t u0,
                         int64_t v0, std::ptrdiff_t ahead) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const auto du = static_cast<int32_t>(span.du), dv = static_cast<int32_t>(span.dv);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(u0)),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(du)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(v0)),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dv)));
    const __m256i du8 = _mm256_set1_epi32(du * 8), dv8 = _mm256_set1_epi32(dv * 8);
    const __m256i minX = _mm256_set1_epi32(static_cast<int32_t>(span.minX));
    const __m256i maxX = _mm256_set1_epi32(static_cast<int32_t>(span.maxX));
    const __m256i maxXm1 = _mm256_set1_epi32(static_cast<int32_t>(span.maxX - 1));
    const __m256i pick0 = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2);
    const __m256i pick1 = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
    const __m256i pick2 = _mm256_setr_epi32(4, 4, 4, 4, 6, 6, 6, 6);
    const __m256i pick3 = _mm256_setr_epi32(5, 5, 5, 5, 7, 7, 7, 7);
    const __m256i minY = _mm256_set1_epi32(static_cast<int32_t>(span.minY));
    const __m256i maxY = _mm256_set1_epi32(static_cast<int32_t>(span.maxY));
    const __m256i stride = _mm256_set1_epi32(static_cast<int32_t>(span.stride / 4));
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    const __m256i tint = _mm256_setr_epi16(span.tint[0], span.tint[1], span.tint[2], span.tint[3],
                                           span.tint[0], span.tint[1], span.tint[2], span.tint[3],
                                           span.tint[0], span.tint[1], span.tint[2], span.tint[3],
                                           span.tint[0], span.tint[1], span.tint[2], span.tint[3]);

    int done = 0;
    for (; done < count; done += 8) {
        const __m256i x = _mm256_srai_epi32(u, kFracBits);
        const __m256i y = _mm256_srai_epi32(v, kFracBits);
        Half s;
        if constexpr (Linear) {
            __m256i fx = _mm256_and_si256(_mm256_srli_epi32(u, kFracBits - 8), byteMask);
            const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(v, kFracBits - 8), byteMask);
            // Left texel of each pair clamped into [minX, maxX - 1]; past either edge the
            // weight moves wholly onto the edge texel, which is what clamping both texels gives.
            const __m256i x0 = clampLanes(x, minX, maxXm1);
            fx = _mm256_blendv_epi8(fx, _mm256_setzero_si256(), _mm256_cmpgt_epi32(minX, x));
            fx = _mm256_blendv_epi8(fx, _mm256_set1_epi32(256), _mm256_cmpgt_epi32(x, maxXm1));
            const __m256i row0 = _mm256_mullo_epi32(clampLanes(y, minY, maxY), stride);
            const __m256i row1 =
                _mm256_mullo_epi32(clampLanes(_mm256_add_epi32(y, one), minY, maxY), stride);
            // The same weights as the per-pixel loop: w11 rounded, the rest so they sum to 256.
            const __m256i w11 = _mm256_srli_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(fx, fy), _mm256_set1_epi32(128)), 8);
            const __m256i w10 = _mm256_sub_epi32(fx, w11);
            const __m256i w01 = _mm256_sub_epi32(fy, w11);
            const __m256i w00 = _mm256_sub_epi32(_mm256_add_epi32(_mm256_set1_epi32(256), w11),
                                                 _mm256_add_epi32(fx, fy));
            const __m256i top = _mm256_or_si256(w00, _mm256_slli_epi32(w10, 16));
            const __m256i bottom = _mm256_or_si256(w01, _mm256_slli_epi32(w11, 16));
            const __m256i i0 = _mm256_add_epi32(row0, x0);
            const __m256i i1 = _mm256_add_epi32(row1, x0);
            alignas(32) int32_t index[16];
            _mm256_store_si256(reinterpret_cast<__m256i*>(index), i0);
            _mm256_store_si256(reinterpret_cast<__m256i*>(index + 8), i1);
            __m256i sums[2];
            for (int g = 0; g < 2; ++g) {
                const __m256i first = g == 0 ? pick0 : pick2;
                const __m256i second = g == 0 ? pick1 : pick3;
                __m256i a = _mm256_set1_epi32(128), b = _mm256_set1_epi32(128);
                weighPairs(texelPairs(span.texels, index + 4 * g), top, first, second, a, b);
                weighPairs(texelPairs(span.texels, index + 8 + 4 * g), bottom, first, second, a, b);
                // 32-bit channels back to 16 bits: pixels (0, 1 | 2, 3) of the group.
                sums[g] = _mm256_packus_epi32(_mm256_srli_epi32(a, 8), _mm256_srli_epi32(b, 8));
            }
            s.lo = _mm256_permute2x128_si256(sums[0], sums[1], 0x20);
            s.hi = _mm256_permute2x128_si256(sums[0], sums[1], 0x31);
        } else {
            const __m256i index = _mm256_add_epi32(
                _mm256_mullo_epi32(clampLanes(y, minY, maxY), stride), clampLanes(x, minX, maxX));
            s = widen(gather(span.texels, index));
        }
        if (tinted) {
            s.lo = mulDiv255(s.lo, tint);
            s.hi = mulDiv255(s.hi, tint);
        }
        // Lanes past the span read clamped texels, but must not touch the pixels beyond it.
        auto* out = reinterpret_cast<__m256i*>(dst + static_cast<size_t>(done) * 4);
        if (ahead != 0) {
            __builtin_prefetch(reinterpret_cast<uint8_t*>(out) + ahead, 1);
        }
        if (count - done >= 8) {
            // Clear texels leave the frame as it is, opaque ones replace it: both are what the
            // blend would give, without reading the frame.
            const __m256i packed = _mm256_packus_epi16(s.lo, s.hi);
            const __m256i alphas = _mm256_and_si256(packed, alphaBytes);
            const bool opaque = _mm256_movemask_epi8(_mm256_cmpeq_epi8(alphas, alphaBytes)) == -1;
            if (opaque) {
                _mm256_storeu_si256(out, packed);
            } else if (!_mm256_testz_si256(packed, packed)) {
                _mm256_storeu_si256(out, blendOver(s, _mm256_loadu_si256(out)));
            }
        } else {
            const __m256i keep = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - done), lanes);
            auto* out32 = reinterpret_cast<int*>(out);
            _mm256_maskstore_epi32(out32, keep, blendOver(s, _mm256_maskload_epi32(out32, keep)));
        }
        u = _mm256_add_epi32(u, du8);
        v = _mm256_add_epi32(v, dv8);
    }
    return done;
}

}  // namespace

ENGINE_AVX2 int overSpanAvx2(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst,
                             int count, int64_t u, int64_t v, std::ptrdiff_t ahead) {
    return linear ? spanLoop<true>(span, tinted, dst, count, u, v, ahead)
                  : spanLoop<false>(span, tinted, dst, count, u, v, ahead);
}

}  // namespace engine::pixel

#endif
