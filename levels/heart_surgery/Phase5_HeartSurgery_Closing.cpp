/*
 * Carries the operation from the shock with the paddles to wiping off the gel, while currentStep
 * goes from 10 to 15. For each carried tool, one method dresses it on pick-up, a move method sets
 * it to touchPoint and tests the tool or the fingerMark probe against a target, and a release
 * method sends it back unfinished. Reaching the goal clears toolInHand, sets the next step and
 * queues ChangePanelTool or ReplaceTool at the end of an action chain, so the new number is in
 * place first. The closing taps carry no tool and count connecterCount back down to 0.
 */
#include <algorithm>

#include "app/DesignFactors.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_surgery/HeartSurgeryNodes.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/ZOrderChangeAction.h"

using namespace engine;
using heartsurgery::at;
using heartsurgery::meets;
using heartsurgery::scaleToDesign;

namespace {

// Also part of the tag arithmetic: moveStapler counts this many tags back from arrowTag to find
// the arrow of a pin.
constexpr int kPins = 8;

// Down to the bottom edge, over to the shock place, two squeezes, then out to the right; `last`
// (may be null) follows.
Sequence* paddleExit(float x, FiniteTimeAction* last) {
    // Sequence::create reads its arguments up to the first null, so a null `last` simply ends the
    // list. Moves, wait and squeezes take 0.5 + 0.5 + 0.5 + 0.2 + 0.8 + 0.2 + 0.8 = 3.5 s and the
    // slide 1 s more, so `last` runs after about 4.5 s.
    return Sequence::create(
        MoveTo::create(0.5f, Vec2(x, -20 * DesignFactors::y())),
        MoveTo::create(0.5f, at(488, 175, 79)), DelayTime::create(0.5f), scaleToDesign(0.2f, 0.9f),
        scaleToDesign(0.8f, 1.0f), scaleToDesign(0.2f, 0.9f), scaleToDesign(0.8f, 1.0f),
        ZOrderChangeAction::create(10),
        EaseBackIn::create(MoveBy::create(1.0f, Vec2(768 * DesignFactors::x(), 0))), last, nullptr);
}

}  // namespace

// ---- Step 10, paddles ----

void Phase5_HeartSurgery::Electric_ToolAction() {
    paddleLeft->stopAllActions();
    pulse(paddleLeft, 1.1f);
    hint->HideHint();
    hint->BlinkHint(at(445, 453));
}

void Phase5_HeartSurgery::movePaddles() {
    // The paddles stay low on the screen; the probe decides the shock.
    Vec2 held = touchPoint;
    // With a design factor of 1, a touch at y 500 leaves the paddles at 340. The probe below uses
    // bodyTouch, which is not clamped, so it can still reach the heart.
    held.y = std::min(held.y, 340 * DesignFactors::y());
    paddleLeft->setPosition(held);
    paddleRight->setPosition(held);
    fingerMark->setPosition(bodyTouch + Vec2(0, 79));
    if (!heartInside->getBoundingBox().containsPoint(fingerMark->getPosition())) {
        return;
    }
    toolInHand = kNothing;
    show_UI();
    touchOffFor(1.0f);
    hint->HideHint();
    showAfter(openConnector, 0.5f);
    currentStep = 11;
    paddleLeft->runAction(paddleExit(paddleLeft->getPositionX(), nullptr));
    // Both paddles play the same exit, but ReplaceTool hangs on this one alone so that it runs
    // once.
    paddleRight->runAction(
        paddleExit(paddleRight->getPositionX(), CallFunc::create([this] { ReplaceTool(); })));
    // The 1.5 s wait equals the paddles' way down, way over and pause (0.5 s each), so heart and
    // paddles are squeezed together. After that one beat lasts 1 s, and 10000 of them keep the
    // heart going for more than two and a half hours.
    chestHeart->runAction(Sequence::create(
        DelayTime::create(1.5f),
        ScaleTo::create(0.2f, 0.8f * DesignFactors::x(), 0.9f * DesignFactors::y()),
        scaleToDesign(0.8f, 1.0f), scaleToDesign(0.2f, 0.9f), scaleToDesign(0.8f, 1.0f),
        Repeat::create(Sequence::create(EaseBounceOut::create(scaleToDesign(0.5f, 1.05f)),
                                        scaleToDesign(0.5f, 1.0f), nullptr),
                       10000),
        nullptr));
    openConnector->runAction(Sequence::create(DelayTime::create(2.0f),
                                              SoundAction::create("Electric Shock.mp3", 1.62f, 0),
                                              DelayTime::create(1.38f), Hide::create(), nullptr));
    burstAt(openConnector->getPosition(), 4.99f);
}

