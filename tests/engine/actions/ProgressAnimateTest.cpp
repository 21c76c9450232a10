/*
 * Checks actions that drive a progress bar's percentage and a sprite's current picture. The
 * fixture builds test pictures of different widths, so a test can tell which frame is shown from
 * the sprite's content size, without comparing pixels. The nodes are registered and entered by
 * keepRunning() before an action runs on them. Expected values again count frames from a first
 * step without time, so 0.25 s has passed on frame 16.
 */
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/Image.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/Texture2D.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

class ProgressAnimateTest : public ActionTest {
protected:
    // Takes a node the caller has made and returns it with its own type, so that the methods of
    // ProgressTimer and Sprite stay available.
    template <class T>
    T* keepRunning(T* node) {
        nodes_.emplace_back(node);
        node->onEnter();
        return node;
    }

    // A frame the size of a picture of `width` by 10 points, so the frame shown can be read
    // from the sprite's content size.
    static SpriteFrame* frameOfWidth(int width) {
        Texture2D* texture = Texture2D::createWithImage(Image(width, 10));
        return SpriteFrame::createWithTexture(texture, Rect(0, 0, width, 10));
    }

    // Three pictures, 10, 20 and 30 wide, so one loop lasts 3 * delay. A sprite that starts with a
    // 5 wide frame can be told apart from all of them.
    static Animation* animation(float delay, unsigned loops) {
        return Animation::createWithSpriteFrames(
            {frameOfWidth(10), frameOfWidth(20), frameOfWidth(30)}, delay, loops);
    }
};

TEST_F(ProgressAnimateTest, ProgressToStartsFromTheCurrentPercentage) {
    ProgressTimer* bar = keepRunning(ProgressTimer::create(Sprite::create()));
    bar->setPercentage(20);
    bar->runAction(ProgressTo::create(0.5f, 80));
    frame();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 20);
    frames(15);
    // Half way from 20 to 80. An action that started from 0 would give 40.
    EXPECT_NEAR(bar->getPercentage(), 50, 1e-3);
    frames(15);
    EXPECT_EQ(bar->getPercentage(), 80);
}

TEST_F(ProgressAnimateTest, ProgressFromToAndItsReverse) {
    ProgressTimer* bar = keepRunning(ProgressTimer::create(Sprite::create()));
    ProgressFromTo* drain = ProgressFromTo::create(0.25f, 100, 0);
    bar->runAction(Sequence::create(drain, drain->reverse(), nullptr));
    frame();
    // The start value belongs to the action and is written on the first step, unlike ProgressTo,
    // which begins at the bar's current value.
    EXPECT_EQ(bar->getPercentage(), 100);
    frames(15);
    EXPECT_EQ(bar->getPercentage(), 0);
    frames(15);
    EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(ProgressAnimateTest, AnimateShowsEachFrameForItsDelayAndKeepsTheLast) {
    Sprite* sprite = keepRunning(Sprite::createWithSpriteFrame(frameOfWidth(5)));
    sprite->runAction(Animate::create(animation(0.25f, 1)));
    std::vector<float> widths;
    for (int f = 0; f < 50; ++f) {
        frame();
        widths.push_back(sprite->getContentSize().width);
    }
    // Frames 1-15: the first picture; 16-30 the second; 31 on the third, which stays.
    EXPECT_EQ(widths[0], 10);
    // widths[k] holds frame k + 1. The samples keep clear of frames 16 and 31, where rounding of
    // the summed time could put the switch one frame later.
    EXPECT_EQ(widths[13], 10);
    EXPECT_EQ(widths[16], 20);
    EXPECT_EQ(widths[28], 20);
    EXPECT_EQ(widths[31], 30);
    EXPECT_EQ(widths[49], 30);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressAnimateTest, AnimateLoopsAndCanRestoreTheOriginalFrame) {
    Sprite* sprite = keepRunning(Sprite::createWithSpriteFrame(frameOfWidth(5)));
    Animation* twice = animation(0.25f, 2);
    twice->setRestoreOriginalFrame(true);
    Animate* animate = Animate::create(twice);
    // Three pictures of 0.25 s in two loops: 3 * 0.25 * 2 = 1.5 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.5f);
    sprite->runAction(animate);
    // After 40 frames 39/60 = 0.65 s have passed, inside the third picture, which runs from 0.5 to
    // 0.75 s.
    frames(40);
    EXPECT_EQ(sprite->getContentSize().width, 30);
    frames(8);  // the second loop has begun
    EXPECT_EQ(sprite->getContentSize().width, 10);
    // The total of 93 frames is more than the 91 that 1.5 s needs, so the animation has ended and
    // put back the 5 wide frame.
    frames(45);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize().width, 5);
}

TEST_F(ProgressAnimateTest, ReversedAnimatePlaysTheFramesBackwards) {
    Sprite* sprite = keepRunning(Sprite::create());
    sprite->runAction(Animate::create(animation(0.25f, 1))->reverse());
    frame();
    EXPECT_EQ(sprite->getContentSize().width, 30);
    // At 40/60 = 0.67 s the third slot is showing, which in reverse order is the 10 wide picture.
    frames(40);
    EXPECT_EQ(sprite->getContentSize().width, 10);
}

}  // namespace
}  // namespace engine::test
