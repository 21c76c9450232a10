#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/OcclusionRows.h"
#include "engine/render/PixelOps.h"
#include "engine/render/TextureSpan.h"
#include "engine/render/VectorSpans.h"

namespace engine {

namespace {

using pixel::alpha;
using pixel::channel;
using pixel::load;
using pixel::store;

using pixel::kFracBits;

// The per-pixel steps must melt into the span loop; left to itself the compiler keeps calls.
#define ENGINE_PIXEL_INLINE [[gnu::always_inline]] inline
constexpr double kFixedOne = 1 << kFracBits;

// std::llround without the library call, which shows in the per-row setup. Exact for the
// bounded values toFixed gives it: both the whole part and the rest are representable.
int64_t roundHalfAway(double v) {
    const auto whole = static_cast<int64_t>(v);
    const double rest = v - static_cast<double>(whole);
    return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

// Bounded so that stepping along even a very wide row cannot overflow; far beyond any texture.
int64_t toFixed(double texels) {
    constexpr double kLimit = 1LL << 40;
    return roundHalfAway(std::clamp(texels * kFixedOne, -kLimit, kLimit));
}

// a X + b Y + c >= 0 (or > 0 when not inclusive). Of two opposite half-planes sharing a line,
// exactly one is inclusive, which is what keeps shared edges drawn once.
struct HalfPlane {
    double a = 0, b = 0, c = 0;
    double invA = 0;  // rows solve for x many times over
    bool inclusive = true;

    HalfPlane() = default;
    HalfPlane(double aa, double bb, double cc)
        : a(aa),
          b(bb),
          c(cc),
          invA(aa != 0 ? 1 / aa : 0),
          inclusive(aa > 0 || (aa == 0 && bb > 0)) {}
};

// The pixels a convex shape covers: rows [rowBegin, rowEnd), each clipped by four half-planes.
struct Coverage {
    std::array<HalfPlane, 4> planes;
    int rowBegin = 0;
    int rowEnd = 0;
};

int clampToInt(double v, int lo, int hi) {
    if (!(v > lo)) {
        return lo;
    }
    if (!(v < hi)) {
        return hi;
    }
    return static_cast<int>(v);
}

// Rows whose centres lie within [minY, maxY].
void setRows(Coverage& cov, double minY, double maxY, int canvasHeight) {
    cov.rowBegin = clampToInt(std::ceil(minY - 0.5), 0, canvasHeight);
    cov.rowEnd = clampToInt(std::floor(maxY - 0.5) + 1, 0, canvasHeight);
}

// floor and ceil by integer conversion, for t within [-1, width + 1]: the library's versions
// are long instruction sequences on the baseline target, and rows run them four times each.
int floorNear(double t) {
    const int i = static_cast<int>(t);
    return i - (t < i ? 1 : 0);
}
int ceilNear(double t) {
    const int i = static_cast<int>(t);
    return i + (t > i ? 1 : 0);
}

// Pixels [x0, x1) of the row with centre height y that lie inside every half-plane.
bool rowSpan(const Coverage& cov, double y, int canvasWidth, int& x0, int& x1) {
    int first = 0;
    int end = canvasWidth;
    // Crossings beyond the row's ends are moved onto them: the span comes out the same.
    const double lo = -1, hi = canvasWidth + 1.0;
    for (const HalfPlane& p : cov.planes) {
        // a * px + k >= 0 for pixel centre px + 0.5.
        double k = p.a * 0.5 + p.b * y + p.c;
        if (p.a == 0) {
            if (p.inclusive ? k < 0 : k <= 0) {
                return false;
            }
            continue;
        }
        const double t = std::clamp(-k * p.invA, lo, hi);
        if (p.a > 0) {
            first = std::max(first, p.inclusive ? ceilNear(t) : floorNear(t) + 1);
        } else {
            end = std::min(end, p.inclusive ? floorNear(t) + 1 : ceilNear(t));
        }
    }
    x0 = first;
    x1 = end;
    return x0 < x1;
}

uint8_t unitToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// ---- sources: what colour each pixel of a span gets before blending ----

struct SolidSource {
    uint32_t color;
    struct Position {};
    Position at(double, double) const { return {}; }
    void moveTo(Position) {}
    void skip(int) {}
    ENGINE_PIXEL_INLINE uint32_t next() { return color; }
};

enum class Tint { None, Uniform, General };

// Where a canvas point samples the texture, in texels.
struct TexelPoint {
    double s, t;
};

TexelPoint texelPoint(const pixel::TextureSpan& p, double x, double y) {
    return {p.s0 + p.sX * x + p.sY * y, p.t0 + p.tX * x + p.tY * y};
}

template <bool Linear, Tint T>
struct TextureSource {
    static constexpr bool kLinear = Linear;
    static constexpr bool kTinted = T != Tint::None;

    pixel::TextureSpan p;
    int64_t u = 0, v = 0;

    struct Position {
        int64_t u, v;
    };
    Position at(double x, double y) const {
        const TexelPoint point = texelPoint(p, x, y);
        return {toFixed(point.s), toFixed(point.t)};
    }
    void moveTo(Position at) {
        u = at.u;
        v = at.v;
    }

    void skip(int pixels) {
        u += p.du * pixels;
        v += p.dv * pixels;
    }

    ENGINE_PIXEL_INLINE uint32_t texel(int64_t x, int64_t y) const {
        return load(p.texels + y * p.stride + x * 4);
    }

    ENGINE_PIXEL_INLINE uint32_t next() {
        uint32_t c;
        if constexpr (Linear) {
            int64_t x0 = u >> kFracBits, y0 = v >> kFracBits;
            auto fx = static_cast<uint32_t>((u >> (kFracBits - 8)) & 0xFF);
            auto fy = static_cast<uint32_t>((v >> (kFracBits - 8)) & 0xFF);
            int64_t x1 = std::clamp(x0 + 1, p.minX, p.maxX);
            int64_t y1 = std::clamp(y0 + 1, p.minY, p.maxY);
            x0 = std::clamp(x0, p.minX, p.maxX);
            y0 = std::clamp(y0, p.minY, p.maxY);
            c = pixel::bilinear(texel(x0, y0), texel(x1, y0), texel(x0, y1), texel(x1, y1), fx, fy);
        } else {
            c = texel(std::clamp(u >> kFracBits, p.minX, p.maxX),
                      std::clamp(v >> kFracBits, p.minY, p.maxY));
        }
        u += p.du;
        v += p.dv;
        if constexpr (T == Tint::Uniform) {
            c = pixel::scale(c, p.tint[3]);
        } else if constexpr (T == Tint::General) {
            c = pixel::pack(pixel::mulDiv255(channel(c, 0), p.tint[0]),
                            pixel::mulDiv255(channel(c, 1), p.tint[1]),
                            pixel::mulDiv255(channel(c, 2), p.tint[2]),
                            pixel::mulDiv255(channel(c, 3), p.tint[3]));
        }
        return c;
    }
};

// ---- blenders: how a source colour lands on the destination pixel ----

struct OverBlender {
    ENGINE_PIXEL_INLINE void operator()(uint8_t* d, uint32_t s) const {
        if (s == 0) {
            return;
        }
        store(d, alpha(s) == 255 ? s : pixel::over(s, load(d)));
    }
};

struct CopyBlender {
    ENGINE_PIXEL_INLINE void operator()(uint8_t* d, uint32_t s) const { store(d, s); }
};

uint32_t blendFactor(unsigned code, uint32_t sc, uint32_t sa, uint32_t dc, uint32_t da) {
    switch (code) {
        case BlendFunc::ONE:
            return 255;
        case BlendFunc::SRC_COLOR:
            return sc;
        case BlendFunc::ONE_MINUS_SRC_COLOR:
            return 255 - sc;
        case BlendFunc::SRC_ALPHA:
            return sa;
        case BlendFunc::ONE_MINUS_SRC_ALPHA:
            return 255 - sa;
        case BlendFunc::DST_ALPHA:
            return da;
        case BlendFunc::ONE_MINUS_DST_ALPHA:
            return 255 - da;
        case BlendFunc::DST_COLOR:
            return dc;
        case BlendFunc::ONE_MINUS_DST_COLOR:
            return 255 - dc;
        default:
            return 0;  // ZERO, and any factor we do not know
    }
}

// Any pair of factors and any colour mask, one channel at a time.
struct GenericBlender {
    BlendFunc func;
    std::array<bool, 4> writes;

    ENGINE_PIXEL_INLINE void operator()(uint8_t* d, uint32_t s) const {
        uint32_t dst = load(d);
        uint32_t sa = alpha(s), da = alpha(dst);
        uint32_t out = 0;
        for (int i = 0; i < 4; ++i) {
            uint32_t sc = channel(s, i), dc = channel(dst, i);
            uint32_t value = dc;
            if (writes[i]) {
                uint32_t sum = sc * blendFactor(func.src, sc, sa, dc, da) +
                               dc * blendFactor(func.dst, sc, sa, dc, da);
                value = std::min<uint32_t>(255, (sum + 127) / 255);
            }
            out |= value << (8 * i);
        }
        store(d, out);
    }
};

using Run = OcclusionRows::Run;
using Runs = OcclusionRows::Runs;

// Calls draw(a, b) for each part [a, b) of pixels [x0, x1) outside the hidden runs (none when
// null), left to right.
template <class DrawPart>
void forEachVisible(int x0, int x1, const Runs* hidden, DrawPart&& draw) {
    if (hidden) {
        for (const Run& gap : *hidden) {
            if (gap.empty() || gap.x0 >= x1) {
                break;
            }
            if (gap.x1 <= x0) {
                continue;
            }
            if (gap.x0 > x0) {
                draw(x0, gap.x0);
            }
            x0 = gap.x1;
        }
    }
    if (x0 < x1) {
        draw(x0, x1);
    }
}

// A kept draw's row, as the flush works it out: the pixels the draw covers and the runs of them
// that later draws overwrite.
struct RowPlan {
    Run span;
    Runs hidden;

    bool allHidden() const {
        // Kept runs do not touch, so only one can hide a whole span.
        return std::any_of(hidden.begin(), hidden.end(), [this](const Run& run) {
            return !run.empty() && run.x0 <= span.x0 && run.x1 >= span.x1;
        });
    }
};

// `plan`, when given, holds each row of the coverage, worked out already.
template <class Source, class Blender>
void drawCoverage(Image& target, const Coverage& cov, Source source, const Blender& blend,
                  const RowPlan* plan) {
    const int w = target.width();
    const int h = target.height();
    uint8_t* pixels = target.pixels().data();
    struct Row {
        int x0 = 0, x1 = 0;
        typename Source::Position at{};
    };
    auto rowAt = [&](int py) {
        Row row;
        if (plan) {
            const RowPlan& planned = plan[py - cov.rowBegin];
            row.x0 = planned.span.x0;
            row.x1 = planned.allHidden() ? row.x0 : planned.span.x1;
        } else if (!rowSpan(cov, py + 0.5, w, row.x0, row.x1)) {
            row.x1 = row.x0;
        }
        if (row.x0 < row.x1) {
            row.at = source.at(row.x0 + 0.5, py + 0.5);
        }
        return row;
    };
    // Pixels [x, x1) of row py, with the source standing at x.
    auto drawRun = [&](int py, int x, int x1) {
        uint8_t* d = pixels + (static_cast<size_t>(Canvas::storageRow(h, py)) * w + x) * 4;
        // The frame is far larger than the caches; the row above (rows run bottom-up, storage
        // runs top-down) is asked for while this one is drawn, since the next span lies near it.
        const std::ptrdiff_t ahead = py + 1 < cov.rowEnd ? -static_cast<std::ptrdiff_t>(w) * 4 : 0;
        if constexpr (requires { Source::kLinear; } && std::is_same_v<Blender, OverBlender>) {
            const int done = pixel::overSpan(source.p, Source::kLinear, Source::kTinted, d, x1 - x,
                                             source.u, source.v, ahead);
            source.skip(done);
            x += done;
            d += static_cast<size_t>(done) * 4;
        }
        if (ahead != 0) {
            for (int i = 0; i < (x1 - x) * 4; i += 64) {
                __builtin_prefetch(d + ahead + i, 1);
            }
        }
        for (; x < x1; ++x, d += 4) {
            blend(d, source.next());
        }
    };
    // Each row's setup is one long chain of dependent steps; worked out a row ahead, it runs
    // while the previous row is drawn instead of stalling between rows.
    Row next = cov.rowBegin < cov.rowEnd ? rowAt(cov.rowBegin) : Row{};
    for (int py = cov.rowBegin; py < cov.rowEnd; ++py) {
        const Row row = next;
        if (py + 1 < cov.rowEnd) {
            next = rowAt(py + 1);
        }
        if (row.x0 >= row.x1) {
            continue;
        }
        const Runs* gaps = plan ? &plan[py - cov.rowBegin].hidden : nullptr;
        forEachVisible(row.x0, row.x1, gaps, [&](int x0, int x1) {
            // Stepped from the row's start, as an undivided row is, so every pixel comes out
            // the same.
            source.moveTo(row.at);
            source.skip(x0 - row.x0);
            drawRun(py, x0, x1);
        });
    }
}

template <class Source>
void blendCoverage(Image& target, const Coverage& cov, const Source& source, BlendFunc func,
                   ColorMask mask, const RowPlan* plan) {
    if (!mask.all()) {
        drawCoverage(target, cov, source, GenericBlender{func, {mask.r, mask.g, mask.b, mask.a}},
                     plan);
    } else if (func == BlendFunc::ALPHA_PREMULTIPLIED) {
        drawCoverage(target, cov, source, OverBlender{}, plan);
    } else if (func == BlendFunc::DISABLE) {
        drawCoverage(target, cov, source, CopyBlender{}, plan);
    } else {
        drawCoverage(target, cov, source, GenericBlender{func, {true, true, true, true}}, plan);
    }
}

template <bool Linear>
void blendTexture(Image& target, const Coverage& cov, const pixel::TextureSpan& params, Tint tint,
                  BlendFunc func, ColorMask mask, const RowPlan* plan) {
    switch (tint) {
        case Tint::None:
            blendCoverage(target, cov, TextureSource<Linear, Tint::None>{params}, func, mask, plan);
            break;
        case Tint::Uniform:
            blendCoverage(target, cov, TextureSource<Linear, Tint::Uniform>{params}, func, mask,
                          plan);
            break;
        case Tint::General:
            blendCoverage(target, cov, TextureSource<Linear, Tint::General>{params}, func, mask,
                          plan);
            break;
    }
}

// Whether a draw leaves each pixel it covers the same whatever lay there before.
bool blendOverwrites(BlendFunc func, ColorMask mask, bool opaqueSource) {
    if (!mask.all()) {
        return false;
    }
    return func == BlendFunc::DISABLE ||
           (opaqueSource &&
            (func == BlendFunc::ALPHA_PREMULTIPLIED || func == BlendFunc::ALPHA_NON_PREMULTIPLIED));
}

// The steps t of [0, n) at which start + step * t lies within [lo, hi], given 1 / step (0 for no
// step): rows would wait on a division each. The product's rounding moves t by far less than
// the margins callers leave.
Run stepsWithin(double start, double perStep, double lo, double hi, int n) {
    if (perStep == 0) {
        return start >= lo && start <= hi ? Run{0, n} : Run{};
    }
    double from = (lo - start) * perStep;
    double to = (hi - start) * perStep;
    if (from > to) {
        std::swap(from, to);
    }
    const double before = -1, after = n + 1.0;
    return {std::max(0, ceilNear(std::clamp(from, before, after))),
            std::min(n, floorNear(std::clamp(to, before, after)) + 1)};
}

// Where a draw's pixels come out the same whatever lay below them.
struct Overwrite {
    enum class Where : uint8_t { Nowhere, Everywhere, Box };
    Where where = Where::Nowhere;
    // For Box: the texel positions (16.16, [lo, hi)) at which every texel a sample reads lies
    // within the picture's opaque box, and 1 / du and 1 / dv (0 where a step is 0).
    double uLo = 0, uHi = 0, vLo = 0, vHi = 0;
    double perU = 0, perV = 0;
};

// A frame larger than a core's own caches is cleared past them: plain stores would first read
// every line in, only to overwrite it, and push out what the draws are about to use.
constexpr size_t kStreamingClearBytes = size_t{2} << 20;

// Streamed a whole cache line at a time: a part of a line would be written out on its own.
void fillStreaming(uint8_t* p, size_t bytes, uint32_t value) {
    uint8_t* const end = p + bytes;
#if defined(__SSE2__)
    for (; p < end && reinterpret_cast<uintptr_t>(p) % 64 != 0; p += 4) {
        store(p, value);
    }
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; end - p >= 64; p += 64) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(p), v);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 16), v);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 32), v);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 48), v);
    }