void Phase5_HeartSurgery::releasePaddles() {
    paddleLeft->stopAllActions();
    paddleLeft->runAction(Sequence::create(returnSpawn(at(464, 59, 79), 1.0f),
                                           CallFunc::create([this] { TouchOn(); }), nullptr));
    paddleRight->stopAllActions();
    paddleRight->runAction(returnSpawn(at(464, 59, 79), 1.0f));
    hint->HideHint();
    startToolHint();
}

// ---- Step 11, closing taps ----

void Phase5_HeartSurgery::closingTap() {
    // The count starts from the 4 that openingTap left. At 0 further taps are ignored, which also
    // keeps the texture numbers below in range.
    if (!chestConnector->getBoundingBox().containsPoint(bodyTouch) || connecterCount <= 0) {
        return;
    }
    --connecterCount;
    // The bar fills while the count falls: the first tap gives count 3 and 25 percent, the last
    // gives count 0 and 100 percent.
    progressBar->setPercentage(100.0f - 25.0f * static_cast<float>(connecterCount));
    chestSkin->setTexture(getFormatedString("Chest_UpperScreen%d.png", connecterCount));
    chestConnector->setTexture(getFormatedString("P5_Connecter%d.png", connecterCount + 1));
    AudioEngine::getInstance()->playEffect("Skin pull With Claw.mp3");
    if (connecterCount > 0) {
        return;
    }
    toolInHand = kNothing;
    show_UI();
    AudioEngine::getInstance()->stopEffect(heartBeatSound);
    hint->HideHint();
    incisionLine->setVisible(true);
    currentStep = 12;
    chestConnector->runAction(Sequence::create(
        EaseBackIn::create(MoveBy::create(1.0f, Vec2(768 * DesignFactors::x(), 0))),
        DelayTime::create(0.5f), CallFunc::create([this] { ChangePanelTool(); }), nullptr));
    burstAt(chestConnector->getPosition(), 0);
    hideMeter(1.0f);
}

// ---- Step 12, stapler ----

void Phase5_HeartSurgery::Stepler_ToolAction() {
    stapler->stopAllActions();
    pulse(stapler, 1.1f);
    staplerShadow->stopAllActions();
    staplerShadow->setVisible(false);
    // A wide probe, kept for the rest of the level.
    fingerMark->setScaleX(8 * DesignFactors::x());
    hint->HideHint();
    // Each pin is given an arrow, and a pin already placed loses it again at once. The lookup in
    // moveStapler expects one tag per pin in pin order, so skipping the placed pins here would
    // shift the others.
    for (int i = 0; i < kPins; ++i) {
        setAero(pins[i]->getPosition(), 0.8f, -35, bodyLayer);
        if (pins[i]->isVisible()) {
            removeLastArrow(bodyLayer);
        }
    }
}

void Phase5_HeartSurgery::moveStapler() {
    stapler->setPosition(touchPoint);
    fingerMark->setPosition(bodyTouch + Vec2(190, -130));
    bool allStapled = true;
    for (int i = 0; i < kPins; ++i) {
        Sprite* pin = pins[i];
        // Visibility is the record of progress: a hidden pin is still to be placed. It outlasts a
        // release, so the player goes on with the pins that are left.
        if (!pin->isVisible() && meets(pin, fingerMark)) {
            pin->setVisible(true);
            hint->HideHint();
            pin->setLocalZOrder(10);
            pin->setScaleX(0);
            pin->runAction(scaleToDesign(0, 1.0f));
            // If arrowTag is 108, pin 0 has tag 100 and pin 7 has tag 107. The arrow may already
            // be gone, hence the null check.
            if (Node* pinArrow = bodyLayer->getChildByTag(arrowTag - kPins + i)) {
                pinArrow->removeFromParent();
            }
            heartsurgery::addParticles(this, "KnifeParticle1.plist", pin->getPosition(), 10);
            // The click lasts two frames of 0.1 s. Pins hit while it or the pick-up pulse still
            // runs are placed without a second click or sound.
            if (stapler->getNumberOfRunningActions() == 0) {
                Animation* click = Animation::create();
                click->addSpriteFrameWithFile("Stepler_Open.png");
                click->addSpriteFrameWithFile("Stepler_Close.png");
                click->setDelayPerUnit(0.1f);
                stapler->runAction(Animate::create(click));
                AudioEngine::getInstance()->playEffect("Stapler Use.mp3");
            }
        }
        allStapled = allStapled && pin->isVisible();
    }
    if (!allStapled) {
        return;
    }
    currentStep = 13;
    toolInHand = kNothing;
    touchOffFor(2.0f);
    show_UI();
    stapler->stopAllActions();
    stapler->runAction(Sequence::create(returnSpawn(at(241, 238, 79), 1.0f),
                                        DelayTime::create(0.5f),
                                        CallFunc::create([this] { ChangePanelTool(); }), nullptr));
    staplerShadow->stopAllActions();
    showAfter(staplerShadow, 0.5f);
    burstAt(incisionLine->getPosition(), 0);
    hint->HideHint();
}

