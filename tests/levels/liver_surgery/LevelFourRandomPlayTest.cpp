#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/liver_surgery/LevelFourRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelStage;
using namespace levelfour;

bool toExam(GameHarness& game) {
    return toExamination(game) != nullptr;
}

bool toTissue(GameHarness& game) {
    phase4_liver_surgery* exam = toExamination(game);
    if (!exam) {
        return false;
    }
    gelAndProbe(game, exam);
    Blood_Bacteria1* scan = shellroad::waitFor<Blood_Bacteria1>(game, 2);
    return scan && waitForTouches(game) && findGerms(game, scan) &&
           game.waitUntil([] { return level_liver_comp == 5; }, 2);
}

bool toLiver(GameHarness& game) {
    return toTissue(game) && tissueMaskLamp(game, game.find<phase4_liver_surgery>()) &&
           incisionToLiver(game) != nullptr;
}

bool toOintment(GameHarness& game) {
    if (!toLiver(game)) {
        return false;
    }
    laserSpots(game);
    return surgerytest::spriteWith(game, "phase4_Tube.png")->getOpacity() == 255;
}

bool inLevelFour(const GameHarness& game) {
    return game.find<phase4_liver_surgery>() || game.find<Blood_Bacteria1>() ||
           game.find<Cutting_common>();
}

class LevelFourRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row never get the level stuck: afterwards it
// still runs, with its input switched on.
TEST_P(LevelFourRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));

    // A hit keeps input off for 2.0 s, a scene change takes up to 1.5 s.
    harness::expectLevelStaysPlayable(game, stage,
                                      4404u + static_cast<uint32_t>(stage.minutes * 10), 4, 3.0,
                                      [&game] { return inLevelFour(game); });
}

// Twenty-one simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(
    Stages, LevelFourRandomPlay,
    testing::Values(LevelStage{"Examination", 5, toExam}, LevelStage{"Tissue", 5, toTissue},
                    LevelStage{"Laser", 7, toLiver}, LevelStage{"Ointment", 4, toOintment}),
    [](const testing::TestParamInfo<LevelStage>& info) { return info.param.name; });

}  // namespace
