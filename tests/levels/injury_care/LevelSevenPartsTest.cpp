#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Texture2D.h"
#include "levels/injury_care/CheckListBoard.h"
#include "levels/injury_care/InjuryArt.h"
#include "tests/levels/injury_care/LevelSevenRoad.h"

namespace {

using engine::MenuItemImage;
using engine::Sprite;
using engine::Vec2;
using harness::GameHarness;
using harness::SceneSequence;
using namespace levelseven;

GameHarness::Options caseOne() {
    GameHarness::Options options;
    options.seed = static_cast<uint32_t>(seedForCase(1));
    return options;
}

// The first scene of case 1, washed and zoomed, with the kit's first page in.
class KitOpen : public testing::Test {
protected:
    void SetUp() override {
        scene = toFirstScene(game);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(var_common, 1);
        ASSERT_TRUE(washAndWipe(game, scene));
    }
    // Both page turns, then the band-aid onto the wound; the picker is open.
    bandage_class* openPicker() {
        turnPage(game, true);
        turnPage(game, true);
        EXPECT_TRUE(layBandAid(game, scene));
        return bend_phase1;
    }
    Sprite* bandAidOnLeg() {
        for (int design = 1; design <= 10; ++design) {
            std::vector<Sprite*> found =
                spritesWith(game, injury::numbered("bandage_on_leg_%d.png", design));
            if (!found.empty()) {
                return found.front();
            }
        }
        return nullptr;
    }

