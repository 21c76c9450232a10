/*
 * Checks how atlas text becomes pages and regions. After a blank line the next plain line names a
 * page, and the plain lines after it name regions on that page; lines with a colon set values on
 * the page or region above them. One test compares the fields of every region in a text of mixed
 * style, the other feeds in broken text and checks what is left.
 */
#include "engine/skeleton/Atlas.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::skeleton {
namespace {

TEST(AtlasTest, ReadsRegionsOfEveryPage) {
    // Mixes both line endings, tabs and spaces, blanks around commas, and two ways to describe a
    // region: xy, size, orig and offset, or the shorter bounds and offsets.
    const std::string text =
        "\r\n\r\n"
        "cat.png\r\n"
        "size: 256, 128\r\n"
        "format: RGBA8888\r\n"
        "filter: Linear,Linear\r\n"
        "repeat: none\r\n"
        "head\r\n"
        "  rotate: false\r\n"
        "  xy: 2, 3\r\n"
        "  size: 120, 100\r\n"
        "  orig: 128, 104\r\n"
        "  offset: 4, 2\r\n"
        "  index: -1\r\n"
        "tail\r\n"
        "\trotate: true\r\n"
        "\txy: 124,2\r\n"
        "\tsize: 30 , 80\r\n"
        "\r\n"
        "extra.png\n"
        "size: 64, 64\n"
        "pma: true\n"
        "hat\n"
        "  bounds: 5, 6, 32, 20\n"
        "  offsets: 1, 2, 34, 24\n"
        "  rotate: 90\n"
        "paw\n"
        "  xy: a, 7\n"
        "  size: 4, 5\n"
        "  colour: red\n";
    Atlas atlas = Atlas::parse(text);

    ASSERT_EQ(atlas.getPages().size(), 2u);
    EXPECT_EQ(atlas.getPages()[0].name, "cat.png");
    EXPECT_EQ(atlas.getPages()[0].width, 256);
    EXPECT_EQ(atlas.getPages()[0].height, 128);
    EXPECT_EQ(atlas.getPages()[1].name, "extra.png");

    struct Expected {
        std::string name, page;
        int x, y, width, height;
        bool rotate;
        int originalWidth, originalHeight, offsetX, offsetY;
    };
    const Expected expected[] = {
        {"head", "cat.png", 2, 3, 120, 100, false, 128, 104, 4, 2},
        {"tail", "cat.png", 124, 2, 30, 80, true, 30, 80, 0, 0},
        {"hat", "extra.png", 5, 6, 32, 20, true, 34, 24, 1, 2},
        // An unreadable xy is skipped; the rest of the region still counts.
        {"paw", "extra.png", 0, 0, 4, 5, false, 4, 5, 0, 0},
    };
    ASSERT_EQ(atlas.getRegions().size(), std::size(expected));
    // "tail" has no orig, so its original size is its own 30 x 80. For "hat", bounds gives x, y,
    // width and height, while offsets gives the offset first and the original size after it; a
    // rotate of 90 counts as true. The unknown key "colour" is ignored.
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const AtlasRegion* r = atlas.findRegion(e.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->page, e.page);
        EXPECT_EQ(r->x, e.x);
        EXPECT_EQ(r->y, e.y);
        EXPECT_EQ(r->width, e.width);
        EXPECT_EQ(r->height, e.height);
        EXPECT_EQ(r->rotate, e.rotate);
        EXPECT_EQ(r->originalWidth, e.originalWidth);
        EXPECT_EQ(r->originalHeight, e.originalHeight);
        EXPECT_EQ(r->offsetX, e.offsetX);
        EXPECT_EQ(r->offsetY, e.offsetY);
    }
    // Width and height are stored unrotated; on the page a rotated region takes 80 x 30 instead of
    // 30 x 80.
    EXPECT_EQ(atlas.findRegion("tail")->pageWidth(), 80);
    EXPECT_EQ(atlas.findRegion("tail")->pageHeight(), 30);
    // Page names are not found as regions.
    EXPECT_EQ(atlas.findRegion("cat.png"), nullptr);
    EXPECT_EQ(atlas.findRegion("missing"), nullptr);
}

TEST(AtlasTest, SurvivesGarbage) {
    const char* const texts[] = {"", "\n\n\n", ":::\n\n:\npage\n xy: 1\n", "a\nb\nc: , , ,\nd\n",
                                 "p\nr\nsize: 99999999999999999999, -3\nxy:\n"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Atlas atlas = Atlas::parse(text);
        // Whatever regions come out of such text must still belong to a named page.
        for (const AtlasRegion& region : atlas.getRegions()) {
            EXPECT_FALSE(region.page.empty());
        }
    }
    Atlas odd = Atlas::parse(":::\n\n:\npage\n xy: 1\n");
    // Lines with a colon name no page, so "page" is the only one, and a value line with no region
    // above it creates none.
    EXPECT_EQ(odd.getPages().size(), 1u);
    EXPECT_TRUE(odd.getRegions().empty());
    Atlas overflow = Atlas::parse("p\nr\nsize: 99999999999999999999, -3\n");
    ASSERT_EQ(overflow.getRegions().size(), 1u);
    // The number is too large for an int, so the width is 0, but the region itself is kept.
    EXPECT_EQ(overflow.getRegions()[0].width, 0);
}

}  // namespace
}  // namespace engine::skeleton
