#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "tests/levels/heart_operation/LevelThreeRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

namespace {

using harness::GameHarness;
using namespace levelthree;

// From the level select's tile 3 through examination, incision, vessel repair and bandaging to
// the completion popup, whose next button opens level 4's loading scene.
TEST(LevelThree, PlaysFromTheThirdTileToLevelFour) {
    GameHarness game;
    SceneSequence sequence(game);
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(RunningLevel, 3);
    EXPECT_EQ(whichlevel, 2);

    examineToLamp(game, exam);
    ASSERT_NE(lampToIncision(game, exam), nullptr);
    Heart_Operation_Start_View* vessel = incisionToVessel(game);
    ASSERT_NE(vessel, nullptr);
    engine::Sprite* damaged =
        surgerytest::spriteWith(game, "Heart_View_Start_Heart_pipe_Cut_2.png");
    ASSERT_NE(damaged, nullptr);
    EXPECT_TRUE(damaged->isVisible());

    repairVessel(game);
    EXPECT_FALSE(damaged->isVisible());
    EXPECT_FLOAT_EQ(bandage_hearStart->getParent()->getScale(), 1.0f);

    welldone* popup = surgerytest::stitchAndBandage(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), bandage_hearStart);
    EXPECT_EQ(RunningLevel, 3);
    const std::vector<std::string> road = {"Level_screen", "LoadingScene", "IntroductionScreen",
                                           "Heart_Operation_View", "Cutting_common"};
    const auto& seen = sequence.scenes();
    ASSERT_GE(seen.size(), road.size());
    EXPECT_EQ(std::vector<std::string>(seen.end() - road.size(), seen.end()), road);

    // The popup speaks 1.0 s after it opens.
    game.advance(1.5);
    EXPECT_EQ(firstVoiceLines(game), voiceLines());
    shellroad::tapIn(game, popup, shellroad::kPopupNext);
    EXPECT_EQ(RunningLevel, 4);
    EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
}

// Touches that do not follow the steps change nothing: a dimmed tool stays on the panel, a
// tool let go short of its target goes home and stays the one to use.
TEST(LevelThreeWrongMoves, DimmedToolsStayAndShortDropsGoHome) {
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    ASSERT_TRUE(waitForTouches(game));

    engine::Sprite* scanner = surgerytest::spriteWith(
        game, "HOV_Panel_02.png", [](engine::Sprite* s) { return s->getLocalZOrder() == 9; });
    ASSERT_NE(scanner, nullptr);
    dragIn(game, exam, kScanner, kScannerDrop);
    game.advance(0.5);
    EXPECT_EQ(scanner->getPosition(), engine::Vec2(335, 253));
    EXPECT_FALSE(heard(game, "Cat_Surgery_Tired.mp3"));

    engine::Sprite* stethoscope = surgerytest::spriteWith(game, "HOV_Paneltool1.png");
    ASSERT_NE(stethoscope, nullptr);
    dragIn(game, exam, kStethoscope, {300, 400});
    game.advance(0.5);
    EXPECT_TRUE(stethoscope->isVisible());
    EXPECT_EQ(stethoscope->getOpacity(), 255);
    EXPECT_TRUE(exam->isToolEnabled(Heart_Operation_View::kStethoscope));
    EXPECT_FALSE(heard(game, "heart beat.mp3"));

    // Into the put-back zone and on to the target with the same finger: nothing more happens.
    game.touchDown(shellroad::onScreen(exam, kStethoscope));
    game.touchMove(shellroad::onScreen(exam, {300, 750}));
    game.touchMove(shellroad::onScreen(exam, kStethoscopeDrop));
    game.touchUp(shellroad::onScreen(exam, kStethoscopeDrop));
    EXPECT_FALSE(heard(game, "heart beat.mp3"));

    dragIn(game, exam, kStethoscope, kStethoscopeDrop);
    EXPECT_TRUE(heard(game, "heart beat.mp3"));
    EXPECT_FALSE(exam->isToolEnabled(Heart_Operation_View::kScanner));
    ASSERT_TRUE(waitForSound(game, "scaning time.mp3", 4));
    EXPECT_TRUE(exam->isToolEnabled(Heart_Operation_View::kScanner));
}