    GameHarness game{caseOne()};
    Playarea1* scene = nullptr;
};

class PickerDesign : public KitOpen, public testing::WithParamInterface<int> {};

TEST_P(PickerDesign, ReachesTheBandAid) {
    const int design = GetParam();
    bandage_class* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(bandage_flag);
    MenuItemImage* thumb = picker->design(design);
    game.tap(thumb->getParent()->convertToWorldSpace(thumb->getPosition()));
    game.advance(0.1);
    EXPECT_EQ(bend_phase1, nullptr);
    EXPECT_FALSE(bandage_flag);
    EXPECT_EQ(Bandaid_Color_Tag, design);
    Sprite* bandAid = bandAidOnLeg();
    ASSERT_NE(bandAid, nullptr);
    EXPECT_EQ(bandAid->getTexture(),
              surgerytest::picture(injury::numbered("bandage_on_leg_%d.png", design)));
    EXPECT_TRUE(bandAid->isVisible());
    // The step counts half a second after the close.
    EXPECT_EQ(var_CB_bandage, 0);
    EXPECT_TRUE(game.waitUntil([] { return var_CB_bandage == 2; }, 0.5));
}

INSTANTIATE_TEST_SUITE_P(Designs, PickerDesign, testing::Range(1, bandage_class::kDesigns + 1));

TEST_F(KitOpen, ClosingThePickerKeepsTheDesignAndCountsTheStep) {
    bandage_class* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // The backdrop swallows a tap; nothing under it reacts.
    game.tap(Vec2(384, 150));
    EXPECT_EQ(bend_phase1, picker);
    MenuItemImage* close = picker->closeButton();
    game.tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    game.advance(0.1);
    EXPECT_EQ(bend_phase1, nullptr);
    EXPECT_EQ(bandAidOnLeg()->getTexture(), surgerytest::picture("bandage_on_leg_1.png"));
    EXPECT_EQ(Bandaid_Color_Tag, 1);
    EXPECT_TRUE(game.waitUntil([] { return var_CB_bandage == 2; }, 0.5));
    // Without the other steps the stage goes on.
    game.advance(0.5);
    EXPECT_EQ(game.find<Playarea1>(), scene);
}

// The back key closes an open picker first and keeps the scene; the next press leaves once.
TEST_F(KitOpen, BackKeyClosesThePickerThenLeavesOnce) {
    SceneSequence sequence(game);
    ASSERT_NE(openPicker(), nullptr);
    game.pressBack();
    game.advance(0.1);
    EXPECT_EQ(bend_phase1, nullptr);
    EXPECT_FALSE(bandage_flag);
    EXPECT_EQ(game.find<Playarea1>(), scene);
    game.pressBack();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
    game.advance(1.0);
    EXPECT_EQ(harness::countOf(sequence.scenes(), "Level_screen"), 1);
    EXPECT_EQ(I5_Height, 44);
}

// A picker freed with its scene leaves nothing behind for the next visit's back key.
TEST_F(KitOpen, APickerLeftOpenIsGoneWithItsScene) {
    ASSERT_NE(openPicker(), nullptr);
    // The scene goes while its picker is open, as a hand-over would take it.
    engine::Director::getInstance()->replaceScene(Playarea1::scene());
    game.advance(0.1);
    EXPECT_EQ(bend_phase1, nullptr);
    EXPECT_FALSE(bandage_flag);
    game.advance(1.1);
    game.pressBack();
    EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
}

// Over the snapped frame the canvas holds a hole; outside it the copy of the leg is opaque.
TEST_F(KitOpen, XrayWindowCutsTheLensOverTheInjury) {
    turnPage(game, true);
    game.touchDown(kitButtonAt(scene, Playarea1::kXray));
    game.touchMove(Vec2(540, 560));
    game.touchMove(Vec2(600, 620));
    const engine::Image canvas = scene->xrayWindow()->newImage();
    const auto at = [&canvas](Vec2 p) {
        return canvas.pixel(static_cast<int>(p.x), canvas.height() - 1 - static_cast<int>(p.y));
    };
    // The frame snapped to (576, 583); its 200 x 200 mask is opaque.
    EXPECT_EQ(at(Vec2(576, 583)).a, 0);
    EXPECT_EQ(at(Vec2(500, 520)).a, 0);
    EXPECT_EQ(at(Vec2(576 + 120, 583)).a, 255);
    EXPECT_EQ(at(Vec2(100, 900)).a, 255);
    EXPECT_EQ(scene->xrayWindow()->getPosition(), Vec2(384, 512));
    // The tap finishes the step one second later and takes the window down.
    game.touchUp(Vec2(600, 620));
    game.tap(Vec2(740, 640));
    EXPECT_TRUE(game.waitUntil([] { return var_CB_xray == 1; }, 1.1));
    EXPECT_NE(scene->xrayWindow()->getPosition(), Vec2(384, 512));
}

// A tool on the wrong spot changes nothing; let go, it goes back; counted, it is dimmed and
// picks nothing again.
TEST_F(KitOpen, WrongMovesChangeNothing) {
    Sprite* water = spritesWith(game, "water_after_spray.png").front();
    MenuItemImage* sprayButton = scene->kitButton(Playarea1::kWaterSpray);
    game.touchDown(kitButtonAt(scene, Playarea1::kWaterSpray));
    EXPECT_FALSE(sprayButton->isVisible());
    for (int move = 0; move < 60; ++move) {
        game.touchMove(Vec2(100, 600 + static_cast<float>(move % 2)));
    }
    EXPECT_EQ(water->getOpacity(), 2);
    game.touchUp(Vec2(100, 600));
    game.advance(0.3);
    EXPECT_TRUE(sprayButton->isVisible());
    EXPECT_EQ(spritesWith(game, "water_spray.png").front()->getPosition(), Vec2(2000, 2000));
    EXPECT_EQ(var_CB_spray, 0);

    waitKitLock(game);
    ASSERT_TRUE(injection(game, scene));
    MenuItemImage* injectionButton = scene->kitButton(Playarea1::kInjection);
    EXPECT_EQ(injectionButton->getTag(), 0);
    EXPECT_EQ(injectionButton->getOpacity(), 150);
    waitKitLock(game);
    const auto voices = harness::countOf(game.soundsPlayed(), "give an injection.mp3");
    game.touchDown(kitButtonAt(scene, Playarea1::kInjection));
    game.touchMove(Vec2(423, 606));
    game.touchUp(Vec2(423, 606));
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "give an injection.mp3"), voices);
    EXPECT_NE(spritesWith(game, "injection_part1.png").front()->getPosition(), Vec2(423, 606));
}

// Three burst germs leave the pincher uncounted and pickable; the fourth counts it.
TEST_F(KitOpen, ThePincherCountsAtTheFourthGerm) {
    EXPECT_FALSE(germPincher(game, scene, 3));
    EXPECT_EQ(var_CB_germspinch, 0);
    EXPECT_EQ(scene->kitButton(Playarea1::kGermPincher)->getTag(), 5004);
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "small_girms_kill.m4a"), 3);
    EXPECT_TRUE(germPincher(game, scene, 1));
    EXPECT_EQ(scene->kitButton(Playarea1::kGermPincher)->getTag(), 0);
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "kill all the germs.mp3"), 1);
}

