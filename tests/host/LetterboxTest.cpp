/*
 * Checks the mapping from window clicks to points of a 768 x 1024 frame that is scaled to fit and
 * centred, with bars filling the rest. A table of cases drives the strict mapping, which gives
 * nothing on a bar, and a separate test covers the clamped mapping, which gives a point even
 * there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "host/core/Letterbox.h"

namespace {

using host::Letterbox;

struct MappingCase {
    const char* name;
    int windowWidth, windowHeight;
    engine::Vec2 click;
    std::optional<engine::Vec2> frame;  // nothing: on a bar
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

class LetterboxMapping : public testing::TestWithParam<MappingCase> {};

// The frame is 768 x 1024 in every case.
TEST_P(LetterboxMapping, MapsAClickToTheFramePointItIsSeenAtOrToNothing) {
    const MappingCase& c = GetParam();
    const Letterbox box = Letterbox::fit(c.windowWidth, c.windowHeight, 768, 1024);
    const std::optional<engine::Vec2> got = box.toFrame(c.click, 768, 1024);
    // Once both sides agree on having a value, a set got means c.frame is set too, so reading it
    // below is valid.
    ASSERT_EQ(got.has_value(), c.frame.has_value());
    if (got) {
        EXPECT_NEAR(got->x, c.frame->x, 0.01);
        EXPECT_NEAR(got->y, c.frame->y, 0.01);
    }
}

// For 384 x 800 the scale is 384 / 768 = 0.5 and each bar is (800 - 512) / 2 = 144 high, so a
// click at (96, 144) gives (96 / 0.5, 0) = (192, 0). The far edges are exclusive: 308 + 384 = 692
// and 144 + 512 = 656 already count as bars.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxMapping,
    testing::Values(
        // Exact shape, half size: no bars.
        MappingCase{"ExactCentre", 384, 512, {192, 256}, engine::Vec2{384, 512}},
        MappingCase{"ExactCorner", 384, 512, {0, 0}, engine::Vec2{0, 0}},
        // Wider (1000 x 512): the picture is 384 wide from x 308, bars left and right.
        MappingCase{"WiderCentre", 1000, 512, {500, 256}, engine::Vec2{384, 512}},
        MappingCase{"WiderPictureLeftEdge", 1000, 512, {308, 0}, engine::Vec2{0, 0}},
        MappingCase{"WiderJustLeftOfPicture", 1000, 512, {307.5f, 100}, std::nullopt},
        MappingCase{"WiderRightBar", 1000, 512, {692, 100}, std::nullopt},
        // Taller (384 x 800): the picture is 512 high from y 144, bars above and below.
        MappingCase{"TallerCentre", 384, 800, {192, 400}, engine::Vec2{384, 512}},
        MappingCase{"TallerTopOfPicture", 384, 800, {96, 144}, engine::Vec2{192, 0}},
        MappingCase{"TallerTopBar", 384, 800, {96, 143}, std::nullopt},
        MappingCase{"TallerBottomBar", 384, 800, {96, 656}, std::nullopt}),
    [](const testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

TEST(Letterbox, ADragOffThePictureEndsAtItsEdge) {
    const Letterbox box = Letterbox::fit(1000, 512, 768, 1024);
    // Each axis is clamped by itself. The result may be 768, the edge that the strict mapping
    // treats as a bar.
    const engine::Vec2 end = box.toFrameClamped({990, -20}, 768, 1024);
    EXPECT_FLOAT_EQ(end.x, 768);
    EXPECT_FLOAT_EQ(end.y, 0);
}

}  // namespace
