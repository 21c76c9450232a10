#include "engine/render/VectorKernels.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include "engine/render/VectorSpanFetch.h"

namespace engine::pixel {

namespace {

#define ENGINE_AVX2 __attribute__((target("avx2")))
#define ENGINE_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// Eight pixels, one per 32-bit lane, split as the per-pixel loop splits them: R and B in the
// 16-bit halves of `rb`, G and A in those of `ga`. Every step below works on both halves at
// once with 16-bit arithmetic, which is the per-pixel loop's arithmetic lane by lane, and needs
// next to no shuffling.
struct Fields {
    __m256i rb, ga;
};

ENGINE_AVX2_INLINE __m256i fieldMask() {
    return _mm256_set1_epi32(0x00FF00FF);
}

ENGINE_AVX2_INLINE Fields split(__m256i p) {
    return {_mm256_and_si256(p, fieldMask()), _mm256_srli_epi16(p, 8)};
}

ENGINE_AVX2_INLINE __m256i join(Fields f) {
    return _mm256_or_si256(f.rb, _mm256_slli_epi16(f.ga, 8));
}

// round(x * f / 255) per 16-bit half, x and f at most 255: mulDiv255. For any 16-bit t,
// (t + (t >> 8)) >> 8 equals t * 257 >> 16, which takes one instruction.
ENGINE_AVX2_INLINE __m256i mulDiv255(__m256i x, __m256i f) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

ENGINE_AVX2_INLINE __m256i clampLanes(__m256i x, __m256i lo, __m256i hi) {
    return _mm256_min_epi32(_mm256_max_epi32(x, lo), hi);
}

// The same pattern in both 128-bit lanes.
#define ENGINE_LANES(...) _mm256_setr_epi8(__VA_ARGS__, __VA_ARGS__)

// Byte 1 of each 32-bit lane (a coordinate's 8-bit fraction) in both of its 16-bit halves.
ENGINE_AVX2_INLINE __m256i fractionInBothHalves(__m256i fixed) {
    return _mm256_shuffle_epi8(
        fixed, ENGINE_LANES(1, -1, 1, -1, 5, -1, 5, -1, 9, -1, 9, -1, 13, -1, 13, -1));
}

// src + dst * (255 - src alpha) / 255, saturated: the per-pixel loop's "over".
ENGINE_AVX2_INLINE __m256i blendOver(Fields s, __m256i dst) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alphaBoth = _mm256_shuffle_epi8(
        s.ga, ENGINE_LANES(2, -1, 2, -1, 6, -1, 6, -1, 10, -1, 10, -1, 14, -1, 14, -1));
    const __m256i inverse = _mm256_sub_epi16(full, alphaBoth);
    const Fields d = split(dst);
    return join({_mm256_min_epu16(_mm256_add_epi16(s.rb, mulDiv255(d.rb, inverse)), full),
                 _mm256_min_epu16(_mm256_add_epi16(s.ga, mulDiv255(d.ga, inverse)), full)});
}

// A row's first texel index. Rows and strides lie below 2^15 (see fitsLanes), so one 16-bit
// multiply-add gives the product, where a 32-bit multiply costs two instructions.
ENGINE_AVX2_INLINE __m256i rowStart(__m256i row, __m256i stride) {
    return _mm256_madd_epi16(row, stride);
}

// The bilinear weights, each in both 16-bit halves of its pixel's lane, rounded as the
// per-pixel loop rounds them: w11 first, the rest so that the four sum to 256.
struct Weights {
    __m256i w00, w10, w01, w11;
};

ENGINE_AVX2_INLINE Weights weights(__m256i fx, __m256i fy) {
    const __m256i w11 =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(fx, fy), _mm256_set1_epi16(128)), 8);
    const __m256i w00 =
        _mm256_sub_epi16(_mm256_add_epi16(_mm256_set1_epi16(256), w11), _mm256_add_epi16(fx, fy));
    return {w00, _mm256_sub_epi16(fx, w11), _mm256_sub_epi16(fy, w11), w11};
}

