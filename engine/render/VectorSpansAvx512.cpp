#include "engine/render/VectorKernels.h"

#if defined(__x86_64__) || defined(__i386__)

// GCC 12's AVX-512 headers trip this warning on their own placeholder values.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#include "engine/render/VectorSpanFetch.h"

namespace engine::pixel {

namespace {

#define ENGINE_AVX512_TARGET "avx512f,avx512bw,avx512vl"
#define ENGINE_AVX512 __attribute__((target(ENGINE_AVX512_TARGET)))
#define ENGINE_AVX512_INLINE __attribute__((target(ENGINE_AVX512_TARGET), always_inline)) inline

// Sixteen pixels, one per 32-bit lane, split as the per-pixel loop splits them: R and B in the
// 16-bit halves of `rb`, G and A in those of `ga`. Every step below works on both halves at
// once with 16-bit arithmetic, which is the per-pixel loop's arithmetic lane by lane, and needs
// next to no shuffling: the byte shuffles are what the loop would otherwise run short of.
struct Fields {
    __m512i rb, ga;
};

ENGINE_AVX512_INLINE __m512i fieldMask() {
    return _mm512_set1_epi32(0x00FF00FF);
}

ENGINE_AVX512_INLINE Fields split(__m512i p) {
    return {_mm512_and_si512(p, fieldMask()), _mm512_srli_epi16(p, 8)};
}

ENGINE_AVX512_INLINE __m512i join(Fields f) {
    return _mm512_or_si512(f.rb, _mm512_slli_epi16(f.ga, 8));
}

// round(x * f / 255) per 16-bit half, x and f at most 255: mulDiv255. For any 16-bit t,
// (t + (t >> 8)) >> 8 equals t * 257 >> 16, which takes one instruction.
ENGINE_AVX512_INLINE __m512i mulDiv255(__m512i x, __m512i f) {
    const __m512i t = _mm512_add_epi16(_mm512_mullo_epi16(x, f), _mm512_set1_epi16(128));
    return _mm512_mulhi_epu16(t, _mm512_set1_epi16(257));
}

ENGINE_AVX512_INLINE __m512i clampLanes(__m512i x, __m512i lo, __m512i hi) {
    return _mm512_min_epi32(_mm512_max_epi32(x, lo), hi);
}

// The same pattern in each 128-bit lane.
#define ENGINE_LANES(...) _mm512_broadcast_i32x4(_mm_setr_epi8(__VA_ARGS__))

// Byte 1 of each 32-bit lane (a coordinate's 8-bit fraction) in both of its 16-bit halves.
ENGINE_AVX512_INLINE __m512i fractionInBothHalves(__m512i fixed) {
    return _mm512_shuffle_epi8(
        fixed, ENGINE_LANES(1, -1, 1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1));
}

// src + dst * (255 - src alpha) / 255, saturated: the per-pixel loop's "over".
ENGINE_AVX512_INLINE __m512i blendOver(Fields s, __m512i dst) {
    const __m512i full = _mm512_set1_epi16(255);
    const __m512i alphaBoth = _mm512_shuffle_epi8(
        s.ga, ENGINE_LANES(2, -1, 2, -1, 6, -1, 6, -1, 10, -1, 10, -1, 14, -1, 14, -1));
    const __m512i inverse = _mm512_sub_epi16(full, alphaBoth);
    const Fields d = split(dst);
    return join({_mm512_min_epu16(_mm512_add_epi16(s.rb, mulDiv255(d.rb, inverse)), full),
                 _mm512_min_epu16(_mm512_add_epi16(s.ga, mulDiv255(d.ga, inverse)), full)});
}

// A row's first texel index. Rows and strides lie below 2^15 (see fitsLanes), so one 16-bit
// multiply-add gives the product, where a 32-bit multiply costs two instructions.
ENGINE_AVX512_INLINE __m512i rowStart(__m512i row, __m512i stride) {
    return _mm512_madd_epi16(row, stride);
}

// The bilinear weights, each in both 16-bit halves of its pixel's lane, rounded as the
// per-pixel loop rounds them: w11 first, the rest so that the four sum to 256.
struct Weights {
    __m512i w00, w10, w01, w11;
};

ENGINE_AVX512_INLINE Weights weights(__m512i fx, __m512i fy) {
    const __m512i w11 =
        _mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(fx, fy), _mm512_set1_epi16(128)), 8);
    const __m512i w00 =
        _mm512_sub_epi16(_mm512_add_epi16(_mm512_set1_epi16(256), w11), _mm512_add_epi16(fx, fy));
    return {w00, _mm512_sub_epi16(fx, w11), _mm512_sub_epi16(fy, w11), w11};
}