#endif
    for (; p < end; p += 4) {
        store(p, value);
    }
}

void fillPlain(uint8_t* p, size_t bytes, uint32_t value) {
    for (size_t i = 0; i < bytes; i += 4) {
        store(p + i, value);
    }
}

// Every pixel but the hidden runs of the planned rows (when given) set to the value.
void fillRows(Image& target, uint32_t value, const RowPlan* plan) {
    const int w = target.width();
    const int h = target.height();
    const bool streaming = target.pixels().size() >= kStreamingClearBytes;
    uint8_t* pixels = target.pixels().data();
    auto fill = [&](uint8_t* p, int count) {
        const size_t bytes = static_cast<size_t>(count) * 4;
        if (streaming) {
            fillStreaming(p, bytes, value);
        } else {
            fillPlain(p, bytes, value);
        }
    };
    if (!plan) {
        fill(pixels, w * h);
    } else {
        for (int py = 0; py < h; ++py) {
            uint8_t* row = pixels + static_cast<size_t>(Canvas::storageRow(h, py)) * w * 4;
            forEachVisible(0, w, &plan[py].hidden, [&](int x0, int x1) {
                fill(row + static_cast<size_t>(x0) * 4, x1 - x0);
            });
        }
    }
#if defined(__SSE2__)
    if (streaming) {
        // The draws that follow must see the streamed stores.
        _mm_sfence();
    }
#endif
}

