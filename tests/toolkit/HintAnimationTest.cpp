/*
 * Checks the timing, placing and scaling of the hand, ring and arrow pictures of a HintAnimation,
 * and the pulse effects it runs on an outside sprite. Tests start a hint, move time on, and sample
 * the pictures shortly before and after the moments where something changes. Hiding stops a
 * picture's actions and parks it far away, so its position tells parked from active.
 */
#include <algorithm>

#include "engine/sprites/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/HintAnimation.h"

using namespace engine;

namespace toolkit_test {
namespace {

// Where HideHint and HideRoundHint park pictures. It differs from the starting places of all three
// pictures, so a match proves that a hide call ran.
const Vec2 kHidden(10000, 100000);

class HintAnimationTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        hint_ = HintAnimation::create();
        layer_->addChild(hint_, 100);
    }
    HintAnimation* hint_ = nullptr;
};

TEST_F(HintAnimationTest, StartsWithEveryPictureParked) {
    EXPECT_EQ(hint_->hand->getPosition(), Vec2(1000000, 1000000));
    EXPECT_EQ(hint_->ring->getPosition(), Vec2(1000000, 1000000));
    EXPECT_EQ(hint_->arrow->getPosition(), Vec2(10000, 10000));
    EXPECT_EQ(hint_->hand->getOpacity(), 0);
    EXPECT_EQ(hint_->ring->getOpacity(), 0);
    EXPECT_EQ(hint_->arrow->getLocalZOrder(), 20);
}

