/*
 * Draws the same textured quads twice, once with the per-pixel loop and once with a chosen vector
 * loop, and requires the two frames to agree in every pixel. One test piles 60 varied quads onto
 * one frame; another draws a single quad per frame from a table, so a failure names its placement;
 * a third calls the span function directly at its width limit. The vector level is shared state: a
 * comparison sets None, draws, sets the tested level and draws again. Fixed seeds make the level
 * the one thing that differs between the two frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/Canvas.h"
#include "engine/render/VectorSpans.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

// Colours are premultiplied: each channel is taken modulo a + 1, so none exceeds its alpha. Every
// fifth column is opaque and, between those columns, every seventh row is clear, so both extremes
// sit beside soft texels. The braces at setPixel evaluate c() left to right, which keeps the
// picture the same for a given seed.
Image noiseTexture(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto a = static_cast<uint8_t>(x % 5 == 0 ? 255 : y % 7 == 0 ? 0 : rng() % 256);
            auto c = [&] { return static_cast<uint8_t>(a == 0 ? 0 : rng() % (a + 1)); };
            image.setPixel(x, y, {c(), c(), c(), a});
        }
    }
    return image;
}

// Clear corners, a soft rim and an opaque middle: long runs of clear and of opaque texels, which
// the vector loops take shortcuts over.
Image discTexture(int side) {
    Image image(side, side);
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The half texel measures from texel centres. For side 40, r is 20: texel (2, 20) lies
            // 17.51 from the middle, so a is 2.49 / 5 = 0.499 and alpha rounds to 127. Up to 15
            // from the middle a clamps to 1, from 20 outwards to 0.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float a = std::clamp((r - d) / 5.0f, 0.0f, 1.0f);
            auto ch = [a](float v) { return static_cast<uint8_t>(std::lround(v * a * 255)); };
            // ch multiplies by a, so the colours are premultiplied. side must exceed 1, or the
            // divisor is zero.
            image.setPixel(x, y, {ch(x / (side - 1.0f)), ch(y / (side - 1.0f)), ch(0.5f), ch(1)});
        }
    }
    return image;
}

// Part of a texture, off its texel grid on the left.
const TexRect kPart{3.5f, 2, 20, 17};

// Rotated, scaled, flipped, tinted and clipped quads, both samplings, over a busy background.
Image drawScene(const Image& texture) {
    Image frame = noiseTexture(97, 83, 11);
    Canvas canvas(frame);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < 60; ++i) {
        const float angle = unit(rng) * 6.3f, scale = 0.3f + 2.5f * unit(rng);
        const float c = std::cos(angle) * scale, s = std::sin(angle) * scale;
        // With the sign turned the matrix is {c, -s, -s, c}. Its determinant, c * c - s * s, makes
        // it a skew, mirrored when |s| exceeds |c|, instead of a plain turn. The offsets run from
        // -10 to 110 and from -10 to 90, so quads can cross the frame's edges.
        const Affine2D m{
            c, -s, s * (i % 3 == 0 ? -1.0f : 1.0f), c, unit(rng) * 120 - 10, unit(rng) * 100 - 10};
        // The differing moduli mix the cases. kPart falls on even i, which are sampled Nearest
        // here; kPlacements pairs it with both samplings.
        TexRect rect = i % 4 == 0 ? kPart : TexRect::whole(texture);
        rect.flipX = i % 5 == 0;
        rect.flipY = i % 7 == 0;
        const Color4F tint = i % 3 == 0   ? Color4F{1, 1, 1, 1}
                             : i % 3 == 1 ? Color4F{1, 1, 1, 0.4f}
                                          : Color4F{0.9f, 0.3f, 0.6f, 0.8f};
        canvas.drawTexturedQuad(texture, rect, m, 20 + i % 9, 15 + i % 11, tint,
                                BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL,
                                i % 2 ? Sampling::Linear : Sampling::Nearest);
    }
    return frame;
}

// Pixels that differ between the two frames; the first few are reported.
int differingPixels(const Image& scalar, const Image& vector) {
    int differing = 0;
    for (int y = 0; y < scalar.height(); ++y) {
        for (int x = 0; x < scalar.width(); ++x) {
            // The counter moves only for a pixel that differs, since && skips its right side
            // otherwise. All such pixels are counted, but just the first five add a failure.
            if (!(scalar.pixel(x, y) == vector.pixel(x, y)) && differing++ < 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << " per-pixel "
                              << ::testing::PrintToString(scalar.pixel(x, y)) << " vector "
                              << ::testing::PrintToString(vector.pixel(x, y));
            }
        }
    }
    return differing;
}

// The quad is scaled and turned about its own centre, with angle in radians. A negative scale
// mirrors through the transform, while the flip flags mirror through the texture rectangle, so the
// two reach the renderer by different inputs.
struct Placement {
    const char* name;
    float angle, scaleX, scaleY;
    float x, y;  // where the quad's centre lands on the 97 x 83 frame
    bool flipX = false, flipY = false;
    bool part = false;  // only the texels of kPart, so sampling clamps inside the texture
};

// Every kind of placement a span loop treats apart: level, turned a quarter, barely turned,
// mirrored, shrunk and enlarged, and cut by each edge of the frame.
const Placement kPlacements[] = {
    {"level", 0, 1, 1, 48, 41},
    {"level off the pixel grid", 0, 1, 1, 48.37f, 41.71f},
    {"level, squeezed upright", 0, 1, 0.8f, 48.5f, 41.3f},
    {"level, half as wide", 0, 0.5f, 1, 48, 41.2f},
    {"mirrored, half as wide", 0, -0.5f, 1, 48.3f, 41.4f},
    {"level, part of the texture", 0, 1, 1, 48, 41, false, false, true},
    {"level off the grid, part of the texture", 0, 1.1f, 1, 48.37f, 41.71f, false, false, true},
    {"quarter turn", 1.5707964f, 1, 1, 48, 41},
    {"half turn", 3.1415927f, 1, 1, 48.5f, 41.25f},
    {"small angle", 0.01f, 1, 1, 48.2f, 41.6f},
    {"small angle back", -0.03f, 1.2f, 1.2f, 47.9f, 40.3f},
    {"one degree", 0.01745f, 0.9f, 0.9f, 48, 41},
    {"flipped across", 0, 1, 1, 48, 41, true, false},
    {"flipped up", 0, 1, 1, 48, 41, false, true},
    {"flipped both", 0.2f, 1, 1, 48, 41, true, true},
    {"mirrored by the transform", 0, -1, 1, 48.3f, 41},
    {"shrunk", 0, 0.4f, 0.4f, 48.1f, 41.3f},
    {"just below one", 0, 0.97f, 0.97f, 48.6f, 41.2f},
    {"just above one", 0, 1.03f, 1.03f, 48.4f, 41.9f},
    {"enlarged", 0, 3.3f, 3.3f, 48, 41},
    {"stretched", 0.4f, 2.5f, 0.6f, 48, 41},
    {"cut by the left edge", 0, 1.5f, 1.5f, 3.5f, 41},
    {"cut by the right edge", 0, 1.5f, 1.5f, 93.2f, 41},
    {"cut by the bottom edge", 0.1f, 1.5f, 1.5f, 48, 2.7f},
    {"cut by the top edge", 0, 1.5f, 1.5f, 48, 80.4f},
    {"cut at a corner", 0.7f, 2, 2, 95, 81},
    {"larger than the frame", 0.05f, 6, 6, 48, 41},
};

Image drawPlaced(const Image& texture, const Placement& p, Sampling sampling, Color4F tint) {
    Image frame = noiseTexture(97, 83, 11);
    Canvas canvas(frame);
    TexRect rect = p.part ? kPart : TexRect::whole(texture);
    const float w = rect.width, h = rect.height;
    const float c = std::cos(p.angle), s = std::sin(p.angle);
    const Affine2D place{c * p.scaleX, -s * p.scaleX, s * p.scaleY, c * p.scaleY, p.x, p.y};
    rect.flipX = p.flipX;
    rect.flipY = p.flipY;
    // The quad spans (0, 0) to (w, h), so the shift by half its size has to act first; place then
    // puts the centre at (p.x, p.y). Level at x 48, the noise 37 texels wide covers 29.5 to 66.5,
    // half a pixel off the grid, while the disc 40 wide covers 28 to 68, right on it.
    canvas.drawTexturedQuad(texture, rect, place.after(Affine2D::translation(-w / 2, -h / 2)), w, h,
                            tint, BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL, sampling);
    return frame;
}

// Frames must not depend on the processor: each vector loop gives the per-pixel loop's pixels.
class CanvasVectorSpans : public ::testing::TestWithParam<pixel::VectorLevel> {
protected:
    // Runs after a failed ASSERT or a skip as well, so the level a test stopped at does not leak
    // into the next one.
    void TearDown() override { pixel::setVectorLevel(pixel::bestVectorLevel()); }
};

TEST_P(CanvasVectorSpans, MatchThePerPixelLoopExactly) {
    if (pixel::bestVectorLevel() < GetParam()) {
        GTEST_SKIP() << "this processor lacks the loop";
    }
    for (const Image& texture : {noiseTexture(37, 29, 3), discTexture(40)}) {
        SCOPED_TRACE(texture.width() == 40 ? "disc" : "noise");
        pixel::setVectorLevel(pixel::VectorLevel::None);
        const Image scalar = drawScene(texture);
        pixel::setVectorLevel(GetParam());
        // Had the level not taken effect, the per-pixel loop would be compared with itself and the
        // test would pass for nothing.
        ASSERT_EQ(pixel::vectorLevel(), GetParam());
        const Image vector = drawScene(texture);
        ASSERT_EQ(scalar.width(), vector.width());
        EXPECT_EQ(differingPixels(scalar, vector), 0);
    }
}

TEST_P(CanvasVectorSpans, MatchThePerPixelLoopForEveryPlacement) {
    if (pixel::bestVectorLevel() < GetParam()) {
        GTEST_SKIP() << "this processor lacks the loop";
    }
    const Color4F tints[] = {{1, 1, 1, 1}, {1, 1, 1, 0.4f}, {0.9f, 0.3f, 0.6f, 0.8f}};
    const Image background = noiseTexture(97, 83, 11);
    for (const Image& texture : {noiseTexture(37, 29, 3), discTexture(40)}) {
        for (const Placement& p : kPlacements) {
            for (Sampling sampling : {Sampling::Linear, Sampling::Nearest}) {
                for (const Color4F& tint : tints) {
                    SCOPED_TRACE(::testing::Message()
                                 << p.name << (texture.width() == 40 ? ", disc" : ", noise")
                                 << (sampling == Sampling::Linear ? ", linear" : ", nearest")
                                 << ", tint alpha " << tint.a << " red " << tint.r);
                    pixel::setVectorLevel(pixel::VectorLevel::None);
                    const Image scalar = drawPlaced(texture, p, sampling, tint);
                    // The background has the size and seed that drawPlaced starts from. A quad
                    // that missed the frame would leave both frames equal to it, and the
                    // comparison below would prove nothing.
                    ASSERT_NE(scalar.pixels(), background.pixels()) << "nothing drawn";
                    pixel::setVectorLevel(GetParam());
                    const Image vector = drawPlaced(texture, p, sampling, tint);
                    // ASSERT ends the test at the first combination that differs, so one broken
                    // loop does not flood the log with up to 2 * 27 * 2 * 3 = 324 comparisons.
                    ASSERT_EQ(differingPixels(scalar, vector), 0);
                }
            }
        }
    }
}

// The loops keep texel rows and row strides in 16-bit lanes: a texture 32767 texels across is
// theirs, one a texel wider is left to the per-pixel loop. Turned, so that rows are multiplied.
TEST_P(CanvasVectorSpans, TakeRowsOfUpTo32767Texels) {
    if (pixel::bestVectorLevel() < GetParam()) {
        GTEST_SKIP() << "this processor lacks the loop";
    }
    pixel::setVectorLevel(GetParam());
    for (const int width : {32767, 32768}) {
        SCOPED_TRACE(width);
        const Image texture = noiseTexture(width, 4, 7);
        pixel::TextureSpan span;
        span.texels = texture.pixels().data();
        span.stride = int64_t{width} * 4;
        span.maxX = width - 1;
        span.maxY = texture.height() - 1;
        span.du = 45875;  // 0.7 of a texel across, 0.1 down, per pixel
        span.dv = 6554;
        // Across these 40 pixels u goes from texel 10 to about 37.3 and v from row 1 to about 4.9,
        // beyond the last row, 3.
        Image frame(40, 1);
        const int64_t u = 10 << pixel::kFracBits, v = 1 << pixel::kFracBits;
        // The result is the number of pixels the loop took: the whole row of 40, or 0, which
        // leaves all of it to the caller.
        const int taken =
            pixel::overSpan(span, true, false, frame.pixels().data(), frame.width(), u, v, 0);
        EXPECT_EQ(taken, width < 32768 ? frame.width() : 0);
    }
}

// The returned text ends the test's name, as in
// Levels/CanvasVectorSpans.MatchThePerPixelLoopExactly/Avx2, so it must be unique for each level
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Levels, CanvasVectorSpans,
                         ::testing::Values(pixel::VectorLevel::Avx2, pixel::VectorLevel::Avx512),
                         [](const auto& info) {
                             return info.param == pixel::VectorLevel::Avx2 ? "Avx2" : "Avx512";
                         });

}  // namespace
