#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <ostream>

#include "app/GameGlobals.h"
#include "app/welldone.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/harness/RandomPlay.h"
#include "tests/levels/stomach/LevelOneRoad.h"

namespace {

using harness::GameHarness;
using namespace levelone;

// Where the random play starts: reached by the level's road, then left to the monkey.
struct Stage {
    const char* name;
    double minutes;
    std::function<bool(GameHarness&)> reach;
};

void PrintTo(const Stage& c, std::ostream* os) {
    *os << c.name << ", " << c.minutes << " min";
}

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

class LevelOneRandomPlay : public testing::TestWithParam<Stage> {};

// Random taps and drags everywhere but on the top buttons (which leave the level by design)
// never get the level stuck: afterwards it still runs, with its input switched on.
TEST_P(LevelOneRandomPlay, StaysPlayableUnderRandomInput) {
    const Stage& stage = GetParam();
    GameHarness game;
    ASSERT_TRUE(stage.reach(game));

    harness::RandomPlayOptions options;
    options.acceptPoint = [](engine::Vec2 p) { return p.y < 920; };
    options.backWeight = 0;
    options.stopWhen = [&] { return game.find<welldone>() != nullptr; };
    const harness::RandomPlayResult played = harness::randomPlay(
        game, 1226u + static_cast<uint32_t>(stage.minutes * 10), stage.minutes * 60, options);
    EXPECT_GT(played.taps + played.drags, 50);
    if (!played.stoppedEarly) {
        EXPECT_GE(played.secondsPlayed, stage.minutes * 60);
    }

    game.advance(4.0);
    EXPECT_TRUE(insideLevelOne(game));
    EXPECT_EQ(RunningLevel, 1);
    EXPECT_FALSE(engine::Director::getInstance()->isSceneChangePending());
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
}

// Twenty-one simulated minutes inside the level in all.
INSTANTIATE_TEST_SUITE_P(Stages, LevelOneRandomPlay,
                         testing::Values(Stage{"Examination", 8, toExam},
                                         Stage{"ProbeScan", 3, toScan},
                                         Stage{"Incision", 4, toIncision},
                                         Stage{"StomachLayer", 4, toStomach},
                                         Stage{"Bandaging", 2, toBandage}),
                         [](const testing::TestParamInfo<Stage>& info) { return info.param.name; });

}  // namespace
