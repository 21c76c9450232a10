#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/head_surgery/LevelEightInnerRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelStage;
using namespace leveleight;

bool toOuter(GameHarness& game) {
    return toOuterScene(game) != nullptr;
}

bool toInjections(GameHarness& game) {
    return toInjectionStep(game) != nullptr;
}

bool toInnerStart(GameHarness& game) {
    return toInnerView(game) != nullptr;
}

bool toCleaning(GameHarness& game) {
    headSurgery* inner = toInnerView(game);
    if (!inner) {
        return false;
    }
    prepareScalp(game, inner);
    openTheHead(game, inner);
    return inner->getPhase() == 4;
}

bool toPlasters(GameHarness& game) {
    headSurgery* inner = toInnerView(game);
    if (!inner) {
        return false;
    }
    prepareScalp(game, inner);
    openTheHead(game, inner);
    closeTheHead(game, inner);
    return game.find<headSurgery>() == nullptr && !isOpenZoomView;
}

class LevelEightRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row never get the level stuck, in the outer
// scene or with the inner layer open: afterwards it still runs, with its input switched on.
TEST_P(LevelEightRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));
    harness::expectLevelStaysPlayable(game, stage,
                                      8808u + static_cast<uint32_t>(stage.minutes * 10), 8, 3.0,
                                      [&game] { return game.find<headSurgery2>() != nullptr; });
}

// Twenty-one simulated minutes in all, eleven of them with the inner layer open.
INSTANTIATE_TEST_SUITE_P(Stages, LevelEightRandomPlay,
                         testing::Values(LevelStage{"Tissue", 4, toOuter},
                                         LevelStage{"Injections", 3, toInjections},
                                         LevelStage{"InnerScalp", 6, toInnerStart},
                                         LevelStage{"InnerCleaning", 5, toCleaning},
                                         LevelStage{"Plasters", 3, toPlasters}),
                         [](const testing::TestParamInfo<LevelStage>& info) {
                             return info.param.name;
                         });

}  // namespace
