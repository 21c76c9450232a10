/*
 * Takes the chest from closed skin to a new heart, while currentStep goes from 6 to 10. Two tools
 * change into a tapping state once they reach the chest: toolInHand then holds kOpeningTaps or
 * kCuttingTaps, and tapSubState passes the taps on to openingTap or cuttingTap. The old heart is
 * then lifted out and dropped low on the screen, and the new one is carried to the chest, where a
 * popup takes over. That popup step ends in HeartJoinFail, which sends the heart back, or in
 * HeartJoinClose, which puts it in place. Sprites come in pairs, one on the panel and one on the
 * chest, and swaps between them are timed by matching delays.
 */
#include <initializer_list>
#include <string>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_surgery/HeartSurgeryNodes.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "levels/heart_surgery/Phase5_SubView.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using heartsurgery::at;
using heartsurgery::meterRaise;
using heartsurgery::scaleToDesign;

namespace {

// The blades open again: one frame of the open scissors, 0.1 s.
Animate* bladesOpen() {
    // As an action this can sit inside a Sequence, so the blades open at a set moment after
    // cuttingTap has closed them. A new one is built for each Sequence.
    Animation* open = Animation::create();
    open->addSpriteFrameWithFile("Scissor_open.png");
    open->setDelayPerUnit(0.1f);
    return Animate::create(open);
}

}  // namespace

// Frame and bar are separate nodes and must move with the same time and easing to stay aligned.
// hideMeter sends both 200 design units higher, for example the frame from 953 to 1153.
void Phase5_HeartSurgery::showMeter() {
    progressFrame->runAction(EaseBackOut::create(MoveTo::create(0.5f, at(439, 953, meterRaise()))));
    progressBar->runAction(EaseBackOut::create(MoveTo::create(0.5f, at(433, 967, meterRaise()))));
}

void Phase5_HeartSurgery::hideMeter(float delay) {
    progressFrame->runAction(Sequence::create(
        DelayTime::create(delay),
        EaseBackOut::create(MoveTo::create(0.5f, at(439, 1153, meterRaise()))), nullptr));
    progressBar->runAction(Sequence::create(
        DelayTime::create(delay),
        EaseBackOut::create(MoveTo::create(0.5f, at(433, 1167, meterRaise()))), nullptr));
}

// ---- Step 6, connector ----

void Phase5_HeartSurgery::ConnecterAction() {
    panelConnector->stopAllActions();
    pulse(panelConnector, 1.1f);
    // The marker and cutter steps leave the probe at other scales, so it is set anew here.
    heartsurgery::designScale(fingerMark, 1.0f);
    hint->HideHint();
    hint->BlinkHint(at(445, 453));
}

void Phase5_HeartSurgery::moveConnector() {
    panelConnector->setPosition(touchPoint);
    fingerMark->setPosition(bodyTouch + Vec2(0, 200 * DesignFactors::x()));
    if (!fingerMark->getBoundingBox().intersectsRect(chestConnector->getBoundingBox())) {
        return;
    }
    // Any value but kNothing makes pickUp refuse, so no panel tool can be taken during the taps.
    // Touches stay off until the connector on the chest has appeared.
    toolInHand = kOpeningTaps;
    TouchOff();
    show_UI();
    hint->HideHint();
    hint->BlinkHint(at(513, 406));
    showMeter();
    AudioEngine::getInstance()->playEffect("open it up.mp3");
    panelConnector->stopAllActions();
    // The flight and the two scalings take 0.3 + 0.1 + 0.1 = 0.5 s, just when the chest connector
    // is shown. Hiding is not enough, since pickUp looks at the bounding box and not at
    // visibility; the far position keeps the used tool out of reach.
    panelConnector->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.3f, at(457, 428)), RotateTo::create(0.3f, -20), nullptr),
        scaleToDesign(0.1f, 1.1f), scaleToDesign(0.1f, 1.0f), Hide::create(),
        MoveTo::create(0, Vec2(10000, 100000)), nullptr));
    chestConnector->stopAllActions();
    chestConnector->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(),
                                               CallFunc::create([this] { TouchOn(); }), nullptr));
    burstAt(chestConnector->getPosition(), 0.5f);
}

