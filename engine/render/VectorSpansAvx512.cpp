#include "engine/render/VectorKernels.h"

#if defined(__x86_64__) || defined(__i386__)

// GCC 12's AVX-512 headers trip this warning on their own placeholder values.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include <algorithm>
#include <cstring>

namespace engine::pixel {

namespace {

#define ENGINE_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vnni")))

// The same pattern in each 128-bit lane.
#define ENGINE_LANES(...) _mm512_broadcast_i32x4(_mm_setr_epi8(__VA_ARGS__))

// round(x * f / 255) per 16-bit lane, x and f at most 255: mulDiv255. For any 16-bit t,
// (t + (t >> 8)) >> 8 equals t * 257 >> 16, which takes one instruction.
ENGINE_AVX512 inline __m512i mulDiv255(__m512i x, __m512i f) {
    const __m512i t = _mm512_add_epi16(_mm512_mullo_epi16(x, f), _mm512_set1_epi16(128));
    return _mm512_mulhi_epu16(t, _mm512_set1_epi16(257));
}

// 16-bit channels: `lo` holds pixels 4k and 4k+1 in 128-bit lane k, `hi` pixels 4k+2 and 4k+3,
// which is what unpacking sixteen pixels against zero gives, and packing them back undoes.
struct Wide {
    __m512i lo, hi;
};

ENGINE_AVX512 inline Wide widen(__m512i p) {
    const __m512i zero = _mm512_setzero_si512();
    return {_mm512_unpacklo_epi8(p, zero), _mm512_unpackhi_epi8(p, zero)};
}

ENGINE_AVX512 inline __m512i clampLanes(__m512i x, __m512i lo, __m512i hi) {
    return _mm512_min_epi32(_mm512_max_epi32(x, lo), hi);
}

// src + dst * (255 - src alpha) / 255, saturated by the pack.
ENGINE_AVX512 inline __m512i blendOver(Wide s, __m512i dst) {
    const __m512i spread = ENGINE_LANES(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m512i full = _mm512_set1_epi16(255);
    const Wide d = widen(dst);
    const __m512i lo = _mm512_add_epi16(
        s.lo, mulDiv255(d.lo, _mm512_sub_epi16(full, _mm512_shuffle_epi8(s.lo, spread))));
    const __m512i hi = _mm512_add_epi16(
        s.hi, mulDiv255(d.hi, _mm512_sub_epi16(full, _mm512_shuffle_epi8(s.hi, spread))));
    return _mm512_packus_epi16(lo, hi);
}

// Texel pairs (a texel and its right-hand neighbour in one 64-bit lane) for pixels in the order
// 0 1 4 5 8 9 12 13 | 2 3 6 7 10 11 14 15, weighed with each pixel's (left | right << 16)
// weights and added to the sums: in 128-bit lane k, `a` and `b` get the channels of pixels 4k
// and 4k+1 (from `pairsA`), `c` and `d` those of 4k+2 and 4k+3 (from `pairsB`), 32 bits each.
struct Sums {
    __m512i a, b, c, d;
};

ENGINE_AVX512 inline void weigh(__m512i pairsA, __m512i pairsB, __m512i weights, Sums& sums) {
    // The two texels of a pair channel by channel, L.r R.r L.g R.g ..., widened to 16 bits:
    // the first pair of each 128-bit lane, and the second.
    const __m512i first = ENGINE_LANES(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1);
    const __m512i second =
        ENGINE_LANES(8, -1, 12, -1, 9, -1, 13, -1, 10, -1, 14, -1, 11, -1, 15, -1);
    const __m512i pickA = _mm512_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6);
    const __m512i pickB = _mm512_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3, 5, 5, 5, 5, 7, 7, 7, 7);
    const __m512i pickC =
        _mm512_setr_epi32(8, 8, 8, 8, 10, 10, 10, 10, 12, 12, 12, 12, 14, 14, 14, 14);
    const __m512i pickD =
        _mm512_setr_epi32(9, 9, 9, 9, 11, 11, 11, 11, 13, 13, 13, 13, 15, 15, 15, 15);
    sums.a = _mm512_dpwssd_epi32(sums.a, _mm512_shuffle_epi8(pairsA, first),
                                 _mm512_permutexvar_epi32(pickA, weights));
    sums.b = _mm512_dpwssd_epi32(sums.b, _mm512_shuffle_epi8(pairsA, second),
                                 _mm512_permutexvar_epi32(pickB, weights));
    sums.c = _mm512_dpwssd_epi32(sums.c, _mm512_shuffle_epi8(pairsB, first),
                                 _mm512_permutexvar_epi32(pickC, weights));
    sums.d = _mm512_dpwssd_epi32(sums.d, _mm512_shuffle_epi8(pairsB, second),
                                 _mm512_permutexvar_epi32(pickD, weights));
}

// Sums of two pixels per 128-bit lane (`first` and `second`, 32 bits a channel, below 2^16)
// shifted down by 8 into 16-bit channels: what packing them would give, in one step.
ENGINE_AVX512 inline __m512i sumsToChannels(__m512i first, __m512i second) {
    // Byte 1 of each 32-bit sum to the low byte of a 16-bit lane; bit 6 picks `second`.
    const __m512i pick =
        _mm512_setr_epi32(0x00050001, 0x000D0009, 0x00450041, 0x004D0049, 0x00150011, 0x001D0019,
                          0x00550051, 0x005D0059, 0x00250021, 0x002D0029, 0x00650061, 0x006D0069,
                          0x00350031, 0x003D0039, 0x00750071, 0x007D0079);
    return _mm512_maskz_permutex2var_epi8(0x5555555555555555ULL, first, pick, second);
}

// Texel pairs, a texel and its right-hand neighbour in each 64-bit lane, read with plain loads:
// on the processors we run on they beat a gather by far.
ENGINE_AVX512 inline __m128i loadTwoPairs(const uint8_t* base, uint64_t first, uint64_t second) {
    const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + first * 4));
    return _mm_castpd_si128(
        _mm_loadh_pd(_mm_castsi128_pd(low), reinterpret_cast<const double*>(base + second * 4)));
}

