#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/scene/Director.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/heart_surgery/LevelFiveRoad.h"
#include "toolkit/EXZoomController1.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using harness::GameHarness;
using harness::SceneSequence;
using namespace levelfive;

constexpr float kTopRow = 969 + 2.5f * 44;

enum class Leave { kLevelButton, kNextButton, kPrevButton, kBackKey };

Vec2 buttonPoint(const Layers& l, Leave way) {
    switch (way) {
        case Leave::kNextButton:
            return l.inScene(720, kTopRow);
        case Leave::kPrevButton:
            return l.inScene(159, kTopRow);
        default:
            return l.inScene(60, kTopRow);
    }
}

void leave(GameHarness& game, const Layers& l, Leave way) {
    if (way == Leave::kBackKey) {
        game.pressBack();
    } else {
        game.tap(buttonPoint(l, way));
    }
}

// The sounds played from `from` on.
std::vector<std::string> soundsSince(const GameHarness& game, size_t from) {
    const std::vector<std::string> all = game.soundsPlayed();
    return std::vector<std::string>(all.begin() + static_cast<long>(from), all.end());
}

struct LeaveCase {
    const char* name;
    Leave way;
    const char* scene;
    int runningLevel;
    float fade;
};

class LevelFiveLeaving : public testing::TestWithParam<LeaveCase> {};

// Each top button and the back key leave once, through its round fade, for its scene.
TEST_P(LevelFiveLeaving, OneSceneChangeThroughItsFade) {
    const LeaveCase& c = GetParam();
    GameHarness game;
    SceneSequence sequence(game);
    ASSERT_NE(toSurgery(game), nullptr);
    ASSERT_TRUE(waitForInput(game));
    game.advance(0.5);
    const size_t before = sequence.scenes().size();
    leave(game, layersOf(game), c.way);
    auto* fade = dynamic_cast<TransitionRoundFade*>(game.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), c.fade);
    EXPECT_EQ(RunningLevel, c.runningLevel);
    game.advance(2.5);
    const std::vector<std::string> after(sequence.scenes().begin() + static_cast<long>(before),
                                         sequence.scenes().end());
    EXPECT_EQ(after, std::vector<std::string>{c.scene});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LevelFiveLeaving,
    testing::Values(LeaveCase{"LevelButton", Leave::kLevelButton, "Level_screen", 5, 1.5f},
                    LeaveCase{"NextButton", Leave::kNextButton, "LoadingScene", 6, 1.5f},
                    LeaveCase{"PrevButton", Leave::kPrevButton, "LoadingScene", 4, 1.5f},
                    LeaveCase{"BackKey", Leave::kBackKey, "Level_screen", 5, 1.0f}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

// With the wire popup open the top buttons do nothing; the back key closes the popup and sends
// the heart back to the panel, and step 9 goes on: a new drop opens a fresh popup. The next back
// press leaves.
TEST(LevelFiveWirePopup, TopButtonsWaitAndTheBackKeyClosesThePopupFirst) {
    GameHarness game;
    SceneSequence sequence(game);
    Phase5_HeartSurgery* surgery = toStep(game, 9);
    ASSERT_NE(surgery, nullptr);
    newHeartIn(game);
    game.advance(1.1);
    ASSERT_NE(popupOf(game), nullptr);
    const Layers l = layersOf(game);
    const size_t before = sequence.scenes().size();
    for (Leave way : {Leave::kLevelButton, Leave::kNextButton, Leave::kPrevButton}) {
        leave(game, l, way);
        game.advance(0.3);
    }
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_NE(popupOf(game), nullptr);
    EXPECT_TRUE(wire_pop);

    game.pressBack();
    EXPECT_EQ(popupOf(game), nullptr);
    EXPECT_FALSE(wire_pop);
    game.advance(0.6);
    engine::Sprite* heart = surgerytest::spriteWith(
        game, "Heart1.png", [&](engine::Sprite* s) { return s->getParent() != l.body; });
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->getPosition(), Vec2(403, 120));
    EXPECT_EQ(surgery->getToolInHand(), Phase5_HeartSurgery::kNothing);
    EXPECT_EQ(sequence.scenes().size(), before);

    // The heart waits out its 2 s lock from the last pick-up, then drops again.
    game.advance(1.0);
    newHeartIn(game);
    game.advance(1.1);
    Phase5_SubView* fresh = popupOf(game);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getJoinedCount(), 0);
    game.pressBack();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    EXPECT_EQ(sequence.scenes().size(), before + 1);
}

