#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "tests/levels/pet_hospital/LevelSixRoad.h"

namespace {

using harness::GameHarness;
using harness::SceneSequence;
using namespace levelsix;

int timesPlayed(const GameHarness& game, const std::string& file) {
    return harness::countOf(game.soundsPlayed(), file);
}

// A station opened the way the hub's dispatch opens it, for the station's own cases.
template <class T>
T* openStation(GameHarness& game) {
    if (!toHub(game)) {
        return nullptr;
    }
    engine::Director::getInstance()->replaceScene(T::createScene());
    return shellroad::waitFor<T>(game, 2);
}

// Each visit asks for three tasks: one of the plucker and the suction, the pliers, one of the
// drill and the brush. The tasks counted done show their pieces at scale 0.
class LevelSixTeethTasks : public testing::TestWithParam<uint32_t> {};

TEST_P(LevelSixTeethTasks, TwoTasksStartDoneAndTheOthersFinishTheStation) {
    GameHarness::Options options;
    options.seed = GetParam();
    GameHarness game(options);
    auto* view = openStation<Hospital_TeethView>(game);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->isToolDone(Hospital_TeethView::kPlucker),
              view->isToolDone(Hospital_TeethView::kSuction));
    EXPECT_FALSE(view->isToolDone(Hospital_TeethView::kPliers));
    EXPECT_NE(view->isToolDone(Hospital_TeethView::kDrill),
              view->isToolDone(Hospital_TeethView::kBrush));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(view->dust(i)->getScale() == 0, view->isToolDone(Hospital_TeethView::kPlucker));
        EXPECT_EQ(view->suction(i)->getScale() == 0,
                  view->isToolDone(Hospital_TeethView::kSuction));
    }
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(view->drillHole(i)->getScale() == 0,
                  view->isToolDone(Hospital_TeethView::kDrill));
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(view->stainSprite(i)->getScale() == 0,
                  view->isToolDone(Hospital_TeethView::kBrush));
    }
    game.advance(1.0);
    teeth::playOpenTasks(game, view);
    EXPECT_TRUE(view->isStationDone());
    EXPECT_TRUE(Is_Hospital_View_Done[1]);
}

// Seed 2 counts the plucker and the brush done, seed 3 the suction and the drill.
INSTANTIATE_TEST_SUITE_P(Seeds, LevelSixTeethTasks, testing::Values(2u, 3u));

TEST(LevelSixTeethTasks, TwoSeedsGiveDifferentTasks) {
    std::vector<bool> done;
    for (uint32_t seed : {2u, 3u}) {
        GameHarness::Options options;
        options.seed = seed;
        GameHarness game(options);
        auto* view = openStation<Hospital_TeethView>(game);
        ASSERT_NE(view, nullptr);
        done.push_back(view->isToolDone(Hospital_TeethView::kPlucker));
        done.push_back(view->isToolDone(Hospital_TeethView::kDrill));
    }
    EXPECT_EQ(done, (std::vector<bool>{true, false, false, true}));
}

// The drill's sound runs on while the drill goes from spot to spot; it is not started again on
// every frame on the second and third.
TEST(LevelSixTeethTools, TheDrillSoundIsNotRestartedOnEveryFrame) {
    GameHarness::Options options;
    options.seed = 2;
    GameHarness game(options);
    auto* view = openStation<Hospital_TeethView>(game);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->isToolDone(Hospital_TeethView::kDrill));
    game.advance(1.0);
    teeth::drillAll(game, view);
    EXPECT_EQ(timesPlayed(game, "Teeth machine Hole Remove.mp3"), 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(view->drillHole(i)->getOpacity(), 0) << i;
    }
}

// The bar counts repairs: nine repaired bones end the station even when their last taps come
// faster than the bar's 0.4 s rise.
TEST(LevelSixXray, OverlappingRepairsStillFinishTheStation) {
    GameHarness game;
    auto* machine = openStation<Hospital_XrayMachineView>(game);
    ASSERT_NE(machine, nullptr);
    Hospital_XrayView* view = xray::exposeToBones(game, machine);
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < Hospital_XrayView::kBrokenBones; ++row) {
        xray::setBone(game, view, row, 4);
    }
    for (int row = 0; row < Hospital_XrayView::kBrokenBones; ++row) {
        tap(game, onScreen(view, xray::bonePoint(view, row)));
    }
    EXPECT_EQ(view->repairsCounted(), 9);
    game.advance(1.0);
    EXPECT_EQ(view->bar()->getPercentage(), 100);
    EXPECT_EQ(timesPlayed(game, "Cat_Happy_7.mp3"), 1);
    EXPECT_TRUE(Is_Hospital_View_Done[2]);
    game.advance(2.5);
    EXPECT_EQ(harness::runningSceneClass(), "Hospital_MainView");
}