ENGINE_AVX2_INLINE __m256i weighed(__m256i field, __m256i weight, __m256i sum) {
    return _mm256_add_epi16(sum, _mm256_mullo_epi16(field, weight));
}

// Sums of fields times weights that add up to 256, below 2^16 in every half, back to 8 bits.
ENGINE_AVX2_INLINE Fields rounded(Fields sums) {
    const __m256i half = _mm256_set1_epi16(128);
    return {_mm256_srli_epi16(_mm256_add_epi16(sums.rb, half), 8),
            _mm256_srli_epi16(_mm256_add_epi16(sums.ga, half), 8)};
}

ENGINE_AVX2_INLINE __m256i weighedSum(__m256i f00, __m256i f10, __m256i f01, __m256i f11,
                                      const Weights& w) {
    return weighed(f11, w.w11,
                   weighed(f01, w.w01, weighed(f10, w.w10, _mm256_mullo_epi16(f00, w.w00))));
}

// Four texels per pixel, in pixel order.
ENGINE_AVX2_INLINE Fields bilinear(__m256i p00, __m256i p10, __m256i p01, __m256i p11,
                                   const Weights& w) {
    const Fields a = split(p00), b = split(p10), c = split(p01), d = split(p11);
    return rounded({weighedSum(a.rb, b.rb, c.rb, d.rb, w), weighedSum(a.ga, b.ga, c.ga, d.ga, w)});
}

// Texel pairs, a texel and its right-hand neighbour in each 64-bit lane, for the pixels of one
// half: `A` holds pixels 0 1 4 5, `B` pixels 2 3 6 7, which is the order interleaving two
// pixel-order vectors gives, and which packing the two halves undoes.
struct PairRows {
    __m256i topA, topB, bottomA, bottomB;
};

// One field of a pair, its channel from both texels side by side (R0 R1 B0 B1, or G0 G1 A0 A1,
// in 16-bit lanes), so that a multiply-add weighs a channel's two texels at once.
ENGINE_AVX2_INLINE __m256i rbPair(__m256i pairs) {
    return _mm256_shuffle_epi8(
        pairs, ENGINE_LANES(0, -1, 4, -1, 2, -1, 6, -1, 8, -1, 12, -1, 10, -1, 14, -1));
}
ENGINE_AVX2_INLINE __m256i gaPair(__m256i pairs) {
    return _mm256_shuffle_epi8(
        pairs, ENGINE_LANES(1, -1, 5, -1, 3, -1, 7, -1, 9, -1, 13, -1, 11, -1, 15, -1));
}

// Each pixel's left and right weight, alternating in its 64-bit lane, for the A and B pixels.
struct PairWeights {
    __m256i topA, topB, bottomA, bottomB;
};

// A field of both halves' pixels: each channel the sum of its four weighed texels, in the 16-bit
// halves of the pixel's lane. The sums stay below 2^16, so packing them loses nothing.
ENGINE_AVX2_INLINE __m256i fieldSums(__m256i topA, __m256i bottomA, __m256i topB, __m256i bottomB,
                                     const PairWeights& w) {
    const __m256i a =
        _mm256_add_epi32(_mm256_madd_epi16(topA, w.topA), _mm256_madd_epi16(bottomA, w.bottomA));
    const __m256i b =
        _mm256_add_epi32(_mm256_madd_epi16(topB, w.topB), _mm256_madd_epi16(bottomB, w.bottomB));
    return _mm256_packus_epi32(a, b);
}

ENGINE_AVX2_INLINE Fields bilinear(const PairRows& p, const Weights& w) {
    const PairWeights pw{_mm256_unpacklo_epi16(w.w00, w.w10), _mm256_unpackhi_epi16(w.w00, w.w10),
                         _mm256_unpacklo_epi16(w.w01, w.w11), _mm256_unpackhi_epi16(w.w01, w.w11)};
    return rounded(
        {fieldSums(rbPair(p.topA), rbPair(p.bottomA), rbPair(p.topB), rbPair(p.bottomB), pw),
         fieldSums(gaPair(p.topA), gaPair(p.bottomA), gaPair(p.topB), gaPair(p.bottomB), pw)});
}