// Leaving while the shock's sequence still runs (3.0 to 4.5 s after it): neither the panel's
// next layout, its voice line nor the looping heartbeat comes after the scene has gone.
TEST(LevelFiveLeavingMidStep, NothingQueuedActsOnTheOutgoingScene) {
    for (Leave way : {Leave::kLevelButton, Leave::kBackKey}) {
        GameHarness game;
        Phase5_HeartSurgery* surgery = toStep(game, 10);
        ASSERT_NE(surgery, nullptr);
        shockHeart(game);
        game.advance(3.5);
        const size_t before = game.soundsPlayed().size();
        leave(game, layersOf(game), way);
        ASSERT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
        game.advance(2.0);
        const std::vector<std::string> after = soundsSince(game, before);
        EXPECT_EQ(harness::countOf(after, "heart beat.mp3"), 0);
        EXPECT_EQ(harness::countOf(after, "close them up properly  and you are done.mp3"), 0);
        EXPECT_EQ(harness::countOf(after, "Electric Shock.mp3"), 0);
    }
}

// The touch that closes the popup is the popup's alone: with the close button over the level
// button, the scene neither leaves nor logs that touch.
TEST(LevelFiveWirePopup, TheClosingTouchDoesNothingElse) {
    GameHarness game;
    SceneSequence sequence(game);
    Phase5_HeartSurgery* surgery = toStep(game, 9);
    ASSERT_NE(surgery, nullptr);
    newHeartIn(game);
    game.advance(1.1);
    Phase5_SubView* popup = popupOf(game);
    ASSERT_NE(popup, nullptr);
    const Layers l = layersOf(game);
    engine::Sprite* close = surgerytest::spriteWith(game, "Setting_close.png");
    ASSERT_NE(close, nullptr);
    const Vec2 levelButton = buttonPoint(l, Leave::kLevelButton);
    close->setPosition(popup->convertToNodeSpace(levelButton));

    const size_t before = sequence.scenes().size();
    const auto logged = [&game] {
        int count = 0;
        for (const std::string& line : game.logLines()) {
            count += line.find("Main ccp(") != std::string::npos;
        }
        return count;
    };
    const int touchesLogged = logged();
    game.tap(levelButton);
    EXPECT_EQ(popupOf(game), nullptr);
    EXPECT_FALSE(wire_pop);
    EXPECT_EQ(logged(), touchesLogged);
    game.advance(2.0);
    EXPECT_EQ(sequence.scenes().size(), before);
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_EQ(game.find<Phase5_HeartSurgery>(), surgery);
    // The next touch is the scene's again.
    game.tap(l.inScene(700, 500));
    EXPECT_EQ(logged(), touchesLogged + 1);
}

// A handshake left set by an earlier visit does not hold the new scene's top buttons.
TEST(LevelFiveWirePopup, AStaleHandshakeIsClearedWhenTheSceneStarts) {
    GameHarness game;
    wire_pop = true;
    ASSERT_NE(toSurgery(game), nullptr);
    EXPECT_FALSE(wire_pop);
    ASSERT_TRUE(waitForInput(game));
    game.advance(0.5);
    leave(game, layersOf(game), Leave::kLevelButton);
    EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
}

// Left alone past its 2000th flash, the red wash still flashes under the panel and the zoom
// controller the scene made is still its own.
TEST(LevelFiveOpening, TheRedWashKeepsFlashingUntilTheInjection) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toSurgery(game);
    ASSERT_NE(surgery, nullptr);
    engine::Sprite* red = surgerytest::spriteWith(game, "Screen_Red.png");
    ASSERT_NE(red, nullptr);
    game.advance(2000 * 0.6 + 5);
    int lowest = 255;
    for (int frame = 0; frame < 40; ++frame) {
        game.step();
        lowest = std::min<int>(lowest, red->getOpacity());
    }
    EXPECT_LE(lowest, 110);
    ASSERT_NE(surgery->getZoomController(), nullptr);
    EXPECT_EQ(surgery->getZoomController()->getWindowRect().size, engine::Size(768, 1024));

    giveInjection(game, 1);
    game.advance(0.6);
    EXPECT_EQ(red->getOpacity(), 0);
}