bool nothingToWrite(BlendFunc func, ColorMask mask) {
    return !(mask.r || mask.g || mask.b || mask.a) ||
           (func.src == BlendFunc::ZERO && func.dst == BlendFunc::ONE);
}

}  // namespace

// One clear, fill or textured draw, worked out and ready to make.
struct Canvas::Draw {
    enum class Kind : uint8_t { Clear, Fill, Texture };
    Kind kind = Kind::Clear;
    Coverage cov;
    uint32_t color = 0;  // of a clear or a fill
    const Image* texture = nullptr;
    pixel::TextureSpan source;
    Tint tint = Tint::None;
    bool linear = false;
    BlendFunc blend;
    ColorMask mask;

    // Where the pixels it covers come out the same whatever lay there before.
    Overwrite overwrite() const {
        using Where = Overwrite::Where;
        switch (kind) {
            case Kind::Clear:
                return {Where::Everywhere};
            case Kind::Fill:
                return {blendOverwrites(blend, mask, alpha(color) == 255) ? Where::Everywhere
                                                                          : Where::Nowhere};
            case Kind::Texture:
                if (blendOverwrites(blend, mask, false)) {
                    return {Where::Everywhere};
                }
                // Filtering weighs texels by weights that sum to one: opaque texels stay opaque.
                if (source.tint[3] != 255 || !blendOverwrites(blend, mask, true)) {
                    return {Where::Nowhere};
                }
                return texture->isOpaque() ? Overwrite{Where::Everywhere} : opaqueBoxSamples();
        }
        return {};
    }

