/*
 * Checks scene changes that run through a transition: a fade, a cross-fade and one driven by
 * actions. A test puts a scene up, hands the director a transition wrapped around the incoming
 * scene, then steps frames and looks at visibility, event dispatch, the scene stack or drawn
 * pixels. The frame that starts a transition uses up none of its time, and 60 more frames make one
 * second, so half of a one-second transition falls on the 31st frame. Probe scenes write ticks,
 * cleanup and destruction to a shared journal, which gives their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Canvas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/TransitionCrossFade.h"
#include "engine/scene/TransitionFade.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

using engine::CallFunc;
using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::RefPtr;
using engine::ScaleTo;
using engine::Scene;
using engine::Sequence;
using engine::TransitionCrossFade;
using engine::TransitionFade;
using engine::TransitionScene;

// Drives the base the way the game's own round fade does: actions on a picture of its own.
class PictureTransition : public TransitionScene {
public:
    // Returns an autoreleased transition, or null after deleting the object when
    // initWithDuration() refuses.
    static PictureTransition* create(float duration, Scene* scene) {
        auto* transition = new PictureTransition();
        if (transition->initWithDuration(duration, scene)) {
            transition->autorelease();
            return transition;
        }
        delete transition;
        return nullptr;
    }

    // Shrinks the picture from 17 to 1 in the first half, swaps the scenes while it is small, then
    // grows it back to 17 and finishes. The swap and the finish both come from this one sequence;
    // with a duration of 1 s they fall at about 0.5 s and 1 s.
    void onEnter() override {
        TransitionScene::onEnter();
        // Stays hidden until the first CallFunc; the timeline test watches this flag to find the
        // swap.
        inScene_->setVisible(false);
        Node* picture = Node::create();
        addChild(picture, 2);
        picture->setScale(17);
        // The argument list is variadic, so the closing nullptr marks its end.
        picture->runAction(Sequence::create(
            ScaleTo::create(duration_ / 2, 1), CallFunc::create([this] { hideOutShowIn(); }),
            ScaleTo::create(duration_ / 2, 17), CallFunc::create([this] { finish(); }), nullptr));
    }
};

class TransitionTest : public SceneTest {
protected:
    bool dispatchEnabled() { return director().getEventDispatcher()->isEnabled(); }
};

TEST_F(TransitionTest, SwitchesDispatchOffAndOnAndStartsTheIncomingSceneAtItsStart) {
    ProbeScene* outgoing = ProbeScene::create(journal, "out");
    director().runWithScene(outgoing);
    int outgoingFrames = 0;
    outgoing->schedule([&](float) { ++outgoingFrames; }, "count");
    // Kept by the test while it waits; the game makes its scenes right before the change.
    RefPtr<ProbeScene> incoming = ProbeScene::create(journal, "in");
    Probe* probe = Probe::create(journal, "probe");
    incoming->addChild(probe);
    // Scheduled while the scene waits; it counts from the transition's start.
    probe->scheduleOnce(schedule_selector(Probe::tick), 0.5f);
    // The probe's half-second timer must not run down during these ten frames, because its scene
    // is not running yet.
    frames(10);
    director().replaceScene(TransitionFade::create(1.0f, incoming.get()));
    frame();  // frame 11: the transition starts
    EXPECT_FALSE(dispatchEnabled());
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_TRUE(outgoing->isRunning());
    // The director's running scene is still not the incoming one, although that one has entered
    // and runs.
    EXPECT_NE(director().getRunningScene(), incoming.get());
    // Counting again from here leaves the start frame out of the 59 checked below.
    outgoingFrames = 0;

    // 0.5 s is 30 frames after frame 11, so the tick is due on frame 41 and the journal must still
    // be empty at frame 40.
    frames(29);
    EXPECT_EQ(journal.take(), "");
    frame();  // frame 41
    EXPECT_EQ(journal.take(), "probe:tick");

    frames(29);  // frame 70
    EXPECT_FALSE(dispatchEnabled());
    // 29 + 1 + 29 frames since the reset: the outgoing scene's schedule keeps firing during the
    // transition.
    EXPECT_EQ(outgoingFrames, 59);
    frame();  // frame 71: one second of the transition's frames has passed
    EXPECT_TRUE(dispatchEnabled());
    EXPECT_EQ(director().getRunningScene(), incoming.get());
    EXPECT_EQ(director().getSceneStackSize(), 1u);
    // The incoming scene entered once, at the start; the outgoing one is cleaned up and gone.
    EXPECT_EQ(incoming->enters, 1);
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_EQ(journal.take(), "out:cleanup out:gone");
}

// The factory is a std::function, so create calls with different parameters fit one test body.
struct ZeroCase {
    const char* name;
    std::function<TransitionScene*(Scene*)> make;
};

class ZeroSecondTransition : public TransitionTest,
                             public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(ZeroSecondTransition, FinishesWithinItsFirstFrames) {
    runScene();
    Scene* incoming = Scene::create();
    director().replaceScene(GetParam().make(incoming));
    // With a duration of 0 the change must still run to its end, swap included, within three
    // frames.
    frames(3);
    EXPECT_EQ(director().getRunningScene(), incoming);
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_TRUE(dispatchEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ZeroSecondTransition,
    ::testing::Values(
        ZeroCase{"Fade", [](Scene* s) -> TransitionScene* { return TransitionFade::create(0, s); }},
        ZeroCase{"CrossFade",
                 [](Scene* s) -> TransitionScene* { return TransitionCrossFade::create(0, s); }},
        ZeroCase{"ActionDriven",
                 [](Scene* s) -> TransitionScene* { return PictureTransition::create(0, s); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionTest, FadeSwapsTheScenesAtHalfTime) {
    Scene* outgoing = runScene();
    Scene* incoming = Scene::create();
    director().replaceScene(TransitionFade::create(1.0f, incoming));
    frame();
    EXPECT_FALSE(incoming->isVisible());
    // The start frame and 29 more come to just under 0.5 s. The next one reaches it, and both
    // visibility flags change in that same frame.
    frames(29);
    EXPECT_FALSE(incoming->isVisible());
    EXPECT_TRUE(outgoing->isVisible());
    frame();
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_FALSE(outgoing->isVisible());
}

TEST_F(TransitionTest, ActionDrivenTransitionSwapsAndFinishesOnItsTimeline) {
    runScene();
    Scene* incoming = Scene::create();
    director().replaceScene(PictureTransition::create(1.0f, incoming));
    frame();
    EXPECT_FALSE(incoming->isVisible());
    int swapFrames = 0;
    // The cap of 200 ends the loop if the swap never comes, so the count check fails instead of
    // the test hanging.
    while (!incoming->isVisible() && swapFrames < 200) {
        frame();
        ++swapFrames;
    }
    int finishFrames = 0;
    while (director().getRunningScene() != incoming && finishFrames < 200) {
        frame();
        ++finishFrames;
    }
    // Each half of the second is 30 frames; the slack of two allows for when an action starts and
    // its callback runs.
    EXPECT_NEAR(swapFrames, 30, 2);
    EXPECT_NEAR(finishFrames, 30, 2);
    EXPECT_TRUE(dispatchEnabled());
}

TEST_F(TransitionTest, ReplacingARunningTransitionTakesBothOfItsScenesDown) {
    ProbeScene* first = ProbeScene::create(journal, "first");
    director().runWithScene(first);
    ProbeScene* abandoned = ProbeScene::create(journal, "abandoned");
    director().replaceScene(TransitionFade::create(1.0f, abandoned));
    // Nine frames past the start, well before the swap at half time, so both scenes are running
    // inside the transition.
    frames(10);
    EXPECT_TRUE(abandoned->isRunning());
    Scene* last = Scene::create();
    director().replaceScene(last);
    frame();
    EXPECT_EQ(director().getRunningScene(), last);
    EXPECT_TRUE(dispatchEnabled());
    // Both scenes are cleaned up before either one is destroyed.
    EXPECT_EQ(journal.take(), "first:cleanup abandoned:cleanup first:gone abandoned:gone");
}

TEST_F(TransitionTest, PushedWithATransitionTheCoveredSceneIsHeldAndShowsAgainOnPop) {
    Scene* covered = runScene();
    Scene* cover = Scene::create();
    director().pushScene(TransitionFade::create(0.5f, cover));
    // 0.5 s takes 30 frames after the start frame, so 40 frames run past the end.
    frames(40);
    EXPECT_EQ(director().getRunningScene(), cover);
    // The covered scene keeps its place below, and the cover now stands where the transition was
    // pushed.
    EXPECT_EQ(director().getSceneStackSize(), 2u);
    EXPECT_FALSE(covered->isRunning());
    director().popScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), covered);
    EXPECT_TRUE(covered->isRunning());
    // A fade hides the outgoing scene at half time, so this holds only if its visibility is put
    // back.
    EXPECT_TRUE(covered->isVisible());
}

// Switches real drawing on, so a transition can be judged by the centre pixel of the frame.
class TransitionDrawingTest : public TransitionTest {
protected:
    void SetUp() override {
        TransitionTest::SetUp();
        // A small frame keeps the pixel checks fast; the design stays 768 x 1024.
        setWindow(96, 128);
        director().setDrawingEnabled(true);
    }

    // The cross-fade's layer must be drawn before it goes.
    render_test::AtVectorLevel perPixel_{engine::pixel::VectorLevel::None};

    static Scene* filled(const Color4B& color) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(color));
        return scene;
    }

    engine::Color4B centre() { return director().getRenderer()->getFrameCanvas()->pixel(48, 64); }
};

TEST_F(TransitionDrawingTest, CrossFadeDrawsTheIncomingSceneOverTheOutgoingOne) {
    director().runWithScene(filled({255, 0, 0, 255}));
    director().replaceScene(TransitionCrossFade::create(1.0f, filled({0, 0, 255, 255})));
    frame();
    EXPECT_EQ(centre(), (Color4B{255, 0, 0, 255}));
    // Half time: blue at half opacity over red gives about 255 / 2 = 128 in each of the two
    // channels.
    frames(30);
    const Color4B half = centre();
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.b, 128, 3);
    // 70 frames after the start is past the full second, so only the incoming scene is left.
    frames(40);
    EXPECT_EQ(centre(), (Color4B{0, 0, 255, 255}));
}

TEST_F(TransitionDrawingTest, FadeGoesThroughTheColour) {
    director().runWithScene(filled({255, 255, 255, 255}));
    director().replaceScene(TransitionFade::create(1.0f, filled({0, 255, 0, 255}), {255, 0, 0}));
    frames(16);  // a quarter in: white half covered by red
    const Color4B quarter = centre();
    // White and red share a full red channel, so green shows how far the cover has come: 255 * (1
    // - 0.5) is about 128.
    EXPECT_EQ(quarter.r, 255);
    EXPECT_NEAR(quarter.g, 128, 4);
    frames(15);  // the middle: all red
    // The cover is opaque at the swap, so neither the white nor the green scene may show through.
    EXPECT_EQ(centre(), (Color4B{255, 0, 0, 255}));
    frames(40);
    EXPECT_EQ(centre(), (Color4B{0, 255, 0, 255}));
}

}  // namespace
}  // namespace scene_test
