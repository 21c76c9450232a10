#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/kitten_birth/LevelTwelveRoad.h"

namespace {

using harness::LevelStage;
using namespace leveltwelve;

bool toOpening(GameHarness& game) {
    return toLevel(game) != nullptr;
}

bool toSkinCut(GameHarness& game) {
    BirthBaby* level = toLevel(game);
    return level && playUpToTheSkinCut(game, level);
}

bool toUterusCut(GameHarness& game) {
    BirthBaby* level = toLevel(game);
    return level && playUpToTheUterusCut(game, level);
}

bool toPulls(GameHarness& game) {
    BirthBaby* level = toLevel(game);
    return level && playUpToThePulls(game, level);
}

bool toStitches(GameHarness& game) {
    BirthBaby* level = toLevel(game);
    return level && playUpToTheStitches(game, level);
}

class LevelTwelveRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row never get the level stuck.
TEST_P(LevelTwelveRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));
    // The popup's buttons lead on within 1.5 s; the level itself never blocks input.
    harness::expectLevelStaysPlayable(game, stage,
                                      1212u + static_cast<uint32_t>(stage.minutes * 10), 12, 2.0,
                                      [&game] { return game.find<BirthBaby>() != nullptr; });
}

// Twenty-two simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(
    Stages, LevelTwelveRandomPlay,
    testing::Values(LevelStage{"Opening", 6, toOpening}, LevelStage{"SkinCut", 4, toSkinCut},
                    LevelStage{"UterusCut", 4, toUterusCut}, LevelStage{"Pulls", 4, toPulls},
                    LevelStage{"Stitches", 4, toStitches}),
    [](const testing::TestParamInfo<LevelStage>& info) { return info.param.name; });

}  // namespace