    // The pixels of the row's covered span that sample the texture's opaque box only.
    Run overwrittenIn(const Overwrite& o, int py, Run span) const {
        switch (o.where) {
            case Overwrite::Where::Nowhere:
                return {};
            case Overwrite::Where::Everywhere:
                return span;
            case Overwrite::Where::Box:
                break;
        }
        if (span.empty()) {
            return {};
        }
        // The draw starts the row at its position rounded to the unit, then takes whole steps
        // of du and dv: within a unit of the box's edges, every pixel it draws samples inside.
        const TexelPoint start = texelPoint(source, span.x0 + 0.5, py + 0.5);
        const int n = span.x1 - span.x0;
        const Run across = stepsWithin(start.s * kFixedOne, o.perU, o.uLo + 1, o.uHi - 1, n);
        const Run down = stepsWithin(start.t * kFixedOne, o.perV, o.vLo + 1, o.vHi - 1, n);
        return {span.x0 + std::max(across.x0, down.x0), span.x0 + std::min(across.x1, down.x1)};
    }

    // A sample reads the texel at its position and, filtered, the ones right and below; within
    // the sub-rectangle none of them is clamped.
    Overwrite opaqueBoxSamples() const {
        const Image::TexelBox box = texture->opaqueBox();
        const int64_t x0 = std::max<int64_t>(box.x0, source.minX);
        const int64_t x1 = std::min<int64_t>(box.x1, source.maxX + 1);
        const int64_t y0 = std::max<int64_t>(box.y0, source.minY);
        const int64_t y1 = std::min<int64_t>(box.y1, source.maxY + 1);
        const int64_t reach = linear ? 1 : 0;
        if (x1 - reach <= x0 || y1 - reach <= y0) {
            return {Overwrite::Where::Nowhere};
        }
        const auto fixed = [](int64_t texel) { return static_cast<double>(texel) * kFixedOne; };
        const auto per = [](int64_t step) {
            return step != 0 ? 1.0 / static_cast<double>(step) : 0;
        };
        return {.where = Overwrite::Where::Box,
                .uLo = fixed(x0),
                .uHi = fixed(x1 - reach),
                .vLo = fixed(y0),
                .vHi = fixed(y1 - reach),
                .perU = per(source.du),
                .perV = per(source.dv)};
    }

