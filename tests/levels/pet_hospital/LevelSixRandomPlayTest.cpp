#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "tests/harness/RandomPlay.h"
#include "tests/levels/pet_hospital/LevelSixRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelStage;
using namespace levelsix;

bool inHospital(GameHarness& game) {
    return game.find<Hospital_MainView>() || game.find<Hospital_TeethView>() ||
           game.find<Hospital_XrayMachineView>() || game.find<Hospital_XrayView>() ||
           game.find<Hospital_TailView>() || game.find<Hospital_FeverView>();
}

bool atHub(GameHarness& game) {
    Hospital_MainView* hub = toHub(game);
    return hub && waitForPanel(game, hub);
}

// A station as the hub's dispatch opens it.
template <class T>
bool atStation(GameHarness& game) {
    if (!atHub(game)) {
        return false;
    }
    engine::Director::getInstance()->replaceScene(T::createScene());
    return shellroad::waitFor<T>(game, 2) != nullptr;
}

bool atBones(GameHarness& game) {
    if (!atStation<Hospital_XrayMachineView>(game)) {
        return false;
    }
    return xray::exposeToBones(game, game.find<Hospital_XrayMachineView>()) != nullptr;
}

class LevelSixRandomPlay : public testing::TestWithParam<LevelStage> {};

// Random taps and drags everywhere but on the top row never get the hospital stuck: stations
// end and hubs come back, and afterwards a hospital scene runs with input on. A station that
// hands over with input off leaves it off until the new hub's 2.0 s.
TEST_P(LevelSixRandomPlay, StaysPlayableUnderRandomInput) {
    const LevelStage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));
    harness::expectLevelStaysPlayable(game, stage, 6606u + static_cast<uint32_t>(stage.minutes), 6,
                                      6.0, [&game] { return inHospital(game); });
}

// Twenty-two simulated minutes across the hub and the stations.
INSTANTIATE_TEST_SUITE_P(
    Stages, LevelSixRandomPlay,
    testing::Values(LevelStage{"Hub", 6, atHub},
                    LevelStage{"Teeth", 3, atStation<Hospital_TeethView>},
                    LevelStage{"XrayMachine", 3, atStation<Hospital_XrayMachineView>},
                    LevelStage{"XrayBones", 3, atBones},
                    LevelStage{"Tail", 3, atStation<Hospital_TailView>},
                    LevelStage{"Fever", 4, atStation<Hospital_FeverView>}),
    [](const testing::TestParamInfo<LevelStage>& info) { return info.param.name; });

}  // namespace
