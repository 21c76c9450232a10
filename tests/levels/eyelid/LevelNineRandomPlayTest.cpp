#include <gtest/gtest.h>

#include "engine/sprites/Sprite.h"
#include "tests/harness/RandomPlay.h"
#include "tests/levels/eyelid/LevelNineRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelStage;
using namespace levelnine;

bool toEyelidStart(GameHarness& game) {
    return toEyelid(game) != nullptr;
}

bool toPencil(GameHarness& game) {
    phase1Eyeview1* eyelid = toEyelid(game);
    if (!eyelid) {
        return false;
    }
    eyelidThrough(game, eyelid, 2);
    return eyelid->pencil()->getOpacity() == 255;
}

bool toEyelashStart(GameHarness& game) {
    return toEyelash(game) != nullptr;
}

bool toScissors(GameHarness& game) {
    phase1Eye_view2* eyelash = toEyelash(game);
    if (!eyelash) {
        return false;
    }
    eyelashThrough(game, eyelash, 3);
    return eyelash->scissorsIcon()->getOpacity() == 255;
}

bool inLevelNine(const GameHarness& game) {
    return game.find<phase1Eyeview1>() || game.find<phase1Eye_view2>();
}

class LevelNineRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row never get the level stuck: afterwards it
// still runs, with its input switched on.
TEST_P(LevelNineRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));
    // The longest stretch with input off is the scissors' 3.0 s cut; the lamp's hand-over takes
    // 1.5 s.
    harness::expectLevelStaysPlayable(game, stage,
                                      9909u + static_cast<uint32_t>(stage.minutes * 10), 9, 3.5,
                                      [&game] { return inLevelNine(game); });
}

// Twenty-one simulated minutes inside the level in all, across both scenes.
INSTANTIATE_TEST_SUITE_P(Stages, LevelNineRandomPlay,
                         testing::Values(LevelStage{"Eyelid", 5, toEyelidStart},
                                         LevelStage{"Pencil", 5, toPencil},
                                         LevelStage{"Eyelash", 6, toEyelashStart},
                                         LevelStage{"Scissors", 5, toScissors}),
                         [](const testing::TestParamInfo<LevelStage>& info) {
                             return info.param.name;
                         });

}  // namespace