    // `plan`, when given, holds each row of the coverage, worked out already.
    void make(Image& target, const RowPlan* plan) const {
        switch (kind) {
            case Kind::Clear:
                fillRows(target, color, plan);
                break;
            case Kind::Fill:
                blendCoverage(target, cov, SolidSource{color}, blend, mask, plan);
                break;
            case Kind::Texture:
                if (linear) {
                    blendTexture<true>(target, cov, source, tint, blend, mask, plan);
                } else {
                    blendTexture<false>(target, cov, source, tint, blend, mask, plan);
                }
                break;
        }
    }
};

// The draws a deferring canvas keeps until its next flush.
struct Canvas::PendingDraws {
    std::vector<Draw> draws;
    // Each draw's rows, from the one at firstRow.
    std::vector<size_t> firstRow;
    std::vector<RowPlan> rows;
    OcclusionRows occlusion;
    bool deferring = false;
};

Canvas::Canvas(Image& target) : target_(target) {}
Canvas::~Canvas() = default;

void Canvas::deferDraws(bool defer) {
    if (!defer) {
        flush();
    } else if (!pending_) {
        pending_ = std::make_unique<PendingDraws>();
    }
    if (pending_) {
        pending_->deferring = defer;
    }
}

void Canvas::submit(const Draw& draw) {
    if (pending_ && pending_->deferring) {
        pending_->draws.push_back(draw);
    } else {
        draw.make(target_, nullptr);
    }
}

