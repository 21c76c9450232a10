// The stomach layer's three tools: the scalpel along its path, the tweezers that carry the
// object to the tray, the ointment tube; then the hand-over to the bandaging layer.
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "levels/stomach/StomachOperation_KeyView.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundAction.h"

using namespace engine;

// Carries the panel's scalpel beside the finger until its box meets a 50 by 40 area at the start
// of the cut. Docking swaps it for the standing blade, and the panel's opacity of 150 is the mark
// isCutMove looks for. scalpelTaken stays set until the release, so the hidden panel goes on
// following.
void StomachOperation_KeyView::moveScalpel() {
    setButtonsVisible(false);
    scalpelPanel->setPosition(touchPoint + shape::design(50, 50));
    const Vec2 start = shape::design(413, 646);
    if (!scalpelPanel->getBoundingBox().intersectsRect(Rect(start.x, start.y, 50, 40))) {
        return;
    }
    hint_stomachkey->HideRoundHint();
    scalpelPanel->setOpacity(150);
    scalpelPanel->stopAllActions();
    scalpelPanel->setVisible(false);
    scalpel->setVisible(true);
}

// The scalpel's box does not look at its visibility: once the cut is done it stands far off
// the canvas, out of reach.
bool StomachOperation_KeyView::isCutMove() const {
    return scalpel->getBoundingBox().containsPoint(touchPoint) && scalpelPanel->getOpacity() == 150;
}

// Advances the cut by at most one step per move. With both factors at 1, the first accepted move
// sets cutStep to 1, passes the threshold of 648 and goes to step 2: the blade stands at (460,
// 640) and the cut line gets the scales 0.064 and 0.034.
void StomachOperation_KeyView::cutMove() {
    const float fy = DesignFactors::y();
    // y grows upwards, so this drops upward moves and lets level ones through. One value is in
    // world and the other in layer coordinates, so the test needs the layer to stay unmoved and
    // unscaled.
    if (previousTouch.y < touchPoint.y) {
        return;
    }
    // With a y factor of 1, points 1 to 7 lie at 612 or higher, so a touch below 610 meets their
    // thresholds at once. The last threshold, point 28 at 376, still lies above the lower limit.
    if (touchPoint.y <= 345 * fy || touchPoint.y >= 610 * fy) {
        return;
    }
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopEffect(cutterSound);
    cutterSound = audio->playEffect("cutter.mp3");
    cutLine->setVisible(true);
    if (cutStep == 0) {
        // Entry 0 of the path stays at (0, 0), and no touch above the lower limit could get down
        // to its y, so counting has to start at 1.
        cutStep = 1;
    }
    if (touchPoint.y <= cutPath[cutStep].y) {
        // At most one step per 0.03 s.
        Touch_Disable();
        scheduleOnce(schedule_selector(StomachOperation_KeyView::Touch_Enable), 0.03f);
        hand->setVisible(false);
        const int k = ++cutStep;
        scalpel->setPosition(cutPath[k]);
        cutLine->setScaleX(cutScale[k] * DesignFactors::x());
        cutLine->setScaleY(cutScale[k] * fy - 0.03f);
        if (bloodBurst) {
            bloodBurst->setPosition(scalpel->getPositionX() - 100 * DesignFactors::x(),
                                    scalpel->getPositionY() + 30 * fy);
            bloodBurst->setLocalZOrder(1000);
            bloodBurst->resetSystem();
        }
        hand->stopAllActions();
        hand->setLocalZOrder(-10);
    }
    log("temp%d", cutStep);
    // This stays true once step 29 is reached. finishCut is not repeated because the blade then
    // stands at x = 4571 + 120 = 4691 for a factor of 1, where no touch meets its box.
    if (cutStep == kLastCutStep) {
        finishCut();
    }
}