// Eight repairs leave the bar at 97, which is not past the end; the ninth ends the station.
TEST(LevelSixXray, TheNinthRepairEndsTheStation) {
    GameHarness game;
    auto* machine = openStation<Hospital_XrayMachineView>(game);
    ASSERT_NE(machine, nullptr);
    Hospital_XrayView* view = xray::exposeToBones(game, machine);
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < 8; ++row) {
        xray::setBone(game, view, row);
    }
    game.advance(1.5);
    EXPECT_FLOAT_EQ(view->bar()->getPercentage(), 97);
    EXPECT_FALSE(Is_Hospital_View_Done[2]);
    xray::setBone(game, view, 8, 4);
    EXPECT_EQ(view->bone(8)->getOpacity(), 251);
    xray::setBone(game, view, 8, 1);
    game.advance(1.0);
    EXPECT_TRUE(Is_Hospital_View_Done[2]);
}

// Switching the x-ray off and on starts every broken bone's five taps again.
TEST(LevelSixXray, TheSwitchStartsTheTapsAgain) {
    GameHarness game;
    auto* machine = openStation<Hospital_XrayMachineView>(game);
    ASSERT_NE(machine, nullptr);
    Hospital_XrayView* view = xray::exposeToBones(game, machine);
    ASSERT_NE(view, nullptr);
    xray::setBone(game, view, 0, 3);
    EXPECT_EQ(view->bone(0)->getOpacity(), 252);
    const Vec2 knob = onScreen(view, xray::centreIn(view->switchSprite()));
    tap(game, knob);
    game.advance(0.6);
    xray::setBone(game, view, 0, 1);
    EXPECT_EQ(view->bone(0)->getOpacity(), 0);
    tap(game, knob);
    game.advance(0.6);
    EXPECT_EQ(view->bone(0)->getOpacity(), 255);
    xray::setBone(game, view, 0, 4);
    EXPECT_EQ(view->repairsCounted(), 0);
    xray::setBone(game, view, 0, 1);
    EXPECT_EQ(view->repairsCounted(), 1);
}

// A top-bar tap while the tail's dressing runs out leaves for the level select only: the
// station's own timed hand-over to the hub is not started on top of it.
TEST(LevelSixTail, ATopBarTapDuringTheHandOverLeavesOnce) {
    GameHarness game;
    auto* view = openStation<Hospital_TailView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    for (int k = 1; k <= Hospital_TailView::kWounds; ++k) {
        tail::rub(game, view, k, tail::kMovesPerWound);
    }
    game.advance(1.3);
    strokeIn(game, view, {view->tool(Hospital_TailView::kFirstBandage)->getPosition(), {400, 600}});
    game.advance(1.1);
    const std::string from = harness::runningSceneClass();
    SceneSequence sequence(game);
    game.step();
    tap(game, view->convertToWorldSpace(view->levelButtonSprite()->getPosition()));
    game.advance(3.0);
    EXPECT_EQ(sequence.scenes(), (std::vector<std::string>{from, "Level_screen"}));
}

// The teeth station blocks no input before its hand-over: a top-bar tap then leaves once.
TEST(LevelSixTeethTasks, ATopBarTapDuringTheHandOverLeavesOnce) {
    GameHarness::Options options;
    options.seed = 2;
    GameHarness game(options);
    auto* view = openStation<Hospital_TeethView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    teeth::playOpenTasks(game, view);
    ASSERT_TRUE(view->isStationDone());
    game.advance(1.5);
    const std::string from = harness::runningSceneClass();
    SceneSequence sequence(game);
    game.step();
    tap(game, view->convertToWorldSpace(view->nextButtonSprite()->getPosition()));
    game.advance(3.0);
    EXPECT_EQ(sequence.scenes(), (std::vector<std::string>{from, "LoadingScene"}));
    EXPECT_EQ(RunningLevel, 7);
}