// A kit press in the short wait between the ice's end and its put-back clears the ice's
// state; picked again, the ice finishes at once instead of waiting for a gone swelling.
TEST_F(KitOpen, TheIceCanAlwaysFinish) {
    turnPage(game, true);
    Sprite* overlay = nullptr;
    for (Sprite* swelling : spritesWith(game, "swelling.png")) {
        if (swelling->getParent() == scene && swelling->getPositionX() < 1000) {
            overlay = swelling;
        }
    }
    ASSERT_NE(overlay, nullptr);
    const Vec2 finger = overlay->getPosition() + Vec2(0, 30);
    game.touchDown(kitButtonAt(scene, Playarea1::kIce));
    for (int move = 0; move < 200 && overlay->getScaleY() > 0; ++move) {
        game.touchMove(finger + Vec2(move % 2 ? 2.0f : -2.0f, 0));
        if (move == 40) {
            // The finger rests until the kit lock of the pick is over.
            game.advance(2.0);
        }
    }
    ASSERT_EQ(overlay->getScaleY(), 0);
    // Within the put-back's 0.1 s wait, the cotton is pressed.
    game.touchUp(finger);
    game.tap(kitButtonAt(scene, Playarea1::kCotton));
    game.advance(0.2);
    EXPECT_EQ(var_CB_ice, 0);
    waitKitLock(game);
    game.touchDown(kitButtonAt(scene, Playarea1::kIce));
    game.touchMove(Vec2(200, 400));
    game.touchUp(Vec2(200, 400));
    EXPECT_TRUE(game.waitUntil([] { return var_CB_ice == 1; }, 0.5));
}

// A put-back acts on the tool it was scheduled for: the spray let go after the kit lock, the
// dryer picked within the spray's 0.1 s wait stays out.
TEST_F(KitOpen, APutBackLeavesAToolPickedSinceAlone) {
    game.touchDown(kitButtonAt(scene, Playarea1::kWaterSpray));
    for (int move = 0; move < 130; ++move) {
        game.touchMove(Vec2(100, 600 + static_cast<float>(move % 2)));
    }
    game.touchUp(Vec2(100, 600));
    game.touchDown(kitButtonAt(scene, Playarea1::kDryer));
    game.advance(0.5);
    EXPECT_FALSE(scene->kitButton(Playarea1::kDryer)->isVisible());
    EXPECT_NE(spritesWith(game, "water_dryer_obj.png").front()->getPosition(), Vec2(2000, 2000));
    EXPECT_EQ(var_CB_spray, 0);
    game.touchUp(Vec2(300, 300));
}

// The first scene's copy of the decorating board never opens in play: its cast stays hidden.
// Shown by hand, it opens, its knife cuts wherever the finger goes, and its confirm after the
// cut and the cream puts the nail back and keeps the picture in the texture cache.
TEST_F(KitOpen, TheFirstScenesBoardOpensOnlyOnItsHiddenCast) {
    CastDecoratingBoard* board = scene->decoratingBoard();
    ASSERT_NE(board, nullptr);
    Sprite* cast = board->castOnLegSprite();
    EXPECT_FALSE(cast->isVisible());
    game.tap(onLeg(scene, cast->getPosition()));
    EXPECT_FALSE(board->isOpen());
    EXPECT_EQ(board->probe()->getPosition(), onLeg(scene, cast->getPosition()));

    cast->setVisible(true);
    game.tap(onLeg(scene, cast->getPosition()));
    ASSERT_TRUE(board->isOpen());
    game.advance(1.5);
    EXPECT_EQ(board->knife(), nullptr);
    MenuItemImage* scissor = board->scissor();
    game.touchDown(scissor->getParent()->convertToWorldSpace(scissor->getPosition()));
    for (int move = 0; move < 52; ++move) {
        game.touchMove(Vec2(700, 700 - static_cast<float>(move % 2)));
    }
    game.touchUp(Vec2(700, 700));
    EXPECT_TRUE(board->cutOff());
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "Scissor.m4a"), 0);

    var_CB_cream = 2;
    // The confirm empties the texture cache, so the nail is found before it.
    Sprite* nail = spritesWith(game, "nail_1.png").front();
    MenuItemImage* confirm = board->confirm();
    game.tap(confirm->getParent()->convertToWorldSpace(confirm->getPosition()));
    EXPECT_FALSE(board->isOpen());
    EXPECT_NE(engine::Director::getInstance()->getTextureCache()->getTextureForKey("Image_Key"),
              nullptr);
    EXPECT_EQ(nail->getPosition(), Vec2(626, 714));
    game.advance(1.5);
    EXPECT_EQ(game.findAll<welldone>().size(), 0u);
    var_CB_cream = 0;
}