// The pairs at 32-bit indices, for the A and B pixels of a pixel-order index vector. Gathers:
// in this loop they measure some 6% faster than a pair of plain loads per pixel.
ENGINE_AVX2_INLINE void gatherPairs(const uint8_t* texels, __m256i index, __m256i& a, __m256i& b) {
    const __m256i byHalf = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
    const __m256i ordered = _mm256_permutevar8x32_epi32(index, byHalf);
    const auto* base = reinterpret_cast<const long long*>(texels);
    a = _mm256_i32gather_epi64(base, _mm256_castsi256_si128(ordered), 4);
    b = _mm256_i32gather_epi64(base, _mm256_extracti128_si256(ordered, 1), 4);
}

// A level span's texels for eight pixels lie within 16 of the leftmost: two vector loads, two
// permutes and a blend give them all, with no gather.
struct LevelWindow {
    __m256i low, high;
};

ENGINE_AVX2_INLINE __m256i laneNumbers() {
    return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
}

// The 16 texels of a row from `base` on; only those up to the row's last one are read.
ENGINE_AVX2_INLINE LevelWindow levelWindow(const LevelRow& row, int32_t base) {
    const __m256i valid = _mm256_set1_epi32(row.maxX - base + 1);
    const __m256i lanes = laneNumbers();
    const __m256i lanesHigh = _mm256_add_epi32(lanes, _mm256_set1_epi32(8));
    return {_mm256_maskload_epi32(row.texels + base, _mm256_cmpgt_epi32(valid, lanes)),
            _mm256_maskload_epi32(row.texels + base + 8, _mm256_cmpgt_epi32(valid, lanesHigh))};
}

// Offsets 8 to 15 pick from the high half: bit 3 moved up to the sign bit steers the blend.
ENGINE_AVX2_INLINE __m256i pick(const LevelWindow& w, __m256i offsets) {
    const __m256 low = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(w.low, offsets));
    const __m256 high = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(w.high, offsets));
    const __m256 fromHigh = _mm256_castsi256_ps(_mm256_slli_epi32(offsets, 28));
    return _mm256_castps_si256(_mm256_blendv_ps(low, high, fromHigh));
}

// Lanes' offsets from the lowest of them, `base`: lanes run one way or the other, so that is
// the first or the last, and the scalar side works it out off the vector ports.
ENGINE_AVX2_INLINE __m256i offsetsFrom(__m256i x, int32_t base) {
    return _mm256_sub_epi32(x, _mm256_set1_epi32(base));
}

ENGINE_AVX2_INLINE bool anySet(__m256i x) {
    return !_mm256_testz_si256(x, x);
}

// What one span reads, worked out once for all its groups of eight pixels.
struct SpanSetup {
    __m256i minX, maxX, maxXm1, minY, maxY, stride;
    WindowStart window;
    LevelRows level{};
    __m256i fyLevel{};  // the level row pair's vertical fraction, in both halves
};

template <bool Linear, Fetch F>
ENGINE_AVX2_INLINE SpanSetup spanSetup(const TextureSpan& span, int64_t v0) {
    SpanSetup s;
    s.minX = _mm256_set1_epi32(static_cast<int32_t>(span.minX));
    s.maxX = _mm256_set1_epi32(static_cast<int32_t>(span.maxX));
    s.maxXm1 = _mm256_set1_epi32(static_cast<int32_t>(span.maxX - 1));
    s.minY = _mm256_set1_epi32(static_cast<int32_t>(span.minY));
    s.maxY = _mm256_set1_epi32(static_cast<int32_t>(span.maxY));
    s.stride = _mm256_set1_epi32(static_cast<int32_t>(span.stride / 4));
    s.window = WindowStart::of<Linear, F>(span);
    if constexpr (F != Fetch::Turned) {
        s.level = levelRows(span, v0);
        s.fyLevel = _mm256_set1_epi16(s.level.fy);
    }
    return s;
}

