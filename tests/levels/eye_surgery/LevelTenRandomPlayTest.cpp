#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/eye_surgery/LevelTenRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelStage;
using namespace levelten;

bool toStart(GameHarness& game) {
    return toEyeSurgery(game) != nullptr;
}

bool toZoom(GameHarness& game) {
    Eye* eye = toEyeSurgery(game);
    if (!eye) {
        return false;
    }
    dropsInBothEyes(game, eye);
    wipeAndZoom(game, eye);
    return eye->toolNow() == Eye::kTong;
}

bool toSecondRotator(GameHarness& game) {
    if (!toZoom(game)) {
        return false;
    }
    Eye* eye = game.find<Eye>();
    tongToInserter(game, eye);
    markerToSecondGel(game, eye);
    return eye->toolNow() == Eye::kSecondRotator;
}

bool toKnife(GameHarness& game) {
    if (!toSecondRotator(game)) {
        return false;
    }
    Eye* eye = game.find<Eye>();
    rotatorAndProbes(game, eye);
    return eye->toolNow() == Eye::kKnife;
}

class LevelTenRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row (which leaves the level by design) never
// get the level stuck: afterwards it still runs, with its input switched on.
TEST_P(LevelTenRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));

    // The end of the second rotator's ring keeps input off for 4.5 s, the longest of any step.
    harness::expectLevelStaysPlayable(game, stage,
                                      1010u + static_cast<uint32_t>(stage.minutes * 10), 10, 6.0,
                                      [&game] { return game.find<Eye>() != nullptr; });
}

// Twenty-one simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(Stages, LevelTenRandomPlay,
                         testing::Values(LevelStage{"EyeDrops", 6, toStart},
                                         LevelStage{"ZoomedEye", 5, toZoom},
                                         LevelStage{"SecondRotator", 5, toSecondRotator},
                                         LevelStage{"Knife", 5, toKnife}),
                         [](const testing::TestParamInfo<LevelStage>& info) {
                             return info.param.name;
                         });

}  // namespace
