#pragma once

// The sprite frame the renderer is measured on, shared by our benchmarks and the peer one: soft
// discs of 128 x 128 texels, scaled 0.75..1.5, some tinted, over a 768 x 1024 frame.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/render/Canvas.h"

namespace bench {

inline constexpr int kFrameWidth = 768;
inline constexpr int kFrameHeight = 1024;
inline constexpr int kSpriteSide = 128;

// A soft-edged disc with a colour ramp, premultiplied: opaque middle, fading rim, clear corners.
inline engine::Image spriteTexture() {
    engine::Image image(kSpriteSide, kSpriteSide);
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
    engine::Affine2D transform;  // local sprite square to canvas pixels, y up
    engine::Color4F modulate;
};

// Anywhere on the frame, rotated about the centre (clockwise) unless `rotated` is false.
inline std::vector<SpriteDraw> spriteScene(int count, bool rotated = true) {
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<SpriteDraw> draws;
    for (int i = 0; i < count; ++i) {
        // Drawn even when unused, so both scenes place and scale their sprites alike.
        const float turn = unit(rng);
        const float angle = rotated ? turn * 6.2831853f : 0.0f;
        const float scale = 0.75f + 0.75f * unit(rng);
        const float x = unit(rng) * kFrameWidth;
        const float y = unit(rng) * kFrameHeight;
        const float c = std::cos(angle) * scale, s = std::sin(angle) * scale;
        const engine::Affine2D place{c, -s, s, c, x, y};
        const engine::Affine2D centred =
            place.after(engine::Affine2D::translation(-kSpriteSide / 2.0f, -kSpriteSide / 2.0f));
        const engine::Color4F modulate = i % 4 == 0   ? engine::Color4F{1, 1, 1, 0.6f}
                                         : i % 4 == 1 ? engine::Color4F{1, 0.8f, 0.6f, 1}
                                                      : engine::Color4F{1, 1, 1, 1};
        draws.push_back({centred, modulate});
    }
    return draws;
}

inline void drawSprites(engine::Canvas& canvas, const engine::Image& texture,
                        const std::vector<SpriteDraw>& draws) {
    canvas.clear(0.2f, 0.3f, 0.4f, 1.0f);
    for (const SpriteDraw& d : draws) {
        canvas.drawTexturedQuad(texture, engine::TexRect::whole(texture), d.transform, kSpriteSide,
                                kSpriteSide, d.modulate, engine::BlendFunc::ALPHA_PREMULTIPLIED,
                                engine::ColorMask::ALL, engine::Sampling::Linear);
    }
}

// Frame pixels the sprites cover, each as often as it is covered: every sprite adds one to the
// red channel of the pixels it covers (far fewer than 255 sprites overlap anywhere).
inline long coveredPixels(const std::vector<SpriteDraw>& draws) {
    engine::Image one(1, 1);
    one.setPixel(0, 0, {1, 0, 0, 255});
    engine::Image frame(kFrameWidth, kFrameHeight);
    engine::Canvas canvas(frame);
    for (const SpriteDraw& d : draws) {
        canvas.drawTexturedQuad(one, engine::TexRect::whole(one), d.transform, kSpriteSide,
                                kSpriteSide, {1, 1, 1, 1},
                                {engine::BlendFunc::ONE, engine::BlendFunc::ONE},
                                engine::ColorMask::ALL, engine::Sampling::Nearest);
    }
    long covered = 0;
    for (size_t i = 0; i < frame.pixels().size(); i += 4) {
        covered += frame.pixels()[i];
    }
    return covered;
}

}  // namespace bench