// A tool loop still on when the scene gives way stops with it.
TEST_F(KitOpen, NoLoopOutlivesTheFirstScene) {
    turnPage(game, true);
    game.touchDown(kitButtonAt(scene, Playarea1::kXray));
    const auto looping = [] {
        int loops = 0;
        for (const auto& effect : engine::AudioEngine::getInstance()->recorder().playingEffects()) {
            loops += effect.loop;
        }
        return loops;
    };
    EXPECT_EQ(looping(), 1);
    engine::Director::getInstance()->replaceScene(Playarea2::scene());
    game.advance(0.1);
    ASSERT_NE(game.find<Playarea2>(), nullptr);
    EXPECT_EQ(looping(), 0);
    game.touchUp(Vec2(400, 400));
}

// The washing ends on the 255th move above the line: one short leaves a trace of clay.
TEST(LevelSevenWashing, ClayGoesOnTheLastMoveAboveTheLine) {
    GameHarness game(caseOne());
    Playarea1* scene = toFirstScene(game);
    ASSERT_NE(scene, nullptr);
    Sprite* clay = spritesWith(game, "view1_leg_clay.png").front();
    game.advance(1.3);
    game.touchDown(Vec2(374, 900));
    // Moves at or below y 681 only start the loop.
    for (int move = 0; move < 20; ++move) {
        game.touchMove(Vec2(374, 600));
    }
    EXPECT_EQ(clay->getOpacity(), 255);
    for (int move = 0; move < 254; ++move) {
        game.touchMove(Vec2(move % 2 ? 394.0f : 354.0f, 820));
    }
    EXPECT_EQ(clay->getOpacity(), 1);
    EXPECT_EQ(spritesWith(game, "view1_towel.png").front()->getPosition(), Vec2(1000, 204));
    game.touchMove(Vec2(374, 820));
    EXPECT_EQ(clay->getOpacity(), 0);
    for (Sprite* drop : spritesWith(game, "view1_water_drop.png")) {
        EXPECT_EQ(drop->getOpacity(), 255);
    }
    game.touchUp(Vec2(374, 820));
    game.advance(1.6);
    EXPECT_EQ(spritesWith(game, "view1_towel.png").front()->getPosition(), Vec2(600, 284));
}

// Nineteen wiped drops keep the towel stage; the twentieth zooms onto the injury.
TEST(LevelSevenWashing, TheTwentiethDropEndsTheTowel) {
    GameHarness game(caseOne());
    Playarea1* scene = toFirstScene(game);
    ASSERT_NE(scene, nullptr);
    game.advance(1.3);
    game.drag(Vec2(374, 900), Vec2(394, 820), 4.5);
    game.advance(1.6);
    game.touchDown(Vec2(600, 284));
    std::vector<Sprite*> drops = spritesWith(game, "view1_water_drop.png");
    ASSERT_EQ(drops.size(), static_cast<size_t>(Playarea1::kDrops));
    const auto visible = [&drops] {
        return static_cast<int>(std::count_if(drops.begin(), drops.end(),
                                              [](Sprite* drop) { return drop->isVisible(); }));
    };
    for (int move = 0; move < 400 && visible() > 1; ++move) {
        auto next = std::find_if(drops.begin(), drops.end(),
                                 [](Sprite* drop) { return drop->isVisible(); });
        game.touchMove((*next)->getPosition());
    }
    ASSERT_EQ(visible(), 1);
    Sprite* last =
        *std::find_if(drops.begin(), drops.end(), [](Sprite* drop) { return drop->isVisible(); });
    EXPECT_EQ(select_finger, 1);
    game.touchMove(last->getPosition());
    EXPECT_EQ(select_finger, 10);
    EXPECT_TRUE(game.logContains("napkin check = 20"));
    game.touchUp(Vec2(600, 284));
}

