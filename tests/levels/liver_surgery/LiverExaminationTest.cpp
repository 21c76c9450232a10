/*
 * Runs the liver surgery scene in a harness and checks how it treats a leftover scan value and an
 * idle player. Each test enters through open(), which seeds the globals, starts the scene and
 * steps it once. The tests then read globals, icon sprites and the list of played sounds.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/sprites/Sprite.h"
#include "levels/liver_surgery/phase4_liver_surgery.h"
#include "tests/harness/GameHarness.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using harness::GameHarness;

class LiverExamination : public testing::Test {
protected:
    void open(int scanValue) {
        surgerytest::setSurgeryGlobals(4, 0);
        // Must be set before the scene starts, because the first update already acts on it.
        level_liver_comp = scanValue;
        surgerytest::runScene(game, phase4_liver_surgery::createScene());
        // Its first update.
        game.step();
        probeIcon = surgerytest::spriteWith(game, "phase4_pnl_sonographytool.png");
        tissueIcon = surgerytest::spriteWith(game, "pase4_pnl_Tishu-paper.png");
        ASSERT_NE(probeIcon, nullptr);
        ASSERT_NE(tissueIcon, nullptr);
    }
    int heard(const std::string& file) const { return harness::countOf(game.soundsPlayed(), file); }

    GameHarness game;
    Sprite* probeIcon = nullptr;
    Sprite* tissueIcon = nullptr;
};

// A value left by an earlier run's scan is handled on the first frame.
TEST_F(LiverExamination, ScanFinishedBeforeThePopOffersTheTissue) {
    open(1);
    EXPECT_EQ(level_liver_comp, 5);
    EXPECT_EQ(whichlevel, 4);
    EXPECT_EQ(tissueIcon->getOpacity(), 250);
    EXPECT_EQ(probeIcon->getOpacity(), 150);
    // The expected y works out as -7 - 88 = -95.
    EXPECT_EQ(probeIcon->getPosition(), Vec2(315, -7 - 2 * 44));
}

TEST_F(LiverExamination, ScanLeftUnfinishedMovesTheProbeOffThePanel) {
    open(2);
    EXPECT_EQ(level_liver_comp, 4);
    EXPECT_EQ(probeIcon->getPosition(), Vec2(265, 172));
    EXPECT_EQ(probeIcon->getOpacity(), 150);
    // Neither icon reaches the 250 that the tissue gets after a finished scan.
    EXPECT_EQ(tissueIcon->getOpacity(), 150);
}

// Every 500 idle frames the next of three lines, 0.1 s later; a pick starts the count again.
TEST_F(LiverExamination, IdleLinesTakeTurnsAndAPickRestartsTheCount) {
    open(0);
    EXPECT_EQ(heard("oh this patient needs a lever  surgery.mp3"), 1);
    const Vec2 gel = game.centreOf(surgerytest::spriteWith(game, "phase4_pnl_Gel.png"));
    // Nothing is picked before 3.0 s.
    game.tap(gel);
    // The tap sound stands for an accepted pick, so zero shows the early tap was ignored.
    EXPECT_EQ(heard("tap button.mp3"), 0);
    game.frames(490);
    EXPECT_EQ(heard("aw i should hurry up.mp3"), 0);
    game.advance(0.3);
    EXPECT_EQ(heard("aw i should hurry up.mp3"), 1);

    game.tap(gel);
    EXPECT_EQ(heard("tap button.mp3"), 1);
    game.frames(450);
    EXPECT_EQ(heard("aww the patient is in pain .mp3"), 0);
    // 450 + 60 makes 510 frames since the pick, enough for the 500-frame count and the short
    // delay.
    game.frames(60);
    EXPECT_EQ(heard("aww the patient is in pain .mp3"), 1);
    game.frames(510);
    EXPECT_EQ(heard("let me do it faster .mp3"), 1);
    game.frames(510);
    // The fourth line wraps round to the first, hence a total of two.
    EXPECT_EQ(heard("aw i should hurry up.mp3"), 2);
}

}  // namespace
