#include <set>

#include <gtest/gtest.h>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "tests/app/ShellRoad.h"

namespace {

using harness::GameHarness;
using namespace shellroad;

// The level select's sprite whose position is `local` and whose picture is `file`.
engine::Sprite* spriteAt(Level_screen* levels, engine::Vec2 local, int localZ = 0) {
    for (engine::Node* child : levels->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getPosition() == local && sprite->getLocalZOrder() == localZ &&
            sprite->getScaleX() != 0) {
            return sprite;
        }
    }
    return nullptr;
}

// Tiles of one page share their points with the other pages' tiles; those are at scale 0.
int shownTiles(Level_screen* levels) {
    std::set<engine::Node*> shown;
    for (engine::Node* child : levels->getChildren()) {
        for (int tile = 1; tile <= Level_screen::kTiles; ++tile) {
            if (child->getPosition() == tilePosition(tile) && child->getScaleX() != 0) {
                shown.insert(child);
            }
        }
    }
    return static_cast<int>(shown.size());
}

TEST(LevelSelect, ArrowsTurnPagesAndSetTheFlags) {
    GameHarness game;
    Level_screen* levels = toLevelSelect(game);
    ASSERT_NE(levels, nullptr);
    engine::Sprite* next = spriteAt(levels, kNextArrow);
    engine::Sprite* prev = spriteAt(levels, kPrevArrow);
    ASSERT_TRUE(next && prev);
    EXPECT_EQ(prev->getOpacity(), 150);
    EXPECT_EQ(shownTiles(levels), 4);

    tapIn(game, levels, kNextArrow);
    EXPECT_TRUE(lvl_next[1]);
    EXPECT_FALSE(lvl_next[2] || lvl_next[3]);
    // Within the arrow's busy time a second tap does nothing.
    game.advance(1.0);
    tapIn(game, levels, kNextArrow);
    EXPECT_TRUE(lvl_next[1]);
    game.advance(1.1);
    tapIn(game, levels, kNextArrow);
    game.advance(2.1);
    tapIn(game, levels, kNextArrow);
    game.advance(2.1);
    EXPECT_TRUE(lvl_next[3]);
    EXPECT_EQ(next->getOpacity(), 155);
    EXPECT_EQ(shownTiles(levels), 1);
    // A dimmed arrow starts no busy time: the previous arrow answers at once.
    tapIn(game, levels, kNextArrow);
    tapIn(game, levels, kPrevArrow);
    EXPECT_TRUE(lvl_next[2]);
    game.advance(2.1);
    tapIn(game, levels, kPrevArrow);
    game.advance(2.1);
    tapIn(game, levels, kPrevArrow);
    game.advance(2.1);
    EXPECT_FALSE(lvl_next[1] || lvl_next[2] || lvl_next[3]);
    EXPECT_EQ(prev->getOpacity(), 150);
}

TEST(LevelSelect, ATapOnALaterPagesTileCentreOpensThatTile) {
    // Page 1's tiles sit, shrunk to nothing, on the very points of page 2's tiles. Unsqueezed,
    // a tap lands exactly on such a point.
    GameHarness game;
    ASSERT_NE(toHome(game), nullptr);
    isIphone5 = false;
    lvl_next[1] = true;
    engine::Director::getInstance()->replaceScene(Level_screen::createScene());
    game.step();
    Level_screen* levels = waitFor<Level_screen>(game, 1);
    isIphone5 = true;
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->getScaleY(), 1.0f);
    game.tap(tilePosition(5));
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_NE(waitFor<LoadingScene>(game, 2), nullptr);
}

TEST(LevelSelect, OpensOnThePageOfTheFlagsAndATileLocksTheRest) {
    GameHarness game;
    ASSERT_NE(toHome(game), nullptr);
    lvl_next[3] = true;
    engine::Director::getInstance()->replaceScene(Level_screen::createScene());
    game.step();
    Level_screen* levels = waitFor<Level_screen>(game, 1);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(shownTiles(levels), 1);
    EXPECT_EQ(spriteAt(levels, kNextArrow)->getOpacity(), 150);

    tapIn(game, levels, tilePosition(13));
    EXPECT_EQ(RunningLevel, 13);
    tapIn(game, levels, kPrevArrow);
    EXPECT_TRUE(lvl_next[3]);
    // The tile's fade lasts 0.5 s after its 0.3 s wait.
    EXPECT_NE(waitFor<LoadingScene>(game, 0.9), nullptr);
}

TEST(LevelSelect, EveryOpeningRequestsAnInterstitial) {
    GameHarness game;
    Level_screen* levels = toLevelSelect(game);
    ASSERT_NE(levels, nullptr);
    game.advance(1.1);
    tapIn(game, levels, kHomeButton);
    MainScreen* home = waitFor<MainScreen>(game, 1);
    ASSERT_NE(home, nullptr);
    game.advance(1.0);
    tapIn(game, home, kPlayButton);
    ASSERT_NE(waitFor<Level_screen>(game, 1), nullptr);
    EXPECT_EQ(foundCallsOf("showInterstitialAd"), 2);
}

}  // namespace