ENGINE_AVX512_INLINE __m512i weighed(__m512i field, __m512i weight, __m512i sum) {
    return _mm512_add_epi16(sum, _mm512_mullo_epi16(field, weight));
}

// Sums of fields times weights that add up to 256, below 2^16 in every half, back to 8 bits.
ENGINE_AVX512_INLINE Fields rounded(Fields sums) {
    const __m512i half = _mm512_set1_epi16(128);
    return {_mm512_srli_epi16(_mm512_add_epi16(sums.rb, half), 8),
            _mm512_srli_epi16(_mm512_add_epi16(sums.ga, half), 8)};
}

ENGINE_AVX512_INLINE __m512i weighedSum(__m512i f00, __m512i f10, __m512i f01, __m512i f11,
                                        const Weights& w) {
    return weighed(f11, w.w11,
                   weighed(f01, w.w01, weighed(f10, w.w10, _mm512_mullo_epi16(f00, w.w00))));
}

// Four texels per pixel, in pixel order.
ENGINE_AVX512_INLINE Fields bilinear(__m512i p00, __m512i p10, __m512i p01, __m512i p11,
                                     const Weights& w) {
    const Fields a = split(p00), b = split(p10), c = split(p01), d = split(p11);
    return rounded({weighedSum(a.rb, b.rb, c.rb, d.rb, w), weighedSum(a.ga, b.ga, c.ga, d.ga, w)});
}

// Texel pairs, a texel and its right-hand neighbour in each 64-bit lane, for the pixels of one
// half: `A` holds pixels 0 1 4 5 8 9 12 13, `B` pixels 2 3 6 7 10 11 14 15, which is the order
// interleaving two pixel-order vectors gives, and which packing the two halves undoes.
struct PairRows {
    __m512i topA, topB, bottomA, bottomB;
};

// One field of a pair, its channel from both texels side by side (R0 R1 B0 B1, or G0 G1 A0 A1,
// in 16-bit lanes), so that a multiply-add weighs a channel's two texels at once.
ENGINE_AVX512_INLINE __m512i rbPair(__m512i pairs) {
    return _mm512_shuffle_epi8(
        pairs, ENGINE_LANES(0, -1, 4, -1, 2, -1, 6, -1, 8, -1, 12, -1, 10, -1, 14, -1));
}
ENGINE_AVX512_INLINE __m512i gaPair(__m512i pairs) {
    return _mm512_shuffle_epi8(
        pairs, ENGINE_LANES(1, -1, 5, -1, 3, -1, 7, -1, 9, -1, 13, -1, 11, -1, 15, -1));
}

// Each pixel's left and right weight, alternating in its 64-bit lane, for the A and B pixels.
struct PairWeights {
    __m512i topA, topB, bottomA, bottomB;
};

// A field of both halves' pixels: each channel the sum of its four weighed texels, in the 16-bit
// halves of the pixel's lane. The sums stay below 2^16, so packing them loses nothing.
ENGINE_AVX512_INLINE __m512i fieldSums(__m512i topA, __m512i bottomA, __m512i topB, __m512i bottomB,
                                       const PairWeights& w) {
    const __m512i a =
        _mm512_add_epi32(_mm512_madd_epi16(topA, w.topA), _mm512_madd_epi16(bottomA, w.bottomA));
    const __m512i b =
        _mm512_add_epi32(_mm512_madd_epi16(topB, w.topB), _mm512_madd_epi16(bottomB, w.bottomB));
    return _mm512_packus_epi32(a, b);
}

