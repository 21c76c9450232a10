#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/stomach/LevelOneRoad.h"

namespace {

using harness::GameHarness;
using namespace levelone;

using harness::LevelStage;

bool toExam(GameHarness& game) {
    return toExamination(game) != nullptr;
}

bool toScan(GameHarness& game) {
    Stomach_Operation_View* exam = toExamination(game);
    if (!exam) {
        return false;
    }
    examineToMouthTool(game, exam);
    return shellroad::waitFor<Blood_Bacteria11>(game, 3) != nullptr;
}

bool toIncision(GameHarness& game) {
    return toScan(game) && findObject(game) && lightToIncision(game) != nullptr;
}

bool toStomach(GameHarness& game) {
    return toIncision(game) && incisionToStomach(game) != nullptr;
}

bool toBandage(GameHarness& game) {
    if (!toStomach(game)) {
        return false;
    }
    operateStomach(game);
    return true;
}

// A level-1 scene is running (the popup may have opened on top of the last one).
bool insideLevelOne(const GameHarness& game) {
    return game.find<Stomach_Operation_View>() || game.find<Blood_Bacteria11>() ||
           game.find<Cutting_common>();
}

class LevelOneRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top buttons (which leave the level by design)
// never get the level stuck: afterwards it still runs, with its input switched on.
TEST_P(LevelOneRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));

    harness::expectLevelStaysPlayable(game, stage,
                                      1226u + static_cast<uint32_t>(stage.minutes * 10), 1, 4.0,
                                      [&game] { return insideLevelOne(game); });
}

// Twenty-one simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(
    Stages, LevelOneRandomPlay,
    testing::Values(LevelStage{"Examination", 8, toExam}, LevelStage{"ProbeScan", 3, toScan},
                    LevelStage{"Incision", 4, toIncision}, LevelStage{"StomachLayer", 4, toStomach},
                    LevelStage{"Bandaging", 2, toBandage}),
    [](const testing::TestParamInfo<LevelStage>& info) { return info.param.name; });

}  // namespace