void Phase5_HeartSurgery::releaseStapler() {
    stapler->stopAllActions();
    stapler->runAction(Sequence::create(returnSpawn(at(241, 238, 79), 1.0f),
                                        CallFunc::create([this] { TouchOn(); }), nullptr));
    staplerShadow->stopAllActions();
    showAfter(staplerShadow, 0.5f);
    removeArrows(bodyLayer);
    hint->HideHint();
    startToolHint();
}

// ---- Step 13, gel ----

void Phase5_HeartSurgery::GreenLiquidBottelAction() {
    liftBottle(greenBottle, greenBottleShadow, greenBottleCap);
    // Above the 10 that moveStapler gives the pins.
    chestLiquid2->setLocalZOrder(12);
}

void Phase5_HeartSurgery::moveGel() {
    greenBottle->setPosition(touchPoint);
    fingerMark->setPosition(bodyTouch);
    if (!meets(chestLiquid2, greenBottle)) {
        return;
    }
    // pourBottle serves two steps and does not know which one follows, so the step is set here,
    // before the panel change it queues.
    currentStep = 14;
    pourBottle(greenBottle, greenBottleCap, chestLiquid2, &Phase5_HeartSurgery::StartParticle2,
               &Phase5_HeartSurgery::StopParticle2, 0.6f, false);
}

void Phase5_HeartSurgery::releaseGel() {
    releaseBottle(greenBottle, greenBottleShadow, greenBottleCap);
}

void Phase5_HeartSurgery::StartParticle2() {
    greenLiquidParticle->resetSystem();
    liquidDrops();
}

// stopSystem ends the emission, but drops already in the air would live on; hiding the system cuts
// the stream off at once.
void Phase5_HeartSurgery::StopParticle2() {
    greenLiquidParticle->stopSystem();
    greenLiquidParticle->setVisible(false);
}

// ---- Step 14, gel cotton; step 15 follows from the panel change ----

void Phase5_HeartSurgery::GreenLiquidCottonAction() {
    greenCotton->stopAllActions();
    pulse(greenCotton, 1.1f);
    greenCottonShadow->stopAllActions();
    greenCottonShadow->setVisible(false);
    hint->HideHint();
    hint->RoundHint(chestLiquid2->getPosition(), 0.4f);
    zoomBody(Vec2(0.5f, 0.5f), 1.15f, true);
}

void Phase5_HeartSurgery::moveGelCotton() {
    greenCotton->setPosition(touchPoint);
    fingerMark->setPosition(bodyTouch + Vec2(-35, 280));
    // The order matters: rubPool fades the pool as a side effect, so it may run only while the
    // probe is over the pool. It returns true once the pool is faint enough.
    if (!meets(chestLiquid2, fingerMark) || !rubPool(chestLiquid2, greenCottonLiquid)) {
        return;
    }
    toolInHand = kNothing;
    show_UI();
    currentStep = 15;
    touchOffFor(2.0f);
    finishRub(greenCotton, greenCottonShadow, chestLiquid2, greenCottonLiquid, 1.0f, 0.5f);
}

// releaseCotton leaves the round hint alone, so it is hidden here.
void Phase5_HeartSurgery::releaseGelCotton() {
    hint->HideRoundHint();
    releaseCotton(greenCotton, greenCottonShadow, 1.0f);
}
