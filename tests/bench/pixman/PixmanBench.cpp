// The same sprite frames composited by pixman (bilinear, OVER), the usual software peer; built
// only where pixman is installed. x_pixman is our time over pixman's, measured in alternate rounds.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <memory>
#include <vector>

#include "tests/bench/Interleaved.h"
#include "tests/bench/SpriteScene.h"

using namespace bench;

namespace {

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// Our pixels are R, G, B, A in memory, premultiplied: pixman's a8b8g8r8 on a little-endian machine.
PixmanImage wrap(engine::Image& image) {
    return {pixman_image_create_bits(PIXMAN_a8b8g8r8, image.width(), image.height(),
                                     reinterpret_cast<uint32_t*>(image.pixels().data()),
                                     image.width() * 4),
            pixman_image_unref};
}

pixman_color_t color16(float r, float g, float b, float a) {
    auto c = [](float v) { return static_cast<uint16_t>(v * 65535.0f + 0.5f); };
    return {c(r), c(g), c(b), c(a)};
}

struct PixmanDraw {
    pixman_transform_t toSource;  // destination pixel (y down) to texel
    PixmanImage mask{nullptr, pixman_image_unref};
    int x0, y0, x1, y1;  // destination bounds, y down
};

// Our canvas is y up with the texture's last row at local y = 0; pixman's frame is y down.
PixmanDraw pixmanDraw(const SpriteDraw& d) {
    PixmanDraw out;
    const engine::Affine2D inv = *d.transform.invert();
    const double h = kFrameHeight, side = kSpriteSide;
    const double rows[2][3] = {{inv.a, -inv.c, inv.c * h + inv.tx},
                               {-inv.b, inv.d, side - inv.d * h - inv.ty}};
    pixman_transform_init_identity(&out.toSource);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            out.toSource.matrix[r][c] = pixman_double_to_fixed(rows[r][c]);
        }
    }
    // Untinted sprites go without a mask, so pixman takes its quickest path for them.
    const engine::Color4F& m = d.modulate;
    if (m.r != 1 || m.g != 1 || m.b != 1 || m.a != 1) {
        const pixman_color_t tint = color16(m.r * m.a, m.g * m.a, m.b * m.a, m.a);
        out.mask = PixmanImage(pixman_image_create_solid_fill(&tint), pixman_image_unref);
        pixman_image_set_component_alpha(out.mask.get(), m.r != 1 || m.g != 1 || m.b != 1);
    }
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (engine::Vec2 corner :
         {engine::Vec2{0, 0}, engine::Vec2{kSpriteSide, 0}, engine::Vec2{0, kSpriteSide},
          engine::Vec2{kSpriteSide, kSpriteSide}}) {
        const engine::Vec2 p = d.transform.apply(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, kFrameHeight - p.y), maxY = std::max(maxY, kFrameHeight - p.y);
    }
    out.x0 = static_cast<int>(std::floor(minX)), out.x1 = static_cast<int>(std::ceil(maxX));
    out.y0 = static_cast<int>(std::floor(minY)), out.y1 = static_cast<int>(std::ceil(maxY));
    return out;
}

void againstPixman(benchmark::State& state, bool rotated) {
    engine::Image texture = spriteTexture();
    const std::vector<SpriteDraw> draws = spriteScene(200, rotated);
    engine::Image ours(kFrameWidth, kFrameHeight), theirs(kFrameWidth, kFrameHeight);
    engine::Canvas ourCanvas(ours), theirCanvas(theirs);
    PixmanImage source = wrap(texture), target = wrap(theirs);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_NONE);
    std::vector<PixmanDraw> pixmanDraws;
    for (const SpriteDraw& d : draws) {
        pixmanDraws.push_back(pixmanDraw(d));
    }
    timeAgainst(
        state, "pixman",
        [&] {
            drawSprites(ourCanvas, texture, draws);
            benchmark::DoNotOptimize(ours.pixels().data());
            benchmark::ClobberMemory();
        },
        [&] {
            theirCanvas.clear(0.2f, 0.3f, 0.4f, 1.0f);
            for (const PixmanDraw& d : pixmanDraws) {
                pixman_image_set_transform(source.get(), &d.toSource);
                pixman_image_composite32(PIXMAN_OP_OVER, source.get(), d.mask.get(), target.get(),
                                         d.x0, d.y0, 0, 0, d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0);
            }
            benchmark::DoNotOptimize(theirs.pixels().data());
            benchmark::ClobberMemory();
        });
}

void BM_Pixman200Sprites(benchmark::State& state) {
    againstPixman(state, true);
}
BENCHMARK(BM_Pixman200Sprites)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Pixman200SpritesUnrotated(benchmark::State& state) {
    againstPixman(state, false);
}
BENCHMARK(BM_Pixman200SpritesUnrotated)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