void Phase5_HeartSurgery::releaseConnector() {
    panelConnector->stopAllActions();
    panelConnector->runAction(Sequence::create(returnSpawn(at(381, 44, 79), 0.5f),
                                               CallFunc::create([this] { TouchOn(); }), nullptr));
    hint->HideHint();
    startToolHint();
}

void Phase5_HeartSurgery::openingTap() {
    // Four taps count. The first gives 25 percent, Chest_UpperScreen1 and P5_Connecter2; the
    // fourth gives 100 percent, Chest_UpperScreen4 and P5_Connecter5. A fifth is ignored.
    if (!chestConnector->getBoundingBox().containsPoint(bodyTouch) || connecterCount > 3) {
        return;
    }
    ++connecterCount;
    progressBar->setPercentage(25.0f * static_cast<float>(connecterCount));
    AudioEngine::getInstance()->playEffect("Skin pull With Claw.mp3");
    incisionLine->setVisible(false);
    chestSkin->setTexture(getFormatedString("Chest_UpperScreen%d.png", connecterCount));
    chestConnector->setTexture(getFormatedString("P5_Connecter%d.png", connecterCount + 1));
    // The looping sound starts with the first tap alone, and its id is kept because stopEffect
    // needs it later.
    if (connecterCount == 1) {
        heartBeatSound = AudioEngine::getInstance()->playEffect("heart beat.mp3", true);
    }
    if (connecterCount < 4) {
        return;
    }
    currentStep = 7;
    show_UI();
    toolInHand = kNothing;
    hint->HideHint();
    ChangePanelTool();
    burstAt(chestConnector->getPosition(), 0);
    hideMeter(1.0f);
}

// ---- Step 7, scissors ----

void Phase5_HeartSurgery::SnissorAction() {
    panelScissors->stopAllActions();
    pulse(panelScissors, 1.1f);
    panelScissorShadow->stopAllActions();
    panelScissorShadow->setVisible(false);
    // Lowered so that the carried scissors are drawn over the hint. Both ways out, moveScissors
    // and releaseScissors, put it back to 100.
    hint->setLocalZOrder(1);
    hint->HideHint();
    hint->BlinkHint(at(400, 674, 170));
}

void Phase5_HeartSurgery::moveScissors() {
    panelScissors->setPosition(touchPoint);
    // The whole box of the scissors is tested against this small target, so the touch of any part
    // of them is enough.
    if (!panelScissors->getBoundingBox().intersectsRect(Rect(338, 819, 30, 20))) {
        return;
    }
    toolInHand = kCuttingTaps;
    hint->setLocalZOrder(100);
    hint->HideHint();
    show_UI();
    hint->BlinkHint(at(429, 555, 170), 0.8f);
    TouchOff();
    chestScissors->setVisible(false);
    chestScissors->setRotation(-120);
    chestScissors->setPosition(at(370, 640, 170));
    chestScissors->setTexture("Scissor_open.png");
    showAfter(chestScissors, 0.5f);
    panelScissors->stopAllActions();
    panelScissors->runAction(Sequence::create(MoveTo::create(0.5f, at(409, 485)), Hide::create(),
                                              CallFunc::create([this] { TouchOn(); }), nullptr));
    burstAt(chestScissors->getPosition(), 0.5f);
}

void Phase5_HeartSurgery::releaseScissors() {
    panelScissors->stopAllActions();
    panelScissors->runAction(Sequence::create(returnSpawn(at(384, 56, 79), 1.0f),
                                              CallFunc::create([this] { TouchOn(); }), nullptr));
    showAfter(panelScissorShadow, 0.5f);
    hint->setLocalZOrder(100);
    hint->HideHint();
    startToolHint();
}