// Eight pixels' colours from the texture, before tint, at texel positions (u, v); `first` and
// `last` are the first and last lane's u. False when every texel read is clear.
template <bool Linear, Fetch F>
ENGINE_AVX2_INLINE bool sample(const TextureSpan& span, const SpanSetup& s, __m256i u, __m256i v,
                               int32_t first, int32_t last, Fields& out) {
    const __m256i x = _mm256_srai_epi32(u, kFracBits);
    const int32_t base = s.window.at(first, last);
    if constexpr (!Linear) {
        __m256i texels;
        const __m256i column = clampLanes(x, s.minX, s.maxX);
        if constexpr (F == Fetch::Level) {
            texels = pick(levelWindow(s.level.top, base), offsetsFrom(column, base));
        } else {
            const __m256i y = _mm256_srai_epi32(v, kFracBits);
            const __m256i index =
                _mm256_add_epi32(rowStart(clampLanes(y, s.minY, s.maxY), s.stride), column);
            texels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(span.texels), index, 4);
        }
        out = split(texels);
        return anySet(texels);
    } else if constexpr (F == Fetch::Columns) {
        // No weight across, so the pixel's own texel is clamped as the per-pixel loop does.
        const __m256i offsets = offsetsFrom(clampLanes(x, s.minX, s.maxX), base);
        const __m256i top = pick(levelWindow(s.level.top, base), offsets);
        const __m256i bottom = pick(levelWindow(s.level.bottom, base), offsets);
        if (!anySet(_mm256_or_si256(top, bottom))) {
            return false;
        }
        const __m256i fy = s.fyLevel;
        const __m256i wTop = _mm256_sub_epi16(_mm256_set1_epi16(256), fy);
        const Fields t = split(top), b = split(bottom);
        out = rounded({weighed(b.rb, fy, _mm256_mullo_epi16(t.rb, wTop)),
                       weighed(b.ga, fy, _mm256_mullo_epi16(t.ga, wTop))});
        return true;
    } else {
        // Left texel clamped into [minX, maxX - 1]; past either edge the weight moves wholly onto
        // the edge texel, which is what clamping both texels gives. Most groups lie inside.
        __m256i x0 = x;
        __m256i fx = fractionInBothHalves(u);
        if (!pairsInside(span, first, last)) {
            x0 = clampLanes(x, s.minX, s.maxXm1);
            fx = _mm256_andnot_si256(_mm256_cmpgt_epi32(s.minX, x), fx);
            fx = _mm256_blendv_epi8(fx, _mm256_set1_epi32(0x01000100),
                                    _mm256_cmpgt_epi32(x, s.maxXm1));
        }
        if constexpr (F == Fetch::Level) {
            const __m256i left = offsetsFrom(x0, base);
            const __m256i right = _mm256_add_epi32(left, _mm256_set1_epi32(1));
            const LevelWindow top = levelWindow(s.level.top, base);
            const LevelWindow bottom = levelWindow(s.level.bottom, base);
            const __m256i p00 = pick(top, left), p10 = pick(top, right);
            const __m256i p01 = pick(bottom, left), p11 = pick(bottom, right);
            if (!anySet(_mm256_or_si256(_mm256_or_si256(p00, p10), _mm256_or_si256(p01, p11)))) {
                return false;
            }
            out = bilinear(p00, p10, p01, p11, weights(fx, s.fyLevel));
            return true;
        } else {
            const __m256i y = _mm256_srai_epi32(v, kFracBits);
            const __m256i i00 =
                _mm256_add_epi32(rowStart(clampLanes(y, s.minY, s.maxY), s.stride), x0);
            // The row below, clamped: one further down unless y is outside [minY, maxY - 1].
            const __m256i below =
                _mm256_andnot_si256(_mm256_cmpgt_epi32(s.minY, y), _mm256_cmpgt_epi32(s.maxY, y));
            const __m256i i01 = _mm256_add_epi32(i00, _mm256_and_si256(below, s.stride));
            PairRows pairs;
            gatherPairs(span.texels, i00, pairs.topA, pairs.topB);
            gatherPairs(span.texels, i01, pairs.bottomA, pairs.bottomB);
            if (!anySet(_mm256_or_si256(_mm256_or_si256(pairs.topA, pairs.topB),
                                        _mm256_or_si256(pairs.bottomA, pairs.bottomB)))) {
                return false;
            }
            out = bilinear(pairs, weights(fx, fractionInBothHalves(v)));
            return true;
        }
    }
}