struct PopupButtonCase {
    const char* name;
    Vec2 button;
    int runningLevelAfter;
    bool replays;
};

class LevelFiveCompletionPopup : public testing::TestWithParam<PopupButtonCase> {};

// The completion popup's three buttons: the level select, a replay of level 5 (its scene starts
// afresh) and level 6.
TEST_P(LevelFiveCompletionPopup, EachButtonLeavesForItsScene) {
    const PopupButtonCase& c = GetParam();
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 15);
    ASSERT_NE(surgery, nullptr);
    welldone* popup = game.find<welldone>();
    ASSERT_NE(popup, nullptr);
    game.advance(1.5);
    shellroad::tapIn(game, popup, c.button);
    EXPECT_EQ(RunningLevel, c.runningLevelAfter);
    if (c.runningLevelAfter == 5 && !c.replays) {
        EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
        return;
    }
    ASSERT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
    if (!c.replays) {
        return;
    }
    IntroductionScreen* intro = shellroad::waitFor<IntroductionScreen>(game, 9);
    ASSERT_NE(intro, nullptr);
    Phase5_HeartSurgery* again = shellroad::okToLevel<Phase5_HeartSurgery>(game, intro);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getToolInHand(), Phase5_HeartSurgery::kNothing);
    EXPECT_EQ(again->getConnecterCount(), 0);
    EXPECT_EQ(game.find<welldone>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelFiveCompletionPopup,
    testing::Values(PopupButtonCase{"LevelSelect", shellroad::kPopupLevel, 5, false},
                    PopupButtonCase{"Replay", shellroad::kPopupReplay, 5, true},
                    PopupButtonCase{"Next", shellroad::kPopupNext, 6, false}),
    [](const testing::TestParamInfo<PopupButtonCase>& info) { return info.param.name; });

// An open picker holds every touch but the top buttons: a drag does nothing, the level button
// still leaves.
TEST(LevelFivePickerOpen, OnlyTheTopButtonsAndTheClosingTestAnswer) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 1);
    ASSERT_NE(surgery, nullptr);
    const Layers l = layersOf(game);
    game.touchDown(l.inScene(420, 280));
    game.advance(0.6);
    game.touchMove(l.inBody(600, 760));
    game.touchUp(l.inBody(600, 760));
    game.advance(0.6);
    ASSERT_EQ(surgery->getPickerOpen(), 1);
    // Below 177, beside the buttons: claimed by nobody but the scene, which ignores it.
    press(game, l.inScene(114, 150), l.inScene(114, 170), 4);
    EXPECT_EQ(surgery->getPickerOpen(), 1);
    EXPECT_EQ(surgery->getToolInHand(), Phase5_HeartSurgery::kNothing);
    leave(game, l, Leave::kLevelButton);
    EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
    EXPECT_EQ(RunningLevel, 5);
}

}  // namespace

