#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "levels/heart_operation/Heart_Operation_Start_View.h"
#include "levels/liver_surgery/liver_surgery_phase4.h"
#include "levels/stomach/StomachOperation_KeyView.h"
#include "levels/surgery_common/Cutting_common.h"
#include "tests/harness/GameHarness.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using surgerytest::countOf;
using surgerytest::spriteWith;

constexpr const char* kCotton = "heartsurgery_startView_tool1.png";
constexpr const char* kKnife = "heartsurgery_startView_tool2.png";
constexpr const char* kKnifeInCut = "heartsurgery_startView_usetool2.png";
constexpr const char* kHalf = "heartsurgery_startView_tool3.png";
constexpr const char* kKnifeLine = "use a knife to make a cut.mp3";
constexpr const char* kScissorsLine = "widen the gap with the scissors.mp3";

class CuttingCommonTest : public ::testing::Test {
protected:
    void open(int level, int organ) {
        surgerytest::setSurgeryGlobals(level, organ);
        surgerytest::runScene(game, Cutting_common::createScene());
        scene = game.find<Cutting_common>();
        ASSERT_NE(scene, nullptr);
    }

    // The panel sprites, told apart from the cotton target and the second half by place.
    Sprite* cotton() const {
        return spriteWith(game, kCotton, [](Sprite* s) { return s->getPositionY() < 400; });
    }
    Sprite* knife() const { return spriteWith(game, kKnife); }
    Sprite* knifeInCut() const {
        return spriteWith(game, kKnifeInCut, [](Sprite* s) { return s->getLocalZOrder() == 10; });
    }
    Sprite* half(int which) const {
        const float x = which == 1 ? 478 : 594;
        return spriteWith(game, kHalf, [x](Sprite* s) { return s->getPositionX() == x; });
    }
    int heard(const std::string& file) const { return countOf(game.soundsPlayed(), file); }
    int praise() const { return heard("fantastic.mp3") + heard("great job.mp3"); }

    void dragCotton() { game.drag({124, 228}, {354, 765}, 0.5); }
    void placeKnife() { game.drag({316, 238}, {480, 790}, 0.5); }
    // Forty moves straight down the line, 10 points each, as a child draws the knife.
    void cut(int moves = 40) {
        game.touchDown({450, 805});
        for (int i = 0; i < moves; ++i)
            game.touchMove({450, 800.0f - 10 * i});
        game.touchUp({450, 800.0f - 10 * (moves - 1)});
    }
    void dropFirstHalf() { game.drag({478, 229}, {295, 620}, 0.5); }
    void dropSecondHalf() { game.drag({594, 229}, {355, 620}, 0.5); }

    // The cotton, then the knife in the cut, each after the gate before it has cleared.
    void playToKnifeInCut() {
        game.advance(2.1);
        dragCotton();
        game.advance(3.2);
        placeKnife();
    }
    // The steps in order, each after the gate of the one before has cleared.
    void playToHandOver() {
        playToKnifeInCut();
        cut();
        game.advance(0.6);
        dropFirstHalf();
        game.advance(0.6);
        dropSecondHalf();
    }

    harness::GameHarness game;
    Cutting_common* scene = nullptr;
};

TEST_F(CuttingCommonTest, OpeningPlaysTheCottonLineAndRefusesEarlyTouches) {
    open(3, 2);
    game.advance(0.25);
    EXPECT_EQ(heard("use some cotton.mp3"), 1);
    // Down at 1.5 s (dispatch on, touch block still set), moving on past 2.0 s to the target.
    game.advance(1.25);
    game.touchDown({124, 228});
    for (int i = 1; i <= 60; ++i)
        game.touchMove(Vec2(124, 228).lerp({354, 765}, i / 60.0f));
    game.touchUp({354, 765});
    EXPECT_EQ(cotton()->getOpacity(), 250);
    EXPECT_EQ(heard("cotton rub.mp3"), 0);
    EXPECT_EQ(heard("tap button.mp3"), 0);
}