ENGINE_AVX512 inline __m512i joinPairs(const __m128i (&parts)[4]) {
    __m512i pairs = _mm512_castsi128_si512(parts[0]);
    pairs = _mm512_inserti32x4(pairs, parts[1], 1);
    pairs = _mm512_inserti32x4(pairs, parts[2], 2);
    return _mm512_inserti32x4(pairs, parts[3], 3);
}

// Eight pixels' pairs from `texels` and from `below` at the same indices. Two indices come in
// one read: loads are what this loop runs short of.
ENGINE_AVX512 inline void loadPairs(const uint8_t* texels, const uint8_t* below,
                                    const uint32_t* index, __m512i& top, __m512i& bottom) {
    __m128i upper[4], lower[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        uint64_t both;
        std::memcpy(&both, index + 2 * k, 8);
        upper[k] = loadTwoPairs(texels, both & 0xFFFFFFFF, both >> 32);
        lower[k] = loadTwoPairs(below, both & 0xFFFFFFFF, both >> 32);
    }
    top = joinPairs(upper);
    bottom = joinPairs(lower);
}

// Eight pixels' pairs from one row.
ENGINE_AVX512 inline __m512i loadPairs(const uint8_t* texels, const uint32_t* index) {
    __m128i parts[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        uint64_t both;
        std::memcpy(&both, index + 2 * k, 8);
        parts[k] = loadTwoPairs(texels, both & 0xFFFFFFFF, both >> 32);
    }
    return joinPairs(parts);
}

// A level span (the texture not turned) reads one row pair throughout, and while a pixel steps
// at most two texels the pairs of sixteen pixels lie within 32 texels of the leftmost: two
// vector loads and a permute give them all, where otherwise each pair is a load of its own.
// Its pairs come out as loadPairs lays them out, for lanes of pixels 0..15 in order.
struct LevelRow {
    const int32_t* texels;  // the row's texel 0
    int32_t maxX;
};

