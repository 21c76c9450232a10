/*
 * Sends random input into the checkup level from three starting points. Each stage pairs a name
 * and a length in minutes with a function that plays a fresh game up to that point, the six-task
 * stage building on the panels stage. A false from that function ends the test before any random
 * play.
 */
#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/pregnancy_checkup/LevelElevenRoad.h"

namespace {

using harness::LevelStage;
using namespace leveleleven;

bool toOpening(GameHarness& game) {
    return toLevel(game) != nullptr;
}

bool toPanelsOpen(GameHarness& game) {
    CheckupView* level = toLevel(game);
    if (!level || !doTask(game, level, CheckupView::kTowel, kTowelOnForehead))
        return false;
    // The panels need this time after the towel; the medicine panel at full size and opacity shows
    // that they can be picked.
    game.advance(3.5);
    return offered(level, CheckupView::kMedicine);
}

bool toSixTasksDone(GameHarness& game) {
    if (!toPanelsOpen(game))
        return false;
    CheckupView* level = game.find<CheckupView>();
    // The gel has to come before the scan, whose probe works on the gelled belly. The chain stops
    // at the first task that fails; with the towel it makes six.
    return doTask(game, level, CheckupView::kOxygenMask, kMaskOnFace) &&
           doTask(game, level, CheckupView::kMedicine, kMedicineToMouth) &&
           doTask(game, level, CheckupView::kPressure, kMeterOnArm) &&
           doTask(game, level, CheckupView::kGel, kGelOnBelly, 60) && scan(game, level);
}

class LevelElevenRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row never get the checkup stuck.
TEST_P(LevelElevenRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));
    harness::expectLevelStaysPlayable(game, stage,
                                      1111u + static_cast<uint32_t>(stage.minutes * 10), 11, 2.0,
                                      [&game] { return game.find<CheckupView>() != nullptr; });
}

// Twenty-one simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(Stages, LevelElevenRandomPlay,
                         testing::Values(LevelStage{"Opening", 7, toOpening},
                                         LevelStage{"PanelsOpen", 7, toPanelsOpen},
                                         LevelStage{"SixTasksDone", 7, toSixTasksDone}),
                         [](const testing::TestParamInfo<LevelStage>& info) {
                             return info.param.name;
                         });

}  // namespace