ENGINE_AVX512_INLINE Fields bilinear(const PairRows& p, const Weights& w) {
    const PairWeights pw{_mm512_unpacklo_epi16(w.w00, w.w10), _mm512_unpackhi_epi16(w.w00, w.w10),
                         _mm512_unpacklo_epi16(w.w01, w.w11), _mm512_unpackhi_epi16(w.w01, w.w11)};
    return rounded(
        {fieldSums(rbPair(p.topA), rbPair(p.bottomA), rbPair(p.topB), rbPair(p.bottomB), pw),
         fieldSums(gaPair(p.topA), gaPair(p.bottomA), gaPair(p.topB), gaPair(p.bottomB), pw)});
}

// The pairs at 32-bit indices, for the A and B pixels of a pixel-order index vector.
ENGINE_AVX512_INLINE void gatherPairs(const uint8_t* texels, __m512i index, __m512i& a,
                                      __m512i& b) {
    const __m512i byHalf = _mm512_setr_epi32(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15);
    const __m512i ordered = _mm512_permutexvar_epi32(byHalf, index);
    a = _mm512_i32gather_epi64(_mm512_castsi512_si256(ordered), texels, 4);
    b = _mm512_i32gather_epi64(_mm512_extracti64x4_epi64(ordered, 1), texels, 4);
}

// A level span's texels for sixteen pixels lie within 32 of the leftmost: two vector loads and a
// permute give them all, with no gather.
struct LevelWindow {
    __m512i low, high;
};

// The 32 texels of a row from `base` on; only those up to the row's last one are read.
ENGINE_AVX512_INLINE LevelWindow levelWindow(const LevelRow& row, int32_t base) {
    const int32_t valid = row.maxX - base + 1;
    const auto live = [](int32_t n) {
        return n >= 16 ? __mmask16(0xFFFF) : n <= 0 ? __mmask16(0) : __mmask16((1u << n) - 1);
    };
    return {_mm512_maskz_loadu_epi32(live(valid), row.texels + base),
            _mm512_maskz_loadu_epi32(live(valid - 16), row.texels + base + 16)};
}

ENGINE_AVX512_INLINE __m512i pick(const LevelWindow& w, __m512i offsets) {
    return _mm512_permutex2var_epi32(w.low, offsets, w.high);
}

// Lanes' offsets from the lowest of them, `base`: lanes run one way or the other, so that is
// the first or the last, and the scalar side works it out off the vector ports.
ENGINE_AVX512_INLINE __m512i offsetsFrom(__m512i x, int32_t base) {
    return _mm512_sub_epi32(x, _mm512_set1_epi32(base));
}

// What one span reads, worked out once for all its groups of sixteen pixels.
struct SpanSetup {
    __m512i minX, maxX, maxXm1, minY, maxY, stride;
    WindowStart window;
    LevelRows level{};
    __m512i fyLevel{};  // the level row pair's vertical fraction, in both halves
};

template <bool Linear, Fetch F>
ENGINE_AVX512_INLINE SpanSetup spanSetup(const TextureSpan& span, int64_t v0) {
    SpanSetup s;
    s.minX = _mm512_set1_epi32(static_cast<int32_t>(span.minX));
    s.maxX = _mm512_set1_epi32(static_cast<int32_t>(span.maxX));
    s.maxXm1 = _mm512_set1_epi32(static_cast<int32_t>(span.maxX - 1));
    s.minY = _mm512_set1_epi32(static_cast<int32_t>(span.minY));
    s.maxY = _mm512_set1_epi32(static_cast<int32_t>(span.maxY));
    s.stride = _mm512_set1_epi32(static_cast<int32_t>(span.stride / 4));
    s.window = WindowStart::of<Linear, F>(span);
    if constexpr (F != Fetch::Turned) {
        s.level = levelRows(span, v0);
        s.fyLevel = _mm512_set1_epi16(s.level.fy);
    }
    return s;
}

