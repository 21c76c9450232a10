#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/scene/Director.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/head_surgery/LevelEightInnerRoad.h"

namespace {

using namespace leveleight;
using harness::GameHarness;

TEST(LevelEight, PlaysFromTheEighthTileToTheCompletionPopup) {
    GameHarness game;
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(RunningLevel, 8);
    outerStepsToMagnifier(game, outer);
    headSurgery* inner = openInnerView(game, outer);
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(isOpenZoomView);
    prepareScalp(game, inner);
    EXPECT_EQ(inner->getPhase(), 1);
    openTheHead(game, inner);
    EXPECT_EQ(inner->getPhase(), 4);
    pullThorns(game, inner);
    burstBubbles(game, inner);
    wipeBrainDirt(game, inner);
    game.advance(5.5);
    EXPECT_EQ(inner->getPhase(), 5);
    carryPlateSkin(game, inner);
    game.advance(4.1);
    screwLayerDown(game, inner);
    game.advance(6.1);
    EXPECT_EQ(inner->getPhase(), 6);
    carryPlateSkin(game, inner);
    game.advance(2.1);
    stitchAndPlaster(game, inner);
    game.advance(2.2);
    EXPECT_EQ(game.find<headSurgery>(), nullptr);
    EXPECT_FALSE(isOpenZoomView);
}

}  // namespace
