#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/pregnancy_checkup/LevelElevenRoad.h"

namespace {

using namespace leveleleven;

int levelSelectsOpened(const GameHarness& game) {
    return harness::countOf(game.analyticsScreens(), "Brisqueth : Level_screen");
}

class LevelElevenSteps : public testing::Test {
protected:
    void SetUp() override {
        level = toLevel(game);
        ASSERT_NE(level, nullptr);
    }

    // The towel, then its reaction and the other panels growing.
    void openThePanels() {
        ASSERT_TRUE(doTask(game, level, CheckupView::kTowel, kTowelOnForehead));
        game.advance(3.5);
        ASSERT_TRUE(offered(level, CheckupView::kMedicine));
    }

    GameHarness game;
    CheckupView* level = nullptr;
};

// Left alone, the patient asks for a napkin 13.0 s after the scene opens and every 13.2 s after.
TEST(LevelElevenIdle, TheNapkinComesThirteenSecondsAfterTheOpeningAndEvery13Point2) {
    GameHarness game;
    harness::Timeline timeline(game);
    CheckupView* level = toLevel(game);
    ASSERT_NE(level, nullptr);
    // The scene enters as its 1 s round fade starts, a frame before the fade's first step; its
    // timers count from there.
    const double entered = *timeline.timeOf(harness::scene("CheckupView")) - 1.0 - 1.0 / 60;
    game.advance(30);
    EXPECT_TRUE(harness::followsTimeline(timeline, entered,
                                         {{13.0, harness::sound("USE A NEPKIN .mp3")},
                                          {26.2, harness::sound("USE A NEPKIN .mp3")}}));
}

// A single touch, even on nothing, stops the idle tick; a task's reaction re-arms it.
TEST_F(LevelElevenSteps, ATouchStopsTheIdleTickUntilAReactionReArmsIt) {
    tapAt(game, level, {700, 700});
    const int before = harness::countOf(game.soundsPlayed(), "USE A NEPKIN .mp3");
    game.advance(20);
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "USE A NEPKIN .mp3"), before);
    openThePanels();
    // The smile lasts three whole seconds of "Idle_Amile", then 13.0 s of idle ticks.
    ASSERT_TRUE(waitForSweat(game, level, 20));
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "USE A NEPKIN .mp3"), before + 1);
}

TEST_F(LevelElevenSteps, AShrunkenPanelCannotBePicked) {
    downAt(game, level, level->home(CheckupView::kMedicine));
    EXPECT_EQ(level->tool(), CheckupView::kNoTool);
    upAt(game, level, level->home(CheckupView::kMedicine));
}

// Let go before the forehead, the towel flies home and its panel shows again.
TEST_F(LevelElevenSteps, ATowelLetGoShortOfTheForeheadGoesHome) {
    const Vec2 home = level->home(CheckupView::kTowel);
    const Vec2 shortOfIt{519, 300};
    downAt(game, level, home);
    slide(game, level, home, shortOfIt, 10);
    EXPECT_FALSE(level->panel(CheckupView::kTowel)->isVisible());
    upAt(game, level, shortOfIt);
    EXPECT_EQ(level->tool(), CheckupView::kNoTool);
    game.advance(0.3);
    EXPECT_TRUE(level->panel(CheckupView::kTowel)->isVisible());
    EXPECT_EQ(level->toolSpriteOf(CheckupView::kTowel)->getPositionX(), 100000);
    EXPECT_FALSE(level->isDone(CheckupView::kTowel));
    EXPECT_GE(harness::countOf(game.soundsPlayed(), "put sound.mp3"), 1);
}

// From 0.6 the gel grows 0.01 a hitting move: it passes full size on the 41st, the 42nd ends it.
TEST_F(LevelElevenSteps, TheGelEndsOnTheMoveAfterItPassesFullSize) {
    openThePanels();
    const Vec2 home = level->home(CheckupView::kGel);
    const Vec2 besideIt = kGelOnBelly + Vec2(0, -60);
    downAt(game, level, home);
    slide(game, level, home, besideIt, 10);
    ASSERT_FALSE(level->gel()->isVisible());
    for (int move = 1; move <= 40; ++move)
        rub(game, level, kGelOnBelly, 1);
    EXPECT_LT(level->gel()->getScaleX(), 1.0f);
    rub(game, level, kGelOnBelly, 1);
    EXPECT_GT(level->gel()->getScaleX(), 1.0f);
    EXPECT_FALSE(level->isDone(CheckupView::kGel));
    rub(game, level, kGelOnBelly, 1);
    EXPECT_TRUE(level->isDone(CheckupView::kGel));
    EXPECT_FLOAT_EQ(level->gel()->getScaleX(), 1.0f);
    upAt(game, level, kGelOnBelly);
}