void Phase5_HeartSurgery::cuttingTap() {
    // The scissors also count as busy while they wait, travel or open, so a quick second tap
    // cannot use up a cut before they reach the next place.
    if (!chestScissors->getBoundingBox().containsPoint(bodyTouch) || cutCount > 2 ||
        chestScissors->getNumberOfRunningActions() != 0) {
        return;
    }
    ++cutCount;
    hint->HideHint();
    chestScissors->setTexture("Scissor_close.png");
    heartsurgery::designScale(bloodFountain, 1.0f);
    const Vec2 cutAt = chestScissors->getPosition();
    bloodFountain->setPosition(cutAt + Vec2(-15 * DesignFactors::x(), 70 * DesignFactors::y()));
    bloodFountain->resetSystem();
    AudioEngine::getInstance()->playEffect("scissor cut.mp3");
    burstAt(cutAt, 0.3f);
    if (cutCount == 1) {
        AudioEngine::getInstance()->stopEffect(heartBeatSound);
        // Stopping the beat is more than show: takeOldHeart refuses the heart as long as it has
        // running actions.
        chestHeart->stopAllActions();
        chestScissors->runAction(Sequence::create(DelayTime::create(0.5f),
                                                  MoveTo::create(0.5f, at(383, 250, 170)),
                                                  bladesOpen(), nullptr));
        hint->BlinkHint(at(410, 250, 170), 1.0f);
        return;
    }
    // Here the blades open before the move, and touches come back after 0.5 + 0.1 + 0.5 = 1.1 s.
    if (cutCount == 2) {
        TouchOff();
        chestScissors->runAction(Sequence::create(
            DelayTime::create(0.5f), bladesOpen(), MoveTo::create(0.5f, at(503, 474)),
            CallFunc::create([this] { TouchOn(); }), nullptr));
        hint->BlinkHint(at(557, 440), 1.0f);
        return;
    }
    touchOffFor(3.0f);
    toolInHand = kNothing;
    show_UI();
    currentStep = 8;
    // The panel scissors are set near the last cut while still hidden. Both sequences wait 0.2 s,
    // so one pair vanishes as the other appears and flies home.
    panelScissors->setPosition(at(564, 213, 170));
    panelScissors->stopAllActions();
    chestScissors->runAction(Sequence::create(DelayTime::create(0.2f), Hide::create(), nullptr));
    panelScissors->runAction(Sequence::create(
        DelayTime::create(0.2f), Show::create(), returnSpawn(at(384, 56, 79), 1.0f),
        DelayTime::create(0.5f), CallFunc::create([this] { ChangePanelTool(); }), nullptr));
    panelScissorShadow->stopAllActions();
    showAfter(panelScissorShadow, 0.7f);
}

// ---- Step 8, the old heart out ----

void Phase5_HeartSurgery::takeOldHeart() {
    // After a release the delayed Show on the chest heart is a running action, so the heart cannot
    // be grabbed again before it is back in view.
    if (!chestHeart->getBoundingBox().containsPoint(bodyTouch) ||
        chestHeart->getNumberOfRunningActions() != 0) {
        return;
    }
    toolInHand = kOldHeartHeld;
    hint->HideHint();
    hide_UI();
    setAero(at(397, 55, 100), 1.0f, -90, panelLayer);
    HeartInSideAction();
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

// The heart on the chest is swapped for a loose copy that follows the finger, drawn high above the
// rest.
void Phase5_HeartSurgery::HeartInSideAction() {
    oldHeart->stopAllActions();
    oldHeart->setLocalZOrder(500);
    oldHeart->setVisible(true);
    chestHeart->setVisible(false);
    pulse(oldHeart, 1.1f);
    hint->HideHint();
}

void Phase5_HeartSurgery::moveOldHeart() {
    oldHeart->setPosition(touchPoint);
    // Height alone decides: at y 250 the heart is still held, at 249 it counts as dropped,
    // whatever its x.
    if (oldHeart->getPositionY() >= 250) {
        return;
    }
    toolInHand = kNothing;
    show_UI();
    removeLastArrow(panelLayer);
    touchOffFor(3.0f);
    hint->HideHint();
    currentStep = 9;
    AudioEngine::getInstance()->playEffect("put in plate.mp3");
    oldHeart->stopAllActions();
    oldHeart->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.5f, at(390, 140, 79)), scaleToDesign(0.5f, 0.5f), nullptr),
        DelayTime::create(0.5f), CallFunc::create([this] { ChangePanelTool(); }), nullptr));
    burstAt(oldHeart->getPosition(), 0.5f);
}