// The 32 texels of a row from `base` on; only those up to the row's last one are read.
struct LevelWindow {
    __m512i low, high;
};

ENGINE_AVX512 inline LevelWindow levelWindow(const LevelRow& row, int32_t base) {
    const int32_t valid = row.maxX - base + 1;
    const auto live = [](int32_t n) {
        return n >= 16 ? __mmask16(0xFFFF) : n <= 0 ? __mmask16(0) : __mmask16((1u << n) - 1);
    };
    return {_mm512_maskz_loadu_epi32(live(valid), row.texels + base),
            _mm512_maskz_loadu_epi32(live(valid - 16), row.texels + base + 16)};
}

ENGINE_AVX512 inline __m512i pick(const LevelWindow& w, __m512i offsets) {
    return _mm512_permutex2var_epi32(w.low, offsets, w.high);
}

ENGINE_AVX512 inline void levelPairs(const LevelRow& row, int32_t base, __m512i left,
                                     __m512i& first, __m512i& second) {
    const LevelWindow w = levelWindow(row, base);
    const __m512i l = pick(w, left);
    const __m512i r = pick(w, _mm512_add_epi32(left, _mm512_set1_epi32(1)));
    first = _mm512_unpacklo_epi32(l, r);
    second = _mm512_unpackhi_epi32(l, r);
}

// Offsets from the lower of the first and last lane: lanes run one way or the other.
ENGINE_AVX512 inline __m512i fromLowest(__m512i x, int32_t& base) {
    const int32_t first = _mm_cvtsi128_si32(_mm512_castsi512_si128(x));
    const int32_t last = _mm_extract_epi32(_mm512_extracti32x4_epi32(x, 3), 3);
    base = std::min(first, last);
    return _mm512_sub_epi32(x, _mm512_set1_epi32(base));
}

