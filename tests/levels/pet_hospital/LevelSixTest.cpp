#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/pet_hospital/LevelSixRoad.h"

namespace {

using harness::GameHarness;
using namespace levelsix;

// A station opened straight from the hub, for the station's own cases.
template <class T>
T* openDirect(GameHarness& game) {
    Hospital_MainView* hub = toHub(game);
    if (!hub)
        return nullptr;
    engine::Director::getInstance()->replaceScene(T::createScene());
    return shellroad::waitFor<T>(game, 2);
}

TEST(LevelSixTail, PlaysToItsEndAndReturnsToANewHub) {
    GameHarness game;
    auto* view = openDirect<Hospital_TailView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    tail::pullPieces(game, view);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(view->piece(k)->getTag(), 20) << k;
    for (int k = 1; k <= 4; ++k) {
        tail::rub(game, view, k, tail::kMovesPerWound);
        EXPECT_EQ(view->woundSprite(k)->getOpacity(), 0) << k;
    }
    game.advance(2.5);
    strokeIn(game, view, {view->tool(3)->getPosition(), {400, 600}});
    game.advance(3.0);
    EXPECT_TRUE(Is_Hospital_View_Done[3]);
    EXPECT_EQ(harness::runningSceneClass(), "Hospital_MainView");
}

TEST(LevelSixFever, PlaysToItsEnd) {
    GameHarness game;
    auto* view = openDirect<Hospital_FeverView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    fever::playFirstPage(game, view);
    EXPECT_EQ(view->step(), 3);
    EXPECT_EQ(view->gauge()->getPercentage(), 0);
    fever::dropEyes(game, view);
    fever::creamPimples(game, view);
    EXPECT_EQ(view->treatments(), 5);
    fever::laserGerms(game, view);
    game.advance(2.0);
    EXPECT_TRUE(Is_Hospital_View_Done[4]);
    EXPECT_EQ(harness::runningSceneClass(), "Hospital_MainView");
}

TEST(LevelSixXray, PlaysToItsEnd) {
    GameHarness game;
    auto* machine = openDirect<Hospital_XrayMachineView>(game);
    ASSERT_NE(machine, nullptr);
    game.advance(0.5);
    Hospital_XrayView* view = xray::exposeToBones(game, machine);
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < Hospital_XrayView::kBrokenBones; ++row) {
        xray::setBone(game, view, row);
        EXPECT_EQ(view->bone(row)->getOpacity(), 250) << row;
    }
    EXPECT_EQ(view->repairsCounted(), 9);
    game.advance(3.2);
    EXPECT_TRUE(Is_Hospital_View_Done[2]);
    EXPECT_EQ(harness::runningSceneClass(), "Hospital_MainView");
}

class LevelSixTeeth : public testing::TestWithParam<uint32_t> {};
TEST_P(LevelSixTeeth, PlaysItsOpenTasksToItsEnd) {
    GameHarness::Options options;
    options.seed = GetParam();
    GameHarness game(options);
    auto* view = openDirect<Hospital_TeethView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    teeth::playOpenTasks(game, view);
    for (int t = 1; t <= 5; ++t)
        EXPECT_TRUE(view->isToolDone(t)) << t;
    game.advance(3.0);
    EXPECT_TRUE(Is_Hospital_View_Done[1]);
    EXPECT_EQ(harness::runningSceneClass(), "Hospital_MainView");
}
// Seed 1 leaves the suction and the brush open, seed 2 the plucker and the drill.
INSTANTIATE_TEST_SUITE_P(Seeds, LevelSixTeeth, testing::Values(1u, 2u));

}  // namespace
