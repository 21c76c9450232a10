/*
 * Runs random input on level 3 from four starting points, each reached by scripted play. The reach
 * functions build on each other, from examination to incision, vessel and bandage, and report
 * whether the way there worked. The parameterised test then hands the stage to the shared harness
 * with a check that the level is still present.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/heart_operation/LevelThreeRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelStage;
using namespace levelthree;

bool toExam(GameHarness& game) {
    return toExamination(game) != nullptr;
}

bool toIncision(GameHarness& game) {
    Heart_Operation_View* exam = toExamination(game);
    if (!exam) {
        return false;
    }
    examineToLamp(game, exam);
    return lampToIncision(game, exam) != nullptr;
}

bool toVessel(GameHarness& game) {
    // The short circuit keeps the incision from being played when its scene was not reached.
    return toIncision(game) && incisionToVessel(game) != nullptr;
}

bool toBandage(GameHarness& game) {
    if (!toVessel(game)) {
        return false;
    }
    // This returns no result, so true means the vessel was reached and the repair touches were
    // played.
    repairVessel(game);
    return true;
}

bool insideLevelThree(const GameHarness& game) {
    return game.find<Heart_Operation_View>() || game.find<Cutting_common>();
}

class LevelThreeRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top buttons never get the level stuck.
TEST_P(LevelThreeRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));
    harness::expectLevelStaysPlayable(game, stage,
                                      3303u + static_cast<uint32_t>(stage.minutes * 10), 3, 4.0,
                                      [&game] { return insideLevelThree(game); });
}

// Twenty-one simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(
    Stages, LevelThreeRandomPlay,
    testing::Values(LevelStage{"Examination", 8, toExam}, LevelStage{"Incision", 4, toIncision},
                    LevelStage{"VesselRepair", 7, toVessel}, LevelStage{"Bandaging", 2, toBandage}),
    [](const testing::TestParamInfo<LevelStage>& info) { return info.param.name; });

}  // namespace
