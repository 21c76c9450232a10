/*
 * Attaches a sprite to a bone of an animated skeleton and checks that position, rotation and scale
 * follow it, each with its own offset and its own switch. The sprite is made as a child of the
 * skeleton node, so bone coordinates apply to it directly, without the node's own place at (300,
 * 300). Attaching comes first; until then the sprite stays where it was put.
 */
#include "engine/base/Log.h"
#include "tests/toolkit/SkeletonTestData.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/SkeletonSprite.h"

using namespace engine;

namespace toolkit_test {
namespace {

class SkeletonSpriteTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        cat_ = makeCat();
        cat_->setPosition(300, 300);
        layer_->addChild(cat_);
        prop_ = SkeletonSprite::create("toolkit_test_prop.png", cat_);
        ASSERT_NE(prop_, nullptr);
        // A marker position that the bone does not pass through; finding it unchanged later means
        // nothing was copied.
        prop_->setPosition(5, 5);
    }
    SkeletonAnimation* cat_ = nullptr;
    SkeletonSprite* prop_ = nullptr;
};

TEST_F(SkeletonSpriteTest, IsAChildOfTheSkeletonAndStaysPutUntilAttached) {
    EXPECT_EQ(prop_->getParent(), cat_);
    EXPECT_EQ(prop_->getSkeletonNode(), cat_);
    cat_->setAnimation(0, "Idle", true);
    advance(0.5);
    EXPECT_EQ(prop_->getPosition(), Vec2(5, 5));
}

TEST_F(SkeletonSpriteTest, FollowsTheBoneEveryFrameWithItsOffset) {
    prop_->AttachBone("arm", 0, -32);
    prop_->CanUpdateScaling(false);
    cat_->setAnimation(0, "Idle", false);
    advance(0.5);
    skeleton::Bone* arm = cat_->findBone("arm");
    // Halfway through "Idle" the arm is near 10 + 50 = 60, so it has clearly moved and the
    // comparisons below are not made at rest.
    EXPECT_GT(arm->getWorldX(), 40);
    EXPECT_FLOAT_EQ(prop_->getPositionX(), arm->getWorldX());
    EXPECT_FLOAT_EQ(prop_->getPositionY(), arm->getWorldY() - 32);
    advance(0.3);
    EXPECT_FLOAT_EQ(prop_->getPositionX(), arm->getWorldX());
}

TEST_F(SkeletonSpriteTest, RotationFollowsWhilePositionCopyIsOff) {
    prop_->AttachBone("arm", 0, 0);
    prop_->CanUpdatePosition(false);
    cat_->setAnimation(0, "Tap_Happy", false);
    // The turn ends at 0.5 s, so the bone now rests at its full 90 degrees.
    advance(0.6);
    EXPECT_EQ(prop_->getPosition(), Vec2(5, 5));
    // The runtime turns counter-clockwise; nodes clockwise.
    EXPECT_NEAR(prop_->getRotation(), -90.0f, 0.01f);
    prop_->CanUpdateRotation(false);
    // With the copy off, a value set by hand has to survive the following frames.
    prop_->setRotation(0);
    advance(0.1);
    EXPECT_FLOAT_EQ(prop_->getRotation(), 0.0f);
}

TEST_F(SkeletonSpriteTest, ScaleCopyAddsTheOffsets) {
    prop_->AttachBone("arm", 0, 0, 0.5f, 0.25f, 10.0f);
    advance(0.1);
    // No animation runs, so the bone's scale is 1 and the offset is added to it: 1 + 0.5, and 1 +
    // 0.25 for the height. The angle is 0 + 10.
    EXPECT_FLOAT_EQ(prop_->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(prop_->getScaleY(), 1.25f);
    EXPECT_FLOAT_EQ(prop_->getRotation(), 10.0f);
}

TEST_F(SkeletonSpriteTest, MissingBoneIsReportedAndNotFollowed) {
    Log::clear();
    prop_->AttachBone("no bone", 1, 2);
    bool reported = false;
    for (const LogLine& line : Log::lines()) {
        reported = reported || line.text.find("Argument must be non-NULL, Can not find Bone") !=
                                   std::string::npos;
    }
    EXPECT_TRUE(reported);
    // The failed lookup leaves no bone, and the later frames run without moving the sprite.
    EXPECT_EQ(prop_->GetBone(), nullptr);
    advance(0.2);
    EXPECT_EQ(prop_->getPosition(), Vec2(5, 5));
}

TEST_F(SkeletonSpriteTest, NullFileGivesNoSprite) {
    EXPECT_EQ(SkeletonSprite::create(nullptr, cat_), nullptr);
    // The one child is the sprite from SetUp; the failed creation added nothing.
    EXPECT_EQ(cat_->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace toolkit_test
