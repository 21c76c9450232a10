/*
 * Plays the level up to one of five stages in a fresh game, then runs random input from there.
 * Each stage brings its own road, and a road that returns false ends the test before random play.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/heart_surgery/LevelFiveRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelStage;
using namespace levelfive;

// Fixing the step at compile time leaves a function of the game alone; toStepOf<4> plays steps 1
// to 3 first.
template <int Step>
bool toStepOf(GameHarness& game) {
    return toStep(game, Step) != nullptr;
}

// Hides levelfive's function of the same name, which returns the popup pointer instead of a bool.
bool toWirePopup(GameHarness& game) {
    if (!toStep(game, 9)) {
        return false;
    }
    newHeartIn(game);
    game.advance(1.1);
    return popupOf(game) != nullptr;
}

class LevelFiveRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top buttons never get the heart surgery stuck.
TEST_P(LevelFiveRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));
    // The sum gives 5565 for Injection but 5545 for all three 4-minute stages.
    harness::expectLevelStaysPlayable(
        game, stage, 5505u + static_cast<uint32_t>(stage.minutes * 10), 5, 6.0,
        [&game] { return game.find<Phase5_HeartSurgery>() != nullptr; });
}

// Twenty-one simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(
    Stages, LevelFiveRandomPlay,
    testing::Values(LevelStage{"Injection", 6, toStepOf<1>}, LevelStage{"Incision", 4, toStepOf<4>},
                    LevelStage{"WirePopup", 4, toWirePopup}, LevelStage{"Closing", 4, toStepOf<11>},
                    LevelStage{"Dressing", 3, toStepOf<13>}),
    [](const testing::TestParamInfo<LevelStage>& info) { return info.param.name; });

}  // namespace
