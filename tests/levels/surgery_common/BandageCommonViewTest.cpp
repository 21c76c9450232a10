/*
 * Tests the bandaging layer apart from the organ layers that normally hold it. OrganHost keeps it
 * in a holder at scale 0, where touches must do nothing, until zoomIn() brings it to full size;
 * tests therefore open, wait 2.1 s, zoom in and wait 1.2 s before they touch. One finger then
 * leads the needle through kStitchPoints, and progress is read from the sewing frame on show, the
 * hint ring and the sounds. After the last stitch come the bandage, the praise and the popup.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/welldone.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "levels/surgery_common/Bandage_Common_View.h"
#include "tests/harness/GameHarness.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"
#include "toolkit/HintAnimation.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using surgerytest::countOf;
using surgerytest::spriteWith;

// Stands for an organ layer: it keeps the bandaging layer in a holder at scale 0 and zooms the
// holder in the way the organ layers do when their own work is done.
class OrganHost : public engine::Layer {
public:
    static OrganHost* create() { return engine::createAutoreleased<OrganHost>(); }
    bool init() override {
        if (!Layer::init())
            return false;
        holder = Layer::create();
        holder->setScale(0);
        addChild(holder, 9);
        bandage = Bandage_Common_View::create();
        holder->addChild(bandage, 50);
        return true;
    }
    // Takes 0.4 + 0.7 = 1.1 s until the holder is at scale 1, so callers wait 1.2 s before they
    // use slot positions.
    void zoomIn() {
        holder->setScale(2.5f);
        holder->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f),
                                                   engine::ScaleTo::create(0.7f, 1.0f), nullptr));
    }

    engine::Layer* holder = nullptr;
    Bandage_Common_View* bandage = nullptr;

protected:
    // Gives the factory access to the protected constructor, so that a host is made through
    // create() and its memory is managed by the engine.
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    OrganHost() = default;
};

using surgerytest::kBandageSlot;
using surgerytest::kNeedleOffset;
using surgerytest::kNeedleSlot;
using surgerytest::kStitchPoints;

std::string frameName(int frame) {
    // The longest name needed, "Sewing-Frames (12).png", takes 22 characters and the closing null,
    // so 32 is enough.
    char name[32];
    std::snprintf(name, sizeof name, "Sewing-Frames (%d).png", frame);
    return name;
}

class BandageCommonViewTest : public ::testing::Test {
protected:
    void open(int level, int organ) {
        // Comes before the host is created, since the bandaging layer is built inside its init()
        // and must find the level and organ in place.
        surgerytest::setSurgeryGlobals(level, organ);
        scene = engine::Scene::create();
        host = OrganHost::create();
        scene->addChild(host);
        surgerytest::runScene(game, scene);
    }
    bool leaving() const {
        return dynamic_cast<engine::TransitionScene*>(game.runningScene()) != nullptr;
    }
    int heard(const std::string& file) const { return countOf(game.soundsPlayed(), file); }
    // Adds up both praise lines, so a test need not know which of them would be spoken.
    int praise() const { return heard("fantastic.mp3") + heard("great job.mp3"); }
    bool showsFrame(int frame) const {
        Sprite* sprite = spriteWith(game, frameName(frame));
        // False both for a frame that is missing and for one that is hidden.
        return sprite && sprite->isVisible();
    }
    // Moves the finger in a straight line, one move a frame.
    void moveFinger(Vec2& finger, Vec2 to, int moves) {
        // A copy, so each move is measured from the start of the leg. With 6 moves the fractions
        // run 1/6, 2/6 up to 1, so the last move lands on the target, and finger is updated for
        // the next leg.
        const Vec2 from = finger;
        for (int i = 1; i <= moves; ++i)
            game.touchMove(from.lerp(to, static_cast<float>(i) / moves));
        finger = to;
    }

    harness::GameHarness game;
    engine::Scene* scene = nullptr;
    OrganHost* host = nullptr;
};

TEST_F(BandageCommonViewTest, HeldAtScaleZeroItActsOnNoTouch) {
    open(3, 2);
    game.advance(2.1);
    for (Vec2 point : {Vec2{720, 969}, Vec2{60, 969}, Vec2{159, 969}, kNeedleSlot, kBandageSlot,
                       Vec2{384, 512}}) {
        game.tap(point);
    }
    Vec2 finger = kNeedleSlot;
    game.touchDown(finger);
    // The same path that makes all the stitches at full size; here frame 1 has to stay.
    for (const Vec2& point : kStitchPoints)
        moveFinger(finger, point + kNeedleOffset, 6);
    game.touchUp(finger);
    game.advance(0.5);

    EXPECT_EQ(RunningLevel, 3);
    EXPECT_EQ(game.runningScene(), scene);
    EXPECT_EQ(heard("tap button.mp3"), 0);
    EXPECT_EQ(heard("stitch it up properly.mp3"), 0);
    EXPECT_FALSE(showsFrame(2));
    EXPECT_TRUE(showsFrame(1));

    // Its back key is live all the same.
    game.pressBack();
    EXPECT_TRUE(game.waitUntil([&] { return game.find<Level_screen>() != nullptr; }, 3));
}

TEST_F(BandageCommonViewTest, ElevenStitchesThenTheBandageThenThePopup) {
    open(3, 2);
    game.advance(2.1);
    host->zoomIn();
    game.advance(1.2);
    // The bandage is not due yet.
    game.tap(kBandageSlot);
    EXPECT_EQ(heard("apply a bandage.mp3"), 0);

    Vec2 finger = kNeedleSlot;
    game.touchDown(finger);
    EXPECT_EQ(heard("stitch it up properly.mp3"), 1);
    for (int stitch = 1; stitch <= Bandage_Common_View::kStitches; ++stitch) {
        // The needle is held away from the finger, so the finger aims at the point plus
        // kNeedleOffset. Stitch 1 goes to kStitchPoints[0] and shows frame 2; stitch 11 goes to
        // kStitchPoints[10] and shows frame 12.
        moveFinger(finger, kStitchPoints[stitch - 1] + kNeedleOffset, 6);
        ASSERT_TRUE(showsFrame(stitch + 1)) << "stitch " << stitch;
        // After stitch 11 there is no next point, and index 11 would lie past the eleven that are
        // used.
        if (stitch < Bandage_Common_View::kStitches) {
            EXPECT_EQ(hint_bandage->ring->getPosition(), kStitchPoints[stitch]) << stitch;
        }
    }
    game.touchUp(finger);
    // Bursts for stitches 1 to 9 only; no ring after the last one.
    EXPECT_EQ(heard("particle 1.mp3"), 9);
    EXPECT_GE(hint_bandage->ring->getPositionX(), 10000);
    EXPECT_EQ(heard("stitch it up properly.mp3"), 1);

    game.advance(0.75);
    EXPECT_FALSE(spriteWith(game, "opera_needleThread_03.png")->isVisible());
    Sprite* bandageSlot = spriteWith(game, "opea_Bandage_01_Panel.png");
    EXPECT_EQ(bandageSlot->getOpacity(), 255);

    // The stitch instruction spoke 1.9 s ago and still holds the voice gate, so the needle's
    // praise was dropped, and so is this pick's instruction.
    EXPECT_EQ(praise(), 0);
    game.drag(kBandageSlot, {592, 500}, 0.2);
    EXPECT_EQ(heard("apply a bandage.mp3"), 0);
    EXPECT_EQ(bandageSlot->getOpacity(), 255);
    // Takes the time since the stitch instruction from 1.9 s to about 4.1 s, drag included, by
    // which time the voice gate is open again.
    game.advance(2.0);
    // The dragged bandage rides 40 above the finger onto the ring at (370, 800).
    game.drag(kBandageSlot, {370, 760}, 0.5);
    EXPECT_EQ(heard("apply a bandage.mp3"), 1);
    EXPECT_EQ(heard("bandage.mp3"), 1);
    // 254 shows that this pick was accepted; the refused one above left the slot at 255.
    EXPECT_EQ(bandageSlot->getOpacity(), 254);
    Sprite* strip = spriteWith(game, "opera_Bandage_03.png");
    EXPECT_TRUE(strip->isVisible());
    EXPECT_LT(strip->getScaleY(), 1.0f);
    game.advance(0.85);
    EXPECT_FLOAT_EQ(strip->getScaleY(), 1.0f);
    EXPECT_EQ(heard("PhaseCompleted.mp3"), 1);
    // The popup has to come between 5.3 and 5.7 s after this point: it is absent now and present
    // 0.4 s later.
    game.advance(1.0 + 4.3);
    EXPECT_EQ(game.find<welldone>(), nullptr);
    EXPECT_EQ(heard("wow you did the surgery well great work.mp3"), 1);
    game.advance(0.4);
    welldone* popup = game.find<welldone>();
    ASSERT_NE(popup, nullptr);
    // The popup belongs to the bandaging layer and not to the host, so it appears through the
    // holder's scale.
    EXPECT_EQ(popup->getParent(), host->bandage);
    EXPECT_EQ(popup->getLocalZOrder(), 10000);
    EXPECT_FLOAT_EQ(popup->getScaleY(), 0.8f);
}

TEST_F(BandageCommonViewTest, ReleasingTheNeedleKeepsTheCount) {
    open(3, 2);
    game.advance(2.1);
    host->zoomIn();
    game.advance(1.2);
    Vec2 finger = kNeedleSlot;
    game.touchDown(finger);
    moveFinger(finger, kStitchPoints[0] + kNeedleOffset, 6);
    moveFinger(finger, kStitchPoints[1] + kNeedleOffset, 6);
    game.touchUp(finger);
    // Two stitches show frame 3; the release keeps that frame and puts the ring away off screen.
    EXPECT_TRUE(showsFrame(3));
    EXPECT_GE(hint_bandage->ring->getPositionX(), 10000);
    game.advance(0.5);
    // The next pick goes on at point 2.
    finger = kNeedleSlot;
    game.touchDown(finger);
    EXPECT_EQ(hint_bandage->ring->getPosition(), kStitchPoints[2]);
    moveFinger(finger, kStitchPoints[2] + kNeedleOffset, 6);
    game.touchUp(finger);
    EXPECT_TRUE(showsFrame(4));
}

struct PrevCase {
    int level;
    // Equal to level when the tap must do nothing, as at level 1, which has no level before it.
    int levelAfterTap;
};

void PrintTo(const PrevCase& c, std::ostream* os) {
    *os << "level " << c.level << ", level after the tap " << c.levelAfterTap;
}

class BandagePrevButtonTest : public BandageCommonViewTest,
                              public ::testing::WithParamInterface<PrevCase> {};

TEST_P(BandagePrevButtonTest, PreviousButtonOnlyBeyondLevelOne) {
    open(GetParam().level, 1);
    game.advance(2.1);
    host->zoomIn();
    game.advance(1.2);
    game.tap({159, 969});
    EXPECT_EQ(RunningLevel, GetParam().levelAfterTap);
    // A scene change is expected exactly when the level changes: {1, 1} stays and {3, 2} leaves.
    EXPECT_EQ(leaving(), GetParam().levelAfterTap != GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Levels, BandagePrevButtonTest,
                         ::testing::Values(PrevCase{1, 1}, PrevCase{3, 2}, PrevCase{4, 3}));

}  // namespace
