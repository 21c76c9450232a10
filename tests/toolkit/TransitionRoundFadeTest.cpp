/*
 * Checks the round fade by replacing the running scene with it and recording, frame by frame, the
 * picture's scale and which of the two scenes is visible. The helper in the fixture class drives a
 * whole fade and returns the samples, which the tests compare with the expected curve or with a
 * second fade. Other tests look at the picture, a zero duration and the input switch directly.
 */
#include <cmath>
#include <vector>

#include "engine/input/EventDispatcher.h"

#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

namespace toolkit_test {
namespace {

class TransitionRoundFadeTest : public ToolkitTest {
protected:
    // One frame of a fade, with time counted from the first step after the replacement. A scale of
    // -1 means the picture was not found, a value no real sample is expected to have.
    struct Sample {
        double time;
        float scale;
        bool incomingVisible;
        bool outgoingVisible;
    };
    // Frames from the replacement until the incoming scene runs alone (or the limit).
    std::vector<Sample> run(float duration, Scene* incoming, double limit = 3.0) {
        // Must be read before the replacement, because afterwards the fade itself is the running
        // scene.
        Scene* outgoing = Director::getInstance()->getRunningScene();
        auto* fade = TransitionRoundFade::create(duration, incoming);
        EXPECT_NE(fade, nullptr);
        Director::getInstance()->replaceScene(fade);
        // The replacement takes effect during a frame, so one step is needed before the loop can
        // see the fade running.
        step();
        const double start = now();
        std::vector<Sample> samples;
        // The limit keeps a fade that never ends from hanging the test.
        while (now() - start < limit && Director::getInstance()->getRunningScene() == fade) {
            Node* picture = fade->getChildByTag(TransitionRoundFade::kPictureTag);
            samples.push_back({now() - start, picture ? picture->getScaleX() : -1.0f,
                               incoming->isVisible(), outgoing->isVisible()});
            step();
        }
        return samples;
    }
};

// The scale falls from 17 to 1 and returns to 17. In a one-second fade each half covers 16 units
// in 30 frames, about 0.53 a frame, so the tolerance of 0.6 allows for one frame of drift.
TEST_F(TransitionRoundFadeTest, PictureShrinksToItsOwnSizeAtTheMiddleAndGrowsBack) {
    Scene* incoming = Scene::create();
    const std::vector<Sample> samples = run(1.0f, incoming);
    ASSERT_FALSE(samples.empty());
    EXPECT_FLOAT_EQ(samples.front().scale, 17.0f);
    for (const Sample& s : samples) {
        if (std::abs(s.time - 0.5) < 0.5 * kFrame) {
            EXPECT_NEAR(s.scale, 1.0f, 0.6f);
        }
        // The swap may land a frame early or late, so samples within 1.5 frames of the middle are
        // not checked for visibility.
        if (s.time < 0.5 - 1.5 * kFrame) {
            EXPECT_FALSE(s.incomingVisible) << s.time;
            EXPECT_TRUE(s.outgoingVisible) << s.time;
        }
        if (s.time > 0.5 + 1.5 * kFrame) {
            EXPECT_TRUE(s.incomingVisible) << s.time;
            EXPECT_FALSE(s.outgoingVisible) << s.time;
        }
    }
    EXPECT_NEAR(samples.back().scale, 17.0f, 0.6f);
    EXPECT_NEAR(samples.back().time, 1.0, 2.5 * kFrame);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), incoming);
    EXPECT_TRUE(incoming->isVisible());
}

TEST_F(TransitionRoundFadeTest, PictureSitsAtTheWindowCentreAboveBothScenes) {
    Scene* incoming = Scene::create();
    auto* fade = TransitionRoundFade::create(1.5f, incoming);
    Director::getInstance()->replaceScene(fade);
    step();
    Node* picture = fade->getChildByTag(TransitionRoundFade::kPictureTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), Vec2(384, 512));
    EXPECT_EQ(picture->getLocalZOrder(), 2);
    // Pins the tag's value, so changing the constant fails here.
    EXPECT_EQ(TransitionRoundFade::kPictureTag, -86050082);
    // Half of 1.5 seconds, where the picture is at its smallest.
    advance(0.75);
    EXPECT_NEAR(picture->getScaleX(), 1.0f, 0.5f);
}

// With no duration the fade may still be seen for up to three frames, but by then the incoming
// scene must be running and visible.
TEST_F(TransitionRoundFadeTest, ZeroSecondFadeSwapsAndFinishesWithinTheFirstFrames) {
    Scene* incoming = Scene::create();
    const std::vector<Sample> samples = run(0.0f, incoming, 0.2);
    EXPECT_LE(samples.size(), 3u);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), incoming);
    EXPECT_TRUE(incoming->isVisible());
}

// Samples the dispatcher at 0.5 seconds, in the middle of the fade, and at 1.1, shortly after its
// end.
TEST_F(TransitionRoundFadeTest, InputIsOffDuringTheFadeAndOnAfterIt) {
    Scene* incoming = Scene::create();
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, incoming));
    advance(0.5);
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isEnabled());
    advance(0.6);
    EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
}

// The second fade starts from the scene the first one brought in and repeats the steps of run(),
// so sample n of both falls on the same frame.
TEST_F(TransitionRoundFadeTest, ColourMakesNoDifference) {
    Scene* incoming = Scene::create();
    const std::vector<Sample> plain = run(1.0f, incoming);
    Scene* next = Scene::create();
    Scene* outgoing = Director::getInstance()->getRunningScene();
    auto* coloured = TransitionRoundFade::create(1.0f, next, Color3B::RED);
    Director::getInstance()->replaceScene(coloured);
    step();
    for (const Sample& s : plain) {
        Node* picture = coloured->getChildByTag(TransitionRoundFade::kPictureTag);
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getScaleX(), s.scale) << s.time;
        EXPECT_EQ(next->isVisible(), s.incomingVisible) << s.time;
        EXPECT_EQ(outgoing->isVisible(), s.outgoingVisible) << s.time;
        // Steps only after the picture has been read, since the step after the last sample can end
        // the fade.
        step();
    }
}

}  // namespace
}  // namespace toolkit_test