// Sixteen pixels' colours from the texture, before tint, at texel positions (u, v); `first` and
// `last` are the first and last lane's u. False when every texel read is clear.
template <bool Linear, Fetch F>
ENGINE_AVX512_INLINE bool sample(const TextureSpan& span, const SpanSetup& s, __m512i u, __m512i v,
                                 int32_t first, int32_t last, Fields& out) {
    const __m512i x = _mm512_srai_epi32(u, kFracBits);
    const int32_t base = s.window.at(first, last);
    if constexpr (!Linear) {
        __m512i texels;
        const __m512i column = clampLanes(x, s.minX, s.maxX);
        if constexpr (F == Fetch::Level) {
            texels = pick(levelWindow(s.level.top, base), offsetsFrom(column, base));
        } else {
            const __m512i y = _mm512_srai_epi32(v, kFracBits);
            const __m512i index =
                _mm512_add_epi32(rowStart(clampLanes(y, s.minY, s.maxY), s.stride), column);
            texels = _mm512_i32gather_epi32(index, span.texels, 4);
        }
        out = split(texels);
        return _mm512_test_epi32_mask(texels, texels) != 0;
    } else if constexpr (F == Fetch::Columns) {
        // No weight across, so the pixel's own texel is clamped as the per-pixel loop does.
        const __m512i offsets = offsetsFrom(clampLanes(x, s.minX, s.maxX), base);
        const __m512i top = pick(levelWindow(s.level.top, base), offsets);
        const __m512i bottom = pick(levelWindow(s.level.bottom, base), offsets);
        const __m512i any = _mm512_or_si512(top, bottom);
        if (_mm512_test_epi32_mask(any, any) == 0) {
            return false;
        }
        const __m512i fy = s.fyLevel;
        const __m512i wTop = _mm512_sub_epi16(_mm512_set1_epi16(256), fy);
        const Fields t = split(top), b = split(bottom);
        out = rounded({weighed(b.rb, fy, _mm512_mullo_epi16(t.rb, wTop)),
                       weighed(b.ga, fy, _mm512_mullo_epi16(t.ga, wTop))});
        return true;
    } else {
        // Left texel clamped into [minX, maxX - 1]; past either edge the weight moves wholly onto
        // the edge texel, which is what clamping both texels gives. Most groups lie inside.
        __m512i x0 = x;
        __m512i fx = fractionInBothHalves(u);
        if (!pairsInside(span, first, last)) {
            x0 = clampLanes(x, s.minX, s.maxXm1);
            fx = _mm512_mask_mov_epi32(fx, _mm512_cmpgt_epi32_mask(s.minX, x),
                                       _mm512_setzero_si512());
            fx = _mm512_mask_mov_epi32(fx, _mm512_cmpgt_epi32_mask(x, s.maxXm1),
                                       _mm512_set1_epi32(0x01000100));
        }
        if constexpr (F == Fetch::Level) {
            const __m512i left = offsetsFrom(x0, base);
            const __m512i right = _mm512_add_epi32(left, _mm512_set1_epi32(1));
            const LevelWindow top = levelWindow(s.level.top, base);
            const LevelWindow bottom = levelWindow(s.level.bottom, base);
            const __m512i p00 = pick(top, left), p10 = pick(top, right);
            const __m512i p01 = pick(bottom, left), p11 = pick(bottom, right);
            const __m512i any =
                _mm512_or_si512(_mm512_or_si512(p00, p10), _mm512_or_si512(p01, p11));
            if (_mm512_test_epi32_mask(any, any) == 0) {
                return false;
            }
            out = bilinear(p00, p10, p01, p11, weights(fx, s.fyLevel));
            return true;
        } else {
            const __m512i y = _mm512_srai_epi32(v, kFracBits);
            const __m512i i00 =
                _mm512_add_epi32(rowStart(clampLanes(y, s.minY, s.maxY), s.stride), x0);
            // The row below, clamped: one further down unless y is outside [minY, maxY - 1].
            const __mmask16 below =
                _mm512_cmpge_epi32_mask(y, s.minY) & _mm512_cmplt_epi32_mask(y, s.maxY);
            const __m512i i01 = _mm512_mask_add_epi32(i00, below, i00, s.stride);
            PairRows pairs;
            gatherPairs(span.texels, i00, pairs.topA, pairs.topB);
            gatherPairs(span.texels, i01, pairs.bottomA, pairs.bottomB);
            const __m512i any = _mm512_or_si512(_mm512_or_si512(pairs.topA, pairs.topB),
                                                _mm512_or_si512(pairs.bottomA, pairs.bottomB));
            if (_mm512_test_epi64_mask(any, any) == 0) {
                return false;
            }
            out = bilinear(pairs, weights(fx, fractionInBothHalves(v)));
            return true;
        }
    }
}

