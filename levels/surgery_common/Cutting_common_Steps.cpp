// The incision scene's four steps and its hand-over to the organ layer.
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/surgery_common/Cutting_common.h"
#include "toolkit/HintAnimation.h"

using namespace engine;
using shape::design;

namespace {

// One growth step of the cut line, fired when knifeDepth falls past bound, a design height that
// drawCut multiplies by the vertical factor.
struct CutStage {
    float bound;
    float scale;  // of the cut line, times the mean factor
    float seconds;
};
// Bounds must descend, because drawCut fires the first unfired stage that has been passed and then
// stops looking. Scales rise to 1, the full length of the line.
constexpr CutStage kCutStageTable[Cutting_common::kCutStages] = {
    {780, 0.15f, 0.15f}, {740, 0.2f, 0.1f},   {700, 0.25f, 0.15f}, {650, 0.35f, 0.1f},
    {580, 0.45f, 0.15f}, {530, 0.55f, 0.15f}, {480, 0.6f, 0.1f},   {440, 0.7f, 0.15f},
    {420, 0.8f, 0.15f},  {400, 1.0f, 0.15f}};

// The step is in plain layer units while the bottom is scaled, so the number of moves depends on
// the screen. From 800 down to 400 takes 40 moves at factor 1, and from 1600 to 800 takes 80 at
// factor 2.
constexpr float kKnifeStep = 10;
constexpr float kCutBottom = 400;

// A drop target: a design origin with a plain 30 by 30 size.
Rect dropTarget(float x, float y) {
    // The point is the lower left corner, not the centre. With both factors at 1, dropTarget(375,
    // 820) covers x 375 to 405 and y 820 to 850.
    const Vec2 origin = design(x, y);
    return Rect(origin.x, origin.y, 30, 30);
}

}  // namespace

// Carries the cotton with the finger until it touches cottonTarget, then takes over and plays the
// rubbing by itself.
void Cutting_common::moveCotton() {
    setTopButtonsVisible(false);
    cottonInHand->setPosition(touchPoint + design(20, 50));
    cotton->setVisible(false);
    cotton->setOpacity(251);
    cotton->stopAllActions();
    if (!cottonInHand->getBoundingBox().intersectsRect(cottonTarget->getBoundingBox())) {
        return;
    }
    // A looping sound. Its id is kept so that tools_delay_call can stop it.
    rubSound = AudioEngine::getInstance()->playEffect("cotton rub.mp3", true);
    hint_cutting->HideRoundHint();
    // From here the finger no longer steers the cotton; otherwise the next move would pull it out
    // of the rubbing strokes.
    cottonHeld = false;
    cottonInHand->setPosition(design(385, 815));
    cottonInHand->runAction(Sequence::create(
        MoveTo::create(0.8f, design(385, 350)), MoveTo::create(0.8f, design(385, 880)),
        MoveTo::create(0.8f, design(385, 350)), MoveTo::create(0.8f, design(385, 880)),
        Hide::create(), nullptr));
    // Four strokes of 0.8 seconds make 3.2, so the cotton returns to the panel just as the one in
    // hand hides.
    cotton->runAction(Sequence::create(DelayTime::create(3.2f), Show::create(), nullptr));
    cleanedArea->runAction(FadeIn::create(3.0f));
    // Clears a call that may still be pending, so that the knife is unlocked once, 3 seconds after
    // this drop.
    unschedule(schedule_selector(Cutting_common::tools_delay_call));
    scheduleOnce(schedule_selector(Cutting_common::tools_delay_call), 3.0f);
}

void Cutting_common::tools_delay_call(float) {
    const float mean = DesignFactors::mean();
    AudioEngine::getInstance()->stopEffect(rubSound);
    // Hidden at scale m, so the knife's picture later shows without the pop.
    hintPicture->setVisible(false);
    hintPicture->setScale(mean);
    // Below 250, so the cotton is spent, while the knife becomes the one pickable tool.
    cotton->setOpacity(130);
    knife->setOpacity(250);
    knife->runAction(shape::scalePulse(0.5f, 1.1f * mean, mean));
    Particle_Show();
    incisionSign->setVisible(true);
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    incisionSign->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.4f, 1.2f * fx, 1.2f * fy), ScaleTo::create(0.4f, fx, fy), nullptr)));
}

