/*
 * Replays the same list of draws on two canvases, one drawing at once and one keeping its draws
 * until a flush, and requires identical pixels. A deferring canvas may leave out what later draws
 * cover, so the scenes mix draws that really replace what lies below with ones that only look as
 * if they did. Small helpers wrap each canvas call in a Draw closure, and scenes() strings them
 * together above translucent pictures. A last test fixes when kept draws reach the image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

constexpr int kWidth = 61;
constexpr int kHeight = 47;

// Colours never exceed alpha, so the texels are valid premultiplied ones. With opaque false, alpha
// can still be 255 by chance.
Image noise(int w, int h, uint32_t seed, bool opaque) {
    std::mt19937 rng(seed);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto a = static_cast<uint8_t>(opaque ? 255 : rng() % 256);
            auto c = [&] { return static_cast<uint8_t>(rng() % (a + 1)); };
            image.setPixel(x, y, {c(), c(), c(), a});
        }
    }
    return image;
}

const Image kOpaque = noise(13, 11, 1, true);
const Image kTranslucent = noise(9, 12, 2, false);
// Opaque but for one texel.
const Image kAlmostOpaque = [] {
    Image image = noise(13, 11, 3, true);
    // The texel sits in the exact middle of the 13 x 11 picture. Treating the whole picture as
    // opaque would lose what shows through it there.
    image.setPixel(6, 5, {10, 20, 30, 200});
    return image;
}();

// Opaque only within [3, 11) x [2, 9), translucent round it: the soft margins of real pictures.
const Image kFramed = [] {
    Image image = noise(14, 12, 4, false);
    // Columns 3 to 10 and rows 2 to 8 are taken from fully opaque noise, the rest stays
    // translucent.
    const Image middle = noise(14, 12, 5, true);
    for (int y = 2; y < 9; ++y) {
        for (int x = 3; x < 11; ++x) {
            image.setPixel(x, y, middle.pixel(x, y));
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Random noise can hit alpha 255 in the margin too. Lowering those texels to 254 makes
            // the opaque area exactly the rectangle.
            if (image.pixel(x, y).a == 255 && !(x >= 3 && x < 11 && y >= 2 && y < 9)) {
                image.setPixel(x, y, {0, 0, 0, 254});
            }
        }
    }
    return image;
}();

// Scaled by `scale`, turned by `angle` about the origin, then moved to (x, y).
Affine2D placed(float x, float y, float scale, float angle) {
    // The matrix maps (x, y) to (c * x - s * y, s * x + c * y) plus the offset, so a positive
    // angle turns counter-clockwise with y pointing up. A 13 texel wide picture placed at x = 7.3
    // with scale 2.37 and no turn ends at 7.3 + 30.81 = 38.11.
    const float c = std::cos(angle) * scale, s = std::sin(angle) * scale;
    return {c, s, -s, c, x, y};
}

using Draw = std::function<void(Canvas&)>;

// The closure keeps a reference to the texture and copies of the rest, so the texture must outlive
// the scene, as the constants above do. The quad is as large as the texture, which makes the scale
// in m the number of canvas pixels per texel.
Draw picture(const Image& texture, Affine2D m, Color4F tint = {1, 1, 1, 1},
             BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED, ColorMask mask = ColorMask::ALL,
             Sampling sampling = Sampling::Linear) {
    return [&texture, m, tint, blend, mask, sampling](Canvas& canvas) {
        canvas.drawTexturedQuad(texture, TexRect::whole(texture), m,
                                static_cast<float>(texture.width()),
                                static_cast<float>(texture.height()), tint, blend, mask, sampling);
    };
}

// The part `rect` of the texture over a local square of `side`.
Draw part(const Image& texture, TexRect rect, Affine2D m, float side,
          Sampling sampling = Sampling::Linear) {
    // The rect is stretched over the square whatever its shape: 8 x 9 texels on a side of 8 are
    // squeezed slightly in height.
    return [&texture, rect, m, side, sampling](Canvas& canvas) {
        canvas.drawTexturedQuad(texture, rect, m, side, side, {1, 1, 1, 1},
                                BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL, sampling);
    };
}

Draw fill(float x0, float y0, float x1, float y1, Color4F premultiplied,
          BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED) {
    return [=](Canvas& canvas) {
        canvas.fillRect({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, premultiplied, blend);
    };
}

Draw clearTo(float grey) {
    return [grey](Canvas& canvas) { canvas.clear(grey, grey, grey, 1); };
}

// As a step in a scene this makes the deferring canvas draw what it holds, so later draws build on
// a frame that is already made.
Draw flush() {
    return [](Canvas& canvas) { canvas.flush(); };
}

// Translucent pictures across the whole canvas, to be seen through anything not opaque.
std::vector<Draw> underneath() {
    // The unturned picture spans x from -3 to 44.7 and every row of the canvas; the turned one
    // overlaps it and reaches further right. A draw wrongly taken for opaque would lose their
    // pixels.
    return {picture(kTranslucent, placed(-3, -2, 5.3f, 0)),
            picture(kTranslucent, placed(30, 4, 3.1f, 0.4f), {0.8f, 0.5f, 1, 0.9f})};
}

// The draws run in list order, later ones on top. The name becomes the test name, so it must be
// unique and free of spaces.
struct Scene {
    std::string name;
    std::vector<Draw> draws;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Scene's namespace.
// Without it a failure would print the object's raw bytes.
void PrintTo(const Scene& scene, std::ostream* os) {
    *os << scene.name;
}

std::vector<Scene> scenes() {
    // An opaque texture hides what is below only if the whole draw replaces it. Opacity 0.6, an
    // alpha-only mask or ONE, ONE blending lets the lower picture count, while DISABLE replaces it
    // even with translucent texels. In OpaquePicturesSideBySide the touching pair meets exactly:
    // 13 texels at scale 1.5 from x = 2 end at 21.5, where the next one begins.
    std::vector<Scene> all = {
        {"OpaquePictureOverTranslucentOnes",
         {picture(kOpaque, placed(7.3f, 5.6f, 2.37f, 0)),
          picture(kTranslucent, placed(20, 10, 1.5f, 0))}},
        {"TurnedOpaquePictureCutByTheEdges", {picture(kOpaque, placed(20, -9, 4.1f, 0.33f))}},
        {"OpaquePictureThroughAColourMask",
         {picture(kOpaque, placed(5, 5, 3, 0), {1, 1, 1, 1}, BlendFunc::ALPHA_PREMULTIPLIED,
                  ColorMask::ALPHA_ONLY)}},
        {"FadedOpaquePicture", {picture(kOpaque, placed(5, 5, 3, 0), {1, 1, 1, 0.6f})}},
        {"ColouredOpaquePicture", {picture(kOpaque, placed(5, 5, 3, 0.1f), {0.3f, 0.9f, 0.5f, 1})}},
        {"PictureWithOneClearTexel", {picture(kAlmostOpaque, placed(4, 3, 3.5f, 0))}},
        {"NearestOpaquePicture",
         {picture(kOpaque, placed(4.5f, 3.2f, 2.9f, -0.2f), {1, 1, 1, 1},
                  BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL, Sampling::Nearest)}},
        {"CopiedTranslucentPicture",
         {picture(kTranslucent, placed(8, 6, 3.3f, 0.2f), {1, 1, 1, 1}, BlendFunc::DISABLE)}},
        {"StraightAlphaOpaquePicture",
         {picture(kOpaque, placed(8, 6, 3.3f, 0), {1, 1, 1, 1},
                  BlendFunc::ALPHA_NON_PREMULTIPLIED)}},
        {"AdditivePicture",
         {picture(kOpaque, placed(8, 6, 3.3f, 0), {1, 1, 1, 1},
                  BlendFunc{BlendFunc::ONE, BlendFunc::ONE})}},
        {"OpaqueAndTranslucentFills",
         {fill(3.5f, 2.5f, 40.2f, 30.7f, {0.2f, 0.4f, 0.6f, 1}),
          fill(10, 10, 50, 40, {0.1f, 0.1f, 0.2f, 0.5f}), fill(20, 0, 61, 20, {0.5f, 0, 0, 1})}},
        {"ClearBetweenDraws",
         {clearTo(0.25f), picture(kTranslucent, placed(10, 10, 2.2f, 0.5f)),
          picture(kOpaque, placed(15, 12, 1.7f, 0))}},
        // Rows crossing two opaque pictures apart, then two that touch.
        {"OpaquePicturesSideBySide",
         {picture(kOpaque, placed(2, 4, 1.4f, 0)), picture(kOpaque, placed(35, 2, 1.9f, 0)),
          picture(kOpaque, placed(2, 25, 1.5f, 0)), picture(kOpaque, placed(21.5f, 25, 1.5f, 0)),
          picture(kTranslucent, placed(15, 20, 1.2f, 0.7f))}},
        {"ThreeOpaquePicturesInARow",
         {picture(kOpaque, placed(1, 10, 1.2f, 0)), picture(kOpaque, placed(20, 12, 1.1f, 0)),
          picture(kOpaque, placed(41, 8, 1.4f, 0.05f))}},
        // Only what the opaque middle draws may hide what lies below.
        {"PictureWithAnOpaqueMiddle",
         {picture(kFramed, placed(4, 3, 3.3f, 0)), picture(kFramed, placed(9, 7, 2.6f, 0))}},
        {"TurnedPicturesWithOpaqueMiddles",
         {picture(kFramed, placed(20, 2, 2.7f, 0.6f)), picture(kFramed, placed(30, 5, 3.1f, 2.5f)),
          picture(kFramed, placed(45, 30, 2.2f, -1.9f))}},
        {"NearestPictureWithAnOpaqueMiddle",
         {picture(kFramed, placed(6, 4, 3.4f, -0.3f), {1, 1, 1, 1}, BlendFunc::ALPHA_PREMULTIPLIED,
                  ColorMask::ALL, Sampling::Nearest)}},
        {"FlippedPictureWithAnOpaqueMiddle",
         {part(kFramed, {0, 0, 14, 12, true, true}, placed(10, 6, 2.3f, 0.2f), 14)}},
        {"PartsCuttingTheOpaqueMiddle",
         {part(kFramed, {5, 1, 8, 9}, placed(3, 3, 3.7f, 0.1f), 8),
          part(kFramed, {7.5f, 4.25f, 6, 6}, placed(30, 10, 3.3f, 0), 6, Sampling::Nearest)}},
        {"FadedPictureWithAnOpaqueMiddle",
         {picture(kFramed, placed(4, 3, 3.3f, 0.3f), {1, 1, 1, 0.9f})}},
        {"ShrunkPicturesWithOpaqueMiddles",
         {picture(kFramed, placed(3, 3, 0.8f, 0.4f)), picture(kFramed, placed(20, 3, 0.55f, 0)),
          picture(kFramed, placed(35, 3, 1.2f, 1.1f))}},
        {"OpaqueMiddlesInARow",
         {picture(kFramed, placed(0, 20, 1.3f, 0)), picture(kFramed, placed(12, 18, 1.4f, 0.02f)),
          picture(kFramed, placed(25, 21, 1.2f, 0)), picture(kFramed, placed(38, 19, 1.3f, 0)),
          picture(kFramed, placed(50, 20, 1.1f, -0.03f)),
          picture(kTranslucent, placed(0, 15, 6, 0))}},
        {"FlushBetweenDraws",
         {picture(kOpaque, placed(3, 3, 2, 0)), flush(),
          picture(kTranslucent, placed(12, 7, 2.5f, 0.3f)),
          picture(kOpaque, placed(25, 10, 2.2f, -0.4f))}},
    };
    for (Scene& scene : all) {
        // The translucent pictures go in front of the scene's own draws, so they are painted first
        // and lie beneath.
        std::vector<Draw> draws = underneath();
        draws.insert(draws.end(), scene.draws.begin(), scene.draws.end());
        scene.draws = std::move(draws);
    }
    return all;
}

class CanvasDeferTest : public ::testing::TestWithParam<Scene> {};

// Leaving out what later draws cover changes no pixel of the frame.
TEST_P(CanvasDeferTest, KeptDrawsMakeTheFrameDrawnAtOnce) {
    Image atOnce = noise(kWidth, kHeight, 9, false);
    // Copied before either canvas draws, so both begin with the same translucent noise, and a
    // pixel left undrawn on one side shows up as well.
    Image kept = atOnce;
    Canvas immediate(atOnce);
    Canvas deferring(kept);
    deferring.deferDraws(true);
    for (const Draw& draw : GetParam().draws) {
        draw(immediate);
        draw(deferring);
    }
    // Ending deferral draws what is still kept. It has to come before the comparison, because
    // pixel() reads only what has reached the image.
    deferring.deferDraws(false);

    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The counter goes up only for differing pixels and does so for each of them, but just
            // the first five are printed.
            if (!(immediate.pixel(x, y) == deferring.pixel(x, y)) && differing++ < 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << " at once "
                              << ::testing::PrintToString(immediate.pixel(x, y)) << " kept "
                              << ::testing::PrintToString(deferring.pixel(x, y));
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CanvasDeferTest, ::testing::ValuesIn(scenes()),
                         [](const auto& info) { return info.param.name; });

TEST(CanvasDefer, DrawsWaitForTheFlush) {
    Image frame(8, 8);
    Canvas canvas(frame);
    canvas.deferDraws(true);
    canvas.clear(1, 0, 0, 1);
    // The clear is still waiting, so the pixel has the zero value of a new image. The parentheses
    // are needed because the preprocessor would split the braced list at its commas.
    EXPECT_EQ(canvas.pixel(3, 3), (Color4B{0, 0, 0, 0}));
    canvas.flush();
    EXPECT_EQ(canvas.pixel(3, 3), (Color4B{255, 0, 0, 255}));

    // Still deferring after a flush; ending it makes what was kept.
    canvas.clear(0, 0, 1, 1);
    EXPECT_EQ(canvas.pixel(3, 3), (Color4B{255, 0, 0, 255}));
    canvas.deferDraws(false);
    EXPECT_EQ(canvas.pixel(3, 3), (Color4B{0, 0, 255, 255}));
    // With deferral off the clear shows at once, without a flush.
    canvas.clear(0, 1, 0, 1);
    EXPECT_EQ(canvas.pixel(3, 3), (Color4B{0, 255, 0, 255}));
}

}  // namespace