TEST_F(CuttingCommonTest, ToolsAnswerOnlyInTurn) {
    open(3, 2);
    game.advance(2.1);
    game.drag({316, 238}, {480, 790}, 0.3);
    game.drag({478, 229}, {295, 620}, 0.3);
    EXPECT_EQ(knife()->getOpacity(), 100);
    EXPECT_EQ(half(1)->getOpacity(), 100);
    EXPECT_EQ(heard("tap button.mp3"), 0);

    // While the cotton is dragged the top buttons hide; the touch end shows them again.
    Sprite* levelButton = spriteWith(game, "Setting_Level.png");
    game.touchDown({124, 228});
    game.touchMove({160, 300});
    EXPECT_FALSE(levelButton->isVisible());
    game.touchMove({200, 500});
    // A cotton let go short of its target goes back to the panel, pickable and still.
    game.touchUp({200, 500});
    EXPECT_TRUE(levelButton->isVisible());
    EXPECT_EQ(cotton()->getOpacity(), 250);
    EXPECT_TRUE(cotton()->isVisible());
    EXPECT_EQ(cotton()->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(spriteWith(game, "black1.png")->isVisible());
}

TEST_F(CuttingCommonTest, CottonRubsThenTheKnifeComesWithItsGatedLine) {
    open(3, 2);
    game.advance(2.1);
    dragCotton();
    EXPECT_EQ(heard("cotton rub.mp3"), 1);
    EXPECT_EQ(cotton()->getOpacity(), 251);
    game.advance(3.05);
    EXPECT_EQ(cotton()->getOpacity(), 130);
    EXPECT_EQ(knife()->getOpacity(), 250);
    EXPECT_EQ(praise(), 1);
    EXPECT_EQ(heard("particle 1.mp3"), 1);

    // Picked within 2.0 s of the praise: the instruction is dropped, not queued.
    game.advance(0.5);
    game.drag({316, 238}, {316, 400}, 0.2);
    EXPECT_EQ(heard(kKnifeLine), 0);
    game.advance(2.0);
    EXPECT_EQ(heard(kKnifeLine), 0);
    EXPECT_EQ(knife()->getOpacity(), 250);
    // Once the gate has cleared the same pick speaks.
    game.drag({316, 238}, {316, 400}, 0.2);
    EXPECT_EQ(heard(kKnifeLine), 1);
}

TEST_F(CuttingCommonTest, TheCutTakesFortyMovesAndFiresEveryStageOnceInOrder) {
    open(3, 2);
    playToKnifeInCut();
    ASSERT_TRUE(knifeInCut()->isVisible());
    EXPECT_EQ(knife()->getOpacity(), 150);
    game.advance(2.0);  // the cotton's praise no longer holds the gate
    const int praiseBefore = praise();

    // The moves on which "cutter.mp3" sounds are the stage moves.
    std::vector<int> stageMoves;
    game.touchDown({450, 805});
    for (int move = 1; move <= 40; ++move) {
        const int before = heard("cutter.mp3");
        game.touchMove({450, 810.0f - 10 * move});
        if (heard("cutter.mp3") > before)
            stageMoves.push_back(move);
        if (move < 40) {
            EXPECT_EQ(half(1)->getOpacity(), 100) << "move " << move;
        }
    }
    game.touchUp({450, 410});
    EXPECT_EQ(stageMoves, (std::vector<int>{3, 7, 11, 16, 23, 28, 33, 37, 39, 40}));
    EXPECT_EQ(half(1)->getOpacity(), 250);
    EXPECT_TRUE(spriteWith(game, "heartsurgery_Cut3.png")->isVisible());
    // The stage-10 burst spoke; the knife's own praise in the same move was dropped.
    EXPECT_EQ(praise(), praiseBefore + 1);
    EXPECT_EQ(knifeInCut()->getPositionY(), 3000);
}

TEST_F(CuttingCommonTest, UpwardMovesAndAFingerOffTheKnifeDoNotCut) {
    open(3, 2);
    playToKnifeInCut();
    game.touchDown({450, 700});
    for (int i = 0; i < 10; ++i)
        game.touchMove({450, 700.0f + 5 * i});  // upwards
    game.touchMove({450, 600});                 // ahead of the knife, off its box
    game.touchMove({450, 590});
    game.touchUp({450, 590});
    EXPECT_EQ(heard("cutter.mp3"), 0);
    EXPECT_EQ(knifeInCut()->getPositionY(), 800);
}

TEST_F(CuttingCommonTest, ScissorsHalvesLandInTurnWithTheirGatedLine) {
    open(3, 2);
    playToKnifeInCut();
    game.advance(2.0);
    cut();
    // The stage-10 praise holds the gate: the first scissors line is dropped.
    game.drag({478, 229}, {478, 400}, 0.2);
    EXPECT_EQ(heard(kScissorsLine), 0);
    EXPECT_EQ(half(2)->getOpacity(), 100);
    game.advance(2.0);
    dropFirstHalf();
    EXPECT_EQ(heard(kScissorsLine), 1);
    EXPECT_EQ(heard("put sound.mp3"), 1);
    EXPECT_EQ(half(1)->getOpacity(), 251);
    EXPECT_TRUE(spriteWith(game, "heartsurgerystart_Scissor1.png")->isVisible());
    EXPECT_EQ(half(2)->getOpacity(), 250);
    // The line just spoken holds the gate, so the second half's pick at once is silent.
    dropSecondHalf();
    EXPECT_EQ(heard(kScissorsLine), 1);
    EXPECT_EQ(heard("put sound.mp3"), 2);
    EXPECT_TRUE(spriteWith(game, "heartsurgerystart_Scissor2.png")->isVisible());
    const float bladeX = spriteWith(game, "heartsurgerystart_Scissor2.png")->getPositionX();
    game.advance(0.55);
    EXPECT_EQ(spriteWith(game, "heartsurgerystart_Scissor2.png")->getPositionX(), bladeX + 5);
    EXPECT_NE(spriteWith(game, "heartsurgery_Cut4.png"), nullptr);
}

TEST_F(CuttingCommonTest, HintPicturesFollowTheOrgan) {
    open(1, 1);
    EXPECT_NE(spriteWith(game, "HeartSurgeryStartHint1.png"), nullptr);
    EXPECT_EQ(spriteWith(game, "black1.png"), nullptr);
    // Level 1 has no previous level: its button is parked out of reach.
    EXPECT_EQ(spriteWith(game, "Setting_Prev.png")->getPositionX(), 100000);
}

// The organ layer chosen by `whichlevel` lands in its own holder at z 50, at scale 1.0.
struct HandOverCase {
    int level;
    int organ;
};

void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << "level " << c.level << ", organ " << c.organ;
}

