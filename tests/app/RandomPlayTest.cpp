/*
 * Plays the launched game with random input for twenty minutes and checks that it still runs. The
 * lower limits keep a run that hardly played from passing.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/RandomPlay.h"

namespace {

TEST(RandomPlay, TwentyMinutesOfRandomInputFromLaunchEndInARunningScene) {
    harness::GameHarness game;
    const harness::RandomPlayResult played = harness::randomPlay(game, 20261226, 20 * 60);
    EXPECT_GE(played.secondsPlayed, 20 * 60);
    EXPECT_GT(played.taps, 100);
    EXPECT_GT(played.backPresses, 10);
    // Gives a scene change begun by the last input time to finish.
    game.advance(3.0);
    EXPECT_NE(game.runningScene(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isSceneChangePending());
}

}  // namespace
