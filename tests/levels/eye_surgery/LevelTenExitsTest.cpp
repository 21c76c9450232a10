/*
 * Plays level ten up to chosen moments and checks that an input there leaves the scene once, or
 * not at all while input is held or a popup covers it. A case gets its own GameHarness, reaches
 * its moment through the shared road helpers, sends its taps or key press, then lets game time run
 * so that a fade can finish. The outcome is read from the recorded analytics screens, the global
 * RunningLevel and which scene objects can still be found. The road to the level records screens
 * too, so the counts allow for what was there before.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "engine/scene/TransitionFade.h"
#include "tests/levels/eye_surgery/LevelTenRoad.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using harness::GameHarness;
using namespace levelten;

constexpr const char* kLevelSelect = "Brisqueth : Level_screen";
constexpr const char* kLoading = "Quellmarch : LoadingScene";

int screens(const GameHarness& game, const char* name) {
    return harness::countOf(game.analyticsScreens(), name);
}

bool sceneChangePending() {
    return engine::Director::getInstance()->isSceneChangePending();
}

// The fade that brings the scene in holds every touch and the back key; the first touch after
// it picks the dropper, well before the 5 s the scene's own timer waits.
TEST(LevelTenStart, NoTouchActsBeforeTheEntryFadeEndsAndTheFirstAfterItDoes) {
    GameHarness game;
    IntroductionScreen* intro = shellroad::roadToIntroduction(game, 10);
    ASSERT_NE(intro, nullptr);
    shellroad::tapOk(game, intro);
    const double opened = game.now();
    // Worked out by hand because no Eye has been fetched yet to convert with: the scene point
    // (219, 129) has its screen y at 0.8 * 129 + 102.4 = 205.6, and x stays as it is.
    const Vec2 dropperIcon{219, 0.8f * 129 + 102.4f};
    int tries = 0;
    // While the fade runs, the running scene is the transition, so the class name matches only
    // once the fade has ended. The limit of 200 ends the loop if that never happens.
    while (harness::runningSceneClass() != "Phase9EyeSurgery" && tries < 200) {
        game.tap(dropperIcon);
        game.pressBack();
        ++tries;
    }
    Eye* eye = game.find<Eye>();
    ASSERT_NE(eye, nullptr);
    // Without enough tries during the fade, the checks below would pass without having proved
    // anything.
    EXPECT_GT(tries, 10);
    EXPECT_EQ(eye->panelTool(Eye::kEyeDropper)->getTag(), 0);
    EXPECT_FALSE(sceneChangePending());
    // The single record comes from the road to the level; a back press that acted during the fade
    // would lead to a second.
    EXPECT_EQ(screens(game, kLevelSelect), 1);
    EXPECT_TRUE(inputOn());

    game.touchDown(shellroad::onScreen(eye, eye->panelSlot(Eye::kEyeDropper)));
    EXPECT_EQ(eye->panelTool(Eye::kEyeDropper)->getTag(), 1);
    // Less than 2 s have passed since the OK tap, so the 5 s timer cannot be what let the touch
    // through.
    EXPECT_LT(game.now() - opened, 2.0);
}

// One press of the back key leads to the level select once, whenever input is on; while a
// step's animation holds input off it does nothing.
struct BackCase {
    // Becomes part of the test's name, so it must be unique within the table and made of letters
    // and digits.
    const char* name;
    std::function<void(GameHarness&)> reach;
    bool leaves;
};

const BackCase kBackCases[] = {
    {"DuringTheEyeDrops", [](GameHarness& g) { dragTool(g, g.find<Eye>(), kDropperOver[1]); },
     true},
    {"DuringTheCuttersAnimation",
     [](GameHarness& g) {
         Eye* eye = g.find<Eye>();
         dropsInBothEyes(g, eye);
         wipeAndZoom(g, eye);
         dragTool(g, eye, kTongDrop);
         g.advance(2.2);
         dragTool(g, eye, kCutterDrop);
         // Stops inside the cutter's animation, while input is off; the 2.5 s the test body adds
         // are enough for the step to finish.
         g.advance(0.5);
     },
     false},
    {"AfterThePopup",
     [](GameHarness& g) {
         Eye* eye = g.find<Eye>();
         dropsInBothEyes(g, eye);
         wipeAndZoom(g, eye);
         tongToInserter(g, eye);
         markerToSecondGel(g, eye);
         rotatorAndProbes(g, eye);
         knifeToLens(g, eye);
         ASSERT_NE(bottleAndPad(g, eye), nullptr);
         g.advance(1.0);
     },
     true},
};

class LevelTenBackKey : public testing::TestWithParam<BackCase> {};

TEST_P(LevelTenBackKey, OnePressLeavesOnceOrNotAtAll) {
    GameHarness game;
    ASSERT_NE(toEyeSurgery(game), nullptr);
    GetParam().reach(game);
    game.pressBack();
    game.advance(2.5);
    if (GetParam().leaves) {
        EXPECT_NE(game.find<Level_screen>(), nullptr);
        // One record from the road and one from this press; leaving twice would make three.
        EXPECT_EQ(screens(game, kLevelSelect), 2);
        EXPECT_EQ(RunningLevel, 10);
    } else {
        EXPECT_NE(game.find<Eye>(), nullptr);
        EXPECT_EQ(screens(game, kLevelSelect), 1);
        // The gel syringe follows the cutter, so reaching it shows that the ignored press did not
        // break off the running step either.
        EXPECT_EQ(game.find<Eye>()->toolNow(), Eye::kGelSyringe) << "the cutter's step went on";
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, LevelTenBackKey, testing::ValuesIn(kBackCases),
                         [](const testing::TestParamInfo<BackCase>& info) {
                             return info.param.name;
                         });

// The top row during play: the level button through the round fade to the level select, the
// neighbours through the plain fade to the loading scene.
struct TopCase {
    const char* name;
    Vec2 button;
    // The value RunningLevel must hold after the tap: unchanged for the level select, one lower or
    // higher for the neighbours.
    int level;
    bool roundFade;
    const char* screen;
};

const TopCase kTopCases[] = {
    {"LevelSelect", kTopLevel, 10, true, kLevelSelect},
    {"Previous", kTopPrev, 9, false, kLoading},
    {"Next", kTopNext, 11, false, kLoading},
};

class LevelTenTopBar : public testing::TestWithParam<TopCase> {};

TEST_P(LevelTenTopBar, LeavesOnceThroughItsFade) {
    const TopCase& c = GetParam();
    GameHarness game;
    Eye* eye = toEyeSurgery(game);
    ASSERT_NE(eye, nullptr);
    const int before = screens(game, c.screen);
    tap(game, eye, c.button);
    // Read before any time is advanced: a transition is itself the running scene while it runs, so
    // its class tells which fade was chosen.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (c.roundFade) {
        EXPECT_NE(dynamic_cast<TransitionRoundFade*>(running), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<engine::TransitionFade*>(running), nullptr);
    }
    // The level changes with the tap, not at the end of the fade, and input is already off, so a
    // second tap cannot start another change.
    EXPECT_EQ(RunningLevel, c.level);
    EXPECT_FALSE(inputOn());
    game.advance(2.0);
    EXPECT_EQ(screens(game, c.screen), before + 1);
    EXPECT_EQ(game.find<Eye>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelTenTopBar, testing::ValuesIn(kTopCases),
                         [](const testing::TestParamInfo<TopCase>& info) {
                             return info.param.name;
                         });

// Once the popup is up only it answers: the top row and the panel below it do nothing, and each
// of its buttons leads on once.
struct PopupCase {
    const char* name;
    Vec2 button;
    int level;
    const char* screen;
};

const PopupCase kPopupCases[] = {
    {"LevelSelect", shellroad::kPopupLevel, 10, kLevelSelect},
    {"Replay", shellroad::kPopupReplay, 10, kLoading},
    {"Next", shellroad::kPopupNext, 11, kLoading},
};

class LevelTenPopup : public testing::TestWithParam<PopupCase> {};

TEST_P(LevelTenPopup, OnlyThePopupAnswersAndEachButtonLeadsOnOnce) {
    const PopupCase& c = GetParam();
    GameHarness game;
    welldone* popup = playToPopup(game);
    ASSERT_NE(popup, nullptr);
    Eye* eye = game.find<Eye>();
    game.advance(1.0);
    for (const Vec2& place : {kTopLevel, kTopPrev, kTopNext, Vec2(543, 129), Vec2(219, 129)}) {
        tap(game, eye, place);
        // Half a second per tap gives a delayed reaction time to show before the check.
        game.advance(0.5);
        EXPECT_FALSE(sceneChangePending()) << place.x << ", " << place.y;
    }
    EXPECT_EQ(RunningLevel, 10);
    EXPECT_EQ(game.find<welldone>(), popup);

    // Counted after the ignored taps, so that the difference belongs to the popup's button alone.
    const int before = screens(game, c.screen);
    shellroad::tapIn(game, popup, c.button);
    game.advance(2.5);
    EXPECT_EQ(screens(game, c.screen), before + 1);
    EXPECT_EQ(RunningLevel, c.level);
    EXPECT_EQ(game.find<Eye>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelTenPopup, testing::ValuesIn(kPopupCases),
                         [](const testing::TestParamInfo<PopupCase>& info) {
                             return info.param.name;
                         });

}  // namespace