// From 255 a wound takes 123 rubbing moves to reach 9 and bursts on the 124th.
TEST(LevelSixTail, AWoundClearsOnItsHundredAndTwentyFourthMove) {
    GameHarness game;
    auto* view = openStation<Hospital_TailView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    tail::rub(game, view, 1, 123);
    EXPECT_EQ(view->woundSprite(1)->getOpacity(), 9);
    tail::rub(game, view, 1, 1);
    EXPECT_EQ(view->woundSprite(1)->getOpacity(), 0);
}

// From alpha 1 a pimple takes 81 steps of 0.01 down to 0.19 and clears on the next move.
TEST(LevelSixFever, APimpleClearsOnItsEightySecondMove) {
    GameHarness game;
    auto* view = openStation<Hospital_FeverView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    fever::playFirstPage(game, view);
    engine::skeleton::Slot* pimple = view->catLayerNow()->cat->findSlot("Fever/pimple");
    ASSERT_NE(pimple, nullptr);
    const Vec2 at = view->pimple(0) + Vec2(50, -150);
    down(game, onScreen(view, view->tool(Hospital_FeverView::kCream)->getPosition()));
    for (int m = 0; m < 81; ++m) {
        move(game, onScreen(view, at + Vec2(0, static_cast<float>(m % 2))));
    }
    EXPECT_NEAR(pimple->getColor().a, 0.19f, 1e-4);
    move(game, onScreen(view, at));
    EXPECT_EQ(pimple->getColor().a, 0.0f);
    up(game, onScreen(view, at));
    // Each of the 81 steps sprayed; the sprays go once they have run out.
    EXPECT_GT(game.findAll<engine::ParticleSystemQuad>().size(), 50u);
    game.advance(2.0);
    EXPECT_LT(game.findAll<engine::ParticleSystemQuad>().size(), 5u);
}

// A first-page tool out of order is refused: the cat says no, the tool still follows the
// finger, does nothing on its target and flies back with input off for 0.5 s.
TEST(LevelSixFever, ATreatmentOutOfOrderIsRefused) {
    GameHarness game;
    auto* view = openStation<Hospital_FeverView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    fever::bring(game, view, Hospital_FeverView::kIceBag, view->iceBagTarget(), Vec2(0, 80));
    EXPECT_EQ(timesPlayed(game, "Cat_Fever_Sad_NO.mp3"), 1);
    EXPECT_EQ(timesPlayed(game, "Ice bag.mp3"), 0);
    EXPECT_EQ(view->step(), 0);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(view->catLayerNow()->cat->getOpacity(), HUDLayer::kOff);
    game.advance(0.5);
    EXPECT_TRUE(inputOn());
}

// A tap on a tool's exact centre picks only the tool of the page shown: the other page's tool
// on the same place sits at scale 0.
TEST(LevelSixFever, OnlyThePageShownCanBePicked) {
    GameHarness game;
    auto* view = openStation<Hospital_FeverView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    const Vec2 centre = view->tool(Hospital_FeverView::kThermometer)->getPosition();
    ASSERT_EQ(centre, view->tool(Hospital_FeverView::kEyeDrops)->getPosition());
    down(game, onScreen(view, centre));
    EXPECT_EQ(view->toolInHandNow(), Hospital_FeverView::kThermometer);
    EXPECT_TRUE(view->tool(Hospital_FeverView::kEyeDrops)->isVisible());
    up(game, onScreen(view, centre));
}

// A germ takes 48 hits and lives; the 49th kills it.
TEST(LevelSixFever, AGermDiesOnItsFortyNinthHit) {
    GameHarness game;
    auto* view = openStation<Hospital_FeverView>(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.0);
    fever::playFirstPage(game, view);
    fever::bring(game, view, Hospital_FeverView::kLaserTool, view->germMark(), Vec2(0, 80));
    game.advance(0.6);
    ASSERT_EQ(view->germState(), 1);
    down(game, onScreen(view, Vec2(742, 22)));
    for (int m = 0; m < 200 && view->germHitsOf(0) < 48; ++m) {
        move(game, fever::germOnScreen(view, 0));
    }
    EXPECT_EQ(view->germHitsOf(0), 48);
    EXPECT_EQ(timesPlayed(game, "Germs kill.mp3"), 0);
    for (int m = 0; m < 20 && view->germHitsOf(0) == 48; ++m) {
        move(game, fever::germOnScreen(view, 0));
    }
    EXPECT_EQ(view->germHitsOf(0), 51);
    EXPECT_EQ(timesPlayed(game, "Germs kill.mp3"), 1);
    up(game, onScreen(view, Vec2(742, 22)));
}

}  // namespace
