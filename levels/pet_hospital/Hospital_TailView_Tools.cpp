/*
 * Carries out the work of the three kinds of tool on the tail. Sprite tags hold the state of the
 * tweezers and pieces, and a wound's opacity tells how far it is rubbed away. Once the last wound
 * is gone, releasing the cotton swaps the panel over to the bandages, and letting go of a bandage
 * over the tail ends the station. Pieces and wounds are children of the tail, so their places are
 * converted through it anew on each move while it wags.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/math/Rect.h"
#include "engine/scene/TransitionCrossFade.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/Hospital_MainView.h"
#include "levels/pet_hospital/Hospital_TailView.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Piece tags: on the tail (the engine's default), in the tweezers, gone.
constexpr int kHeld = 10;
// Both this tag and kHeld lie above 9, the highest tag with which moveTweezers will still pick a
// piece.
constexpr int kRemoved = 20;
// The tweezers' tag while they hold a piece, and once free again.
constexpr int kGripping = 10;
// The grip test only asks for a tag other than kGripping, so tweezers that have not yet held
// anything count as free as well.
constexpr int kFree = 1;

struct PieceSounds {
    const char* pick;
    const char* tray;
};

// Pieces 1-5 sound like wood, 6 and 7 like glass, 8 and 9 like thorns. The pointers are to string
// literals, so they stay valid after the return.
PieceSounds soundsOf(int piece) {
    if (piece <= 5) {
        return {"Wood Pieses Pick.mp3", "Wood Pieses Put In Plate.mp3"};
    }
    if (piece <= 7) {
        return {"Glass Pieces Pick.mp3", "Glass Pieces Put In Plate.mp3"};
    }
    return {"Thorn Pick.mp3", "Thorn Put In Plate.mp3"};
}

void play(const char* file) {
    AudioEngine::getInstance()->playEffect(file);
}

}  // namespace

Vec2 Hospital_TailView::trayOnScreen() {
    return Vec2(325 * DesignFactors::x(), 910 * DesignFactors::y() + 2.6f * I5_Height);
}

// Each move checks the nine pieces in turn: free tweezers may grip one, and a piece already held
// is carried along and dropped once it meets the tray. At most one piece is held at a time, since
// gripping needs free tweezers.
void Hospital_TailView::moveTweezers() {
    showButtons(false);
    hintSprite->setTexture("tail_view_hint_1.png");
    hintSprite->setVisible(true);
    tweezers->setPosition(touchPoint.x - 30, touchPoint.y + 40);
    // The gripping end is a 40 by 40 box that starts 100 left of the tweezers' position. A touch
    // at (500, 400) puts the tweezers at (470, 440) and the box at x 370-410, y 440-480; a piece
    // at (395, 435) spans x 380-410, y 420-450 and is gripped.
    const Rect grip(tweezers->getPositionX() - 100, tweezers->getPositionY(), 40, 40);
    for (int k = 1; k <= kPieces; ++k) {
        Sprite* piece = injury[k];
        // The piece's place on screen against the tweezers' place in this layer's points.
        const Vec2 p = tail->convertToWorldSpace(piece->getPosition());
        if (grip.intersectsRect(Rect(p.x - 15, p.y - 15, 30, 30)) &&
            tweezers->getTag() != kGripping && piece->getTag() <= 9) {
            piece->setTag(kHeld);
            tweezers->setTag(kGripping);
            tweezers->setTexture("TailView_Use Tool1_Anim1.png");
            // The piece on the tail is hidden and heldPiece takes over its picture, since a child
            // of the tail would go on swinging with it.
            piece->setVisible(false);
            heldPiece->setTexture(piece->getTexture());
            // Pieces 6-9 have a mark under them, four places further on in injury: piece 6 fades
            // mark 10, piece 9 fades mark 13.
            if (k >= 6) {
                injury[k + 4]->runAction(FadeOut::create(1.0f));
            }
            play(soundsOf(k).pick);
            // The lowest random bit picks the side; the second turn undoes the first, so the jerk
            // adds no lasting angle of its own.
            const float turn = (Random::next() & 1u) ? -5.0f : 5.0f;
            tail->runAction(Sequence::create(RotateBy::create(0.3f, turn),
                                             RotateBy::create(0.3f, -turn), nullptr));
            // Ends the pass, so a piece just gripped can't be dropped before the next move.
            break;
        }
        if (piece->getTag() != kHeld) {
            continue;
        }
        heldPiece->setPosition(tweezers->getPositionX() - 100, tweezers->getPositionY() + 36);
        // Tested against the tray's present position, which counts while the tray is still coming
        // down.
        if (heldPiece->getBoundingBox().intersectsRect(
                Rect(tray->getPositionX() - 40, tray->getPositionY(), 80, 80))) {
            piece->setTag(kRemoved);
            shape::park(heldPiece);
            // Two separate draws keep their order fixed. The piece lands at x 80-180 and y 50-120
            // in the tray's own points, and as its child goes up and down with it.
            const uint32_t a = Random::next();
            const uint32_t b = Random::next();
            Sprite* onTray = Sprite::createWithTexture(heldPiece->getTexture());
            onTray->setPosition(80 + a % 101, 50 + b % 71);
            tray->addChild(onTray);
            play(soundsOf(k).tray);
            tweezers->setTag(kFree);
            tweezers->setTexture("TailView_Use Tool1_Anim2.png");
        }
    }
}

// Letting go away from the tray also uses the piece up: it falls out of view and is tagged as
// removed, so it can't be gripped again.
void Hospital_TailView::releaseTweezers() {
    if (tweezers->getTag() == kGripping) {
        tweezers->setTag(kFree);
        tweezers->setTexture("TailView_Use Tool1_Anim2.png");
        heldPiece->runAction(MoveBy::create(0.5f, Vec2(0, -1300)));
        for (int k = 1; k <= kPieces; ++k) {
            if (injury[k]->getTag() == kHeld) {
                injury[k]->setTag(kRemoved);
                break;
            }
        }
    }
    tray->runAction(MoveTo::create(0.3f, trayOnScreen() + Vec2(0, 500)));
    // The sprite flies home in 0.2 seconds and is then put far outside; the panel icon appears
    // after the same 0.2 seconds, so one replaces the other.
    tweezers->runAction(Sequence::create(MoveTo::create(0.2f, toolHome[kTweezers]),
                                         Place::create(Vec2(100000, 100000)), nullptr));
    panelTool[kTweezers]->runAction(
        Sequence::create(DelayTime::create(0.2f), Show::create(), nullptr));
    play("Tool back.mp3");
}

void Hospital_TailView::moveCotton() {
    showButtons(false);
    hintSprite->setTexture("tail_view_hint_2.png");
    hintSprite->setVisible(true);
    Sprite* cotton = panelTool[kCotton];
    cotton->setPosition(touchPoint.x - 30, touchPoint.y + 40);
    const Rect pad(cotton->getPositionX(), cotton->getPositionY(), 30, 30);
    for (int k = 1; k <= kWounds; ++k) {
        // The wound's place on screen against the pad's place in this layer's points.
        const Vec2 w = tail->convertToWorldSpace(wound[k]->getPosition());
        if (!Rect(w.x, w.y, 20, 20).intersectsRect(pad)) {
            continue;
        }
        // Each move over a wound takes 2 off: from 255, 123 moves lead to 9, and the next one sets
        // it to 0 with a burst of particles. The jump from 10 or less to 0 keeps the subtraction
        // from wrapping below zero.
        const uint8_t opacity = wound[k]->getOpacity();
        if (opacity > 10) {
            wound[k]->setOpacity(opacity - 2);
            // The background serves as a timer: while a rub sound still runs on it no other is
            // started, though moves arrive far more often.
            if (background->getNumberOfRunningActions() == 0) {
                background->runAction(SoundAction::create("cotton rub.mp3", 0.5f, 0));
            }
        } else if (opacity > 0) {
            wound[k]->setOpacity(0);
            particleLayer->ResetParticle(false, w, 0);
        }
    }
}

void Hospital_TailView::releaseCotton() {
    bool clean = true;
    for (int k = 1; k <= kWounds; ++k) {
        clean = clean && wound[k]->getOpacity() == 0;
    }
    if (clean) {
        // The wait of 0.2 seconds lets the cotton get home before the panel moves. The swap then
        // takes two halves of 0.5, so touches come back at 1.2, just as it ends.
        scheduleOnce(schedule_selector(Hospital_TailView::changePanel_Item), 0.2f);
        Touch_Disable();
        scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 1.2f);
    }
    panelTool[kCotton]->runAction(MoveTo::create(0.2f, toolHome[kCotton]));
    play("Tool back.mp3");
}

void Hospital_TailView::changePanel_Item(float) {
    toolPanel->setScaleX(1.03f);
    toolPanel->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(701, 0)),
                                          MoveBy::create(0.5f, Vec2(-699, 0)), nullptr));
    for (int i = kTweezers; i <= kCotton; ++i) {
        panelTool[i]->runAction(MoveBy::create(0.5f, Vec2(700, 0)));
    }
    for (int i = kFirstBandage; i <= kLastBandage; ++i) {
        // The bandages wait out the panel's first half second and come in with it on its way back.
        panelTool[i]->runAction(
            Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, toolHome[i]), nullptr));
    }
}

void Hospital_TailView::moveBandage() {
    showButtons(false);
    hintSprite->setTexture("tail_view_hint_3.png");
    hintSprite->setVisible(false);
    Sprite* bandage = panelTool[toolInHand];
    bandage->setTexture(getFormatedString("Hospital_TailView_move_Tool%d.png", toolInHand));
    bandage->setPosition(touchPoint.x - 30, touchPoint.y + 40);
}

void Hospital_TailView::releaseBandage() {
    Sprite* bandage = panelTool[toolInHand];
    // Only the bandage's x decides: at 800 or more it goes back to the panel, and further left it
    // is put on.
    if (bandage->getPositionX() >= 800) {
        bandage->runAction(MoveTo::create(0.2f, toolHome[toolInHand]));
        play("Tool back.mp3");
        return;
    }
    // Tools 3, 4 and 5 use the pictures numbered 1, 2 and 3.
    bandageOnTail->setTexture(getFormatedString("TailView_Tool3_Use%d.png", toolInHand - 2));
    // The endless wag must stop first, or it would go on turning the tail while it is being
    // straightened.
    tail->stopAllActions();
    tail->runAction(RotateTo::create(0.3f, 0));
    const Vec2 b = tail->convertToWorldSpace(bandageOnTail->getPosition());
    bandage->runAction(Sequence::create(MoveTo::create(0.3f, b), CallFunc::create([this] {
                                            bandageOnTail->setVisible(true);
                                            play("Bandage Apply.mp3");
                                        }),
                                        Place::create(Vec2(100000, 100000)), nullptr));
    particleLayer->ResetParticle(false, b, 0.3f);
    // The first 0.3 seconds match the bandage's flight and the straightening of the tail; the tail
    // then wags twice on its own while this sequence goes on.
    runAction(Sequence::create(
        DelayTime::create(0.3f), CallFunc::create([this] {
            tail->runAction(Repeat::create(
                Sequence::create(RotateTo::create(0.2f, 5), RotateTo::create(0.4f, -5), nullptr),
                2));
        }),
        RotateTo::create(0.2f, 0), CallFunc::create([this] {
            // Set 1.5 seconds before leaving. The hub is created inside the later callback, so it
            // is built with this station already marked as done.
            Is_Hospital_View_Done[3] = true;
            particleLayer->ResetParticle(true, Vec2(512, 384), 0);
        }),
        DelayTime::create(1.5f), CallFunc::create([this] {
            leaveTo(TransitionCrossFade::create(0.6f, Hospital_MainView::createScene()));
        }),
        nullptr));
    // The two bandages not chosen leave to the right together with the panel.
    for (int i = kFirstBandage; i <= kLastBandage; ++i) {
        if (i != toolInHand) {
            panelTool[i]->runAction(Sequence::create(DelayTime::create(0.2f),
                                                     MoveBy::create(0.5f, Vec2(700, 0)), nullptr));
        }
    }
    toolPanel->runAction(
        Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.5f, Vec2(1200, 0)), nullptr));
    Touch_Disable();
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 1.0f);
}
