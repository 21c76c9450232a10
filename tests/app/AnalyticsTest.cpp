/*
 * Walks the game through its scenes on the harness and compares the screen names the analytics
 * side received, then opens scenes again with the Java analytics class removed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Email_Popup.h"
#include "app/welldone.h"
#include "host/core/StandInActivity.h"
#include "levels/ear_treatment/phase_3.h"
#include "tests/app/ShellRoad.h"

namespace {

using harness::GameHarness;
using namespace shellroad;

TEST(Analytics, EachNavigationSceneReportsOncePerVisit) {
    GameHarness game;
    phase_3* level = roadTo<phase_3>(game, 2);
    ASSERT_NE(level, nullptr);
    // The popup is hung on the level directly, so the level need not be played through; it
    // accounts for the "welldone" entry below, while the level itself adds none.
    level->addChild(welldone::create(), 10000);
    game.advance(1.5);
    game.pressBack();
    ASSERT_NE(waitFor<Level_screen>(game, 1.2), nullptr);
    game.advance(3.0);

    const std::vector<std::string> expected = {
        "Mirrowen : MainScreen",         "Brisqueth : Level_screen", "Quellmarch : LoadingScene",
        "Orrowick : IntroductionScreen", "sarnevo : welldone",       "Brisqueth : Level_screen"};
    // Comparing the whole list checks the order and rules out a double report as well as a missing
    // one.
    EXPECT_EQ(game.analyticsScreens(), expected);
}

TEST(Analytics, RatePromptReportsItself) {
    GameHarness game;
    ASSERT_NE(roadTo<Email_Popup>(game, 13), nullptr);
    EXPECT_EQ(countOf(game.analyticsScreens(), "Plimsett : Email_Popup"), 1);
}

TEST(Analytics, WithoutTheAnalyticsClassTheMissIsLoggedAndScenesStillOpen) {
    GameHarness::Options options;
    // The class has to be gone before the launch, because the launch already looks up its tracker
    // method.
    options.launch = false;
    GameHarness game(options);
    game.runtime().activity().removeClass("org/tessaly/lib/TessalyGoogleAnalytics");
    game.runtime().launch();

    EXPECT_TRUE(game.logContains("Failed to find static method of setTrackerWithTrackingId"));
    ASSERT_NE(toLevelSelect(game), nullptr);
    EXPECT_TRUE(game.analyticsScreens().empty());
    int called = 0, failed = 0;
    for (const std::string& line : game.logLines()) {
        called += line == "called";
        failed += line == "Failed to find static method of sendScreen";
    }
    EXPECT_EQ(called, 2);  // home and level select
    EXPECT_EQ(failed, 2);
}

}  // namespace
