/*
 * Presses the back key in one scene after another and checks where it leads. The tests share a
 * pattern: reach a scene, let game time pass until its key listener is live, press, then wait for
 * the scene that should follow. Presses made before that time check that the key does nothing yet,
 * and extra time after a press gives an unwanted second change room to show.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Email_Popup.h"
#include "app/GameGlobals.h"
#include "app/LevelStory.h"
#include "app/welldone.h"
#include "levels/ear_treatment/phase_3.h"
#include "levels/stomach/Stomach_Operation_View.h"
#include "tests/app/ShellRoad.h"

namespace {

using harness::GameHarness;
using namespace shellroad;

TEST(BackKey, HomeHandsTheKeyToTheJavaSideOnceArmed) {
    GameHarness game;
    ASSERT_NE(toHome(game), nullptr);
    // This press comes before the key is armed, so it must not reach Java; the same press 1.1 s
    // later must make exactly one call.
    game.pressBack();
    EXPECT_EQ(foundCallsOf("getInstance"), 0);
    game.advance(1.1);
    game.pressBack();
    EXPECT_EQ(foundCallsOf("getInstance"), 1);
    game.advance(2.0);
    EXPECT_NE(game.find<MainScreen>(), nullptr);
}

TEST(BackKey, LevelSelectGoesHomeOnceArmed) {
    GameHarness game;
    ASSERT_NE(toLevelSelect(game), nullptr);
    game.pressBack();
    // Waiting 1.5 s shows that the early press was dropped and not merely delayed; it also arms
    // the key for the press below.
    game.advance(1.5);
    EXPECT_NE(game.find<Level_screen>(), nullptr);
    EXPECT_FALSE(game.logContains("level_key_called"));
    // It works in an arrow's busy time too.
    tapIn(game, game.find<Level_screen>(), kNextArrow);
    game.pressBack();
    EXPECT_TRUE(game.logContains("level_key_called"));
    EXPECT_NE(waitFor<MainScreen>(game, 1.2), nullptr);
}

TEST(BackKey, LoadingSceneIgnoresIt) {
    GameHarness game;
    Level_screen* levels = toLevelSelect(game);
    ASSERT_NE(levels, nullptr);
    tapIn(game, levels, tilePosition(2));
    LoadingScene* loading = waitFor<LoadingScene>(game, 2);
    ASSERT_NE(loading, nullptr);
    game.pressBack();
    game.advance(1.5);
    game.pressBack();
    game.tap({384, 512});
    // Comparing the pointer shows that the same scene object is still there, not a second loading
    // scene opened by a press or the tap.
    EXPECT_EQ(game.find<LoadingScene>(), loading);
    EXPECT_NE(waitFor<IntroductionScreen>(game, 8), nullptr);
}

TEST(BackKey, IntroductionStartsTheLevelWithoutASound) {
    GameHarness game;
    Level_screen* levels = toLevelSelect(game);
    ASSERT_NE(levels, nullptr);
    IntroductionScreen* intro = tileToIntroduction(game, levels, 2);
    ASSERT_NE(intro, nullptr);
    // Its back key came alive during the fade that brought it in.
    game.advance(2.0);
    EXPECT_EQ(game.find<IntroductionScreen>(), intro);
    const size_t soundsBefore = game.soundsPlayed().size();
    game.pressBack();
    // The level is built 0.3 s after the press; nothing sounds until then.
    game.advance(0.25);
    EXPECT_EQ(game.soundsPlayed().size(), soundsBefore);
    EXPECT_NE(waitFor<phase_3>(game, 2), nullptr);
    // Whatever the level plays, the introduction adds no tap and no further story line.
    const std::vector<std::string> sounds = game.soundsPlayed();
    // Starting at the count taken before the press leaves out whatever the introduction had
    // already played.
    for (size_t i = soundsBefore; i < sounds.size(); ++i) {
        EXPECT_NE(sounds[i], "tap button.mp3");
        for (const LevelStory::Narration& line : LevelStory::forLevel(2)->narration) {
            EXPECT_NE(sounds[i], line.file);
        }
    }
}

TEST(BackKey, RatePromptAndLevelsReturnToTheLevelSelect) {
    GameHarness game;
    ASSERT_NE(roadTo<Email_Popup>(game, 13), nullptr);
    game.pressBack();
    Level_screen* levels = waitFor<Level_screen>(game, 1.2);
    ASSERT_NE(levels, nullptr);

    // Page 4 is shown: back to page 1 for tile 1.
    game.advance(1.0);
    // Three steps lead from page 4 to page 1; the 2.1 s after each tap keeps the next one clear of
    // the arrow's busy time.
    for (int i = 0; i < 3; ++i) {
        tapIn(game, levels, kPrevArrow);
        game.advance(2.1);
    }
    IntroductionScreen* intro = tileToIntroduction(game, levels, 1);
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(okToLevel<Stomach_Operation_View>(game, intro), nullptr);
    game.advance(1.1);
    game.pressBack();
    EXPECT_NE(waitFor<Level_screen>(game, 1.2), nullptr);
}

TEST(BackKey, OnePressHeardByALevelAndItsPopupOpensOneLevelSelect) {
    GameHarness game;
    phase_3* level = roadTo<phase_3>(game, 2);
    ASSERT_NE(level, nullptr);
    welldone* popup = welldone::create();
    level->addChild(popup, 10000);
    game.advance(1.2);

    // The road to the level already passed the level select, so the reports are counted from this
    // moment on.
    const int before = countOf(game.analyticsScreens(), "Brisqueth : Level_screen");
    game.pressBack();
    ASSERT_NE(waitFor<Level_screen>(game, 1.2), nullptr);
    // These 2 s give a second level select, opened by the other listener, time to report itself.
    game.advance(2.0);
    EXPECT_EQ(countOf(game.analyticsScreens(), "Brisqueth : Level_screen"), before + 1);
    EXPECT_NE(game.find<Level_screen>(), nullptr);
}

}  // namespace
