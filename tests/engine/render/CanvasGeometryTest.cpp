/*
 * Draws small textures of known colours onto an 8 x 8 canvas and checks which pixel each texel
 * reaches. Canvas coordinates start at the bottom left with y going up, while images store their
 * top row first, and many expectations rest on that difference. The tests go from orientation,
 * turns and flips through sampling and shared edges to clipping and extreme transforms. Most use
 * the fixture's canvas; those that compare several draws build a new one for each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/Canvas.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kClear{0, 0, 0, 0};

class CanvasGeometry : public ::testing::Test {
protected:
    // w and h are the quad's size before m is applied. White modulate and nearest sampling let
    // opaque texels arrive unchanged, so the tests can compare exact colours.
    void draw(const Image& texture, const TexRect& rect, const Affine2D& m, float w, float h,
              Sampling sampling = Sampling::Nearest,
              BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED) {
        canvas_.drawTexturedQuad(texture, rect, m, w, h, {1, 1, 1, 1}, blend, ColorMask::ALL,
                                 sampling);
    }

    // Texels listed top row first, as the image stores them.
    static Image texture(int w, int h, std::initializer_list<Color4B> texels) {
        // The list must hold w * h texels. In a 2 x 2 image the third one, i = 2, lands in column
        // 0 of row 1.
        Image image(w, h);
        int i = 0;
        for (Color4B c : texels) {
            image.setPixel(i % w, i / w, c);
            ++i;
        }
        return image;
    }

    // Members are initialised in the order they are declared, so the image must come before the
    // canvas that draws into it.
    Image target_{8, 8};
    Canvas canvas_{target_};
};

TEST_F(CanvasGeometry, DesignOriginIsTheBottomLeftPixel) {
    const Image red = render_test::solidImage(1, 1, kRed);
    draw(red, TexRect::whole(red), Affine2D{}, 1, 1);
    EXPECT_EQ(canvas_.pixel(0, 0), kRed);
    // Canvas row y is stored as image row 7 - y here.
    EXPECT_EQ(target_.pixel(0, 7), kRed);  // the last stored row
    EXPECT_EQ(render_test::changedPixels(canvas_, kClear), 1);
}

TEST_F(CanvasGeometry, TextureTopRowShowsAtTheTop) {
    const Image tex = texture(1, 2, {kRed, kBlue});
    draw(tex, TexRect::whole(tex), Affine2D{}, 1, 2);
    EXPECT_EQ(canvas_.pixel(0, 1), kRed);
    EXPECT_EQ(canvas_.pixel(0, 0), kBlue);
}

// Positive rotation is clockwise: the picture's top-left corner ends at the top right.
TEST_F(CanvasGeometry, ClockwiseQuarterTurnMovesCornersRight) {
    const Image tex = texture(2, 2, {kRed, kGreen, kBlue, kWhite});
    const Affine2D turn{0, -1, 1, 0, 2, 6};  // (x, y) -> (y + 2, 6 - x)
    // The red texel's corner pixel has its centre at local (0.5, 3.5), which the turn maps to
    // (5.5, 5.5), inside pixel (5, 5). The 4 x 4 quad must change 16 pixels, so the turn leaves no
    // holes.
    draw(tex, TexRect::whole(tex), turn, 4, 4);
    EXPECT_EQ(canvas_.pixel(5, 5), kRed);
    EXPECT_EQ(canvas_.pixel(5, 2), kGreen);
    EXPECT_EQ(canvas_.pixel(2, 2), kWhite);
    EXPECT_EQ(canvas_.pixel(2, 5), kBlue);
    EXPECT_EQ(render_test::changedPixels(canvas_, kClear), 16);
}

TEST_F(CanvasGeometry, FlipsMirrorWithinTheRect) {
    const Image tex = texture(2, 2, {kRed, kGreen, kBlue, kWhite});
    TexRect rect = TexRect::whole(tex);
    rect.flipX = true;
    // Mirrored left to right, the upper row reads green, red and the lower one white, blue.
    draw(tex, rect, Affine2D{}, 2, 2);
    EXPECT_EQ(canvas_.pixel(0, 1), kGreen);
    EXPECT_EQ(canvas_.pixel(1, 0), kBlue);
    rect.flipX = false;
    rect.flipY = true;
    // Moved 4 pixels to the right, so it does not paint over the first result.
    draw(tex, rect, Affine2D::translation(4, 0), 2, 2);
    EXPECT_EQ(canvas_.pixel(4, 0), kRed);
    EXPECT_EQ(canvas_.pixel(5, 1), kWhite);
}

TEST_F(CanvasGeometry, NearestAndLinearDifferAtATexelEdge) {
    const Image tex = texture(2, 1, {kBlack, kWhite});
    draw(tex, TexRect::whole(tex), Affine2D{}, 8, 1, Sampling::Nearest);
    draw(tex, TexRect::whole(tex), Affine2D::translation(0, 1), 8, 1, Sampling::Linear);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(canvas_.pixel(x, 0).r, x < 4 ? 0 : 255) << x;
    }
    // Pixel centres 3.5 and 4.5 sit 3/8 and 5/8 of the way from the black texel centre.
    EXPECT_EQ(canvas_.pixel(0, 1).r, 0);
    EXPECT_NEAR(canvas_.pixel(3, 1).r, 96, 1);
    EXPECT_NEAR(canvas_.pixel(4, 1).r, 159, 1);
    // The outermost centres lie beyond the texel centres, where the sampler holds the edge texel
    // and does not fade towards something outside.
    EXPECT_EQ(canvas_.pixel(7, 1).r, 255);
    for (int x = 1; x < 8; ++x) {
        EXPECT_GE(canvas_.pixel(x, 1).r, canvas_.pixel(x - 1, 1).r);
        EXPECT_EQ(canvas_.pixel(x, 1).a, 255);
    }
}

TEST_F(CanvasGeometry, LinearSamplingStaysInsideTheSubRect) {
    const Image atlas = texture(4, 1, {kRed, kRed, kGreen, kGreen});
    // Each texel is 4 pixels wide. At pixel 7 the sample lies 3/8 of the way from the second red
    // texel to the first green one, so green would bleed in unless sampling stops at the rect.
    draw(atlas, {0, 0, 2, 1}, Affine2D{}, 8, 8, Sampling::Linear);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            ASSERT_EQ(canvas_.pixel(x, y), kRed) << x << "," << y;
        }
    }
}

// Two halves of a rectangle, split along a line through pixel centres, cover it exactly once.
TEST_F(CanvasGeometry, SharedEdgeIsDrawnOnce) {
    // Translucent, so mistakes show in alpha: a pixel drawn once has 100, a missed one 0, and one
    // drawn twice 161.
    const Image half = render_test::solidImage(1, 1, {0, 0, 100, 100});
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    const Affine2D placements[] = {Affine2D{}, Affine2D{c, -s, s, c, 1.5f, 5.5f}};
    for (const Affine2D& whole : placements) {
        Image target(8, 8);
        Canvas canvas(target);
        // Local 5 x 4 rectangle, split at x = 2.5.
        canvas.drawTexturedQuad(half, TexRect::whole(half), whole, 2.5f, 4, {1, 1, 1, 1},
                                BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL, Sampling::Nearest);
        canvas.drawTexturedQuad(half, TexRect::whole(half),
                                whole.after(Affine2D::translation(2.5f, 0)), 2.5f, 4, {1, 1, 1, 1},
                                BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL, Sampling::Nearest);
        // Both placements only turn and move, with determinant 1, so the inverse exists and can be
        // dereferenced.
        const Affine2D inverse = *whole.invert();
        int covered = 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The pixel centre is taken back to the local rectangle, because a pixel belongs
                // to the quad when its centre does.
                const Vec2 local = inverse.apply({x + 0.5f, y + 0.5f});
                const uint8_t a = canvas.pixel(x, y).a;
                ASSERT_TRUE(a == 0 || a == 100) << x << "," << y << " alpha " << int(a);
                // Centres within 0.001 of the outline count as neither inside nor outside, since
                // rounding may tip them either way. They must still be drawn once or not at all.
                const bool inside = local.x > 1e-3f && local.x < 5 - 1e-3f && local.y > 1e-3f &&
                                    local.y < 4 - 1e-3f;
                const bool outside = local.x < -1e-3f || local.x > 5 + 1e-3f || local.y < -1e-3f ||
                                     local.y > 4 + 1e-3f;
                if (inside) {
                    EXPECT_EQ(a, 100) << x << "," << y;
                } else if (outside) {
                    EXPECT_EQ(a, 0) << x << "," << y;
                }
                covered += a == 100;
            }
        }
        // The loop variable is a reference into the array, so comparing addresses picks out the
        // unturned placement.
        if (&whole == &placements[0]) {  // axis-aligned: the count is the area
            EXPECT_EQ(covered, 20);
        }
    }
}

TEST_F(CanvasGeometry, ClipsToTheCanvas) {
    const Image red = render_test::solidImage(4, 4, kRed);
    draw(red, TexRect::whole(red), Affine2D::translation(-3, 5), 6, 6);
    // The quad spans x -3..3 and y 5..11, which leaves 3 x 3 pixels on the canvas.
    EXPECT_EQ(render_test::changedPixels(canvas_, kClear), 9);
    EXPECT_EQ(canvas_.pixel(0, 7), kRed);
    EXPECT_EQ(canvas_.pixel(2, 5), kRed);
}

TEST_F(CanvasGeometry, DegenerateAndFarAwayQuadsDrawNothing) {
    const Image red = render_test::solidImage(2, 2, kRed);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Affine2D m;
        float w, h;
        TexRect rect;
    };
    const Case cases[] = {
        {Affine2D::scaling(0, 1), 2, 2, TexRect::whole(red)},
        {Affine2D::scaling(0, 0), 2, 2, TexRect::whole(red)},
        {Affine2D::translation(4646456, 45646456), 2, 2, TexRect::whole(red)},
        {Affine2D{1e-30f, 0, 0, 1e-30f, 2, 2}, 2, 2, TexRect::whole(red)},
        {Affine2D{nan, 0, 0, 1, 0, 0}, 2, 2, TexRect::whole(red)},
        {Affine2D::translation(inf, 0), 2, 2, TexRect::whole(red)},
        {Affine2D{}, 0, 2, TexRect::whole(red)},
        {Affine2D{}, 2, 2, {5, 5, 2, 2}},  // the rect misses the texture
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        for (Sampling sampling : {Sampling::Nearest, Sampling::Linear}) {
            Image target(8, 8);
            Canvas canvas(target);
            // DISABLE writes whatever it covers, so a single stray pixel would turn red on the
            // fresh transparent target.
            canvas.drawTexturedQuad(red, cases[i].rect, cases[i].m, cases[i].w, cases[i].h,
                                    {1, 1, 1, 1}, BlendFunc::DISABLE, ColorMask::ALL, sampling);
            EXPECT_EQ(render_test::changedPixels(canvas, kClear), 0) << "case " << i;
        }
    }
}

TEST_F(CanvasGeometry, HugeScaleCoversTheCanvas) {
    const Image red = render_test::solidImage(2, 2, kRed);
    // The quad runs from -1e30 to 1e30 on both axes. Such corners do not fit an int, so they have
    // to be limited to the canvas before any conversion.
    draw(red, TexRect::whole(red), Affine2D{1e30f, 0, 0, 1e30f, -1e30f, -1e30f}, 2, 2,
         Sampling::Linear);
    EXPECT_EQ(render_test::changedPixels(canvas_, kRed), 0);
}

TEST_F(CanvasGeometry, ScaledUpTinyQuadStillMapsTexels) {
    const Image tex = texture(2, 2, {kRed, kGreen, kBlue, kWhite});
    // The 2 x 2 quad grows to 8 x 8, so each texel fills a 4 x 4 block. Pixels (3, 4) and (4, 3)
    // touch the centre from opposite sides and show that the blocks change exactly there.
    draw(tex, TexRect::whole(tex), Affine2D::scaling(4, 4), 2, 2);
    EXPECT_EQ(canvas_.pixel(0, 7), kRed);
    EXPECT_EQ(canvas_.pixel(7, 7), kGreen);
    EXPECT_EQ(canvas_.pixel(0, 0), kBlue);
    EXPECT_EQ(canvas_.pixel(7, 0), kWhite);
    EXPECT_EQ(canvas_.pixel(3, 4), kRed);
    EXPECT_EQ(canvas_.pixel(4, 3), kWhite);
}

}  // namespace