// Passes the turn to the tweezers: their panel goes to 255, while the scalpel's comes back at 150,
// which pickTool refuses. Hiding the blade and showing the panel also keeps onTouchesEnded from
// starting the stroke hint again.
void StomachOperation_KeyView::finishCut() {
    const float mean = DesignFactors::mean();
    cutLine->setPosition(shape::design(383, 673));
    scheduleOnce(schedule_selector(StomachOperation_KeyView::Particle_Show), 0.5f);
    AudioEngine::getInstance()->playEffect("remove the object from the stomach now .mp3");
    scalpelPanel->setPosition(117 * DesignFactors::x(), 278 * DesignFactors::y() - 50);
    scalpelPanel->setVisible(true);
    scalpelPanel->setOpacity(150);
    scalpel->setVisible(false);
    tweezersPanel->setOpacity(255);
    tweezersPanel->runAction(shape::scalePulse(0.4f, 1.2f * mean, mean));
}

// Docking is decided by tipBox, kept 20 left of and 120 above the finger in design units, when it
// meets the ring that pickTool placed.
void StomachOperation_KeyView::moveTweezers() {
    setButtonsVisible(false);
    tweezersPanel->setPosition(touchPoint + shape::design(50, 50));
    tipBox->setPosition(touchPoint + shape::design(-20, 120));
    tweezersPanel->setLocalZOrder(20);
    if (!tipBox->getBoundingBox().intersectsRect(hint_stomachkey->ring->getBoundingBox())) {
        return;
    }
    AudioEngine::getInstance()->playEffect("Kay Pick.mp3");
    hint_stomachkey->HideRoundHint();
    // Counted from docking, Processing_Tool2 runs after 0.3 + 0.2 = 0.5 s and
    // Processing_Tool2_Step2 at 2.0 s. The sequence lives on the panel, so stopping the panel's
    // actions in between would leave the object half pulled out.
    tweezersPanel->runAction(Sequence::create(
        Place::create(shape::design(570, 500)), MoveTo::create(0.3f, shape::design(520, 500)),
        DelayTime::create(0.2f), CallFunc::create([this] { Processing_Tool2(); }),
        DelayTime::create(1.5f), CallFunc::create([this] { Processing_Tool2_Step2(); }), nullptr));
    tubePanel->setOpacity(254);
    tweezersPanel->setLocalZOrder(10);
    tweezersPanel->setOpacity(254);
    // Cleared here so that later moves of the same touch do not dock again and its release does
    // not send the panel home.
    tweezersTaken = false;
}

// Puts tweezers2, which carries the object, where the panel's tweezers have just arrived. The
// hidden panel still runs the sequence that calls the next step.
void StomachOperation_KeyView::Processing_Tool2() {
    tweezers2->setLocalZOrder(4);
    tweezers2->setPosition(shape::design(520, 500));
    tweezers2->runAction(Sequence::create(MoveTo::create(0.5f, shape::design(510, 500)),
                                          MoveTo::create(0.5f, shape::design(580, 500)), nullptr));
    tray->runAction(MoveTo::create(0.5f, shape::design(102, 372)));
    tweezersPanel->setVisible(false);
    tweezersPanel->runAction(Hide::create());
    tweezers2->setVisible(true);
    tweezers2->setFlippedX(false);
}

void StomachOperation_KeyView::Processing_Tool2_Step2() {
    if (object) {
        object->runAction(Sequence::create(DelayTime::create(0.5f),
                                           SoundAction::create("Kay Put in Plate.mp3", 0.47f, 0),
                                           nullptr));
        object->setFlippedX(true);
        object->setRotation(190);
    }
    tray->runAction(Sequence::create(
        DelayTime::create(1.0f),
        MoveTo::create(1.0f, Vec2(120 * DesignFactors::x() - 500, 372 * DesignFactors::y())),
        nullptr));
    tweezers2->setLocalZOrder(25);
    tweezers2->runAction(
        Sequence::create(MoveTo::create(0.6f, shape::design(292, 426)), DelayTime::create(0.5f),
                         CallFunc::create([this] { Processing_Tool2_Step3(); }), nullptr));
    scheduleOnce(schedule_selector(StomachOperation_KeyView::Particle_Show), 1.0f);
    tweezers1->setPosition(shape::design(292, 426));
    tweezersPanel->setPosition(421 * DesignFactors::x(), 256 * DesignFactors::y() - 50);
}

