/*
 * Checks the list of textured quads that buildRenderPlan derives from a posed skeleton. Each quad
 * names an atlas page and a pixel rectangle on it, and its transform maps points of that
 * rectangle, measured from the lower-left corner, into the skeleton's world. World transforms must
 * be updated before the plan is built, or position changes would not show in it.
 */
#include "engine/skeleton/SkeletonRenderPlan.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/SkeletonFixture.h"

namespace engine::skeleton {
namespace {

constexpr float kTolerance = 1e-3f;

void expectPoint(const AffineTransform& t, Vec2 local, Vec2 expected) {
    Vec2 p = t.apply(local);
    EXPECT_NEAR(p.x, expected.x, kTolerance) << "local " << local.x << "," << local.y;
    EXPECT_NEAR(p.y, expected.y, kTolerance) << "local " << local.x << "," << local.y;
}

class SkeletonRenderPlanTest : public ::testing::Test {
protected:
    // Declaration order matters: the atlas is needed to load the data, and the data to build the
    // skeleton.
    Atlas atlas_ = Atlas::parse(test::kFixtureAtlas);
    std::shared_ptr<SkeletonData> data_ = test::loadFixture(&atlas_);
    Skeleton skeleton_{data_};
};

TEST_F(SkeletonRenderPlanTest, OneQuadPerShownSlotInDrawOrder) {
    skeleton_.setPosition(100, 0);
    skeleton_.setColor({1, 1, 1, 0.5f});
    skeleton_.updateWorldTransform();
    std::vector<SkeletonQuad> quads = buildRenderPlan(skeleton_);
    ASSERT_EQ(quads.size(), 2u);  // the hat shows nothing

    const SkeletonQuad& body = quads[0];
    EXPECT_EQ(body.page, "fixture.png");
    EXPECT_EQ(body.u, 2);
    EXPECT_EQ(body.v, 4);
    EXPECT_EQ(body.w, 40);
    EXPECT_EQ(body.h, 60);
    // 40 x 60 centred on the root bone at (100, 0).
    expectPoint(body.transform, {0, 0}, {80, -30});
    expectPoint(body.transform, {40, 60}, {120, 30});
    EXPECT_FLOAT_EQ(body.color.a, 0.5f);

    const SkeletonQuad& hand = quads[1];
    EXPECT_FLOAT_EQ(hand.color.r, 1);
    EXPECT_FLOAT_EQ(hand.color.g, 0);
    // The skeleton's colour multiplies the slot's: 128 / 255 * 0.5 is about 0.251.
    EXPECT_NEAR(hand.color.a, 128.0f / 255.0f * 0.5f, 1e-6);
}

TEST_F(SkeletonRenderPlanTest, RotatedRegionsAreTurnedUpright) {
    skeleton_.updateWorldTransform();
    std::vector<SkeletonQuad> quads = buildRenderPlan(skeleton_);
    ASSERT_EQ(quads.size(), 2u);
    const SkeletonQuad& fist = quads[1];
    // An 8 x 6 picture stored turned clockwise covers 6 x 8 page pixels.
    EXPECT_EQ(fist.u, 50);
    EXPECT_EQ(fist.w, 6);
    EXPECT_EQ(fist.h, 8);
    // The picture's lower-left corner sits at the page rectangle's upper-left, its upper-right
    // at the page rectangle's lower-right.
    const AffineTransform& hand = skeleton_.findBone("hand")->getWorldTransform();
    // With y upwards, (0, 8) is the upper-left of the 6 x 8 page rectangle. The picture is centred
    // on the hand, so its corners are at plus or minus (4, 3) in the bone's own space.
    expectPoint(fist.transform, {0, 8}, hand.apply({-4, -3}));
    expectPoint(fist.transform, {6, 0}, hand.apply({4, 3}));
    expectPoint(fist.transform, {6, 8}, hand.apply({-4, 3}));
}

TEST_F(SkeletonRenderPlanTest, StrippedBordersAndSkinsAndHiddenSlots) {
    ASSERT_TRUE(skeleton_.setSkin("party"));
    ASSERT_TRUE(skeleton_.setAttachment("hat", "cone"));
    // A fully transparent slot yields no quad, so the hand moves up to index 0 and the hat to
    // index 1.
    skeleton_.findSlot("body")->getColor().a = 0;
    skeleton_.updateWorldTransform();
    std::vector<SkeletonQuad> quads = buildRenderPlan(skeleton_);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].u, 80);  // the party fist
    const SkeletonQuad& cone = quads[1];
    EXPECT_EQ(cone.page, "party.png");
    // The 10 x 10 packed middle of a 20 x 20 picture centred at (0, 30).
    expectPoint(cone.transform, {0, 0}, {-5, 25});
    expectPoint(cone.transform, {10, 10}, {5, 35});
}

// The attachments are present, but without an atlas they have no region to draw from.
TEST_F(SkeletonRenderPlanTest, NothingWithoutAnAtlas) {
    Skeleton bare(test::loadFixture());
    EXPECT_TRUE(buildRenderPlan(bare).empty());
}

}  // namespace
}  // namespace engine::skeleton