void Canvas::flush() {
    if (!pending_ || pending_->draws.empty()) {
        return;
    }
    PendingDraws& p = *pending_;
    const size_t count = p.draws.size();
    // Back to front: each draw is told which pixels of its rows later draws will overwrite.
    p.occlusion.reset(height());
    p.rows.clear();
    p.firstRow.resize(count);
    for (size_t i = count; i-- > 0;) {
        const Draw& draw = p.draws[i];
        const Overwrite overwrite = draw.overwrite();
        p.firstRow[i] = p.rows.size();
        for (int py = draw.cov.rowBegin; py < draw.cov.rowEnd; ++py) {
            RowPlan row;
            if (!rowSpan(draw.cov, py + 0.5, width(), row.span.x0, row.span.x1)) {
                row.span = {};
            }
            row.hidden = p.occlusion.hidden(py);
            const Run painted = draw.overwrittenIn(overwrite, py, row.span);
            p.occlusion.cover(py, painted.x0, painted.x1);
            p.rows.push_back(row);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        p.draws[i].make(target_, p.rows.data() + p.firstRow[i]);
    }
    p.draws.clear();
}

void Canvas::clear(float r, float g, float b, float a) {
    if (target_.empty()) {
        return;
    }
    Draw draw;
    draw.cov.rowEnd = height();
    draw.color = pixel::pack(unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a));
    submit(draw);
}

void Canvas::fillRect(const Quad& corners, Color4F premultiplied, BlendFunc blend, ColorMask mask) {
    if (target_.empty() || nothingToWrite(blend, mask)) {
        return;
    }
    const std::array<Vec2, 4> p = {corners.bottomLeft, corners.bottomRight, corners.topRight,
                                   corners.topLeft};
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2& q = p[(i + 1) % 4];
        area += static_cast<double>(p[i].x) * q.y - static_cast<double>(q.x) * p[i].y;
    }
    if (!std::isfinite(area) || area == 0) {
        return;
    }
    const double orient = area > 0 ? 1.0 : -1.0;
    Draw draw;
    draw.kind = Draw::Kind::Fill;
    Coverage& cov = draw.cov;
    double minY = p[0].y, maxY = p[0].y;
    for (int i = 0; i < 4; ++i) {
        const Vec2& from = p[i];
        const Vec2& to = p[(i + 1) % 4];
        // Inside lies to the left of each edge of a counter-clockwise outline.
        double a = -(static_cast<double>(to.y) - from.y) * orient;
        double b = (static_cast<double>(to.x) - from.x) * orient;
        cov.planes[i] = HalfPlane(a, b, -(a * from.x + b * from.y));
        minY = std::min<double>(minY, p[i].y);
        maxY = std::max<double>(maxY, p[i].y);
    }
    setRows(cov, minY, maxY, height());
    draw.color = pixel::pack(unitToByte(premultiplied.r), unitToByte(premultiplied.g),
                             unitToByte(premultiplied.b), unitToByte(premultiplied.a));
    draw.blend = blend;
    draw.mask = mask;
    submit(draw);
}

