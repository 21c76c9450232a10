/*
 * Measures and renders strings in the default font and checks the results by how they relate to
 * each other, not against stored pictures. The tests compare sizes from measure() with each other,
 * or render() a string with a TextLayout and look at the chosen font size, the text size and the
 * image. Ink is found by scanning the image for pixels with alpha above zero, which is how
 * alignment is checked. The tests share only the font loaded in SetUp().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = Font::defaultFont();
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use *font_
        // without checking it.
        ASSERT_TRUE(font_) << "missing " << Font::kDefaultFontPath;
    }

    // Leftmost and rightmost columns with any ink, or -1.
    static std::pair<int, int> inkColumns(const Image& image) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y).a > 0) {
                    // first is set only while it is still negative, and last moves on with each
                    // inked column. Ink in columns 3, 4 and 7 gives {3, 7}; a blank image gives
                    // {-1, -1}.
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }

    std::shared_ptr<const Font> font_;
};

TEST_F(TextRendererTest, MeasureGrowsWithSize) {
    const Size small = TextRenderer::measure(*font_, "Doctor Cat", 12);
    const Size large = TextRenderer::measure(*font_, "Doctor Cat", 24);
    EXPECT_GT(small.width, 0);
    // Twice the font size should give twice the width and height, with a little room for rounding.
    EXPECT_NEAR(large.width / small.width, 2.0f, 0.02f);
    EXPECT_NEAR(large.height / small.height, 2.0f, 0.02f);
    EXPECT_GT(TextRenderer::measure(*font_, "Doctor Cats", 12).width, small.width);
    EXPECT_EQ(TextRenderer::measure(*font_, "", 12).width, 0);
}

TEST_F(TextRendererTest, NewlinesStackLines) {
    const Size one = TextRenderer::measure(*font_, "wide line", 20);
    const Size two = TextRenderer::measure(*font_, "wide line\nab", 20);
    EXPECT_FLOAT_EQ(two.height, 2 * one.height);
    // The second line is the shorter one, so the width stays that of the widest line.
    EXPECT_FLOAT_EQ(two.width, one.width);
}

TEST_F(TextRendererTest, DecodesUtf8) {
    const float scale = font_->scaleForSize(30);
    const int eAcute = font_->glyphIndex(U'\u00e9');
    // Glyph 0 stands for a missing character. Without this check the width comparison below could
    // pass on the missing glyph alone.
    ASSERT_NE(eAcute, 0);
    // These two bytes are the UTF-8 form of U+00E9, so the width must be the advance of one glyph,
    // not of two.
    EXPECT_FLOAT_EQ(TextRenderer::measure(*font_, "\xC3\xA9", 30).width,
                    font_->advance(eAcute) * scale);
    // A stray continuation byte is one replacement glyph, not a crash or a skipped tail.
    EXPECT_GT(TextRenderer::measure(*font_, "a\x80z", 30).width,
              TextRenderer::measure(*font_, "az", 30).width);
}

TEST_F(TextRendererTest, GlyphsAreWhiteWithCoverageAlpha) {
    const RenderedText text = TextRenderer::render(*font_, "Hi", 32, {});
    ASSERT_FALSE(text.image.empty());
    EXPECT_EQ(text.fontSize, 32);
    EXPECT_EQ(text.contentSize.width, std::ceil(text.textSize.width));
    int opaque = 0;
    for (int y = 0; y < text.image.height(); ++y) {
        for (int x = 0; x < text.image.width(); ++x) {
            const Color4B p = text.image.pixel(x, y);
            // The colour is multiplied by alpha, so white ink has four equal channels: half
            // coverage is (128, 128, 128, 128), not (255, 255, 255, 128).
            ASSERT_TRUE(p.r == p.a && p.g == p.a && p.b == p.a);
            opaque += p.a == 255;
        }
    }
    EXPECT_GT(opaque, 20);
}

// Two renders pin the size down: the shrunk text fits the 120 by 30 box, and the same text one
// size larger does not.
TEST_F(TextRendererTest, ShrinkToFitFindsTheLargestSizeThatFits) {
    TextLayout layout;
    layout.boxWidth = 120;
    layout.boxHeight = 30;
    layout.shrinkToFit = true;
    const char* text = "The patient is ready for the doctor";
    const RenderedText shrunk = TextRenderer::render(*font_, text, 40, layout);
    EXPECT_LT(shrunk.fontSize, 40);
    EXPECT_GE(shrunk.fontSize, 1);
    EXPECT_LE(shrunk.textSize.width, 120);
    EXPECT_LE(shrunk.textSize.height, 30);
    // The image takes the size of the box even where the text is smaller.
    EXPECT_EQ(shrunk.image.width(), 120);
    EXPECT_EQ(shrunk.image.height(), 30);

    // With shrinking left on, the next render would come back down to a fitting size and prove
    // nothing. The width is held by wrapping, so the overflow shows in the height.
    layout.shrinkToFit = false;
    const RenderedText bigger = TextRenderer::render(*font_, text, shrunk.fontSize + 1, layout);
    EXPECT_GT(bigger.textSize.height, 30);
    const RenderedText unshrunk = TextRenderer::render(*font_, text, 40, layout);
    EXPECT_EQ(unshrunk.fontSize, 40);
}

TEST_F(TextRendererTest, ShrinkLeavesFittingTextAlone) {
    TextLayout layout;
    layout.boxWidth = 300;
    layout.boxHeight = 100;
    layout.shrinkToFit = true;
    EXPECT_EQ(TextRenderer::render(*font_, "OK", 24, layout).fontSize, 24);
}

TEST_F(TextRendererTest, WrapKeepsLinesInsideTheBox) {
    TextLayout layout;
    // Only the width is limited here, so the wrapped lines can grow downwards freely.
    layout.boxWidth = 60;
    const Size line = TextRenderer::measure(*font_, "x", 16);
    const RenderedText wrapped = TextRenderer::render(*font_, "one two three four", 16, layout);
    EXPECT_LE(wrapped.textSize.width, 60);
    EXPECT_GE(wrapped.textSize.height, 3 * line.height);
    EXPECT_EQ(wrapped.image.width(), 60);
    // A word longer than the box is split rather than overflowing it.
    const RenderedText split = TextRenderer::render(*font_, "Supercalifragilistic", 16, layout);
    EXPECT_LE(split.textSize.width, 60);
    EXPECT_GT(split.textSize.height, line.height);
    // Without wrapping the same words stay on one line, even though the box is too narrow for
    // them.
    layout.wrap = false;
    const RenderedText single = TextRenderer::render(*font_, "one two three four", 16, layout);
    EXPECT_FLOAT_EQ(single.textSize.height, line.height);
}

TEST_F(TextRendererTest, AlignmentPlacesTextInTheBox) {
    TextLayout layout;
    layout.boxWidth = 200;
    layout.boxHeight = 80;
    // Sets the alignment in the shared layout, so the last value used stays there; it is put back
    // to LEFT before the vertical checks.
    const auto ink = [&](HAlign h) {
        layout.hAlign = h;
        return inkColumns(TextRenderer::render(*font_, "abc", 20, layout).image);
    };
    const auto left = ink(HAlign::LEFT);
    const auto centre = ink(HAlign::CENTER);
    const auto right = ink(HAlign::RIGHT);
    EXPECT_LT(left.first, 4);
    EXPECT_GT(right.second, 195);
    // The middle of the ink has to lie near half the box width, 200 / 2 = 100. The 3 pixels allow
    // for the uneven space beside the letters.
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 100, 3);

    layout.hAlign = HAlign::LEFT;
    const auto firstInkRow = [&](VAlign v) {
        layout.vAlign = v;
        const Image image = TextRenderer::render(*font_, "abc", 20, layout).image;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y).a > 0) {
                    return y;
                }
            }
        }
        return -1;
    };
    const int top = firstInkRow(VAlign::TOP);
    const int middle = firstInkRow(VAlign::CENTER);
    const int bottom = firstInkRow(VAlign::BOTTOM);
    // A blank image would give -1, so this proves there is ink before the rows are compared.
    EXPECT_GE(top, 0);
    EXPECT_LT(top, middle);
    EXPECT_LT(middle, bottom);
}

TEST(Font, RejectsDataThatIsNotAFont) {
    EXPECT_FALSE(Font::loadFromData({}));
    EXPECT_FALSE(Font::loadFromData({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(Font::loadFromFile("/no/such/font.ttf"));
    // Equal pointers mean that both calls hand out one shared font instead of loading it twice.
    EXPECT_EQ(Font::defaultFont(), Font::defaultFont());
}

}  // namespace