void Phase5_HeartSurgery::releaseOldHeart() {
    // Not kNothing, because takeOldHeart is reached through this state; otherwise the heart could
    // not be lifted a second time.
    toolInHand = kOldHeartWaiting;
    removeLastArrow(panelLayer);
    show_UI();
    oldHeart->stopAllActions();
    oldHeart->runAction(Sequence::create(returnSpawn(at(403, 619), 1.0f), Hide::create(),
                                         CallFunc::create([this] { TouchOn(); }), nullptr));
    showAfter(chestHeart, 0.5f);
    hint->HideHint();
    startHint(0.5f, at(472, 523), at(442, 74, 79));
}

// ---- Step 9, the new heart in ----

void Phase5_HeartSurgery::HeartAction() {
    // The heart stays at 1.18, the same scale the body is zoomed to, so the two match when they
    // meet.
    newHeart->stopAllActions();
    newHeart->runAction(
        Sequence::create(scaleToDesign(0.25f, 1.2f), scaleToDesign(0.25f, 1.18f), nullptr));
    zoomBody(Vec2(0.5f, 0.6f), 1.18f, true);
    hint->HideHint();
}

void Phase5_HeartSurgery::moveNewHeart() {
    newHeart->setPosition(touchPoint);
    const Rect chest(at(297, 420), Size(300, 300));
    if (!chest.containsPoint(bodyTouch)) {
        return;
    }
    toolInHand = kNothing;
    touchOffFor(1.0f);
    removeLastArrow(bodyLayer);
    show_UI();
    AudioEngine::getInstance()->playEffect("New heart put.mp3");
    // toolInHand is already kNothing, so this flag is what stops pickUpTool from taking the heart
    // again behind the popup. HeartJoinFail and HeartJoinClose clear it.
    wire_pop = true;
    SubView = Phase5_SubView::create();
    SubView->setAnchorPoint(Vec2(0.5f, 0.5f));
    SubView->setScale(0);
    addChild(SubView, 5000, kPopupTag);
    SubView->runAction(scaleToDesign(0.5f, 0.8f));
    zoomBody(Vec2(0.5f, 0.6f), 1.0f, true);
}

void Phase5_HeartSurgery::returnNewHeart() {
    newHeart->stopAllActions();
    newHeart->runAction(Sequence::create(returnSpawn(at(403, 41, 79), 0.5f),
                                         CallFunc::create([this] { TouchOn(); }), nullptr));
    zoomBody(Vec2(0.5f, 0.6f), 1.0f, false);
    hint->HideHint();
    startHint(0.5f, at(442, 74, 79), at(472, 523));
}

// The arrow is removed here and not in returnNewHeart, because on the way through HeartJoinFail
// moveNewHeart has already removed it.
void Phase5_HeartSurgery::releaseNewHeart() {
    returnNewHeart();
    removeLastArrow(bodyLayer);
}

void Phase5_HeartSurgery::HeartJoinFail() {
    returnNewHeart();
    wire_pop = false;
}

// The chest heart sprite is reused with a new picture. The carried heart is moved far away as well
// as hidden, since pickUpTool tests its box without asking whether it is visible.
void Phase5_HeartSurgery::HeartJoinClose() {
    newHeart->setVisible(false);
    newHeart->setPosition(10000, 100000);
    wire_pop = false;
    chestHeart->setVisible(true);
    chestHeart->setTexture("Heart1.png");
    currentStep = 10;
    ChangePanelTool();
    show_UI();
}