TEST(LevelThreeWrongMoves, VesselToolsKeepTheirOrderAndGoHome) {
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    examineToLamp(game, exam);
    ASSERT_NE(lampToIncision(game, exam), nullptr);
    Heart_Operation_Start_View* vessel = incisionToVessel(game);
    ASSERT_NE(vessel, nullptr);

    engine::Sprite* scissors = surgerytest::spriteWith(game, "HeartscissorshadowShadow.png");
    ASSERT_NE(scissors, nullptr);
    game.drag(kScissors, kFirstPlacement, 0.5);
    game.advance(0.5);
    EXPECT_EQ(scissors->getPosition(), kScissors);
    EXPECT_FALSE(heard(game, "scissor pick.mp3"));

    engine::Sprite* clamp =
        surgerytest::spriteWith(game, "scissor-with-shadow.png",
                                [](engine::Sprite* s) { return s->getLocalZOrder() == 6; });
    ASSERT_NE(clamp, nullptr);
    game.drag(kClamp1, {250, 400}, 0.5);
    game.advance(0.5);
    EXPECT_EQ(clamp->getPosition(), kClamp1);
    EXPECT_TRUE(vessel->isToolEnabled(Heart_Operation_Start_View::kClamp1));
    EXPECT_FALSE(vessel->isToolEnabled(Heart_Operation_Start_View::kClamp2));

    game.drag(kClamp1, kClamp1Drop, 0.5);
    EXPECT_TRUE(heard(game, "scissor pick.mp3"));
    EXPECT_TRUE(vessel->isToolEnabled(Heart_Operation_Start_View::kClamp2));
}

// The ECG trace slides one unit a frame, wraps after 74 and stops with its step; the monitor's
// looping sound stops then too.
TEST(LevelThreeExamination, EcgTraceScrollsUntilItsStepEnds) {
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    ASSERT_TRUE(waitForSound(game, "check the heartbeat with the stethoscope.mp3", 6));
    dragIn(game, exam, kStethoscope, kStethoscopeDrop);
    ASSERT_TRUE(waitForSound(game, "scaning time.mp3", 4));
    dragIn(game, exam, kScanner, kScannerDrop);
    ASSERT_TRUE(waitForSound(game, "lets check on the ecg.mp3", 4));
    engine::Sprite* trace = surgerytest::spriteWith(game, "Heart_View_Dayegram.png");
    ASSERT_NE(trace, nullptr);
    dragIn(game, exam, kEcg, kEcgDrop);
    ASSERT_TRUE(heard(game, "ECG.mp3"));
    std::vector<int> offsets;
    for (int frame = 0; frame < 80; ++frame) {
        game.step();
        offsets.push_back(static_cast<int>(trace->getTextureRect().origin.x));
    }
    const auto wrap = std::find(offsets.begin(), offsets.end(), 0);
    ASSERT_NE(wrap, offsets.end());
    EXPECT_EQ(*(wrap - 1), 74);
    EXPECT_EQ(*(wrap + 1), 1);
    EXPECT_EQ(trace->getTextureRect().size.height, 40);
    ASSERT_TRUE(waitForSound(game, "its time for saline.mp3", 3));
    const float stopped = trace->getTextureRect().origin.x;
    game.advance(0.5);
    EXPECT_EQ(trace->getTextureRect().origin.x, stopped);
    EXPECT_FALSE(trace->isVisible());
}

// A back press during play opens the level select once, though three layers hear it.
TEST(LevelThreeBackKey, OnePressInsideTheVesselLayerOpensOneLevelSelect) {
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    examineToLamp(game, exam);
    ASSERT_NE(lampToIncision(game, exam), nullptr);
    ASSERT_NE(incisionToVessel(game), nullptr);
    game.drag(kClamp1, kClamp1Drop, 0.5);
    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                               "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(RunningLevel, 3);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

TEST(LevelThreeBackKey, OnePressInTheExaminationOpensOneLevelSelect) {
    GameHarness game;
    ASSERT_NE(toExamination(game), nullptr);
    ASSERT_TRUE(waitForTouches(game));
    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                               "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(RunningLevel, 3);
}

}  // namespace
