#include <functional>

#include <gtest/gtest.h>

#include "engine/sprites/Sprite.h"
#include "tests/harness/RandomPlay.h"
#include "tests/levels/ear_treatment/LevelTwoRoad.h"

namespace {

using harness::GameHarness;
using namespace leveltwo;

using harness::LevelStage;

bool toExam(GameHarness& game) {
    return toExamination(game) != nullptr;
}

bool toEarMachine(GameHarness& game) {
    phase_3* exam = toExamination(game);
    if (!exam) {
        return false;
    }
    examineToEarMachine(game, exam);
    return exam->isEnabled(phase_3::kEarMachine);
}

bool toCleaning(GameHarness& game) {
    return toEarMachine(game) && earMachineToCleaning(game, game.find<phase_3>()) != nullptr;
}

bool toOintment(GameHarness& game) {
    if (!toCleaning(game)) {
        return false;
    }
    phase3_EarView* view = game.find<phase3_EarView>();
    suckAndBurn(game, view);
    return view->panelTool(phase3_EarView::kOintment)->getOpacity() == 255;
}

class LevelTwoRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row (which leaves the level by design) never
// get the level stuck: afterwards it still runs, with its input switched on.
TEST_P(LevelTwoRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));

    // The ear machine's hand-over keeps input off for up to 5 s.
    harness::expectLevelStaysPlayable(
        game, stage, 2262u + static_cast<uint32_t>(stage.minutes * 10), 2, 6.0,
        [&game] { return game.find<phase_3>() || game.find<phase3_EarView>(); });
}

// Twenty-one simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(Stages, LevelTwoRandomPlay,
                         testing::Values(LevelStage{"Examination", 7, toExam},
                                         LevelStage{"EarMachine", 3, toEarMachine},
                                         LevelStage{"EarCleaning", 6, toCleaning},
                                         LevelStage{"Ointment", 5, toOintment}),
                         [](const testing::TestParamInfo<LevelStage>& info) {
                             return info.param.name;
                         });

}  // namespace