// The frame's pixels under a group; lanes past the span read and write nothing.
ENGINE_AVX2_INLINE __m256i loadFrame(const uint8_t* at, __m256i live, bool whole) {
    return whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at))
                 : _mm256_maskload_epi32(reinterpret_cast<const int*>(at), live);
}

ENGINE_AVX2_INLINE void storeFrame(uint8_t* at, __m256i live, bool whole, __m256i pixels) {
    if (whole) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
    } else {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(at), live, pixels);
    }
}

template <bool Linear, Fetch F>
ENGINE_AVX2 int spanLoop(const TextureSpan& span, bool tinted, uint8_t* dst, int count, int64_t u0,
                         int64_t v0, std::ptrdiff_t ahead) {
    const __m256i lanes = laneNumbers();
    const auto du = static_cast<int32_t>(span.du), dv = static_cast<int32_t>(span.dv);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(u0)),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(du)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(v0)),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dv)));
    const __m256i du8 = _mm256_set1_epi32(du * 8), dv8 = _mm256_set1_epi32(dv * 8);
    // The first lane's u, kept on the scalar side too.
    auto first = static_cast<int32_t>(u0);
    const SpanSetup setup = spanSetup<Linear, F>(span, v0);
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
    const __m256i tintRb =
        _mm256_set1_epi32(static_cast<int32_t>(span.tint[0] | span.tint[2] << 16));
    const __m256i tintGa =
        _mm256_set1_epi32(static_cast<int32_t>(span.tint[1] | span.tint[3] << 16));

    for (int done = 0; done < count; done += 8) {
        uint8_t* out = dst + static_cast<size_t>(done) * 4;
        // Sixteen pixels are one line of the frame: one prefetch every other group.
        if (ahead != 0 && done % 16 == 0) {
            __builtin_prefetch(out + ahead, 1);
        }
        Fields s;
        const bool drawn = sample<Linear, F>(span, setup, u, v, first, first + 7 * du, s);
        u = _mm256_add_epi32(u, du8);
        v = _mm256_add_epi32(v, dv8);
        first += 8 * du;
        // Clear texels all round leave the frame as it is.
        if (!drawn) {
            continue;
        }
        if (tinted) {
            s = {mulDiv255(s.rb, tintRb), mulDiv255(s.ga, tintGa)};
        }
        // Lanes past the span read clamped texels, but must not touch the pixels beyond it.
        const int left = count - done;
        const bool whole = left >= 8;
        const __m256i live = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lanes);
        const int liveBits = _mm256_movemask_ps(_mm256_castsi256_ps(live));
        const __m256i packed = join(s);
        // Opaque texels replace the frame without reading it, clear ones leave it.
        const int opaque = _mm256_movemask_ps(_mm256_castsi256_ps(
            _mm256_cmpeq_epi32(_mm256_and_si256(packed, alphaBytes), alphaBytes)));
        if ((opaque & liveBits) == liveBits) {
            storeFrame(out, live, whole, packed);
        } else if (!_mm256_testz_si256(packed, live)) {
            storeFrame(out, live, whole, blendOver(s, loadFrame(out, live, whole)));
        }
    }
    return count;
}

template <bool Linear>
ENGINE_AVX2 int spanLoopFor(const TextureSpan& span, bool tinted, uint8_t* dst, int count,
                            int64_t u0, int64_t v0, std::ptrdiff_t ahead) {
    return withFetch<Linear>(span, u0, [&]<Fetch F>() {
        return spanLoop<Linear, F>(span, tinted, dst, count, u0, v0, ahead);
    });
}

}  // namespace

ENGINE_AVX2 int overSpanAvx2(const TextureSpan& span, bool linear, bool tinted, uint8_t* dst,
                             int count, int64_t u, int64_t v, std::ptrdiff_t ahead) {
    return linear ? spanLoopFor<true>(span, tinted, dst, count, u, v, ahead)
                  : spanLoopFor<false>(span, tinted, dst, count, u, v, ahead);
}

}  // namespace engine::pixel

#endif
