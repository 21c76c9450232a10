#include <gtest/gtest.h>

#include "engine/render/Placeholder.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

int sum(Color4B c) {
    return c.r + c.g + c.b;
}

TEST(Placeholder, SameNameSamePicture) {
    const Image a = Placeholder::makePlaceholder("cat_body.png", 120, 80);
    const Image b = Placeholder::makePlaceholder("cat_body.png", 120, 80);
    ASSERT_EQ(a.width(), 120);
    ASSERT_EQ(a.height(), 80);
    EXPECT_EQ(a.pixels(), b.pixels());
}

TEST(Placeholder, TintComesFromTheName) {
    const Image a = Placeholder::makePlaceholder("cat_body.png", 40, 40);
    const Image b = Placeholder::makePlaceholder("thermometer.png", 40, 40);
    // Inside the border, left of where any text starts.
    EXPECT_NE(a.pixel(2, 20), b.pixel(2, 20));
}

TEST(Placeholder, DarkerBorderAroundAnOpaqueBox) {
    const Image image = Placeholder::makePlaceholder("bandage.png", 64, 48);
    const Color4B fill = image.pixel(2, 2);
    // The samples take both border pixels at the top left, the far corner, and the inner border
    // pixel on the right and bottom sides of the 64 x 48 box.
    for (Color4B border : {image.pixel(0, 0), image.pixel(1, 1), image.pixel(63, 47),
                           image.pixel(62, 20), image.pixel(30, 46)}) {
        EXPECT_LT(sum(border), sum(fill));
        EXPECT_EQ(border, image.pixel(0, 0));
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y).a, 255);
        }
    }
}

TEST(Placeholder, NameIsWrittenInside) {
    const Image image = Placeholder::makePlaceholder("syringe.png", 200, 60);
    const Color4B fill = image.pixel(2, 2);
    int ink = 0;
    // The loops skip the border, whose darker pixels might otherwise be counted as ink.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            // The comparison adds 1 for a pixel less than half as bright as the fill.
            ink += sum(image.pixel(x, y)) < sum(fill) / 2;
        }
    }
    EXPECT_GT(ink, 100);
    // A box too small for any text is still a tinted box.
    const Image tiny = Placeholder::makePlaceholder("syringe.png", 6, 6);
    // The name is the same as above, so the tint must be too, whatever the size.
    EXPECT_EQ(tiny.pixel(2, 2), fill);
}

TEST(Placeholder, NonPositiveSizeIsEmpty) {
    EXPECT_TRUE(Placeholder::makePlaceholder("x.png", 0, 10).empty());
    EXPECT_TRUE(Placeholder::makePlaceholder("x.png", 10, -1).empty());
}

}  // namespace