template <bool Linear, Fetch F>
ENGINE_AVX512 int spanLoop(const TextureSpan& span, bool tinted, uint8_t* dst, int count,
                           int64_t u0, int64_t v0, std::ptrdiff_t ahead) {
    const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const auto du = static_cast<int32_t>(span.du), dv = static_cast<int32_t>(span.dv);
    __m512i u = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int32_t>(u0)),
                                 _mm512_mullo_epi32(lanes, _mm512_set1_epi32(du)));
    __m512i v = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int32_t>(v0)),
                                 _mm512_mullo_epi32(lanes, _mm512_set1_epi32(dv)));
    const __m512i du16 = _mm512_set1_epi32(du * 16), dv16 = _mm512_set1_epi32(dv * 16);
    // The first lane's u, kept on the scalar side too.
    auto first = static_cast<int32_t>(u0);
    const SpanSetup setup = spanSetup<Linear, F>(span, v0);
    const __m512i alphaBytes = _mm512_set1_epi32(static_cast<int32_t>(0xFF000000u));
    const __m512i tintRb =
        _mm512_set1_epi32(static_cast<int32_t>(span.tint[0] | span.tint[2] << 16));
    const __m512i tintGa =
        _mm512_set1_epi32(static_cast<int32_t>(span.tint[1] | span.tint[3] << 16));

    for (int done = 0; done < count; done += 16) {
        // Sixteen pixels are one line of the frame.
        if (ahead != 0) {
            __builtin_prefetch(dst + static_cast<size_t>(done) * 4 + ahead, 1);
        }
        Fields s;
        const bool drawn = sample<Linear, F>(span, setup, u, v, first, first + 15 * du, s);
        u = _mm512_add_epi32(u, du16);
        v = _mm512_add_epi32(v, dv16);
        first += 16 * du;
        // Clear texels all round leave the frame as it is.
        if (!drawn) {
            continue;
        }
        if (tinted) {
            s = {mulDiv255(s.rb, tintRb), mulDiv255(s.ga, tintGa)};
        }
        // Lanes past the span read clamped texels, but must not touch the pixels beyond it.
        const int left = count - done;
        const __mmask16 live = left >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << left) - 1);
        uint8_t* out = dst + static_cast<size_t>(done) * 4;
        const __m512i packed = join(s);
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

template <bool Linear>
ENGINE_AVX512 int spanLoopFor(const TextureSpan& span, bool tinted, uint8_t* dst, int count,
                              int64_t u0, int64_t v0, std::ptrdiff_t ahead) {
    return withFetch<Linear>(span, u0, [&]<Fetch F>() {
        return spanLoop<Linear, F>(span, tinted, dst, count, u0, v0, ahead);
    });
}

}  // namespace

ENGINE_AVX512 int overSpanAvx512(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst,
                                 int count, int64_t u, int64_t v, std::ptrdiff_t ahead) {
    return linear ? spanLoopFor<true>(span, tinted, dst, count, u, v, ahead)
                  : spanLoopFor<false>(span, tinted, dst, count, u, v, ahead);
}

}  // namespace engine::pixel

#endif
