#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/heart_surgery/LevelFiveRoad.h"

namespace {

using harness::GameHarness;
using harness::waitForSound;
using namespace levelfive;

TEST(LevelFive, Explore) {
    GameHarness game;
    Phase5_HeartSurgery* s = toSurgery(game);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(waitForInput(game));
    game.advance(0.5);
    giveInjection(game, 2);
    printf("after injection hand %d design %d\n", s->getToolInHand(), s->getInjectionDesign());
    ASSERT_TRUE(waitForSound(game, "apply the iodine.mp3", 5));
    game.advance(1.6);
    pourIodine(game);
    ASSERT_TRUE(waitForSound(game, "rub the iodine now.mp3", 6));
    game.advance(1.6);
    rubIodine(game);
    ASSERT_TRUE(waitForSound(game, "MAKE A MARK .mp3", 6));
    game.advance(1.6);
    drawLine(game);
    ASSERT_TRUE(waitForSound(game, "lets make an incision.mp3", 6));
    game.advance(1.6);
    cutterToLine(game);
    game.advance(0.6);
    printf("picker %d\n", s->getPickerOpen());
    game.tap(pickerItem(game, 40));
    game.advance(0.6);
    printf("before cut hand %d input %d\n", s->getToolInHand(), inputOn());
    cutChest(game);
    int n = 0; for (auto& l : game.logLines()) if (l.find("000000") != std::string::npos) ++n;
    printf("cut moves %d hand %d\n", n, s->getToolInHand());
    ASSERT_TRUE(game.waitUntil([&] { return s->getToolInHand() == 0 && inputOn(); }, 6));
    game.advance(3.0);
    placeConnector(game);
    game.advance(0.7);
    printf("hand %d\n", s->getToolInHand());
    tapSpreader(game, 4);
    printf("count %d\n", s->getConnecterCount());
    ASSERT_TRUE(waitForSound(game, "MAKE A CUT CAREFULLY TO PULL THE HEART OUT .mp3", 6));
    game.advance(1.6);
    placeScissors(game);
    game.advance(0.7);
    cutThreeTimes(game);
    printf("cuts %d\n", s->getCutCount());
    game.advance(3.2);
    printf("hand %d\n", s->getToolInHand());
    oldHeartToPlate(game);
    ASSERT_TRUE(waitForSound(game, "PLACE THE NEW HEART .mp3", 6));
    game.advance(1.6);
    newHeartIn(game);
    ASSERT_NE(popupOf(game), nullptr);
    game.advance(1.1);
    joinWires(game);
    printf("joined %d\n", popupOf(game) ? popupOf(game)->getJoinedCount() : -1);
    ASSERT_TRUE(waitForSound(game, "NOW LET'S CHECK IF THE HEART FUNCTIONING WELL.mp3", 6));
    game.advance(1.6);
    shockHeart(game);
    game.advance(5.0);
    printf("hand %d\n", s->getToolInHand());
    tapSpreader(game, 4);
    printf("count %d\n", s->getConnecterCount());
    game.advance(4.1);
    staple(game);
    ASSERT_TRUE(waitForSound(game, "APPLY SOME GEL .mp3", 6));
    game.advance(1.6);
    pourGel(game);
    ASSERT_TRUE(waitForSound(game, "USE SOME COTTON .mp3", 6));
    game.advance(1.6);
    rubGel(game);
    ASSERT_TRUE(waitForSound(game, "THE HEART SURGERY IS DONE YOU DONE A FANTASTIC JOB .mp3", 6));
    EXPECT_NE(game.find<welldone>(), nullptr);
}

}  // namespace