// A drop shown at full opacity vanishes on the 25th rubbing move, not the 24th.
TEST_F(LevelElevenSteps, ADropVanishesOnItsTwentyFifthRub) {
    openThePanels();
    ASSERT_TRUE(waitForSweat(game, level, 20));
    const Vec2 home = level->home(CheckupView::kTissues);
    const Vec2 besideIt = kTissuesOnForehead + Vec2(0, -200);
    downAt(game, level, home);
    slide(game, level, home, besideIt, 10);
    ASSERT_EQ(level->drop(1)->getOpacity(), 255);
    rub(game, level, kTissuesOnForehead, 24);
    EXPECT_TRUE(level->drop(1)->isVisible());
    EXPECT_EQ(level->drop(1)->getOpacity(), 15);
    rub(game, level, kTissuesOnForehead, 1);
    EXPECT_FALSE(level->drop(1)->isVisible());
    EXPECT_EQ(level->drop(1)->getOpacity(), 255);
    EXPECT_FALSE(level->isDone(CheckupView::kTissues));
    upAt(game, level, kTissuesOnForehead);
}

// The stethoscope freezes left of x 515; the belly plays the heartbeat but only the chest counts.
TEST_F(LevelElevenSteps, TheStethoscopeCountsOnlyOnTheChest) {
    openThePanels();
    const Vec2 home = level->home(CheckupView::kStethoscope);
    downAt(game, level, home);
    slide(game, level, home, kStethoscopeOnBelly, 10);
    EXPECT_GE(harness::countOf(game.soundsPlayed(), "heart beat.mp3"), 1);
    EXPECT_FALSE(level->isDone(CheckupView::kStethoscope));
    const Vec2 held = level->toolSpriteOf(CheckupView::kStethoscope)->getPosition();
    moveTo(game, level, {514, 300});
    EXPECT_EQ(level->toolSpriteOf(CheckupView::kStethoscope)->getPosition(), held);
    slide(game, level, kStethoscopeOnBelly, kStethoscopeOnChest, 10);
    EXPECT_TRUE(level->isDone(CheckupView::kStethoscope));
    upAt(game, level, kStethoscopeOnChest);
    game.advance(0.5);
    EXPECT_FALSE(level->board()->isVisible());
}

// Seven tasks never end the level.
TEST_F(LevelElevenSteps, SevenTasksNeverEndTheLevel) {
    openThePanels();
    ASSERT_TRUE(doTask(game, level, CheckupView::kOxygenMask, kMaskOnFace));
    ASSERT_TRUE(doTask(game, level, CheckupView::kMedicine, kMedicineToMouth));
    ASSERT_TRUE(doTask(game, level, CheckupView::kPressure, kMeterOnArm));
    ASSERT_TRUE(doTask(game, level, CheckupView::kGel, kGelOnBelly, 60));
    ASSERT_TRUE(doTask(game, level, CheckupView::kProbe, kProbeOnBelly));
    ASSERT_TRUE(listen(game, level));
    game.advance(10);
    EXPECT_EQ(level->popup(), nullptr);
    EXPECT_FALSE(level->finished());
}

// Both routes to the back key are on from 1.5 s; one release leaves once.
TEST_F(LevelElevenSteps, OneBackReleaseAfterBothRoutesAreOnOpensOneLevelSelect) {
    game.advance(1.0);
    ASSERT_TRUE(level->isKeypadEnabled());
    const int before = levelSelectsOpened(game);
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    EXPECT_EQ(levelSelectsOpened(game) - before, 1);
    EXPECT_EQ(RunningLevel, 11);
}

struct TopButtonCase {
    const char* name;
    Vec2 button;
    int runningLevelAfter;
    const char* opens;
    double fade;
};

void PrintTo(const TopButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelElevenTopBar : public testing::TestWithParam<TopButtonCase> {};

// Level through the 1.5 s round fade (its actions start a frame after the replace); next and
// previous through the plain 1.0 s fade.
TEST_P(LevelElevenTopBar, EachButtonLeadsOnceToItsScene) {
    const TopButtonCase& c = GetParam();
    GameHarness game;
    harness::Timeline timeline(game);
    CheckupView* level = toLevel(game);
    ASSERT_NE(level, nullptr);
    game.advance(0.5);
    const double tapped = game.now() + 1.0 / 60;
    tapAt(game, level, c.button);
    EXPECT_EQ(RunningLevel, c.runningLevelAfter);
    game.advance(c.fade + 0.5);
    EXPECT_TRUE(harness::followsTimeline(
        timeline, tapped,
        {{0, harness::sound("tap button.mp3")}, {c.fade, harness::scene(c.opens)}}));
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelElevenTopBar,
    testing::Values(TopButtonCase{"Level", {135, 1060}, 11, "Level_screen", 1.5 + 1.0 / 60},
                    TopButtonCase{"Next", {958, 1060}, 12, "LoadingScene", 1.0},
                    TopButtonCase{"Previous", {259, 1060}, 10, "LoadingScene", 1.0}),
    [](const testing::TestParamInfo<TopButtonCase>& info) { return info.param.name; });

}  // namespace
