#include <gtest/gtest.h>

#include "tests/harness/RandomPlay.h"
#include "tests/levels/injury_care/LevelSevenRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelStage;
using namespace levelseven;

bool toWashing(GameHarness& game) {
    return toFirstScene(game) != nullptr;
}

bool toKit(GameHarness& game) {
    Playarea1* scene = toFirstScene(game);
    return scene && washAndWipe(game, scene);
}

bool toSecondScene(GameHarness& game) {
    Playarea1* scene = toFirstScene(game);
    if (!scene || !washAndWipe(game, scene) || !treatUpToPicker(game, scene)) {
        return false;
    }
    engine::MenuItemImage* design = bend_phase1->design(1);
    game.tap(design->getParent()->convertToWorldSpace(design->getPosition()));
    return shellroad::waitFor<Playarea2>(game, 1.0) != nullptr;
}

bool inLevelSeven(const GameHarness& game) {
    return game.find<Playarea1>() || game.find<Playarea2>();
}

class LevelSevenRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row never get the level stuck: afterwards it
// still runs, with its input switched on.
TEST_P(LevelSevenRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));
    harness::expectLevelStaysPlayable(game, stage,
                                      7707u + static_cast<uint32_t>(stage.minutes * 10), 7, 3.0,
                                      [&game] { return inLevelSeven(game); });
}

// Twenty minutes in the first scene; the second scene's run ends early, once random taps have
// found the helping hand and its bonus has brought the popup.
INSTANTIATE_TEST_SUITE_P(Stages, LevelSevenRandomPlay,
                         testing::Values(LevelStage{"Washing", 6, toWashing},
                                         LevelStage{"Kit", 14, toKit},
                                         LevelStage{"SecondScene", 9, toSecondScene}),
                         [](const testing::TestParamInfo<LevelStage>& info) {
                             return info.param.name;
                         });

}  // namespace
