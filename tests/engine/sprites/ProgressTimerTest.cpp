/*
 * Checks which part of a sprite a progress bar shows for a given percentage, midpoint and change
 * rate. One helper builds a configured bar from a 100 x 20 picture, so one percent of its width is
 * one pixel column. Tests then either draw the bar alone and count pixels or read the shown part
 * as fractions of the sprite. The bounding box is tested separately because it does not follow the
 * percentage.
 */
#include "engine/sprites/ProgressTimer.h"

#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Image;
using engine::ProgressTimer;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

class ProgressTimerTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        writePicture("bar.png", 100, 20, {200, 50, 50, 255});
    }

    ProgressTimer* bar(Vec2 midpoint, Vec2 rate, float percentage) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create("bar.png"));
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        timer->setPercentage(percentage);
        // The zero anchor puts the bar's lower left corner at the image origin, so image columns
        // match sprite columns.
        timer->setAnchorPoint(Vec2::ZERO);
        return timer;
    }

    // Columns (or rows) with any drawn pixel.
    static int filledColumns(const Image& image) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x) {
            bool any = false;
            for (int y = 0; y < image.height(); ++y) {
                // One visible pixel is enough for a column to count, so the full height is checked
                // separately through the number of covered pixels.
                any = any || image.pixel(x, y).a > 0;
            }
            n += any ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ProgressTimerTest, HorizontalBarDrawsTheLeftPercentageOfItsSprite) {
    struct Case {
        float percentage;
        int columns;
    };
    // Values outside 0 to 100 act like the nearest limit, so 150 fills all 100 columns and -20
    // fills none.
    const Case cases[] = {{30, 30}, {0, 0}, {100, 100}, {55, 55}, {150, 100}, {-20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << "%");
        ProgressTimer* timer = bar({0, 0.5f}, {1, 0}, c.percentage);
        const Image out = sprites_test::drawAlone(timer, 100, 20);
        EXPECT_EQ(filledColumns(out), c.columns);
        EXPECT_EQ(sprites_test::coveredPixels(out), c.columns * 20);
        if (c.columns > 0) {
            EXPECT_GT(sprites_test::pixelFromBottom(out, 0, 10).a, 0);
            // The last filled column is checked in row 19, the top row of the bar, and must be
            // fully opaque. At 30 percent that is column 29.
            EXPECT_EQ(sprites_test::pixelFromBottom(out, c.columns - 1, 19).a, 255);
        }
    }
}

TEST_F(ProgressTimerTest, PercentageIsClamped) {
    ProgressTimer* timer = bar({0, 0}, {1, 0}, 130);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-1);
    EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, ShownPartFollowsMidpointAndRate) {
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        Rect part;
    };
    // Along an axis with rate 1 the shown size is the percentage, and it starts at midpoint * (1 -
    // size). Midpoint 1 at 30 percent starts at 1 * 0.7 = 0.7, and midpoint 0.5 at 50 percent
    // starts at 0.25. An axis with rate 0 stays fully shown.
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 30, {0, 0, 0.3f, 1}},        // grows from the left
        {{1, 0.5f}, {1, 0}, 30, {0.7f, 0, 0.3f, 1}},     // grows from the right
        {{0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},        // grows from the bottom
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}}  // grows both ways from the centre
    };
    for (const Case& c : cases) {
        const Rect part = bar(c.midpoint, c.rate, c.percentage)->shownPart();
        EXPECT_NEAR(part.getMinX(), c.part.getMinX(), 1e-5);
        EXPECT_NEAR(part.getMinY(), c.part.getMinY(), 1e-5);
        EXPECT_NEAR(part.size.width, c.part.size.width, 1e-5);
        EXPECT_NEAR(part.size.height, c.part.size.height, 1e-5);
    }
}

TEST_F(ProgressTimerTest, VerticalBarDrawsTheBottomRows) {
    const Image out = sprites_test::drawAlone(bar({0.5f, 0}, {0, 1}, 25), 100, 20);
    // A quarter of 20 rows is 5 rows, so rows 0 to 4 from the bottom are drawn and row 5 is empty.
    EXPECT_EQ(sprites_test::coveredPixels(out), 5 * 100);
    EXPECT_GT(sprites_test::pixelFromBottom(out, 50, 4).a, 0);
    EXPECT_EQ(sprites_test::pixelFromBottom(out, 50, 5).a, 0);
}

TEST_F(ProgressTimerTest, BoundingBoxIsTheWholeSpriteWhateverThePercentage) {
    ProgressTimer* timer = bar({0, 0.5f}, {1, 0}, 30);
    // This replaces the zero anchor set by the helper. Centred on (200, 300), the 100 x 20 sprite
    // begins at 200 - 50 = 150 and 300 - 10 = 290.
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->setPosition(200, 300);
    EXPECT_EQ(timer->getBoundingBox(), Rect(150, 290, 100, 20));
    timer->setPercentage(0);
    EXPECT_EQ(timer->getBoundingBox(), Rect(150, 290, 100, 20));
}

}  // namespace
