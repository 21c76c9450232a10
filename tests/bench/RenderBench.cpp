#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/Canvas.h"

using namespace engine;

namespace {

constexpr int kFrameWidth = 768;
constexpr int kFrameHeight = 1024;
constexpr int kSpriteSide = 128;
constexpr int kSprites = 200;

// A soft-edged disc with a colour ramp, premultiplied: opaque middle, fading rim, clear corners.
Image spriteTexture() {
    Image image(kSpriteSide, kSpriteSide);
    const float r = kSpriteSide / 2.0f;
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float a = std::clamp((r - d) / 12.0f, 0.0f, 1.0f);
            auto ch = [a](float v) { return static_cast<uint8_t>(std::lround(v * a * 255)); };
            image.setPixel(x, y, {ch(x / 127.0f), ch(y / 127.0f), ch(0.5f), ch(1.0f)});
        }
    }
    return image;
}

struct SpriteDraw {
    Affine2D transform;
    Color4F modulate;
};

// Rotated about its centre (clockwise), scaled 0.75..1.5, anywhere on the frame.
std::vector<SpriteDraw> scene() {
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<SpriteDraw> draws;
    for (int i = 0; i < kSprites; ++i) {
        const float angle = unit(rng) * 6.2831853f;
        const float scale = 0.75f + 0.75f * unit(rng);
        const float x = unit(rng) * kFrameWidth;
        const float y = unit(rng) * kFrameHeight;
        const float c = std::cos(angle) * scale, s = std::sin(angle) * scale;
        const Affine2D place{c, -s, s, c, x, y};
        const Affine2D centred =
            place.after(Affine2D::translation(-kSpriteSide / 2.0f, -kSpriteSide / 2.0f));
        const Color4F modulate = i % 4 == 0   ? Color4F{1, 1, 1, 0.6f}
                                 : i % 4 == 1 ? Color4F{1, 0.8f, 0.6f, 1}
                                              : Color4F{1, 1, 1, 1};
        draws.push_back({centred, modulate});
    }
    return draws;
}

void BM_FullFrame200Sprites(benchmark::State& state) {
    const Image texture = spriteTexture();
    const std::vector<SpriteDraw> draws = scene();
    Image frame(kFrameWidth, kFrameHeight);
    Canvas canvas(frame);
    for (auto _ : state) {
        canvas.clear(0.2f, 0.3f, 0.4f, 1.0f);
        for (const SpriteDraw& d : draws) {
            canvas.drawTexturedQuad(texture, TexRect::whole(texture), d.transform, kSpriteSide,
                                    kSpriteSide, d.modulate, BlendFunc::ALPHA_PREMULTIPLIED,
                                    ColorMask::ALL, Sampling::Linear);
        }
        benchmark::DoNotOptimize(frame.pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullFrame200Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