// The top bar leaves once per press, from the first scene; the pressing touch does nothing
// else.
TEST(LevelSevenTopBar, EachButtonLeavesOnce) {
    struct Press {
        Vec2 at;
        int level;
    };
    for (const Press press : {Press{{60, 969}, 7}, Press{{159, 969}, 6}, Press{{720, 969}, 8}}) {
        SCOPED_TRACE(press.level);
        GameHarness game(caseOne());
        Playarea1* scene = toFirstScene(game);
        ASSERT_NE(scene, nullptr);
        SceneSequence sequence(game);
        game.advance(1.3);
        game.touchDown(press.at);
        game.touchMove(Vec2(374, 820));
        game.touchUp(press.at);
        game.advance(2.0);
        EXPECT_EQ(RunningLevel, press.level);
        EXPECT_EQ(I5_Height, 44);
        const std::string target = press.level == 7 ? "Level_screen" : "LoadingScene";
        EXPECT_EQ(harness::countOf(sequence.scenes(), target), 1);
        EXPECT_EQ(sequence.scenes().size(), 2u);
    }
}

// The second scene on its own, as the first scene hands it over for case 2.
class SecondScene : public testing::Test {
protected:
    void SetUp() override {
        var_common = 2;
        select_finger = 20;
        surgerytest::runScene(game, Playarea2::scene());
        scene = game.find<Playarea2>();
        ASSERT_NE(scene, nullptr);
        game.advance(2.1);
    }
    GameHarness game;
    Playarea2* scene = nullptr;
};

TEST_F(SecondScene, BackKeyClosesTheCheckListThenLeavesOnce) {
    SceneSequence sequence(game);
    scene->checkList()->open_complete_board();
    EXPECT_TRUE(scene->isCheckBoardOpen());
    game.pressBack();
    EXPECT_FALSE(scene->isCheckBoardOpen());
    EXPECT_EQ(game.find<Playarea2>(), scene);
    game.pressBack();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
    game.advance(1.0);
    EXPECT_EQ(sequence.scenes(), (std::vector<std::string>{"Playarea2", "Level_screen"}));
}

TEST_F(SecondScene, TopBarLeavesOnceButNotWhileTheBoardIsOpen) {
    ASSERT_TRUE(creamAndCotton(game, scene));
    ASSERT_TRUE(placeCast(game, scene));
    ASSERT_TRUE(openBoard(game, scene));
    const Vec2 prev = onSecond(scene, Vec2(159, 969 + 2.5f * 44));
    game.tap(prev);
    game.advance(1.0);
    EXPECT_EQ(game.find<Playarea2>(), scene);
    // The level button waits for the board too; the back key does not.
    SceneSequence sequence(game);
    game.tap(onSecond(scene, Vec2(60, 969 + 2.5f * 44)));
    EXPECT_EQ(game.find<Playarea2>(), scene);
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
    game.advance(1.0);
    EXPECT_EQ(sequence.scenes(), (std::vector<std::string>{"Playarea2", "Level_screen"}));
}

TEST_F(SecondScene, PreviousButtonLeadsToLevelSixOnce) {
    SceneSequence sequence(game);
    game.tap(onSecond(scene, Vec2(159, 969 + 2.5f * 44)));
    game.tap(onSecond(scene, Vec2(159, 969 + 2.5f * 44)));
    EXPECT_EQ(RunningLevel, 6);
    ASSERT_NE(shellroad::waitFor<LoadingScene>(game, 2), nullptr);
    EXPECT_EQ(harness::countOf(sequence.scenes(), "LoadingScene"), 1);
    game.advance(1.0);
    EXPECT_EQ(harness::countOf(sequence.scenes(), "LoadingScene"), 1);
}

// The cast comes before the cream too. Once it is on, a tap on either tool button only
// disables both, without a sound, so the cream step is left undone for good.
TEST_F(SecondScene, TheCastMayComeFirstAndThenBothToolsAreRefused) {
    ASSERT_TRUE(placeCast(game, scene));
    EXPECT_EQ(var_CB_cream, 0);
    game.advance(0.5);
    // Placing disabled the cast button; the cream button still takes taps.
    EXPECT_FALSE(scene->castButton()->isEnabled());
    EXPECT_TRUE(scene->creamButton()->isEnabled());
    const int clicks = harness::countOf(game.soundsPlayed(), "button_pressed.mp3");
    engine::MenuItemImage* cream = scene->creamButton();
    game.tap(cream->getParent()->convertToWorldSpace(cream->getPosition()));
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "button_pressed.mp3"), clicks);
    for (MenuItemImage* tool : {scene->creamButton(), scene->castButton()}) {
        EXPECT_FALSE(tool->isEnabled());
    }
    EXPECT_FALSE(snapCreamTube(game, scene));
    EXPECT_EQ(spritesWith(game, "cream_pest.png").front()->getPosition(), injury::kP);
    game.advance(1.0);
    EXPECT_EQ(var_CB_cream, 0);
    EXPECT_EQ(var_CB_plaster, 1);
}