class CuttingCommonHandOverTest : public CuttingCommonTest,
                                  public ::testing::WithParamInterface<HandOverCase> {
protected:
    engine::Layer* organLayer() const {
        switch (GetParam().organ) {
            case 1:
                return game.find<StomachOperation_KeyView>();
            case 2:
                return game.find<Heart_Operation_Start_View>();
            case 4:
                return game.find<liver_surgery_phase4>();
            default:
                return nullptr;
        }
    }
};

TEST_P(CuttingCommonHandOverTest, OrganLayerGrowsInItsHolder) {
    open(GetParam().level, GetParam().organ);
    playToHandOver();
    // The second half lands a little before the drag ends; the layer comes 1.8 s after that.
    game.advance(1.55);
    EXPECT_EQ(organLayer(), nullptr);
    game.advance(0.3);
    engine::Layer* organ = organLayer();
    ASSERT_NE(organ, nullptr);
    EXPECT_EQ(organ->getLocalZOrder(), 50);
    EXPECT_EQ(organ->getScaleX(), 1.0f);
    EXPECT_EQ(organ->getScaleY(), 1.0f);
    engine::Node* holder = organ->getParent();
    ASSERT_EQ(holder->getParent(), scene);
    EXPECT_LT(holder->getScaleX(), 1.0f);
    EXPECT_EQ(
        spriteWith(game, "Setting_Level.png", [this](Sprite* s) { return s->getParent() == scene; })
            ->getPositionX(),
        100000);
    game.advance(1.5);
    EXPECT_NEAR(holder->getScaleX(), 1.0f, 1e-4);
    EXPECT_FALSE(spriteWith(game, "bandage_White-cat-skin.png",
                            [this](Sprite* s) { return s->getParent()->getParent() == scene; })
                     ->getParent()
                     ->isVisible());

    // The scene's back key still leads to the level select, once.
    game.pressBack();
    ASSERT_TRUE(game.waitUntil([&] { return game.find<Level_screen>() != nullptr; }, 3));
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Organs, CuttingCommonHandOverTest,
                         ::testing::Values(HandOverCase{1, 1}, HandOverCase{3, 2},
                                           HandOverCase{4, 4}));

TEST_F(CuttingCommonTest, AnyOtherOrganStaysOnTheWidenedIncision) {
    open(3, 3);
    playToHandOver();
    game.advance(4.0);
    EXPECT_EQ(game.find<StomachOperation_KeyView>(), nullptr);
    EXPECT_EQ(game.find<Heart_Operation_Start_View>(), nullptr);
    EXPECT_EQ(game.find<liver_surgery_phase4>(), nullptr);
    EXPECT_TRUE(spriteWith(game, "heartsurgery_Cut4.png")->isVisible());
    EXPECT_EQ(spriteWith(game, "Setting_Level.png")->getPositionX(), 60);
}

TEST_F(CuttingCommonTest, NextButtonRaisesTheLevel) {
    open(3, 2);
    game.advance(2.1);
    game.tap({720, 969});
    EXPECT_EQ(RunningLevel, 4);
    EXPECT_EQ(heard("tap button.mp3"), 1);
    // All input is off during the fade: a second tap does nothing.
    game.tap({720, 969});
    EXPECT_EQ(RunningLevel, 4);
}

}  // namespace
