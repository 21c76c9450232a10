/*
 * Follows the stretch from the loading scene through the introduction into a level, and the popup
 * that closes a level. The tests set `RunningLevel` and replace the scene directly instead of
 * tapping a tile, then move game time on and look at the scene tree, the played sounds and the
 * globals. Much of what they check is timing: how long the bar fills, when the narration ends, and
 * what a tap cuts off.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/welldone.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/ProgressTimer.h"
#include "levels/pregnancy_checkup/CheckupView.h"
#include "levels/stomach/Stomach_Operation_View.h"
#include "tests/app/ShellRoad.h"

namespace {

using harness::GameHarness;
using namespace shellroad;

// Opens a loading scene straight from the home scene, as a level's button would.
LoadingScene* openLoading(GameHarness& game, int level) {
    // Set before the scene is created, so that anything read while it is being built already sees
    // this level.
    RunningLevel = level;
    engine::Director::getInstance()->replaceScene(LoadingScene::createScene());
    game.step();
    return waitFor<LoadingScene>(game, 1);
}

TEST(Loading, FillsItsBarInSevenSecondsAndAsksForAnAdEveryFourthVisit) {
    GameHarness game;
    ASSERT_NE(toHome(game), nullptr);
    // The counter is a global that earlier tests may have moved; from 0, the visits that ask for
    // an ad are the 4th and the 8th.
    uiCounter.counter3 = 0;
    for (int visit = 1; visit <= 8; ++visit) {
        // The difference is taken for each visit because the calls add up over the test.
        const int before = foundCallsOf("showInterstitialAd");
        LoadingScene* loading = openLoading(game, 1);
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(foundCallsOf("showInterstitialAd") - before, visit % 4 == 0 ? 1 : 0)
            << "visit " << visit;
        // Later visits are replaced by the next one without waiting for the bar, so the ad count
        // follows openings, not finished loadings.
        if (visit == 1) {
            auto* bar = game.find<engine::ProgressTimer>();
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->getPercentage(), 0.0f);
            // For a steady 7 s fill, 50 % means 3.5 s of filling, so about 0.2 s of these 3.7 s
            // pass before it starts. The tolerance of 1 point is 0.07 s. The next wait brings the
            // total to 7.25 s, just past the end at about 7.2 s.
            game.advance(3.7);
            EXPECT_NEAR(bar->getPercentage(), 50.0f, 1.0f);
            game.advance(3.55);
            EXPECT_EQ(bar->getPercentage(), 100.0f);
            EXPECT_NE(waitFor<IntroductionScreen>(game, 1.2), nullptr);
        }
    }
    EXPECT_TRUE(game.logContains("ShowFullScreenAd Ad Is Called From Levelscreen"));
}

TEST(Loading, SwitchesTheWholeDispatchBackOn) {
    GameHarness game;
    ASSERT_NE(toHome(game), nullptr);
    // A press on a level's top bar leaves the dispatch off on its way out. Unless the loading
    // scene turned it on again, the scenes after it would get no touches.
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    ASSERT_NE(openLoading(game, 2), nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
}

TEST(Introduction, LeftAloneItTellsTheStoryAndStartsTheLevel) {
    GameHarness game;
    ASSERT_NE(toHome(game), nullptr);
    ASSERT_NE(openLoading(game, 1), nullptr);
    // The limit covers the bar's 7 s and the fade after it.
    IntroductionScreen* intro = waitFor<IntroductionScreen>(game, 9);
    ASSERT_NE(intro, nullptr);
    const double opened = game.now() - 1.0;  // it was built when the fade began
    game.advance(0.1);
    auto* label = game.find<engine::Label>();
    ASSERT_NE(label, nullptr);
    // `rfind` with position 0 can match only at the start, so this checks how the text begins and
    // leaves the rest open.
    EXPECT_EQ(label->getString().rfind("Yesterday, she went for a dinner", 0), 0u);

    ASSERT_NE(waitFor<Stomach_Operation_View>(game, 16), nullptr);
    // 1 s + 12.24 s of narration + 0.6 s pulse + 0.3 s, then the 1 s round fade.
    EXPECT_NEAR(game.now() - opened, 14.14 + 1.0, 0.1);
    const std::vector<std::string> sounds = game.soundsPlayed();
    EXPECT_EQ(countOf(sounds, "VIEW 1 STOMACH SURGERY_INTRO_1.mp3"), 1);
    EXPECT_EQ(countOf(sounds, "VIEW 1 STOMACH SURGERY_INTRO_2.mp3"), 1);
    // Level 1 is on the first page of the level select, which is the page with no flag set.
    EXPECT_FALSE(lvl_next[1] || lvl_next[2] || lvl_next[3]);
}

TEST(Introduction, TheOkButtonCutsTheNarrationShort) {
    GameHarness game;
    ASSERT_NE(toHome(game), nullptr);
    ASSERT_NE(openLoading(game, 11), nullptr);
    IntroductionScreen* intro = waitFor<IntroductionScreen>(game, 9);
    ASSERT_NE(intro, nullptr);
    // Two seconds in, the second part of the narration has not begun, which the count of 0 below
    // relies on.
    game.advance(2.0);
    tapIn(game, intro, kOkButton);
    // The narration stops; only the tap sound plays on.
    const auto& playing = engine::AudioEngine::getInstance()->recorder().playingEffects();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing.front().file, "tap button.mp3");
    EXPECT_EQ(countOf(game.soundsPlayed(), "VIEW 11 PREGNANT KITTY CHECK-UP_INTRO_2.mp3"), 0);
    EXPECT_NE(waitFor<CheckupView>(game, 1.5), nullptr);
    // Level 11 belongs to the page of levels 9 to 12, whose flag is `lvl_next[2]`.
    EXPECT_TRUE(lvl_next[2]);
}

TEST(CompletionPopup, ShowsTheLevelsMessageAndSwallowsOtherTouches) {
    GameHarness game;
    ASSERT_NE(toHome(game), nullptr);
    // The level is opened without its loading scene and introduction, so the test has to set the
    // number that the checks below compare with.
    RunningLevel = 11;
    engine::Director::getInstance()->replaceScene(CheckupView::scene());
    game.step();
    CheckupView* level = waitFor<CheckupView>(game, 1);
    ASSERT_NE(level, nullptr);
    game.advance(1.1);
    welldone* popup = welldone::create();
    // The high z-order puts the popup above the level's other children.
    level->addChild(popup, 10000);
    game.step();
    EXPECT_EQ(countOf(game.soundsPlayed(), "Well-done.mp3"), 1);
    EXPECT_EQ(countOf(game.soundsPlayed(),
                      "Congratulations!You did a great job by delivering a baby.mp3"),
              1);
    bool message = false;
    // The level may have labels of its own, so the whole tree is searched and one exact match is
    // enough.
    game.visitNodes([&](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            message = message || label->getString() ==
                                     "Congratulations!You did a great job by delivering a baby.";
        }
    });
    EXPECT_TRUE(message);

    // The level's own top buttons lie under the popup and get no touch.
    tapIn(game, level, kTopNext);
    // Long enough for a scene change to show itself: had the button under the popup been pressed,
    // `RunningLevel` would have moved on and this level would be gone.
    game.advance(2.0);
    EXPECT_EQ(RunningLevel, 11);
    EXPECT_EQ(game.find<CheckupView>(), level);

    // Replay once: a second replay or next within 2 s does nothing more.
    // The replay releases the popup at once (a 0 s fade): take the points first.
    const engine::Vec2 replay = onScreen(popup, kPopupReplay);
    const engine::Vec2 next = onScreen(popup, kPopupNext);
    game.tap(replay);
    game.tap(next);
    // Replay keeps the level number; had the second tap counted as well, it would be 12.
    EXPECT_EQ(RunningLevel, 11);
    EXPECT_NE(waitFor<LoadingScene>(game, 1), nullptr);
}

}  // namespace
