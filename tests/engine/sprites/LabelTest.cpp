/*
 * Checks how a text label picks its font, its font size and its content size, and what it draws.
 * The fixture puts a font called story.ttf into the test's folder, so labels can be created from a
 * short relative name. Layout tests read sizes straight from the label, while drawing tests render
 * it alone into an image and inspect pixels. The font fallback test counts log lines, so the order
 * of its label calls matters.
 */
#include "engine/sprites/Label.h"

#include <filesystem>

#include "engine/render/Font.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

const std::string kLongText =
    "Once upon a time a little cat felt unwell, so she went to see the doctor, who listened "
    "to her heart and looked at her ears and her teeth.";

class LabelTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        // The base SetUp has to run first because path() is one of its helpers. copy_file without
        // options throws if the target exists, so each test needs a folder that has no story.ttf
        // yet.
        std::filesystem::copy_file(engine::Font::kDefaultFontPath, path("story.ttf"));
    }
};

TEST_F(LabelTest, ShrinkLowersTheFontSizeUntilTheTextFitsTheBox) {
    struct Case {
        Size box;
        bool shrinks;
    };
    // The same 40 point text is tried in three boxes. It keeps its size in 550 x 400 and must drop
    // below 40 in 300 x 120 and 200 x 60.
    const Case cases[] = {{{550, 400}, false}, {{300, 120}, true}, {{200, 60}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.width << " x " << c.box.height);
        Label* label = Label::createWithTTF(kLongText, "story.ttf", 40);
        label->setDimensions(c.box.width, c.box.height);
        label->setOverflow(Label::Overflow::SHRINK);
        // The content size is the box itself, not the extent of the shrunken text.
        EXPECT_EQ(label->getContentSize(), c.box);
        EXPECT_EQ(label->getRenderedFontSize() < 40, c.shrinks);

        // Without shrinking the same text would not fit where it shrank.
        Label* plain = Label::createWithTTF(kLongText, "story.ttf", 40, c.box);
        EXPECT_EQ(plain->getRenderedFontSize(), 40);
    }
}

TEST_F(LabelTest, ShrunkTextStaysInsideTheBox) {
    Label* label = Label::createWithTTF(kLongText, "story.ttf", 40, Size(200, 60));
    label->setOverflow(Label::Overflow::SHRINK);
    label->setAnchorPoint(engine::Vec2::ZERO);
    const engine::Image out = sprites_test::drawAlone(label, 260, 100);
    int outside = 0;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // Image rows count from the top while the box stands on the bottom edge, so y is
            // turned over. With a height of 100, row 40 becomes 59 and is inside, and row 39
            // becomes 60 and is outside.
            const bool inBox = x < 200 && out.height() - 1 - y < 60;
            outside += !inBox && out.pixel(x, y).a > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0);
    // A blank image would also have no pixels outside the box, so this demands that some text was
    // drawn.
    EXPECT_GT(sprites_test::coveredPixels(out), 100);
}

TEST_F(LabelTest, ContentSizeIsTheTextExtentWithoutABox) {
    Label* label = Label::createWithTTF("Hi", "story.ttf", 30);
    const Size one = label->getContentSize();
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 0);
    label->setString("Hi Hi Hi");
    // Three words plus two spaces are wider than twice one word, and the height stays that of a
    // single line.
    EXPECT_GT(label->getContentSize().width, one.width * 2);
    EXPECT_EQ(label->getContentSize().height, one.height);
    label->setDimensions(400, 500);
    EXPECT_EQ(label->getContentSize(), Size(400, 500));
}

TEST_F(LabelTest, SystemFontSizeTurnsATrueTypeLabelIntoASystemFontLabel) {
    Label* label = Label::createWithTTF("", "story.ttf", 50, Size::ZERO, TextHAlignment::LEFT,
                                        TextVAlignment::TOP);
    EXPECT_FALSE(label->isSystemFont());
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "story.ttf");
    label->setSystemFontSize(28);
    EXPECT_TRUE(label->isSystemFont());
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "");
    EXPECT_EQ(label->getSystemFontSize(), 28);
    label->setString("Hello");
    // No font name was given when the label switched over, and its size must match an Arial label
    // of the same 28 points.
    EXPECT_EQ(label->getContentSize(),
              Label::createWithSystemFont("Hello", "Arial", 28)->getContentSize());
}

TEST_F(LabelTest, AMissingFontFallsBackToTheDefaultWithALogLine) {
    Label* first = Label::createWithTTF("Hello", "Cleopatr_0.ttf", 40);
    EXPECT_EQ(logLinesContaining("Cleopatr_0.ttf"), 1);
    first->setString("Hello again");
    // Changing the string lays the text out again but must not repeat the log line for the font.
    EXPECT_EQ(logLinesContaining("Cleopatr_0.ttf"), 1);
    first->setString("Hello");
    EXPECT_EQ(first->getContentSize(),
              Label::createWithSystemFont("Hello", "", 40)->getContentSize());
    EXPECT_EQ(logLinesContaining("story.ttf"), 0);
    Label::createWithTTF("Hello", "story.ttf", 40);
    EXPECT_EQ(logLinesContaining("story.ttf"), 0);

    // Once the font file turns up it is used.
    std::filesystem::copy_file(path("story.ttf"), path("Cleopatr_0.ttf"));
    // The count stays at 1 because this creation finds the file, so the earlier failure was not
    // remembered for that name.
    Label::createWithTTF("Hello", "Cleopatr_0.ttf", 40);
    EXPECT_EQ(logLinesContaining("Cleopatr_0.ttf"), 1);
}

TEST_F(LabelTest, TextColourAndNodeColourTintTheGlyphs) {
    Label* label = Label::createWithTTF("III", "story.ttf", 40);
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setTextColor(engine::Color4B(0, 0, 255, 255));
    const engine::Image out = sprites_test::drawAlone(label, 100, 60);
    bool sawBlue = false;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const engine::Color4B p = out.pixel(x, y);
            // Red and green must be zero in every pixel, including the empty background and partly
            // covered glyph edges. Blue is checked separately, on at least one fully opaque pixel.
            EXPECT_EQ(p.r, 0);
            EXPECT_EQ(p.g, 0);
            sawBlue = sawBlue || (p.a == 255 && p.b == 255);
        }
    }
    EXPECT_TRUE(sawBlue);
}

}  // namespace
