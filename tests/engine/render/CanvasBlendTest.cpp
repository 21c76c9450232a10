/*
 * Draws onto small images and compares the resulting bytes with hand-worked or computed values, to
 * pin down how Canvas mixes colours. A table of blend cases runs through drawOver(), which reduces
 * a draw to one texel on one pixel. The same helper feeds random texels to the premultiplied
 * "over" blend and checks them against a plain integer formula. The remaining tests cover tinting,
 * flat fills with a channel mask, and clears of different sizes.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "engine/render/Canvas.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

// One texel drawn over one destination pixel.
Color4B drawOver(Color4B dst, Color4B src, BlendFunc blend, ColorMask mask = ColorMask::ALL,
                 Color4F modulate = {1, 1, 1, 1}) {
    // With an identity transform the unit quad covers exactly the one pixel, and nearest sampling
    // hands over the texel unfiltered. The default white modulate leaves the source as it is, so
    // the result depends on blend and mask alone.
    Image target = render_test::solidImage(1, 1, dst);
    Image texture = render_test::solidImage(1, 1, src);
    Canvas canvas(target);
    canvas.drawTexturedQuad(texture, TexRect::whole(texture), Affine2D{}, 1, 1, modulate, blend,
                            mask, Sampling::Nearest);
    return target.pixel(0, 0);
}

// A case expects src times the first blend factor plus dst times the second, limited to 255, after
// which channels switched off in the mask keep their dst value. The name becomes part of the test
// name, so it must be unique and made of letters and digits.
struct BlendCase {
    const char* name;
    Color4B dst;
    Color4B src;
    BlendFunc blend;
    ColorMask mask;
    Color4B expected;
};

// Four different channel values, so swapped channels would show.
constexpr Color4B kOpaqueMask{200, 100, 50, 255};

// Alpha is blended with the same factors as colour. In EraseUnderHalf the destination factor is
// 255 - 128 = 127, so 200 becomes 200 * 127 / 255 = 99.6, rounded to 100, and alpha 255 becomes
// 127. In NonPremultipliedOver the source alpha is multiplied by itself: 128 * 128 / 255 + 127 =
// 191.25, hence 191 and not 255.
const BlendCase kBlendCases[] = {
    // The lens mask: an opaque object punches a fully transparent hole...
    {"EraseUnderOpaque",
     kOpaqueMask,
     {255, 255, 255, 255},
     {BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA},
     ColorMask::ALL,
     {0, 0, 0, 0}},
    // ...its transparent parts leave the destination alone...
    {"EraseUnderTransparent",
     kOpaqueMask,
     {0, 0, 0, 0},
     {BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA},
     ColorMask::ALL,
     kOpaqueMask},
    // ...and half-covered parts keep half of it.
    {"EraseUnderHalf",
     kOpaqueMask,
     {128, 128, 128, 128},
     {BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA},
     ColorMask::ALL,
     {100, 50, 25, 127}},
    {"PremultipliedOver",
     {0, 0, 255, 255},
     {128, 0, 0, 128},
     BlendFunc::ALPHA_PREMULTIPLIED,
     ColorMask::ALL,
     {128, 0, 127, 255}},
    {"PremultipliedOverTransparent",
     {0, 0, 0, 0},
     {60, 30, 0, 120},
     BlendFunc::ALPHA_PREMULTIPLIED,
     ColorMask::ALL,
     {60, 30, 0, 120}},
    {"NonPremultipliedOver",
     {0, 0, 255, 255},
     {255, 0, 0, 128},
     BlendFunc::ALPHA_NON_PREMULTIPLIED,
     ColorMask::ALL,
     {128, 0, 127, 191}},
    {"Additive",
     {100, 100, 100, 255},
     {100, 50, 0, 128},
     BlendFunc::ADDITIVE,
     ColorMask::ALL,
     {150, 125, 100, 255}},
    {"AdditiveSaturates",
     {200, 200, 200, 200},
     {255, 255, 255, 255},
     BlendFunc::ADDITIVE,
     ColorMask::ALL,
     {255, 255, 255, 255}},
    {"DisableCopiesEvenTransparent",
     kOpaqueMask,
     {0, 0, 0, 0},
     BlendFunc::DISABLE,
     ColorMask::ALL,
     {0, 0, 0, 0}},
    {"MultiplyByDestination",
     kOpaqueMask,
     {128, 128, 128, 255},
     {BlendFunc::DST_COLOR, BlendFunc::ZERO},
     ColorMask::ALL,
     {100, 50, 25, 255}},
    {"OneMinusDestinationColour",
     {55, 155, 255, 0},
     {255, 255, 255, 255},
     {BlendFunc::ONE_MINUS_DST_COLOR, BlendFunc::ZERO},
     ColorMask::ALL,
     {200, 100, 0, 255}},
    {"FillsOnlyWhereDestinationIsEmpty",
     {0, 0, 0, 0},
     {10, 20, 30, 40},
     {BlendFunc::ONE_MINUS_DST_ALPHA, BlendFunc::ONE},
     ColorMask::ALL,
     {10, 20, 30, 40}},
    {"NothingWhereDestinationIsFull",
     kOpaqueMask,
     {10, 20, 30, 40},
     {BlendFunc::ONE_MINUS_DST_ALPHA, BlendFunc::ONE},
     ColorMask::ALL,
     kOpaqueMask},
    {"DestinationAlphaKeepsSourceInside",
     {0, 0, 0, 255},
     {10, 20, 30, 40},
     {BlendFunc::DST_ALPHA, BlendFunc::ZERO},
     ColorMask::ALL,
     {10, 20, 30, 40}},
    {"SourceColourSquares",
     {0, 0, 0, 0},
     {255, 128, 0, 255},
     {BlendFunc::SRC_COLOR, BlendFunc::ZERO},
     ColorMask::ALL,
     {255, 64, 0, 255}},
    {"OneMinusSourceColourOnDestination",
     {100, 100, 100, 100},
     {255, 0, 0, 255},
     {BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_COLOR},
     ColorMask::ALL,
     {0, 100, 100, 0}},
    {"AlphaOnlyMaskWritesOnlyAlpha",
     {10, 20, 30, 40},
     {200, 100, 50, 255},
     BlendFunc::ALPHA_PREMULTIPLIED,
     ColorMask::ALPHA_ONLY,
     {10, 20, 30, 255}},
    {"ColourOnlyMaskKeepsAlpha",
     {10, 20, 30, 40},
     {200, 100, 50, 255},
     BlendFunc::DISABLE,
     {true, true, true, false},
     {200, 100, 50, 40}},
    {"NoChannelWritesNothing",
     {10, 20, 30, 40},
     {200, 100, 50, 255},
     BlendFunc::DISABLE,
     {false, false, false, false},
     {10, 20, 30, 40}},
};

class CanvasBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(CanvasBlend, CombinesSourceAndDestination) {
    const BlendCase& c = GetParam();
    EXPECT_EQ(drawOver(c.dst, c.src, c.blend, c.mask), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasBlend, ::testing::ValuesIn(kBlendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Alpha is drawn first and each colour is then limited to 0..alpha, which makes a valid
// premultiplied texel. A braced list is evaluated left to right, so a given seed yields the same
// channels everywhere.
Color4B randomPremultiplied(std::mt19937& rng) {
    const auto a = static_cast<uint8_t>(rng() % 256);
    auto c = [&] { return static_cast<uint8_t>(a == 0 ? 0 : rng() % (a + 1)); };
    return {c(), c(), c(), a};
}

// Both products are summed before the one rounding; rounding them separately could differ by one.
// For s = 64, fs = 255, d = 100, fd = 127 the sum is 29020, and (29020 + 127) / 255 gives 114.
uint8_t reference(uint32_t s, uint32_t fs, uint32_t d, uint32_t fd) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (s * fs + d * fd + 127) / 255));
}

// The premultiplied "over" has its own two-channels-at-a-time path; it must agree exactly
// with the per-channel formula, tinted or not.
TEST(CanvasBlendFastPath, MatchesPerChannelFormula) {
    std::mt19937 rng(7);
    for (int i = 0; i < 4000; ++i) {
        const Color4B src = randomPremultiplied(rng);
        const Color4B dst = randomPremultiplied(rng);
        // Odd rounds are tinted and even ones not, so both variants get 2000 samples from one
        // sequence.
        const bool tinted = i % 2 == 1;
        const uint32_t t = tinted ? 128 : 255;  // opacity 0.5 rounds to 128
        // The tint is applied and rounded to a byte first, and the blend then uses the tinted
        // alpha. With t = 255 the formula returns the texel unchanged.
        const uint32_t sr = (src.r * t + 127) / 255, sg = (src.g * t + 127) / 255;
        const uint32_t sb = (src.b * t + 127) / 255, sa = (src.a * t + 127) / 255;
        const Color4B expected{
            reference(sr, 255, dst.r, 255 - sa), reference(sg, 255, dst.g, 255 - sa),
            reference(sb, 255, dst.b, 255 - sa), reference(sa, 255, dst.a, 255 - sa)};
        const Color4F modulate = tinted ? Color4F{1, 1, 1, 0.5f} : Color4F{1, 1, 1, 1};
        ASSERT_EQ(drawOver(dst, src, BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL, modulate),
                  expected)
            << "src " << ::testing::PrintToString(src) << " dst " << ::testing::PrintToString(dst);
    }
}

TEST(CanvasBlendFastPath, ClampsInvalidPremultipliedTexels) {
    // Colour above alpha is not a valid premultiplied texel, but must not spill into alpha.
    EXPECT_EQ(drawOver({255, 255, 255, 255}, {255, 255, 255, 10}, BlendFunc::ALPHA_PREMULTIPLIED),
              Color4B(255, 255, 255, 255));
}

TEST(CanvasModulate, ColourIsPremultipliedByOpacity) {
    // DISABLE copies the source, so the modulated texel is visible as it is. Green is 0.5 * 0.5 *
    // 255 = 63.75, stored as 64.
    EXPECT_EQ(drawOver({0, 0, 0, 0}, {255, 255, 255, 255}, BlendFunc::DISABLE, ColorMask::ALL,
                       {1, 0.5f, 0, 0.5f}),
              Color4B(128, 64, 0, 128));
    // Zero opacity clears the colour channels as well as alpha, which keeps the texel
    // premultiplied.
    EXPECT_EQ(drawOver({0, 0, 0, 0}, {200, 100, 50, 200}, BlendFunc::DISABLE, ColorMask::ALL,
                       {1, 1, 1, 0}),
              Color4B(0, 0, 0, 0));
}

TEST(CanvasFill, FlatColourCoversTheQuadEitherWinding) {
    const Color4B background{0, 0, 0, 255};
    for (bool reversed : {false, true}) {
        Image target = render_test::solidImage(6, 6, background);
        Canvas canvas(target);
        // The corners span x 1..4 and y 1..3, so the centres of 3 x 2 = 6 pixels lie inside.
        // Pixels (4, 1) and (1, 3) start on the far edges and stay untouched.
        Quad quad{{1, 1}, {4, 1}, {4, 3}, {1, 3}};
        if (reversed) {
            quad = {{1, 1}, {1, 3}, {4, 3}, {4, 1}};
        }
        // fillRect() takes a colour that is already premultiplied: red stays 128, and alpha
        // becomes 128 + 127 = 255 over the opaque background.
        canvas.fillRect(quad, {0.5f, 0, 0, 0.5f}, BlendFunc::ALPHA_PREMULTIPLIED);
        EXPECT_EQ(render_test::changedPixels(canvas, background), 6) << reversed;
        EXPECT_EQ(canvas.pixel(1, 1), Color4B(128, 0, 0, 255));
        EXPECT_EQ(canvas.pixel(3, 2), Color4B(128, 0, 0, 255));
        EXPECT_EQ(canvas.pixel(4, 1), background);
        EXPECT_EQ(canvas.pixel(1, 3), background);
    }
}

TEST(CanvasFill, AlphaOnlyMaskBuildsAMask) {
    Image target = render_test::solidImage(4, 4, {0, 0, 0, 0});
    Canvas canvas(target);
    canvas.fillRect({{0, 0}, {2, 0}, {2, 4}, {0, 4}}, {1, 1, 1, 1}, BlendFunc::DISABLE,
                    ColorMask::ALPHA_ONLY);
    // The white fill leaves colour at 0, because the mask lets only alpha through.
    EXPECT_EQ(canvas.pixel(0, 0), Color4B(0, 0, 0, 255));
    EXPECT_EQ(canvas.pixel(3, 3), Color4B(0, 0, 0, 0));
}

// Small targets and frames past the caches are cleared two ways; both must reach every pixel,
// the last ones of an odd-sized frame too.
TEST(CanvasClear, WritesValuesAsGivenToEveryPixel) {
    // At four bytes a pixel these are 24 bytes, about 2 MB and 12 MB. The middle size has an odd
    // number of pixels, 524799.
    for (auto [width, height] : {std::pair{3, 2}, std::pair{1023, 513}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(::testing::Message() << width << " x " << height);
        Image target = render_test::solidImage(width, height, {9, 9, 9, 9});
        Canvas canvas(target);
        // Red comes out as 255, not 128: clear() does not multiply colour by alpha.
        canvas.clear(1, 0.5f, 0, 0.5f);
        // Counted instead of checked one by one, so a broken clear reports one failure and not
        // millions.
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                wrong += canvas.pixel(x, y) == Color4B(255, 128, 0, 128) ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
