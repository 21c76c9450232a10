/*
 * Walks the whole road a player takes: launch, level select, loading, introduction, the level's
 * first scene, and on through the completion popup or the rate prompt. A single switch maps each
 * level number to the scene class that must appear, and the waiting helpers poll it while game
 * time runs. Helpers return null as soon as a stage is not reached, so one assertion on the result
 * covers the road up to there. The parameterized tests send every tile and a choice of popup
 * buttons along it.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/Email_Popup.h"
#include "app/GameGlobals.h"
#include "app/welldone.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "host/core/StandInActivity.h"
#include "levels/ear_treatment/phase_3.h"
#include "levels/eye_surgery/Phase9EyeSurgery.h"
#include "levels/eyelid/phase1Eyeview1.h"
#include "levels/head_surgery/headSurgery2.h"
#include "levels/heart_operation/Heart_Operation_View.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "levels/injury_care/Playarea1.h"
#include "levels/kitten_birth/BirthBaby.h"
#include "levels/liver_surgery/phase4_liver_surgery.h"
#include "levels/pet_hospital/Hospital_MainView.h"
#include "levels/pregnancy_checkup/CheckupView.h"
#include "levels/stomach/Stomach_Operation_View.h"
#include "tests/app/ShellRoad.h"

namespace {

using harness::GameHarness;
using namespace shellroad;

// The first scene of each level, as the dispatch must open it.
engine::Node* firstSceneOf(GameHarness& game, int level) {
    // `find` gives null while the scene is not there, which lets the caller ask again until it
    // appears.
    switch (level) {
        case 1:
            return game.find<Stomach_Operation_View>();
        case 2:
            return game.find<phase_3>();
        case 3:
            return game.find<Heart_Operation_View>();
        case 4:
            return game.find<phase4_liver_surgery>();
        case 5:
            return game.find<Phase5_HeartSurgery>();
        case 6:
            return game.find<Hospital_MainView>();
        case 7:
            return game.find<Playarea1>();
        case 8:
            return game.find<headSurgery2>();
        case 9:
            return game.find<phase1Eyeview1>();
        case 10:
            return game.find<Phase9EyeSurgery>();
        case 11:
            return game.find<CheckupView>();
        case 12:
            return game.find<BirthBaby>();
        case 13:
            // The last tile leads to the rate prompt, not to an operation.
            return game.find<Email_Popup>();
        default:
            return nullptr;
    }
}

engine::Node* waitForLevel(GameHarness& game, int level, double maxSeconds) {
    engine::Node* found = nullptr;
    // The condition stores its latest result in `found`, so after a timeout the function returns
    // null.
    game.waitUntil(
        [&] {
            found = firstSceneOf(game, level);
            return found != nullptr;
        },
        maxSeconds);
    return found;
}

// Plays the road from launch into `tile`'s level.
engine::Node* roadToLevel(GameHarness& game, int tile) {
    IntroductionScreen* intro = roadToIntroduction(game, tile);
    if (!intro) {
        return nullptr;
    }
    tapOk(game, intro);
    // Tiles and levels share their numbers, so the tile also names the level to wait for.
    return waitForLevel(game, tile, 3);
}

class EveryTile : public testing::TestWithParam<int> {};

TEST_P(EveryTile, ReachesItsLevelsFirstSceneThroughLoadingAndIntroduction) {
    const int tile = GetParam();
    GameHarness game;
    ASSERT_NE(roadToLevel(game, tile), nullptr);
    EXPECT_EQ(RunningLevel, tile);
    // Levels 1 to 4 leave all three flags off, and the later pages set one each. Tile 6, for
    // example, must give true, false, false.
    EXPECT_EQ(lvl_next[1], tile >= 5 && tile <= 8);
    EXPECT_EQ(lvl_next[2], tile >= 9 && tile <= 12);
    EXPECT_EQ(lvl_next[3], tile == 13);
}

// The end of `Range` is left out, so this runs tiles 1 to 13.
INSTANTIATE_TEST_SUITE_P(Tiles, EveryTile, testing::Range(1, 14));

// `button` is in the popup's own coordinates; the test converts it to a screen point before
// touching.
struct PopupCase {
    const char* name;
    int level;
    engine::Vec2 button;
    int runningLevelAfter;
    float fade;     // of the plain fade to the loading scene
    int nextLevel;  // the level the road then opens; 0: the level select
};

void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << c.name << " (level " << c.level << ", button at " << c.button.x << "," << c.button.y
        << ")";
}

class CompletionPopup : public testing::TestWithParam<PopupCase> {};

TEST_P(CompletionPopup, LeadsOnFromTheLevelsLastStep) {
    const PopupCase& c = GetParam();
    GameHarness game;
    engine::Node* level = roadToLevel(game, c.level);
    ASSERT_NE(level, nullptr);
    // The level's last step adds the popup on top of itself.
    welldone* popup = welldone::create();
    level->addChild(popup, 10000);
    game.advance(1.5);

    const engine::Vec2 button = onScreen(popup, c.button);
    // The touch is split so that the fade can be read right after the press, while the transition
    // is the running scene. This matters most for a 0 s fade, which a whole tap could already have
    // left behind.
    game.touchDown(button);
    if (c.nextLevel != 0) {
        auto* fade = dynamic_cast<engine::TransitionFade*>(game.runningScene());
        ASSERT_NE(fade, nullptr);
        // The durations are set values, 0 or 1, not computed ones, so an exact comparison works.
        EXPECT_EQ(fade->getDuration(), c.fade);
    }
    game.touchUp(button);
    // Next moves the number on by one, as from 5 to 6, while replay and the level select leave it
    // alone.
    EXPECT_EQ(RunningLevel, c.runningLevelAfter);

    if (c.nextLevel == 0) {
        EXPECT_NE(waitFor<Level_screen>(game, 2), nullptr);
        return;
    }
    ASSERT_NE(waitFor<LoadingScene>(game, 2), nullptr);
    IntroductionScreen* intro = waitFor<IntroductionScreen>(game, 9);
    ASSERT_NE(intro, nullptr);
    tapOk(game, intro);
    EXPECT_NE(waitForLevel(game, c.nextLevel, 3), nullptr);
}

// Next and replay each appear with both a 1 s and a 0 s fade, since the length differs between
// levels. The fade of the level select case is not compared, because its `nextLevel` is 0.
INSTANTIATE_TEST_SUITE_P(
    Buttons, CompletionPopup,
    testing::Values(PopupCase{"NextAfterLevel5", 5, kPopupNext, 6, 1.0f, 6},
                    PopupCase{"NextAfterLevel7", 7, kPopupNext, 8, 0.0f, 8},
                    PopupCase{"NextAfterLevel12", 12, kPopupNext, 13, 0.0f, 13},
                    PopupCase{"ReplayAfterLevel4", 4, kPopupReplay, 4, 1.0f, 4},
                    PopupCase{"ReplayAfterLevel9", 9, kPopupReplay, 9, 0.0f, 9},
                    PopupCase{"LevelSelectAfterLevel2", 2, kPopupLevel, 2, 0.0f, 0}),
    [](const testing::TestParamInfo<PopupCase>& info) { return info.param.name; });

TEST(RatePrompt, OpensTheStorePageAndLeadsToLevelTwelve) {
    GameHarness game;
    // For level 13 the road returns an `Email_Popup` or null, so the cast fits and a null stays
    // null for the assertion.
    auto* prompt = static_cast<Email_Popup*>(roadToLevel(game, 13));
    ASSERT_NE(prompt, nullptr);
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    // The middle of the width is the 384.00 in the log line expected below, so the design is 768
    // wide.
    tapIn(game, prompt, {win.width / 2, 291.4f});
    EXPECT_EQ(game.runtime().activity().openedUrls(),
              std::vector<std::string>{AppConfig::kStorePageUrl});
    // Opening the store page does not leave the scene; the prompt must still be there for the next
    // tap.
    EXPECT_NE(game.find<Email_Popup>(), nullptr);
    // Its touch log numbers touches from 0.
    EXPECT_TRUE(game.logContains("pos[0]=Vec2(POSX*384.00,POSY*291.40);"));

    // The next button is parked; the previous button leads to level 12 whatever ran before.
    RunningLevel = 3;
    // Since -60 + 3 * 44 is 72, the point lies 72 above the window height in the prompt's own
    // coordinates. Counting down from the 3 set above would give 2, so the 12 shows that the
    // target is fixed.
    tapIn(game, prompt, {160, win.height - 60 + 3 * 44});
    EXPECT_EQ(RunningLevel, 12);
    ASSERT_NE(waitFor<LoadingScene>(game, 2), nullptr);
    // The introduction is reached by way of the loading scene again, so the limit has to cover its
    // 7 s bar.
    IntroductionScreen* intro = waitFor<IntroductionScreen>(game, 9);
    ASSERT_NE(intro, nullptr);
    tapOk(game, intro);
    EXPECT_NE(waitFor<BirthBaby>(game, 3), nullptr);
}

TEST(RatePrompt, ARateTapLeavesTheLevelButtonWorking) {
    GameHarness game;
    auto* prompt = static_cast<Email_Popup*>(roadToLevel(game, 13));
    ASSERT_NE(prompt, nullptr);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The rate tap comes first on purpose: it must not use up the prompt's one way out or leave
    // input switched off.
    tapIn(game, prompt, {win.width / 2, 291.4f});
    // Same height as the previous button in the test above, but at x 60, where the level button
    // sits.
    tapIn(game, prompt, {60, win.height - 60 + 3 * 44});
    EXPECT_NE(waitFor<Level_screen>(game, 2), nullptr);
    // The level select opens on the rate-us page.
    EXPECT_TRUE(lvl_next[3]);
}

}  // namespace
