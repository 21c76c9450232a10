/*
 * Checks that the splash scene holds the game until the assets are mounted, then gives way to the
 * home scene. Both tests launch with the mount held back, see that time alone does not move the
 * game on, then mount by hand and wait for the home scene. The second also stores the flag
 * beforehand, as an earlier run would.
 */
#include <gtest/gtest.h>

#include "app/MainScreen.h"
#include "app/SplashScreen.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/app/ShellRoad.h"

namespace {

using harness::GameHarness;

GameHarness::Options unmounted() {
    GameHarness::Options options;
    options.mountAssets = false;
    return options;
}

TEST(Splash, WaitsForTheMountThenOpensTheHomeSceneOnce) {
    GameHarness game(unmounted());
    game.advance(3.0);
    // Touches and the back key do nothing meanwhile.
    game.tap({384, 512});
    game.pressBack();
    EXPECT_NE(game.find<SplashScreen>(), nullptr);
    EXPECT_EQ(game.find<MainScreen>(), nullptr);

    game.runtime().mountAssets();
    game.advance(0.4);
    EXPECT_NE(game.find<SplashScreen>(), nullptr);
    // The change thus falls between 0.4 and 0.6 s after the mount.
    game.advance(0.2);
    EXPECT_NE(game.find<MainScreen>(), nullptr);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isObbLoaded"));

    // Leaves time for a second opening, which would raise the count to 2.
    game.advance(5.0);
    EXPECT_EQ(shellroad::countOf(game.analyticsScreens(), "Mirrowen : MainScreen"), 1);
}

TEST(Splash, AFlagLeftByAnEarlierRunDoesNotSkipThisRunsMount) {
    GameHarness::Options options = unmounted();
    // Runs before the launch, so the flag is already stored when the game starts.
    options.beforeLaunch = [] {
        engine::UserDefault::getInstance()->setBoolForKey("isObbLoaded", true);
        engine::UserDefault::getInstance()->flush();
    };
    GameHarness game(options);
    game.advance(2.0);
    EXPECT_NE(game.find<SplashScreen>(), nullptr);
    EXPECT_EQ(game.find<MainScreen>(), nullptr);

    game.runtime().mountAssets();
    EXPECT_NE(shellroad::waitFor<MainScreen>(game, 1.0), nullptr);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().size(), 1u);
}

}  // namespace
