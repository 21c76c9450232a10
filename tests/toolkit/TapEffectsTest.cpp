/*
 * Checks the tap, pulse and move effects by starting them on sprites and stepping the engine's
 * clock, then reading scale, position, running actions and recorded sounds. Times are chosen just
 * before and just after each expected change, so the delays inside the effects are pinned as well
 * as their results. The remaining tests call the hit test and the rotation helper directly and
 * need no frames.
 */
#include "engine/actions/Sequence.h"
#include "engine/sprites/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/TapEffects.h"

using namespace engine;

namespace toolkit_test {
namespace {

class TapEffectsTest : public ToolkitTest {
protected:
    // The picture is 64 x 64, and the hit tests below build their numbers on its half size of 32.
    // The parent keeps the sprite alive, so the returned pointer is only borrowed.
    Sprite* sprite(Node* parent, const Vec2& position) {
        Sprite* s = Sprite::create("toolkit_test_tool.png");  // 64 x 64
        s->setPosition(position);
        parent->addChild(s);
        return s;
    }
};

// Starting from 0.5, the button still ends at exactly 1, so the final scale does not depend on the
// one it had. The peak is sampled on each of 30 frames, half a second, because the end state alone
// would not show the spring.
TEST_F(TapEffectsTest, TapEffectSpringsUpAndLeavesTheMeanScale) {
    Sprite* button = sprite(layer_, Vec2(100, 100));
    button->setScale(0.5f);
    TapEffect(button);
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        largest = std::max(largest, button->getScaleX());
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 1.0f);
}

TEST_F(TapEffectsTest, TapEffectKeepsTheNodesOtherActions) {
    Sprite* button = sprite(layer_, Vec2(100, 100));
    ScaleInOutEffect(button);
    TapEffect(button);
    EXPECT_EQ(button->getNumberOfRunningActions(), 2u);
}

// A second call adds a second pulse instead of replacing the first, and both are still running
// after five seconds.
TEST_F(TapEffectsTest, TwoEndlessPulsesRunUntilTheNodeStops) {
    Sprite* button = sprite(layer_, Vec2(100, 100));
    ScaleInOutEffect(button);
    ScaleInOutEffect(button);
    EXPECT_EQ(button->getNumberOfRunningActions(), 2u);
    EXPECT_NE(button->getActionByTag(kScalePulseTag), nullptr);
    advance(5.0);
    EXPECT_EQ(button->getNumberOfRunningActions(), 2u);
    button->stopAllActions();
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

// While the one-shot pulse runs, the delayed form adds nothing and the count stays at 1. Once that
// pulse has ended, the same call is accepted. It then works from the current scale: 2.0 rises to
// about 2.1.
TEST_F(TapEffectsTest, DelayedPulseWaitsForARunningPressPulse) {
    Sprite* button = sprite(layer_, Vec2(100, 100));
    ScaleInOutEffectOnce(button);
    advance(0.2);
    ScaleInOutEffect(button, 0.0f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
    advance(0.3);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    button->setScale(2.0f);
    ScaleInOutEffect(button, 0.5f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
    // The delay, then half a second of growth, then one frame of slack for rounding to whole
    // frames.
    advance(0.5 + 0.5 + kFrame);
    EXPECT_NEAR(button->getScaleX(), 2.1f, 0.02f);
    // Its own pulse sits inside an untagged sequence, so a second call adds another.
    ScaleInOutEffect(button, 0.0f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 2u);
}

// With a delay of 0.3 the sound starts between 0.3 and 0.35 seconds, and the real tool appears
// between 0.75 and 0.85. The moving copy is not removed but placed far outside the screen.
TEST_F(TapEffectsTest, ToolBackShowsTheToolAfterTheJumpAndParksTheCopy) {
    Sprite* moving = sprite(layer_, Vec2(500, 500));
    Sprite* tool = sprite(layer_, Vec2(100, 100));
    tool->setVisible(false);
    ToolBackToPositionEffect(moving, tool, Vec2(100, 100), 0.3f);
    advance(0.3);
    EXPECT_TRUE(effectsPlayed().empty());
    advance(0.05);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Tool back.mp3"});
    advance(0.4);
    EXPECT_FALSE(tool->isVisible());
    advance(0.1);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(moving->getPosition(), Vec2(200000, 200000));
}

// The node has not moved at 0.45 seconds, just short of the 0.5 delay, and has arrived by 1.65.
TEST_F(TapEffectsTest, MoveToPositionGlidesAfterTheDelay) {
    Sprite* node = sprite(layer_, Vec2(0, 0));
    MoveToPositionEffect(node, Vec2(200, 300), 0.5f);
    advance(0.45);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    advance(1.2);
    EXPECT_NEAR(node->getPositionX(), 200, 0.01);
    EXPECT_NEAR(node->getPositionY(), 300, 0.01);
}

TEST_F(TapEffectsTest, ToolBackActionSlidesHomeWithItsSoundAndZOrder) {
    Sprite* node = sprite(layer_, Vec2(0, 0));
    node->setLocalZOrder(50);
    ToolBackAction(node, Vec2(100, 50), 0.1f);
    advance(0.8);
    EXPECT_NEAR(node->getPositionX(), 100, 0.01);
    EXPECT_EQ(node->getLocalZOrder(), 1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Tool back.mp3"});
    Sprite* other = sprite(layer_, Vec2(0, 0));
    other->setLocalZOrder(50);
    // This variant leaves the z order at 50, where ToolBackAction lowered it to 1.
    ToolBackAction1(other, Vec2(10, 10), 0);
    advance(0.8);
    EXPECT_EQ(other->getLocalZOrder(), 50);
}

// At scale 2 the half size is 32 * 2 = 64. An offset of 60 is inside, 64 lies on the edge and
// still counts, and 65 is outside.
TEST_F(TapEffectsTest, HitTestOnADirectChildUsesTheScaledBox) {
    Sprite* object = sprite(layer_, Vec2(200, 200));
    object->setScale(2.0f);
    EXPECT_TRUE(isObjectIntersect(Vec2(200 + 60, 200), object, layer_));
    EXPECT_TRUE(isObjectIntersect(Vec2(200 + 64, 200 - 64), object, layer_));
    EXPECT_FALSE(isObjectIntersect(Vec2(200 + 65, 200), object, layer_));
}

// The holder's (100, 50) plus the sprite's (100, 150) gives (200, 200) in the layer. The scale of
// 2 is ignored on this path, so the reach is 32: offsets of 30 and 32 hit, 33 and 40 miss.
TEST_F(TapEffectsTest, HitTestOnADeeperNodeUsesTheUnscaledSizeAroundItsPosition) {
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    layer_->addChild(holder);
    Sprite* object = sprite(holder, Vec2(100, 150));  // at (200, 200) in the layer
    object->setScale(2.0f);
    EXPECT_TRUE(isObjectIntersect(Vec2(200 + 30, 200), object, layer_));
    EXPECT_TRUE(isObjectIntersect(Vec2(200 + 32, 200 + 32), object, layer_));
    EXPECT_FALSE(isObjectIntersect(Vec2(200 + 40, 200), object, layer_));
    EXPECT_FALSE(isObjectIntersect(Vec2(200, 200 - 33), object, layer_));
}

// Callers that want hidden objects skipped have to test visibility themselves.
TEST_F(TapEffectsTest, HitTestIgnoresVisibility) {
    Sprite* object = sprite(layer_, Vec2(200, 200));
    object->setVisible(false);
    EXPECT_TRUE(isObjectIntersect(Vec2(200, 200), object, layer_));
}

// The angle follows the direction from the first point to the second: straight up is 0, left is
// -90 and down is -180 degrees.
TEST_F(TapEffectsTest, RotateNodeToPointFacesTheTarget) {
    EXPECT_NEAR(rotateNodeToPoint(Vec2(10, 0), Vec2(0, 0)), -90.0f, 1e-4);
    EXPECT_NEAR(rotateNodeToPoint(Vec2(0, 10), Vec2(0, 0)), -180.0f, 1e-4);
    EXPECT_NEAR(rotateNodeToPoint(Vec2(0, -10), Vec2(0, 0)), 0.0f, 1e-4);
}

}  // namespace
}  // namespace toolkit_test