void StomachOperation_KeyView::Processing_Tool2_Step3() {
    const float mean = DesignFactors::mean();
    tubePanel->runAction(shape::scalePulse(0.5f, 1.1f * mean, mean));
    // From here pickTool accepts the tube; the tweezers go to 150 below and cannot be taken again.
    tubePanel->setOpacity(255);
    if (object) {
        object->setVisible(false);
    }
    tweezersPanel->setOpacity(150);
    tweezers2->setTexture(Director::getInstance()->getTextureCache()->addImage(
        "StomachOperation_keyView_moveTweezer_01.png"));
    tweezers2->runAction(Spawn::create(RotateTo::create(0.5f, 0),
                                       MoveTo::create(0.5f, shape::design(384, 170)), nullptr));
    tweezers2->setVisible(false);
    tweezersPanel->setVisible(true);
    tweezersPanel->runAction(
        MoveTo::create(0.15f, Vec2(421 * DesignFactors::x(), 256 * DesignFactors::y() - 50)));
    // A release after docking skips the tweezers branch of onTouchesEnded, so the card is put away
    // here.
    hideToolCard();
}

void StomachOperation_KeyView::moveTube() {
    setButtonsVisible(false);
    tubePanel->setPosition(touchPoint + shape::design(-50, 50));
    tubePanel->setLocalZOrder(30);
    movingTube->setLocalZOrder(30);
    if (tubePanel->getBoundingBox().intersectsRect(Rect(470, 490, 20, 30))) {
        spreadOintment();
    }
}

// Times the ointment against the change that follows. The tube strokes for 1.0 s and returns in
// 0.4 s, the ointment is full at 2.0 s, and the cut fades from 1.8 s to 2.8 s. Tube_Opacity_Less
// at 2.0 s leads to Scene_Replace at 3.0 s, when the cut is already gone.
void StomachOperation_KeyView::spreadOintment() {
    tubePanel->runAction(Sequence::create(SoundAction::create("cream put.mp3", 0.52f, 0),
                                          SoundAction::create("cream put.mp3", 0.52f, 0),
                                          SoundAction::create("cream put.mp3", 0.52f, 0), nullptr));
    tubeTaken = false;
    tubePanel->setOpacity(254);
    movingTube->setOpacity(254);
    hint_stomachkey->HideRoundHint();
    ointment->stopAllActions();
    tubePanel->setVisible(false);

    movingTube->setVisible(true);
    movingTube->stopAllActions();
    movingTube->runAction(Sequence::create(
        Spawn::create(RotateTo::create(0.0f, -90), Place::create(shape::design(429, 745)), nullptr),
        MoveTo::create(1.0f, shape::design(476, 427)),
        Spawn::create(MoveTo::create(0.4f, shape::design(653, 235)), RotateTo::create(0.4f, 0),
                      nullptr),
        nullptr));
    scheduleOnce(schedule_selector(StomachOperation_KeyView::Particle_Show), 3.0f);
    scheduleOnce(schedule_selector(StomachOperation_KeyView::Tube_Opacity_Less), 2.0f);
    ointment->runAction(Sequence::create(FadeIn::create(2.0f), DelayTime::create(1.5f),
                                         FadeOut::create(0.5f), nullptr));
    cutLine->runAction(Sequence::create(DelayTime::create(1.8f), FadeOut::create(1.0f), nullptr));
}

void StomachOperation_KeyView::Particle_Show(float) {
    AudioEngine::getInstance()->playEffect("particle 1.mp3");
    // Added to the layer at order 200, the burst lies over both holders and keeps its size while
    // stomachHolder shrinks.
    shape::addBurst(this, "ToolCompleteParticle.plist", shape::design(480, 540), 200,
                    DesignFactors::mean());
}

void StomachOperation_KeyView::Tube_Opacity_Less(float) {
    movingTube->setOpacity(150);
    scheduleOnce(schedule_selector(StomachOperation_KeyView::Scene_Replace), 1.0f);
}

// Swaps holders inside the same scene. The stomach shrinks to nothing in 0.7 s, while the bandage
// holder starts at 2.5 beneath it, waits 0.4 s and reaches scale 1 after 1.1 s.
void StomachOperation_KeyView::Scene_Replace(float) {
    shape::park(levelButton);
    shape::park(nextButton);
    stomachHolder->runAction(ScaleTo::create(0.7f, DesignFactors::mean() * 0));
    bandageHolder->setScale(2.5f);
    bandageHolder->runAction(
        Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.7f, 1.0f, 1.0f), nullptr));
}
