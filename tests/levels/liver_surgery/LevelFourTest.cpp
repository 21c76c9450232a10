#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/scene/Director.h"
#include "tests/levels/liver_surgery/LevelFourRoad.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using harness::GameHarness;
using harness::SceneSequence;
using namespace levelfour;

int spritesShowing(const GameHarness& game, const std::vector<std::string>& files,
                   const std::function<bool(Sprite*)>& accept) {
    int count = 0;
    for (const std::string& file : files) {
        engine::Texture2D* texture = surgerytest::picture(file);
        game.visitNodes([&](engine::Node* node) {
            auto* sprite = dynamic_cast<Sprite*>(node);
            if (sprite && sprite->getTexture() == texture && accept(sprite)) {
                ++count;
            }
        });
    }
    return count;
}

bool heard(const GameHarness& game, const std::string& file) {
    return harness::countOf(game.soundsPlayed(), file) > 0;
}

// From the level select's fourth tile through the examination, the germ scan, the incision, the
// liver and the bandaging to the popup, whose next button opens level 5.
TEST(LevelFour, PlaysFromTheFourthTileToTheNextLevel) {
    GameHarness game;
    SceneSequence sequence(game);
    phase4_liver_surgery* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(RunningLevel, 4);
    EXPECT_EQ(whichlevel, 4);
    Sprite* tissueIcon = surgerytest::spriteWith(game, "pase4_pnl_Tishu-paper.png");
    ASSERT_NE(tissueIcon, nullptr);

    gelAndProbe(game, exam);
    Blood_Bacteria1* scan = shellroad::waitFor<Blood_Bacteria1>(game, 2);
    ASSERT_NE(scan, nullptr);
    ASSERT_TRUE(waitForTouches(game));
    ASSERT_TRUE(findGerms(game, scan));
    // Until the scan pops, the covered examination runs no update.
    game.advance(1.0);
    EXPECT_EQ(game.find<Blood_Bacteria1>(), scan);
    EXPECT_EQ(level_liver_comp, 1);
    EXPECT_EQ(tissueIcon->getOpacity(), 150);
    ASSERT_TRUE(game.waitUntil([] { return level_liver_comp == 5; }, 1.0));
    EXPECT_EQ(game.find<phase4_liver_surgery>(), exam);
    EXPECT_EQ(tissueIcon->getOpacity(), 250);

    ASSERT_NE(tissueMaskLamp(game, exam), nullptr);
    liver_surgery_phase4* liver = incisionToLiver(game);
    ASSERT_NE(liver, nullptr);
    EXPECT_EQ(cutting_liver_start, liver);

    const std::vector<std::string> damage = {"phase4_Damage_01.png", "phase4_Damage_02.png"};
    const std::vector<std::string> cream = {"phase4_Damagecream_01.png",
                                            "phase4_Damagecream_02.png"};
    laserSpots(game);
    EXPECT_EQ(spritesShowing(game, damage, [](Sprite* s) { return s->getOpacity() == 0; }), 20);
    EXPECT_EQ(spritesShowing(game, cream, [](Sprite* s) { return s->isVisible(); }), 20);
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "Laser Gun.mp3"), 20);
    creamMarks(game);
    EXPECT_EQ(spritesShowing(game, {"phase4_Tube_02.png"},
                             [](Sprite* s) { return s->getOpacity() == 255; }),
              10);
    EXPECT_EQ(bandage_Class->getParent()->getScale(), 1.0f);

    welldone* popup = surgerytest::stitchAndBandage(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), bandage_Class);
    EXPECT_EQ(RunningLevel, 4);
    EXPECT_EQ(firstVoiceLines(game), voiceLines());
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
    const std::vector<std::string> road = {
        "SplashScreen",    "MainScreen",           "Level_screen",
        "LoadingScene",    "IntroductionScreen",   "phase4_liver_surgery",
        "Blood_Bacteria1", "phase4_liver_surgery", "Cutting_common"};
    EXPECT_EQ(sequence.scenes(), road);

    game.advance(1.5);
    shellroad::tapIn(game, popup, shellroad::kPopupNext);
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
}

// Dimmed tools pick nothing, a drop short of the target sends the tool home and the step stays
// open, and one back press leaves for one level select.
TEST(LevelFourExamination, WrongMovesChangeNothing) {
    GameHarness game;
    phase4_liver_surgery* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    Sprite* gelIcon = surgerytest::spriteWith(game, "phase4_pnl_Gel.png");
    ASSERT_NE(gelIcon, nullptr);
    const Vec2 gelHome = gelIcon->getPosition();

    // The probe is dimmed until the gel step ends.
    dragIn(game, exam, kProbeIcon, kProbeDrop);
    game.advance(1.5);
    EXPECT_FALSE(heard(game, "lets perform a sonography.mp3"));
    EXPECT_EQ(game.find<Blood_Bacteria1>(), nullptr);

    // The gel dropped on the panel goes back.
    dragIn(game, exam, kGelIcon, kGelIcon + Vec2(60, 40));
    game.advance(0.5);
    EXPECT_TRUE(gelIcon->isVisible());
    EXPECT_EQ(gelIcon->getPosition(), gelHome);
    EXPECT_FALSE(heard(game, "Cat_Surgery_Sad.mp3"));
    dragIn(game, exam, kGelIcon, kGelDrop);
    EXPECT_TRUE(heard(game, "Cat_Surgery_Sad.mp3"));

    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                               "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(RunningLevel, 4);
}

class LiverLayer : public testing::Test {
protected:
    void SetUp() override {
        surgerytest::setSurgeryGlobals(4, 4);
        surgerytest::runScene(game, Cutting_common::createScene());
        liver = incisionToLiver(game);
        ASSERT_NE(liver, nullptr);
    }
    int marksCreamed() const {
        return spritesShowing(game, {"phase4_Tube_02.png"},
                              [](Sprite* s) { return s->getOpacity() > 0; });
    }
    GameHarness game;
    liver_surgery_phase4* liver = nullptr;
};

TEST_F(LiverLayer, DimmedTubeAndShortLaserDoNothing) {
    Sprite* laserIcon = surgerytest::spriteWith(game, "phase4_laser_Panel.png");
    ASSERT_NE(laserIcon, nullptr);
    // The tube is not live during the laser step.
    useToolOn(game, kTubeIcon, liver_surgery_phase4::markPosition(1), kTubeTipOffset);
    EXPECT_EQ(marksCreamed(), 0);
    // A laser lifted between spots goes back to the panel.
    game.touchDown(kLaserIcon);
    game.touchMove({700, 250});
    EXPECT_FALSE(laserIcon->isVisible());
    game.touchUp({700, 250});
    EXPECT_TRUE(laserIcon->isVisible());
    EXPECT_FALSE(heard(game, "Laser Gun.mp3"));
    // A pick and a release without a move lasers nothing either.
    game.tap(kLaserIcon);
    EXPECT_FALSE(heard(game, "Laser Gun.mp3"));
    // One spot; the laser must be picked again for the next.
    useToolOn(game, kLaserIcon, liver_surgery_phase4::spotPosition(1), kLaserTipOffset);
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "Laser Gun.mp3"), 1);
    EXPECT_EQ(laserIcon->getOpacity(), 255);
}

TEST_F(LiverLayer, OneBackPressOpensOneLevelSelect) {
    game.touchDown(kLaserIcon);
    game.touchMove({700, 250});
    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                               "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

}  // namespace