void Cutting_common::moveKnife() {
    setTopButtonsVisible(false);
    knife->setOpacity(251);
    knife->setVisible(false);
    knifeInHand->setPosition(touchPoint.x - 90 * DesignFactors::x(), touchPoint.y + 30);
    knife->stopAllActions();
    if (!knifeInHand->getBoundingBox().intersectsRect(dropTarget(375, 820))) {
        return;
    }
    shape::park(knifeInHand);
    // Not 250, so the knife cannot be picked again after it has been placed.
    knife->setOpacity(150);
    knife->setVisible(false);
    incisionSign->stopAllActions();
    incisionSign->setVisible(false);
    knifeInCut->setVisible(true);
    knifeInCut->setPosition(530 * DesignFactors::x() - 80, 800 * DesignFactors::y());
    knifePlaced = true;
    knifeHeld = false;
    // The cut starts at the height of the placed knife. drawCut lowers this value and positions
    // the knife from it.
    knifeDepth = knifeInCut->getPositionY();
    hint_cutting->HideRoundHint();
}

void Cutting_common::drawCut() {
    const float fy = DesignFactors::y();
    // Only moves that do not go up count, and only between 390 and 810 in design height. Each one
    // lowers the knife by a fixed step, however far the finger went.
    if (touchPoint.y <= previousTouch.y && touchPoint.y > 390 * fy && touchPoint.y < 810 * fy) {
        hand->setVisible(false);
        hint_cutting->HideHint();
        // Placed before the depth is lowered, so the picture trails knifeDepth by one step and the
        // first move leaves it where it was.
        knifeInCut->setPosition(530 * DesignFactors::x() - 80, knifeDepth);
        knifeDepth = knifeDepth - kKnifeStep;
        setTopButtonsVisible(false);
        for (int stage = 0; stage < kCutStages; ++stage) {
            const float bound = kCutStageTable[stage].bound * fy;
            const bool last = stage == kCutStages - 1;
            // At factor 1 the depth passes 780 without firing and stage 0 fires at 770. The last
            // stage needs the equal case: the depth reaches exactly 400 there, and completeKnife
            // ends the cut in the same call.
            if (stageFlags[stage] == 1 && (last ? knifeDepth <= bound : knifeDepth < bound)) {
                fireCutStage(stage);
                break;
            }
        }
    }
    if (knifeDepth <= kCutBottom * fy) {
        completeKnife();
    }
}

void Cutting_common::fireCutStage(int stage) {
    const bool first = stage == 0;
    const bool last = stage == kCutStages - 1;
    if (first) {
        hint_cutting->stopAllActions();
        hint_cutting->HideHint();
        cutLine->setVisible(true);
    }
    if (last) {
        // Without the stop, the endless loop would bring the parked hand back to the knife.
        hand->stopAllActions();
        shape::park(hand);
    }
    if (bloodBurst) {
        bloodBurst->setPosition(372 * DesignFactors::x(), previousTouch.y);
        bloodBurst->resetSystem();
    }
    stageFlags[stage] = 0;
    const CutStage& s = kCutStageTable[stage];
    cutLine->runAction(ScaleTo::create(s.seconds, s.scale * DesignFactors::mean()));
    AudioEngine* audio = AudioEngine::getInstance();
    // Cuts off the previous stage's sound, so quick strokes do not pile up.
    audio->stopEffect(cutterSound);
    cutterSound = audio->playEffect("cutter.mp3");
    if (last) {
        Particle_Show();
    }
}

