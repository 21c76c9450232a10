/*
 * Tests a board that ticks off finished tools one after another. The tests drive it through global
 * finish flags, the sublevel and the level number, then advance game time and read the ticks'
 * scales: 0 is a tick not shown, 1 a fully grown one. These globals outlive a test, so the flags
 * and the level number are reset afterwards.
 */
#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "engine/platform/UserDefault.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/Injury_Board.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

namespace {

using engine::Vec2;
using harness::GameHarness;

// The tool progress board on its own: no level opens it.
class ProgressBoard : public testing::Test {
protected:
    void openOn(int sublevel) {
        // The sublevel is set before the scene is made, so that the board is built for it.
        whichLevel = sublevel;
        surgerytest::runScene(game, Injury_Board::scene());
        board = game.find<Injury_Board>();
        ASSERT_NE(board, nullptr);
    }
    void tapButton() {
        engine::MenuItemImage* button = board->button();
        // The button's position is relative to its parent, while the tap is given in world
        // coordinates.
        game.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    }
    void TearDown() override {
        for (bool& flag : Eye_Finish_Tool) {
            flag = false;
        }
        for (bool& flag : EyeBallFinish) {
            flag = false;
        }
    }

    GameHarness game;
    Injury_Board* board = nullptr;
};

TEST_F(ProgressBoard, TicksTheFinishedToolsOneEveryFifthOfASecond) {
    Eye_Finish_Tool[1] = Eye_Finish_Tool[2] = Eye_Finish_Tool[5] = true;
    openOn(1);
    EXPECT_EQ(board->board(1)->getPosition(), Vec2(384, 512));
    EXPECT_EQ(board->board(2)->getPosition(), Vec2(100000, 100000));
    tapButton();
    EXPECT_TRUE(board->isPopupOpen());
    // Tool k gets its turn 0.2 k s after the tap and grows 0.3 s later.
    game.advance(0.45);
    // Tool 1 has its turn at 0.2 s and grows from 0.5 s: still 0 at 0.45 s, above 0 at 0.65 s.
    EXPECT_EQ(board->tick(1)->getScaleX(), 0);
    game.advance(0.2);
    EXPECT_GT(board->tick(1)->getScaleX(), 0);
    game.advance(1.5);
    for (int tool = 1; tool <= 9; ++tool) {
        const bool done = tool == 1 || tool == 2 || tool == 5;
        EXPECT_EQ(board->tick(tool)->getScaleX() == 1.0f, done) << tool;
    }
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "TIC SOUND.mp3"), 3);
    // The two columns add their unscaled offsets.
    EXPECT_EQ(board->tick(1)->getPosition(), Vec2(353, 727));
    EXPECT_EQ(board->tick(9)->getPosition(), Vec2(563, 247));
}

TEST_F(ProgressBoard, ClosingResetsEveryTickItSet) {
    for (int tool = 1; tool <= 14; ++tool) {
        EyeBallFinish[tool] = true;
    }
    openOn(9);
    tapButton();
    // Tool 14 has its turn at 2.8 s and grows from 3.1 s, so 3.8 s leaves time to reach full size.
    game.advance(0.2 * 14 + 1.0);
    EXPECT_EQ(board->tick(14)->getScaleX(), 1.0f);
    engine::MenuItemImage* close = board->closeButton();
    game.tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    EXPECT_FALSE(board->isPopupOpen());
    for (int tool = 1; tool <= Injury_Board::kTicks; ++tool) {
        EXPECT_EQ(board->tick(tool)->getScaleX(), 0) << tool;
    }
    EXPECT_TRUE(board->button()->getParent()->isVisible());
}

TEST_F(ProgressBoard, CompletedModeClosesItselfAndStoresTheNextSublevel) {
    openOn(2);
    LevelNo1 = 2;
    board->View_Completed();
    EXPECT_TRUE(board->isPopupOpen());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("LevelNo"), 3);
    // Five tools and one more update, then the close 1.0 s later; the button stays away.
    game.advance(0.2 * 6 + 1.1);
    // By now 2.3 s have passed, against 1.2 s of updates plus the 1.0 s wait.
    EXPECT_FALSE(board->isPopupOpen());
    EXPECT_FALSE(board->button()->getParent()->isVisible());
    // TearDown clears the flags but not this number, so the test puts it back itself.
    LevelNo1 = 0;
}

}  // namespace