template <bool Linear>
ENGINE_AVX512 int spanLoop(const TextureSpan& span, bool tinted, uint8_t* dst, int count,
                           int64_t u0, int64_t v0) {
    // Linear sampling works its lanes in the order the packs at the end put back in place.
    const __m512i lanes =
        Linear ? _mm512_setr_epi32(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15)
               : _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const auto du = static_cast<int32_t>(span.du), dv = static_cast<int32_t>(span.dv);
    __m512i u = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int32_t>(u0)),
                                 _mm512_mullo_epi32(lanes, _mm512_set1_epi32(du)));
    __m512i v = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int32_t>(v0)),
                                 _mm512_mullo_epi32(lanes, _mm512_set1_epi32(dv)));
    const __m512i du16 = _mm512_set1_epi32(du * 16), dv16 = _mm512_set1_epi32(dv * 16);
    const __m512i minX = _mm512_set1_epi32(static_cast<int32_t>(span.minX));
    const __m512i maxX = _mm512_set1_epi32(static_cast<int32_t>(span.maxX));
    const __m512i maxXm1 = _mm512_set1_epi32(static_cast<int32_t>(span.maxX - 1));
    const __m512i minY = _mm512_set1_epi32(static_cast<int32_t>(span.minY));
    const __m512i maxY = _mm512_set1_epi32(static_cast<int32_t>(span.maxY));
    const __m512i stride = _mm512_set1_epi32(static_cast<int32_t>(span.stride / 4));
    const __m512i alphaBytes = _mm512_set1_epi32(static_cast<int32_t>(0xFF000000u));
    const __m512i byteMask = _mm512_set1_epi32(0xFF);
    const __m512i tint = _mm512_set1_epi64(static_cast<int64_t>(span.tint[0] | span.tint[1] << 16 |
                                                                uint64_t{span.tint[2]} << 32 |
                                                                uint64_t{span.tint[3]} << 48));

    // Level spans: y, and so both rows, are the same for every pixel.
    const bool level = Linear && span.dv == 0 && span.du >= -(int64_t{2} << kFracBits) &&
                       span.du <= (int64_t{2} << kFracBits);
    LevelRow levelTop{}, levelBottom{};
    if (level) {
        const int64_t y = static_cast<int32_t>(v0) >> kFracBits;
        const int64_t row = std::clamp(y, span.minY, span.maxY);
        const auto* top = reinterpret_cast<const int32_t*>(span.texels + row * span.stride);
        const bool below = y >= span.minY && y < span.maxY;
        const auto maxX = static_cast<int32_t>(span.maxX);
        levelTop = {top, maxX};
        levelBottom = {below ? top + span.stride / 4 : top, maxX};
    }
    // Level spans stepping whole texels from a texel's left edge weigh nothing across: each
    // pixel mixes one texel with the one below, by the same weights all along.
    const bool columns = level && (span.du & 0xFFFF) == 0 && (u0 & 0xFF00) == 0;
    const auto fyLevel = static_cast<int16_t>((static_cast<int32_t>(v0) >> (kFracBits - 8)) & 0xFF);
    const __m512i weightBelow = _mm512_set1_epi16(fyLevel);
    const __m512i weightTop = _mm512_set1_epi16(static_cast<int16_t>(256 - fyLevel));
    // From the lane order below back to pixel order.
    const __m512i inPixelOrder =
        _mm512_setr_epi32(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);

    for (int done = 0; done < count; done += 16) {
        const __m512i uHere = u, vHere = v;
        u = _mm512_add_epi32(u, du16);
        v = _mm512_add_epi32(v, dv16);
        const __m512i x = _mm512_srai_epi32(uHere, kFracBits);
        const __m512i y = _mm512_srai_epi32(vHere, kFracBits);
        Wide s;
        if (Linear && columns) {
            int32_t base = 0;
            const __m512i offsets =
                fromLowest(_mm512_permutexvar_epi32(inPixelOrder, clampLanes(x, minX, maxX)), base);
            const __m512i top = pick(levelWindow(levelTop, base), offsets);
            const __m512i bottom = pick(levelWindow(levelBottom, base), offsets);
            const __m512i any = _mm512_or_si512(top, bottom);
            if (_mm512_test_epi32_mask(any, any) == 0) {
                continue;
            }
            // The per-pixel loop's sums with no weight across, below 2^16 as 16-bit lanes.
            const Wide t = widen(top), b = widen(bottom);
            const __m512i round = _mm512_set1_epi16(128);
            s.lo = _mm512_srli_epi16(
                _mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(t.lo, weightTop),
                                                  _mm512_mullo_epi16(b.lo, weightBelow)),
                                 round),
                8);
            s.hi = _mm512_srli_epi16(
                _mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(t.hi, weightTop),
                                                  _mm512_mullo_epi16(b.hi, weightBelow)),
                                 round),
                8);
        } else if constexpr (Linear) {
            // Left texel of each pair clamped into [minX, maxX - 1]; past either edge the
            // weight moves wholly onto the edge texel, which is what clamping both texels gives.
            const __m512i x0 = clampLanes(x, minX, maxXm1);
            __m512i top0, top1, bottom0, bottom1;
            if (level) {
                int32_t base = 0;
                const __m512i offsets =
                    fromLowest(_mm512_permutexvar_epi32(inPixelOrder, x0), base);
                levelPairs(levelTop, base, offsets, top0, top1);
                levelPairs(levelBottom, base, offsets, bottom0, bottom1);
            } else {
                const __m512i row0 = _mm512_mullo_epi32(clampLanes(y, minY, maxY), stride);
                // The row below, clamped: one further down unless y is outside [minY, maxY - 1].
                const __mmask16 below =
                    _mm512_cmpge_epi32_mask(y, minY) & _mm512_cmplt_epi32_mask(y, maxY);
                const __m512i i0 = _mm512_add_epi32(row0, x0);
                alignas(64) uint32_t index[32];
                _mm512_store_si512(index, i0);
                // Away from the texture's top and bottom edges the row below is one stride further
                // on for every lane; near them its clamped indices are worked out and read as well.
                const bool inside = below == 0xFFFF;
                if (!inside) {
                    _mm512_store_si512(index + 16, _mm512_mask_add_epi32(i0, below, i0, stride));
                }
                // Left to itself the compiler pulls each index out of the registers, at twice the
                // cost of reading it back.
                asm("" : "+m"(index));
                if (inside) {
                    const uint8_t* next = span.texels + span.stride;
                    loadPairs(span.texels, next, index, top0, bottom0);
                    loadPairs(span.texels, next, index + 8, top1, bottom1);
                } else {
                    top0 = loadPairs(span.texels, index);
                    top1 = loadPairs(span.texels, index + 8);
                    bottom0 = loadPairs(span.texels, index + 16);
                    bottom1 = loadPairs(span.texels, index + 24);
                }
            }
            // Clear texels all round leave the frame as it is.
            const __m512i any =
                _mm512_or_si512(_mm512_or_si512(top0, top1), _mm512_or_si512(bottom0, bottom1));
            if (_mm512_test_epi64_mask(any, any) == 0) {
                continue;
            }
            __m512i fx = _mm512_and_si512(_mm512_srli_epi32(uHere, kFracBits - 8), byteMask);
            const __m512i fy = _mm512_and_si512(_mm512_srli_epi32(vHere, kFracBits - 8), byteMask);
            fx =
                _mm512_mask_mov_epi32(fx, _mm512_cmpgt_epi32_mask(minX, x), _mm512_setzero_si512());
            fx = _mm512_mask_mov_epi32(fx, _mm512_cmpgt_epi32_mask(x, maxXm1),
                                       _mm512_set1_epi32(256));
            // The same weights as the per-pixel loop: w11 rounded, the rest so they sum to 256.
            const __m512i w11 = _mm512_srli_epi32(
                _mm512_add_epi32(_mm512_mullo_epi32(fx, fy), _mm512_set1_epi32(128)), 8);
            const __m512i w10 = _mm512_sub_epi32(fx, w11);
            const __m512i w01 = _mm512_sub_epi32(fy, w11);
            const __m512i w00 = _mm512_sub_epi32(_mm512_add_epi32(_mm512_set1_epi32(256), w11),
                                                 _mm512_add_epi32(fx, fy));
            const __m512i round = _mm512_set1_epi32(128);
            Sums sums{round, round, round, round};
            weigh(top0, top1, _mm512_or_si512(w00, _mm512_slli_epi32(w10, 16)), sums);
            weigh(bottom0, bottom1, _mm512_or_si512(w01, _mm512_slli_epi32(w11, 16)), sums);
            s.lo = sumsToChannels(sums.a, sums.b);
            s.hi = sumsToChannels(sums.c, sums.d);
        } else {
            const __m512i index = _mm512_add_epi32(
                _mm512_mullo_epi32(clampLanes(y, minY, maxY), stride), clampLanes(x, minX, maxX));
            s = widen(_mm512_i32gather_epi32(index, span.texels, 4));
        }
        if (tinted) {
            s.lo = mulDiv255(s.lo, tint);
            s.hi = mulDiv255(s.hi, tint);
        }
        // Lanes past the span read clamped texels, but must not touch the pixels beyond it.
        const int left = count - done;
        const __mmask16 live = left >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << left) - 1);
        void* out = dst + static_cast<size_t>(done) * 4;
        const __m512i packed = _mm512_packus_epi16(s.lo, s.hi);
        // Opaque texels replace the frame without reading it, clear ones leave it.
        const __mmask16 opaque =
            _mm512_cmpeq_epi32_mask(_mm512_and_si512(packed, alphaBytes), alphaBytes);
        if ((opaque & live) == live) {
            _mm512_mask_storeu_epi32(out, live, packed);
        } else if (_mm512_test_epi32_mask(packed, packed) & live) {
            _mm512_mask_storeu_epi32(out, live, blendOver(s, _mm512_maskz_loadu_epi32(live, out)));
        }
    }
    return count;
}

}  // namespace

ENGINE_AVX512 int overSpanAvx512(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst,
                                 int count, int64_t u, int64_t v) {
    return linear ? spanLoop<true>(span, tinted, dst, count, u, v)
                  : spanLoop<false>(span, tinted, dst, count, u, v);
}

}  // namespace engine::pixel

#endif
