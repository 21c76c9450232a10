#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/scene/TransitionCrossFade.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/eyelid/Main_Character.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/eyelid/LevelNineRoad.h"

namespace {

using harness::Expect;
using harness::GameHarness;
using harness::scene;
using harness::sound;
using harness::Timeline;
using namespace levelnine;

const std::vector<std::string>& voiceLines() {
    static const std::vector<std::string> lines = {
        "LET'S BEGIN THE SURGERY.mp3",
        "TIME TO CLEAN THE EYE LID .mp3",
        "AW THAT'S PAINFUL .mp3",
        "MARK IT PROPERLY .mp3",
        "PUT THE CLOTH .mp3",
        "DRAG THE LIGHT .mp3",
        "USE THE ANTISEPTIC SOLUTION .mp3",
        "USE THE LASER .mp3",
        "APPLY THE CREAM .mp3",
        "CUT IT CAREFULLY .mp3",
        "PLACE THE MASCARA .mp3",
        "WOW MY EYES LOOK BEAUTIFUL .mp3",
        "Well-done! The patient is really happy after this eyelash implant surgery.mp3",
    };
    return lines;
}

// A timer started from a touch counts that touch's own frame, so in this engine it fires one
// frame before its delay has passed since the touch (actions and transitions do not).
constexpr double kTouchFrame = 1.0 / 60;
// An action started after the frame's action pass (by a timer, or as a scene starts running)
// takes its first step in the next frame, so it ends one frame after its length.
constexpr double kLateStart = 1.0 / 60;

bool offered(const engine::Sprite* tool) {
    return tool->getOpacity() == 255;
}

// The whole level as a child plays it, every voice line, tool offer and scene change checked
// against its time to the frame. The cloth is once let go short of the face and taken again,
// so its line must still be heard only once.
class LevelNinePlay : public testing::Test {
protected:
    void SetUp() override {
        watchEyelid("towel full size",
                    [](phase1Eyeview1* s) { return s->towel()->getScaleX() == 1.0f; });
        timeline.watch("cross-fade", [] {
            return dynamic_cast<engine::TransitionCrossFade*>(
                       engine::Director::getInstance()->getRunningScene()) != nullptr;
        });
        eyelid = toEyelid(game);
        ASSERT_NE(eyelid, nullptr);
        logLinesBefore = game.logLines().size();
    }

    // Watches look the scene up afresh: the eyelid scene is gone once the eyelash scene runs.
    void watchEyelid(const std::string& name, std::function<bool(phase1Eyeview1*)> condition) {
        timeline.watch(name, [this, condition] {
            phase1Eyeview1* scene = game.find<phase1Eyeview1>();
            return scene && condition(scene);
        });
    }

    void playEyelid() {
        watchEyelid("syringe offered", [](phase1Eyeview1* s) { return offered(s->syringeIcon()); });
        watchEyelid("pencil offered", [](phase1Eyeview1* s) { return offered(s->pencil()); });
        watchEyelid("towel offered", [](phase1Eyeview1* s) { return offered(s->towel()); });
        watchEyelid("eyes open",
                    [](phase1Eyeview1* s) { return s->face()->openLashes()->isVisible(); });
        watchEyelid("lamp on the eye",
                    [](phase1Eyeview1* s) { return s->lamp()->getPosition() == Vec2(650, 650); });
        timeline.watch("input on", inputOn);
        timeline.watch("lash box full size", [this] {
            phase1Eye_view2* scene = game.find<phase1Eye_view2>();
            return scene && scene->lashBox()->getScaleX() == 1.0f;
        });
        wipeWithTissue(game, eyelid);
        injectWithSyringe(game, eyelid);
        drawPencilLine(game, eyelid);
        game.advance(0.5);
        stroke(game, eyelid, {kTowelIcon, {495, 300}});
        game.advance(0.5);
        layCloth(game, eyelid);
        game.advance(0.5);
        eyelash = lampToEyelash(game, eyelid);
    }

    void playEyelash() {
        timeline.watch("laser offered", [this] { return offered(eyelash->laserIcon()); });
        timeline.watch("cream offered", [this] { return offered(eyelash->cream()); });
        timeline.watch("scissors offered", [this] { return offered(eyelash->scissorsIcon()); });
        timeline.watch("lash box offered", [this] { return offered(eyelash->lashBox()); });
        timeline.watch("popup", [this] { return game.find<welldone>() != nullptr; });
        eyelashThrough(game, eyelash, 4);
        placeLash(game, eyelash);
        popup = shellroad::waitFor<welldone>(game, 6);
        game.advance(1.0);
    }