// The balloon bonus and the confirm both end the level, but the popup comes once.
TEST_F(SecondScene, BonusAndConfirmAddOnePopup) {
    ASSERT_TRUE(creamAndCotton(game, scene));
    ASSERT_TRUE(placeCast(game, scene));
    game.tap(onSecond(scene, Vec2(352, 0)));
    EXPECT_NE(scene->colourAsked(), 0);
    EXPECT_EQ(scene->helpingHand()->getPosition(), Vec2(20000, 20000));
    game.advance(1.0);
    ASSERT_TRUE(openBoard(game, scene));
    ASSERT_TRUE(cutCast(game, scene));
    pressBoardButton(game, scene->castBoard()->confirm());
    ASSERT_NE(scene->popup(), nullptr);
    welldone* first = scene->popup();
    // Twenty seconds after the hand tap the bonus ends with no second popup.
    game.advance(20);
    EXPECT_EQ(scene->popup(), first);
    EXPECT_EQ(game.findAll<welldone>().size(), 1u);
    EXPECT_GE(
        scene->balloonsOf(1) + scene->balloonsOf(2) + scene->balloonsOf(3) + scene->balloonsOf(4),
        20);
}

// Fifty-one knife moves over the cast bring it to opacity 0; the fifty-second cuts it away.
TEST_F(SecondScene, TheKnifeCutsOnTheFiftySecondMove) {
    ASSERT_TRUE(creamAndCotton(game, scene));
    ASSERT_TRUE(placeCast(game, scene));
    ASSERT_TRUE(openBoard(game, scene));
    CastDecoratingBoard* board = scene->castBoard();
    MenuItemImage* scissor = board->scissor();
    game.touchDown(scissor->getParent()->convertToWorldSpace(scissor->getPosition()));
    const Vec2 cast = onSecond(scene, Vec2(384, 350));
    // A move tests the knife where the move before left it, so the first ones only bring it in.
    for (int move = 0; move < 5 && board->knife()->getPositionX() > 1000; ++move) {
        game.touchMove(cast);
    }
    ASSERT_EQ(board->cast()->getOpacity(), 255);
    for (int move = 0; move < 51; ++move) {
        game.touchMove(cast + Vec2(move % 2 ? 3.0f : -3.0f, 0));
    }
    EXPECT_EQ(board->cast()->getOpacity(), 0);
    EXPECT_FALSE(board->cutOff());
    game.touchMove(cast);
    EXPECT_TRUE(board->cutOff());
    EXPECT_FALSE(board->castOnLegSprite()->isVisible());
    game.touchUp(cast);
}

// The second scene's finish burst, which nothing calls, bounces the check-list board's button.
TEST_F(SecondScene, FinishBurstBouncesTheBoardButton) {
    EXPECT_EQ(scene->checkList()->button()->getNumberOfRunningActions(), 0u);
    scene->particle_method();
    EXPECT_EQ(scene->checkList()->button()->getNumberOfRunningActions(), 1u);
    game.advance(0.8);
    EXPECT_EQ(scene->checkList()->button()->getNumberOfRunningActions(), 0u);
}

// After the cut no canvas is left, and a colour press with a drag paints nothing.
TEST_F(SecondScene, PaintingAfterTheCutDrawsIntoNothing) {
    ASSERT_TRUE(creamAndCotton(game, scene));
    ASSERT_TRUE(placeCast(game, scene));
    ASSERT_TRUE(openBoard(game, scene));
    ASSERT_TRUE(cutCast(game, scene));
    EXPECT_EQ(scene->castBoard()->strokes(), nullptr);
    paintStroke(game, scene, 2, Vec2(350, 360), Vec2(420, 360));
    game.advance(0.5);
    EXPECT_EQ(scene->castBoard()->strokes(), nullptr);
    EXPECT_TRUE(scene->castBoard()->isOpen());
}

}  // namespace