namespace {

// The scene's own step state, which its nodes do not all show.
std::string surgeryState(engine::Node* layer) {
    const auto* s = static_cast<Phase5_HeartSurgery*>(layer);
    return "tool " + std::to_string(s->getToolInHand()) + ", step " +
           std::to_string(s->getCurrentStep()) + ", picker " + std::to_string(s->getPickerOpen()) +
           ", designs " + std::to_string(s->getInjectionDesign()) + "/" +
           std::to_string(s->getCutterDesign()) + ", opening " +
           std::to_string(s->getConnecterCount()) + ", cuts " + std::to_string(s->getCutCount()) +
           ", wire popup " + std::to_string(wire_pop);
}

// The layout of `step`, every step before it played, then `then` played on it; null unless input
// is on again and the scene is `ready`.
using Ready = std::function<bool(const Phase5_HeartSurgery&)>;
std::function<engine::Node*(GameHarness&)> atStep(
    int step, std::function<void(GameHarness&)> then = nullptr,
    Ready ready = [](const Phase5_HeartSurgery& s) {
        return s.getToolInHand() == Phase5_HeartSurgery::kNothing;
    }) {
    return [=](GameHarness& g) -> engine::Node* {
        Phase5_HeartSurgery* surgery = toStep(g, step);
        if (!surgery) {
            return nullptr;
        }
        if (then) {
            then(g);
            g.advance(0.6);
        }
        return waitForInput(g) && ready(*surgery) ? surgery : nullptr;
    };
}

Ready holding(int hand) {
    return [hand](const Phase5_HeartSurgery& s) { return s.getToolInHand() == hand; };
}

Ready pickerUp(int picker) {
    return [picker](const Phase5_HeartSurgery& s) { return s.getPickerOpen() == picker; };
}

// The syringe picker closed by OK: the syringe waits on the arm for its tap.
void syringeToArmAndOk(GameHarness& game) {
    syringeToArm(game);
    game.advance(0.6);
    game.tap(pickerItem(game, 40));
}

harness::LevelScene at(const char* name, std::function<engine::Node*(GameHarness&)> reach) {
    return {name, std::move(reach), harness::topRowAt(kTopRow), {}, surgeryState};
}

// While a picker is up every touch above its panel closes it, the top row's included.
const harness::LevelScene kScenes[] = {
    at("Injection", atStep(1)),
    at("SyringePicker", atStep(1, syringeToArm, pickerUp(1))),
    at("SyringeOnArm", atStep(1, syringeToArmAndOk, holding(Phase5_HeartSurgery::kSyringeOnArm))),
    at("Marker", atStep(4)),
    at("CutterPicker", atStep(5, cutterToLine, pickerUp(2))),
    at("OpeningTaps", atStep(6, placeConnector, holding(Phase5_HeartSurgery::kOpeningTaps))),
    at("CuttingTaps", atStep(7, placeScissors, holding(Phase5_HeartSurgery::kCuttingTaps))),
    at("OldHeart", atStep(8, nullptr, holding(Phase5_HeartSurgery::kOldHeartWaiting))),
    at("NewHeart", atStep(9)),
    at("ClosingTaps", atStep(11, nullptr, holding(Phase5_HeartSurgery::kClosingTaps))),
    at("GelCotton", atStep(14)),
};

class LevelFiveTopRow : public harness::TopRowTest {};

TEST_P(LevelFiveTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(5);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelFiveTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

}  // namespace

namespace {

class LevelFiveBarUnderThePopup : public testing::TestWithParam<Leave> {};

// The wire popup covers the top row: a tap on a button is the popup's, which takes it for no
// wire end and no close button, so nothing at all happens, and step 9 goes on.
TEST_P(LevelFiveBarUnderThePopup, APressDoesNothing) {
    GameHarness game;
    SceneSequence sequence(game);
    ASSERT_NE(toWirePopup(game), nullptr);
    Phase5_HeartSurgery* surgery = game.find<Phase5_HeartSurgery>();
    const std::vector<std::string> nodesBefore = harness::nodeStates(surgery);
    const std::string stateBefore = surgeryState(surgery);
    const size_t scenesBefore = sequence.scenes().size();
    const size_t soundsBefore = game.soundsPlayed().size();

    leave(game, layersOf(game), GetParam());
    EXPECT_EQ(harness::nodeStates(surgery), nodesBefore);
    EXPECT_EQ(surgeryState(surgery), stateBefore);
    game.advance(2.0);
    EXPECT_EQ(sequence.scenes().size(), scenesBefore);
    EXPECT_EQ(soundsSince(game, soundsBefore), std::vector<std::string>{});
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_TRUE(wire_pop);
    EXPECT_NE(popupOf(game), nullptr);
    // The popup still takes its wires.
    joinWires(game);
    game.advance(1.1);
    EXPECT_EQ(popupOf(game), nullptr);
    EXPECT_EQ(surgery->getCurrentStep(), 10);
}

constexpr const char* kButtonNames[] = {"Level", "Next", "Prev"};

void PrintTo(Leave way, std::ostream* os) {
    *os << kButtonNames[static_cast<int>(way)];
}

std::string buttonName(const testing::TestParamInfo<Leave>& info) {
    return kButtonNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelFiveBarUnderThePopup,
                         testing::Values(Leave::kLevelButton, Leave::kNextButton,
                                         Leave::kPrevButton),
                         buttonName);

}  // namespace