    GameHarness game;
    Timeline timeline{game};
    harness::SceneSequence sequence{game};
    phase1Eyeview1* eyelid = nullptr;
    phase1Eye_view2* eyelash = nullptr;
    welldone* popup = nullptr;
    size_t logLinesBefore = 0;
};

TEST_F(LevelNinePlay, PlaysBothScenesToThePopupOnTime) {
    playEyelid();
    ASSERT_NE(eyelash, nullptr);
    playEyelash();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), eyelash);
    EXPECT_EQ(popup, eyelash->popup());
    EXPECT_EQ(popup->getLocalZOrder(), 10000);
    for (int step = 1; step <= 9; ++step) {
        EXPECT_TRUE(Eye_Finish_Tool[step]) << step;
    }

    // The opening line as the round fade starts; the scene is in once the fade is over.
    EXPECT_TRUE(
        harness::followsTimeline(timeline, sound("LET'S BEGIN THE SURGERY.mp3"),
                                 {{1.0, scene("phase1Eyeview1")}, {1.2, "towel full size"}}));
    // Tissue: the rub, the syringe offered when it ends, the sparkles, the eyes open.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("TIME TO CLEAN THE EYE LID .mp3"),
                                         {{0, sound("tap button.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("tissue rub.mp3"),
                                         {{2.1 - kTouchFrame, "syringe offered"},
                                          {2.1 - kTouchFrame, "input on"},
                                          {2.4 - kTouchFrame, sound("particle 1.mp3")},
                                          {2.6 - kTouchFrame + kLateStart, "eyes open"}}));
    // Syringe: laid on the eye, then the tap; the injection 0.1 s later, the pencil 2.1 s on.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("AW THAT'S PAINFUL .mp3"),
                                         {{0.1 - kTouchFrame, sound("injection.mp3")},
                                          {2.2 - kTouchFrame, "pencil offered"},
                                          {2.5 - kTouchFrame, sound("particle 1.mp3")}}));
    // Pencil: the line's end offers the cloth, the sparkles follow.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("MARK IT PROPERLY .mp3"),
                                         {{0, sound("tap button.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "towel offered",
                                         {{0.3 - kTouchFrame, sound("particle 1.mp3")}}));
    // Cloth: the lamp is asked for at once; the lamp opens the eyelash scene through the 0.5 s
    // cross-fade 1.0 s after it reaches the eye.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("cloth put on face.mp3"),
                                         {{0, sound("DRAG THE LIGHT .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "lamp on the eye",
                                         {
                                             {1.5 - kTouchFrame, scene("phase1Eye_view2")},
                                             {1.5 - kTouchFrame, "input on"},
                                         }));

    // The eyelash scene's tools pop in from the start of the cross-fade, 0.5 s before it is in.
    EXPECT_TRUE(harness::followsTimeline(timeline, scene("phase1Eye_view2"),
                                         {{1.4 - 0.5 + kLateStart, "lash box full size"}}));
    // The eyelash scene: each finished tool offers the next one and the sparkles follow.
    EXPECT_TRUE(
        harness::followsTimeline(timeline, sound("marker machine.mp3"),
                                 {{0, sound("tap button.mp3")}, {0, sound("USE THE LASER .mp3")}}));
    for (const char* next : {"laser offered", "cream offered", "scissors offered"}) {
        EXPECT_TRUE(harness::followsTimeline(timeline, next,
                                             {{0.3 - kTouchFrame, sound("particle 1.mp3")}}))
            << next;
    }
    EXPECT_TRUE(harness::followsTimeline(
        timeline, sound("scissor.mp3"),
        {{3.0 - kTouchFrame, "lash box offered"}, {3.1 - kTouchFrame, sound("particle 1.mp3")}}));
    // The new eyelash: praise at once, the phase burst 3.0 s on, the popup 2.0 s after that.
    EXPECT_TRUE(
        harness::followsTimeline(timeline, sound("eye lash select.mp3"),
                                 {{0, sound("WOW MY EYES LOOK BEAUTIFUL .mp3")},
                                  {0.3 - kTouchFrame, sound("particle 1.mp3")},
                                  {3.0 - kTouchFrame + kLateStart, sound("PhaseCompleted.mp3")},
                                  {5.0 - kTouchFrame + kLateStart, sound("Well-done.mp3")},
                                  {5.0 - kTouchFrame + kLateStart, "popup"}}));

    // Every line once, in this order.
    EXPECT_EQ(harness::firstTimesOf(game, voiceLines()), voiceLines());
    // The tool pick's tap is the file that exists, whatever its case.
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "Tap Button.mp3"), 0);
    for (const std::string& line : voiceLines()) {
        EXPECT_EQ(harness::countOf(game.soundsPlayed(), line), 1) << line;
    }
    const std::vector<std::string> road = {"SplashScreen",   "MainScreen",         "Level_screen",
                                           "LoadingScene",   "IntroductionScreen", "phase1Eyeview1",
                                           "phase1Eye_view2"};
    EXPECT_EQ(sequence.scenes(), road);
    const std::vector<std::string> lines = game.logLines();
    for (size_t i = logLinesBefore; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find("missing picture"), std::string::npos) << lines[i];
    }
}

}  // namespace

namespace {

// The popup's three buttons, each after a full run.
struct PopupButton {
    const char* name;
    Vec2 point;
    int runningLevel;
    bool toLevelSelect;
};

void PrintTo(const PopupButton& button, std::ostream* os) {
    *os << button.name;
}

class LevelNinePopup : public testing::TestWithParam<PopupButton> {};

TEST_P(LevelNinePopup, LeadsOnFromTheEnd) {
    const PopupButton& button = GetParam();
    GameHarness game;
    phase1Eye_view2* eyelash = toEyelash(game);
    ASSERT_NE(eyelash, nullptr);
    eyelashThrough(game, eyelash, 4);
    placeLash(game, eyelash);
    welldone* popup = shellroad::waitFor<welldone>(game, 6);
    ASSERT_NE(popup, nullptr);
    game.advance(1.5);
    shellroad::tapIn(game, popup, button.point);
    if (button.toLevelSelect) {
        EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
    } else {
        EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
    }
    EXPECT_EQ(RunningLevel, button.runningLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelNinePopup,
    testing::Values(PopupButton{"LevelSelect", shellroad::kPopupLevel, 9, true},
                    PopupButton{"Replay", shellroad::kPopupReplay, 9, false},
                    PopupButton{"Next", shellroad::kPopupNext, 10, false}),
    [](const testing::TestParamInfo<PopupButton>& info) { return info.param.name; });

}  // namespace