void Canvas::drawTexturedQuad(const Image& texture, const TexRect& rect,
                              const Affine2D& localToPixel, float width, float height,
                              Color4F modulate, BlendFunc blend, ColorMask mask,
                              Sampling sampling) {
    if (target_.empty() || texture.empty() || !(width > 0) || !(height > 0) ||
        nothingToWrite(blend, mask)) {
        return;
    }
    const Affine2D& m = localToPixel;
    const double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
    if (!std::isfinite(det) || det == 0 || !std::isfinite(m.tx) || !std::isfinite(m.ty)) {
        return;
    }
    // Pixel to local: u = ia X + ic Y + itx, v = ib X + id Y + ity.
    const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    const double itx = -(ia * m.tx + ic * m.ty);
    const double ity = -(ib * m.tx + id * m.ty);
    for (double v : {ia, ib, ic, id, itx, ity}) {
        if (!std::isfinite(v)) {
            return;
        }
    }

    Draw draw;
    draw.kind = Draw::Kind::Texture;
    Coverage& cov = draw.cov;
    cov.planes = {HalfPlane(ia, ic, itx), HalfPlane(-ia, -ic, width - itx), HalfPlane(ib, id, ity),
                  HalfPlane(-ib, -id, height - ity)};
    const double ys[4] = {m.ty, m.b * width + m.ty, m.d * height + m.ty,
                          m.b * width + m.d * height + m.ty};
    setRows(cov, *std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), this->height());

    pixel::TextureSpan& source = draw.source;
    source.texels = texture.pixels().data();
    source.stride = static_cast<int64_t>(texture.width()) * 4;
    source.minX = std::max<int64_t>(0, static_cast<int64_t>(std::floor(rect.x)));
    source.maxX = std::min<int64_t>(texture.width() - 1,
                                    static_cast<int64_t>(std::ceil(rect.x + rect.width)) - 1);
    source.minY = std::max<int64_t>(0, static_cast<int64_t>(std::floor(rect.y)));
    source.maxY = std::min<int64_t>(texture.height() - 1,
                                    static_cast<int64_t>(std::ceil(rect.y + rect.height)) - 1);
    if (source.maxX < source.minX || source.maxY < source.minY) {
        return;
    }
    // Local to texel: s = sOrigin + kx u, t = tOrigin + ky v; local y runs up, texel rows down.
    const double kx = (rect.flipX ? -rect.width : rect.width) / width;
    const double ky = (rect.flipY ? rect.height : -rect.height) / height;
    const double centre = sampling == Sampling::Linear ? 0.5 : 0.0;
    const double sOrigin = (rect.flipX ? rect.x + rect.width : rect.x) - centre;
    const double tOrigin = (rect.flipY ? rect.y : rect.y + rect.height) - centre;
    source.s0 = sOrigin + kx * itx;
    source.sX = kx * ia;
    source.sY = kx * ic;
    source.t0 = tOrigin + ky * ity;
    source.tX = ky * ib;
    source.tY = ky * id;
    source.du = toFixed(source.sX);
    source.dv = toFixed(source.tX);

    const float a = std::clamp(modulate.a, 0.0f, 1.0f);
    const uint32_t ma = unitToByte(a);
    source.tint[0] = unitToByte(modulate.r * a);
    source.tint[1] = unitToByte(modulate.g * a);
    source.tint[2] = unitToByte(modulate.b * a);
    source.tint[3] = ma;
    const bool grey = source.tint[0] == ma && source.tint[1] == ma && source.tint[2] == ma;
    draw.texture = &texture;
    draw.tint = !grey ? Tint::General : ma == 255 ? Tint::None : Tint::Uniform;
    draw.linear = sampling == Sampling::Linear;
    draw.blend = blend;
    draw.mask = mask;
    submit(draw);
}

}  // namespace engine
