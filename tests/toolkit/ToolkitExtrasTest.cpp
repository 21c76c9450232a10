/*
 * Checks the smaller toolkit helpers one by one: Box2D bodies, the loading overlay, the ice cream
 * colours and the random permutation. The physics tests each build their own world and read the
 * bodies back without stepping it, so gravity never moves them. Lengths go in as points and come
 * out as metres, at 32 points to the metre.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/IceCreamColours.h"
#include "toolkit/LoadingOverlay.h"
#include "toolkit/PhysicsBodies.h"
#include "toolkit/RandomPermutation.h"

using namespace engine;

namespace toolkit_test {
namespace {

using ToolkitExtrasTest = ToolkitTest;

// The size arguments are half extents: SetAsBox stores the upper right corner as vertex 2, and
// that corner is (50 / 32, 10 / 32). The position 384 becomes 384 / 32 = 12 metres.
TEST_F(ToolkitExtrasTest, WallIsAStaticBoxInMetres) {
    b2World world(b2Vec2(0, -10));
    b2Body* wall = AddWall(&world, 50, 10, 384, 0);
    EXPECT_EQ(wall->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(wall->GetPosition().x, 384 / 32.0f);
    EXPECT_FLOAT_EQ(wall->GetPosition().y, 0);
    b2Fixture* fixture = wall->GetFixtureList();
    ASSERT_NE(fixture, nullptr);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 1.0f);
    EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.1f);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 1.0f);
    const auto* box = static_cast<const b2PolygonShape*>(fixture->GetShape());
    ASSERT_EQ(box->m_count, 4);
    EXPECT_FLOAT_EQ(box->m_vertices[2].x, 50 / 32.0f);
    EXPECT_FLOAT_EQ(box->m_vertices[2].y, 10 / 32.0f);
}

// The position (64, 96) becomes (2, 3) metres. The body's user data holds the sprite's address as
// an integer, so it must be cast back to the same type that was stored.
TEST_F(ToolkitExtrasTest, BoxIsADynamicBulletCarryingItsSprite) {
    b2World world(b2Vec2(0, -10));
    b2Body* body = AddBox(&world, layer_, "Loading_Loading.png", 64, 96);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_TRUE(body->IsBullet());
    EXPECT_FLOAT_EQ(body->GetPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 3.0f);
    auto* sprite = reinterpret_cast<Sprite*>(body->GetUserData().pointer);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), layer_);
    EXPECT_EQ(sprite->getLocalZOrder(), 10);
    const auto* box = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    // A half width of 60 points, or 1.875 metres.
    EXPECT_FLOAT_EQ(box->m_vertices[2].x, 60 / 32.0f);
}

// The last argument, false, makes the body static, though it is still marked as a bullet. Its user
// data is the node passed in, not a new sprite.
TEST_F(ToolkitExtrasTest, ShapeBodiesHaveNoFixture) {
    b2World world(b2Vec2(0, -10));
    b2Body* body = AddBodyUsingShapes(&world, layer_, "unused", 32, 32, false);
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_EQ(body->GetFixtureList(), nullptr);
    EXPECT_TRUE(body->IsBullet());
    EXPECT_EQ(reinterpret_cast<Node*>(body->GetUserData().pointer), layer_);
}

// The child count is taken first so that removal can be shown to leave nothing behind. The second
// removal finds no overlay and must change nothing.
TEST_F(ToolkitExtrasTest, LoadingOverlaySpinsAboveEverythingAndGoesAway) {
    const size_t before = layer_->getChildrenCount();
    AddLoadingScreen(layer_);
    Node* background = layer_->getChildByTag(kLoadingBackgroundTag);
    Node* spinner = layer_->getChildByTag(kLoadingSpinnerTag);
    ASSERT_NE(background, nullptr);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(background->getPosition(), Vec2(384, 512));
    EXPECT_EQ(spinner->getPosition(), Vec2(384, 200));
    EXPECT_GT(spinner->getLocalZOrder(), background->getLocalZOrder());
    advance(0.5 + kFrame);
    // 100 degrees after half a second means 200 degrees a second.
    EXPECT_NEAR(spinner->getRotation(), 100, 0.5);
    RemoveLoadingScreen(layer_);
    EXPECT_EQ(layer_->getChildrenCount(), before);
    RemoveLoadingScreen(layer_);
    EXPECT_EQ(layer_->getChildrenCount(), before);
}

// Indexes 1 and 7 are the ends of the table, and 0 and 8 lie just outside it. The extra
// parentheses keep the commas in the braces from splitting the macro's arguments.
TEST_F(ToolkitExtrasTest, IceCreamColoursAndWhiteOutsideTheTable) {
    EXPECT_EQ(getSelectedIceCreamColor(1), (Color3B{189, 77, 29}));
    EXPECT_EQ(getSelectedIceCreamColor(7), (Color3B{255, 51, 41}));
    EXPECT_EQ(getSelectedIceCreamColor(0), Color3B::WHITE);
    EXPECT_EQ(getSelectedIceCreamColor(8), Color3B::WHITE);
}

// The order is random, so a sorted copy is compared instead. Arrays are prefilled with values the
// function cannot produce, which would expose a slot left unwritten; for a count of 0 the 42 must
// survive.
TEST_F(ToolkitExtrasTest, PermutationHoldsEveryValueOnce) {
    int one[1] = {-1};
    GenerateRandomUniqueNSValue(1, one);
    EXPECT_EQ(one[0], 0);
    std::vector<int> five(5, -1);
    GenerateRandomUniqueNSValue(5, five.data());
    std::vector<int> sorted = five;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(harness().logContains("NewAry[4]=" + std::to_string(five[4])));
    int untouched[1] = {42};
    GenerateRandomUniqueNSValue(0, untouched);
    EXPECT_EQ(untouched[0], 42);
}

}  // namespace
}  // namespace toolkit_test