TEST_F(HintAnimationTest, OneWayHintGlidesFromStartToTargetThenJumpsBack) {
    hint_->OneWayHintAnimation(0.5f, 100, 200, 300, 400, -1, 1);
    // The hand sits 50 to the right of the given point, so start x 100 gives 150 and target x 300
    // gives 350.
    EXPECT_EQ(hint_->hand->getPosition(), Vec2(150, 200));
    advance(0.4);
    EXPECT_EQ(hint_->hand->getOpacity(), 0);
    advance(0.2);
    EXPECT_EQ(hint_->hand->getOpacity(), 255);
    EXPECT_TRUE(hint_->hand->isVisible());
    // Half way along the first glide.
    advance(0.4);
    // One second has passed, 0.5 s of delay and half of the 1 s glide, so the hand is midway
    // between (150, 200) and (350, 400).
    EXPECT_NEAR(hint_->hand->getPositionX(), 250, 5);
    EXPECT_NEAR(hint_->hand->getPositionY(), 300, 5);
    advance(0.55);
    // At 1.55 s the glide is over and the hand is already back at its start while hidden, which
    // keeps the jump out of sight. By 1.75 s it shows again.
    EXPECT_FALSE(hint_->hand->isVisible());
    EXPECT_EQ(hint_->hand->getPosition(), Vec2(150, 200));
    advance(0.2);
    EXPECT_TRUE(hint_->hand->isVisible());
    // Still going after many cycles.
    advance(12.0);
    EXPECT_GT(hint_->hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, OneWayHintWithFewRepeatsEndsVisibleAtTheStart) {
    hint_->OneWayHintAnimation(0.0f, 0, 0, 100, 0, 2, 1);
    // A repeat count of 2 lets the hint end by itself, while -1 keeps it going. Each cycle takes
    // 1.2 s, the 1 s glide and a 0.2 s hidden pause, so 2.6 s covers both.
    advance(2 * 1.2 + 0.2);
    EXPECT_EQ(hint_->hand->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(hint_->hand->isVisible());
    EXPECT_EQ(hint_->hand->getPosition(), Vec2(50, 0));
}

TEST_F(HintAnimationTest, CallingTheHintAgainRestartsFromTheNewStart) {
    hint_->OneWayHintAnimation(0.0f, 0, 0, 300, 0, -1, 1);
    advance(0.5);
    // The second call has to drop the first glide, since a leftover action would pull x towards
    // 350 and away from the 450 checked below.
    hint_->OneWayHintAnimation(0.0f, 400, 500, 400, 900, -1, 1);
    EXPECT_EQ(hint_->hand->getPosition(), Vec2(450, 500));
    advance(0.5);
    EXPECT_NEAR(hint_->hand->getPositionX(), 450, 0.01);
    EXPECT_NEAR(hint_->hand->getPositionY(), 700, 10);
}

TEST_F(HintAnimationTest, TwoWayHintGoesThereAndBackWithoutOffset) {
    hint_->HideHint();
    const double start = now();
    hint_->TwoWayHintAnimation(0.3f, 100, 100, 100, 500, -1, 1);
    EXPECT_EQ(hint_->hand->getPosition(), Vec2(100, 100));
    EXPECT_TRUE(hint_->hand->isVisible());
    advance(0.2);
    EXPECT_EQ(hint_->hand->getOpacity(), 0);
    float highest = 0;
    double highestAt = 0;
    float lowestAfterPeak = 1000;
    // The hand waits 0.3 s, climbs for 1 s and returns for 1 s, so 2.4 s takes in the whole trip:
    // peak near 1.3 s, back at 100 near 2.3 s.
    while (now() - start < 2.4) {
        step();
        const float y = hint_->hand->getPositionY();
        if (y > highest) {
            highest = y;
            highestAt = now() - start;
        }
        // The half second gap outlasts what is left of the starting delay, when y already rests at
        // 100. Without it those early frames would set the minimum and the way back would go
        // untested.
        if (highestAt > 0 && now() - start > highestAt + 0.5) {
            lowestAfterPeak = std::min(lowestAfterPeak, y);
        }
        EXPECT_FLOAT_EQ(hint_->hand->getPositionX(), 100);
    }
    EXPECT_EQ(hint_->hand->getOpacity(), 255);
    EXPECT_NEAR(highest, 500, 0.01);
    EXPECT_NEAR(highestAt, 0.3 + 1.0, 2 * kFrame);
    EXPECT_NEAR(lowestAfterPeak, 100, 0.01);
}

TEST_F(HintAnimationTest, BlinkHintCyclesEveryOneAndAHalfSeconds) {
    hint_->HideHint();
    hint_->BlinkHint(Vec2(300, 300));
    EXPECT_EQ(hint_->hand->getPosition(), Vec2(300, 300));
    advance(0.75);
    EXPECT_EQ(hint_->hand->getOpacity(), 255);
    advance(0.6);
    // 1.35 s is near the end of the first 1.5 s cycle. The next check, at 2.25 s, falls 0.75 s
    // into the second and so repeats the first reading.
    EXPECT_EQ(hint_->hand->getOpacity(), 0);
    advance(0.9);
    EXPECT_EQ(hint_->hand->getOpacity(), 255);
}

TEST_F(HintAnimationTest, DelayedBlinkStaysAtScaleZeroUntilTheDelay) {
    hint_->BlinkHint(Vec2(300, 300), 1.0f);
    advance(0.9);
    EXPECT_FLOAT_EQ(hint_->hand->getScaleX(), 0.0f);
    advance(0.2);
    EXPECT_FLOAT_EQ(hint_->hand->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(hint_->hand->getScaleY(), 1.0f);
    EXPECT_GT(hint_->hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, RingShowsAfterTheDelayAndPulsesBetweenItsScales) {
    hint_->HideHint();
    hint_->RoundHint(Vec2(484, 521), 0.5f);
    EXPECT_EQ(hint_->ring->getPosition(), Vec2(484, 521));
    EXPECT_EQ(hint_->ring->getLocalZOrder(), 100000);
    advance(0.45);
    EXPECT_EQ(hint_->ring->getOpacity(), 0);
    float smallest = 1, largest = 0;
    advance(0.1);
    EXPECT_EQ(hint_->ring->getOpacity(), 255);
    for (int i = 0; i < 150; ++i) {
        step();
        smallest = std::min(smallest, hint_->ring->getScaleX());
        largest = std::max(largest, hint_->ring->getScaleX());
    }
    EXPECT_NEAR(smallest, 0.3f, 0.01f);
    EXPECT_NEAR(largest, 0.8f, 0.01f);
    EXPECT_EQ(hint_->ring->getOpacity(), 255);
}

TEST_F(HintAnimationTest, ArrowBobsTowardsItsDirection) {
    hint_->ShowArrowHint(Vec2(200, 200), 45, 0.2f, 7);
    EXPECT_EQ(hint_->arrow->getOpacity(), 255);
    EXPECT_FLOAT_EQ(hint_->arrow->getRotation(), 45);
    advance(0.25 + 0.5);
    // At 45 degrees the swing takes 15 off x and adds 15 to y, so (200, 200) becomes (185, 215).
    // Half a second later the arrow is back.
    EXPECT_NEAR(hint_->arrow->getPositionX(), 185, 1);
    EXPECT_NEAR(hint_->arrow->getPositionY(), 215, 1);
    advance(0.5);
    EXPECT_NEAR(hint_->arrow->getPositionX(), 200, 1);
    hint_->HideArrowHint();
    // HideArrowHint has its own parking place and leaves the arrow opaque, while HideHint uses
    // kHidden and opacity 0.
    EXPECT_EQ(hint_->arrow->getPosition(), Vec2(10000, 10000));
    EXPECT_EQ(hint_->arrow->getOpacity(), 255);
    EXPECT_EQ(hint_->arrow->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, HideHintStopsAndParksEveryPicture) {
    hint_->OneWayHintAnimation(0.0f, 0, 0, 300, 0, -1, 1);
    hint_->RoundHint(Vec2(100, 100), 0.0f);
    hint_->ShowArrowHint(Vec2(50, 50), 0, 0, 1);
    advance(0.5);
    hint_->HideHint();
    for (Sprite* picture : {hint_->hand, hint_->ring, hint_->arrow}) {
        EXPECT_EQ(picture->getPosition(), kHidden);
        EXPECT_EQ(picture->getOpacity(), 0);
        EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
    }
    advance(2.0);
    EXPECT_EQ(hint_->hand->getPosition(), kHidden);
    EXPECT_EQ(hint_->ring->getPosition(), kHidden);
}

TEST_F(HintAnimationTest, HideRoundHintLeavesTheHandRunning) {
    hint_->OneWayHintAnimation(0.0f, 0, 0, 300, 0, -1, 1);
    hint_->RoundHint(Vec2(100, 100), 0.0f);
    advance(0.3);
    hint_->HideRoundHint();
    EXPECT_EQ(hint_->ring->getPosition(), kHidden);
    EXPECT_EQ(hint_->ring->getOpacity(), 0);
    EXPECT_GT(hint_->hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, ToolPulsesBumpsAndStops) {
    Sprite* tool = Sprite::create("toolkit_test_tool.png");
    layer_->addChild(tool);
    tool->setScale(0.5f);
    hint_->StopScalingEffect(tool);
    // StopScalingEffect sets the scale to 1 even when no pulse is running, so a tool's own 0.5 is
    // lost.
    EXPECT_FLOAT_EQ(tool->getScaleX(), 1.0f);

    hint_->setScalingEffect(tool);
    advance(0.3);
    EXPECT_NEAR(tool->getScaleX(), 1.1f, 0.01f);
    hint_->StopScalingEffect(tool);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(tool->getScaleY(), 1.0f);

    hint_->ToolPut(tool);
    advance(0.1 + kFrame);
    // ToolPut first widens and flattens the tool, then returns it to 1 and finishes without a stop
    // call.
    EXPECT_NEAR(tool->getScaleX(), 1.1f, 0.01f);
    EXPECT_NEAR(tool->getScaleY(), 0.9f, 0.01f);
    advance(0.3);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(tool->getScaleX(), 1.0f);
}

TEST_F(HintAnimationTest, DelayedPulseStartsAfterItsDelay) {
    Sprite* tool = Sprite::create("toolkit_test_tool.png");
    layer_->addChild(tool);
    hint_->setScalingEffect(tool, 1.0f);
    advance(0.9);
    // The wait does not count as an action of the tool, which stays idle until 1 s has passed.
    EXPECT_EQ(tool->getNumberOfRunningActions(), 0u);
    advance(0.2);
    EXPECT_EQ(tool->getNumberOfRunningActions(), 1u);
}

using LargeWindowHintTest = LargeWindowTest;

// Points are used as given; scales and the hand's offset follow the design factors (2 here).
TEST_F(LargeWindowHintTest, ScalesAndTheHandOffsetFollowTheDesignFactors) {
    HintAnimation* hint = HintAnimation::create();
    layer_->addChild(hint);
    EXPECT_FLOAT_EQ(hint->hand->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(hint->arrow->getScaleY(), 2.0f);
    hint->OneWayHintAnimation(0, 100, 200, 300, 400, -1, 1);
    // The offset of 50 doubles with the factor, so x is 100 + 2 * 50 = 200, while y stays as
    // given.
    EXPECT_EQ(hint->hand->getPosition(), Vec2(200, 200));
    hint->RoundHint(Vec2(10, 20), 0);
    EXPECT_EQ(hint->ring->getPosition(), Vec2(10, 20));
    float largest = 0;
    for (int i = 0; i < 90; ++i) {
        step();
        largest = std::max(largest, hint->ring->getScaleX());
    }
    EXPECT_NEAR(largest, 1.6f, 0.01f);
}

}  // namespace
}  // namespace toolkit_test