// Swaps the thin cut line for the open wound: the line shrinks to nothing in the same half second
// in which the wound widens from zero.
void Cutting_common::completeKnife() {
    const float mean = DesignFactors::mean();
    appre();
    openedIncision->setVisible(true);
    openedIncision->runAction(ScaleTo::create(0.5f, DesignFactors::x(), DesignFactors::y()));
    knife->setVisible(true);
    cleanedArea->runAction(Sequence::create(DelayTime::create(0.25f), Hide::create(), nullptr));
    cutLine->runAction(ScaleTo::create(0.5f, 0));
    knifeInCut->setVisible(false);
    // Also takes the box away from the finger, so onTouchesMoved stops calling drawCut and this
    // method is not repeated.
    knifeInCut->setPosition(2000, 3000);
    knife->runAction(MoveTo::create(0.2f, design(316, 238)));
    firstHalf->setOpacity(250);
    firstHalf->runAction(shape::scalePulse(0.5f, 0.95f * mean, 0.8f * mean));
    hideHintPicture();
}

void Cutting_common::moveFirstHalf() {
    setTopButtonsVisible(false);
    firstHalfInHand->setPosition(touchPoint + design(50, 45));
    firstHalf->setVisible(false);
    if (!firstHalfInHand->getBoundingBox().intersectsRect(dropTarget(330, 650))) {
        return;
    }
    const float mean = DesignFactors::mean();
    AudioEngine::getInstance()->playEffect("put sound.mp3");
    hint_cutting->HideRoundHint();
    firstHalfHeld = false;
    shape::park(firstHalfInHand);
    firstHalf->stopAllActions();
    firstHalf->setVisible(false);
    firstHalf->setScale(mean);
    firstHalf->setOpacity(251);
    firstBlade->setVisible(true);
    // Unlocks the second half only now, which keeps the two blades in order.
    secondHalf->setOpacity(250);
    Particle_Show();
    secondHalf->runAction(shape::scalePulse(0.5f, 0.9f * mean, 0.8f * mean));
}

void Cutting_common::moveSecondHalf() {
    setTopButtonsVisible(false);
    secondHalfInHand->setPosition(touchPoint + design(50, 45));
    secondHalf->setVisible(false);
    if (!secondHalfInHand->getBoundingBox().intersectsRect(dropTarget(390, 650))) {
        return;
    }
    scheduleOnce(schedule_selector(Cutting_common::WidenGap), 0.5f);
    AudioEngine::getInstance()->playEffect("put sound.mp3");
    shape::park(secondHalfInHand);
    hint_cutting->HideRoundHint();
    secondHalfHeld = false;
    secondHalf->setVisible(false);
    secondHalf->stopAllActions();
    secondHalf->setScale(DesignFactors::mean());
    secondHalf->setOpacity(251);
    secondBlade->setVisible(true);
    Particle_Show();
    hideHintPicture();
    handOver();
}

// Starts the zoom into the wound and the growth of the organ holder. Levels other than 1, 2 and 4
// have no holder and stay at the opened incision.
void Cutting_common::handOver() {
    Layer* holder = whichlevel == 1   ? stomachHolder
                    : whichlevel == 2 ? heartHolder
                    : whichlevel == 4 ? liverHolder
                                      : nullptr;
    if (!holder) {
        return;
    }
    // Speed 0.9 stretches the times: the zoom runs from about 1.1 to 2.2 seconds, so viewCreate at
    // 1.8 falls inside it.
    incisionLayer->runAction(
        Speed::create(Sequence::create(DelayTime::create(1.0f), ScaleTo::create(1.0f, 3, 3),
                                       Hide::create(), nullptr),
                      0.9f));
    scheduleOnce(schedule_selector(Cutting_common::viewCreate), 1.8f);
    // The ease bends the whole sequence, delay included, so the growth does not start at a plain
    // 1.9 / 0.8 seconds. The total is 2.5 / 0.8, about 3.1 seconds.
    holder->runAction(
        Speed::create(EaseBackInOut::create(Sequence::create(DelayTime::create(1.9f),
                                                             ScaleTo::create(0.6f, 1, 1), nullptr)),
                      0.8f));
}

// Runs half a second after the second blade is set, before the zoom begins. Each blade moves 5
// design units outwards, so the gap grows by 10.
void Cutting_common::WidenGap(float) {
    const float step = 5 * DesignFactors::x();
    firstBlade->setPositionX(firstBlade->getPositionX() - step);
    secondBlade->setPositionX(secondBlade->getPositionX() + step);
    openedIncision->setTexture("heartsurgery_Cut4.png");
}
