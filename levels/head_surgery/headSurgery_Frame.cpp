/*
 * Routes touches to the handlers of the current phase and holds the helpers they share: hint cards
 * and strokes, sounds, and the sliding plate with its arrow. Began, moved and ended first store
 * the point in touchLocation, which the phase handlers read instead of taking arguments. In phases
 * 0 and 5 the began handler sets toolInHand and the moved handler acts on it; ended clears it
 * after the phase handler has run. Once a top bar press sets leaving, no phase handler is called
 * any more.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/JellyEffects.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using headsteps::D;

namespace {

// Four entries to match the mask in appreciation_Vocal, where a random value such as 14 gives 14 &
// 3 = 2. A longer or shorter list needs another way to draw the index. THANK YOU stands twice, so
// two of the four draws pick it.
constexpr const char* kPraise[] = {"GOOD JOB .mp3", "THANK YOU .mp3", "THAT'S RIGHT .mp3",
                                   "THANK YOU .mp3"};

}  // namespace

bool headSurgery::onTouchesBegan(Touch* touch, Event*) {
    touchLocation = convertTouch(touch);
    if (leaving || pressTopBar()) {
        return true;
    }
    dragStart = touchLocation;
    // Phase is read afresh for each test, so a handler that changed it directly would let a later
    // phase's handler run on the same touch.
    if (phase == 0) {
        beganPhaseZero();
    }
    if (phase >= 1 && phase <= 3) {
        beganCutting();
    }
    if (phase == 4) {
        beganCleaning();
    }
    if (phase == 5) {
        beganScrews();
    }
    if (phase == 6) {
        beganClosing();
    }
    return true;
}

void headSurgery::onTouchesMoved(Touch* touch, Event*) {
    touchLocation = convertTouch(touch);
    previousTouchLocation = convertToNodeSpace(
        Director::getInstance()->convertToGL(touch->getPreviousLocationInView()));
    if (leaving) {
        return;
    }
    // The top buttons hide on the first move with a tool held, not on the press, so a plain tap
    // leaves them showing. Ended brings them back.
    if (toolInHand != 0) {
        setTopButtonsVisible(false);
    }
    if (phase == 0) {
        movedPhaseZero();
    }
    if (phase >= 1 && phase <= 3) {
        movedCutting();
    }
    if (phase == 4) {
        movedCleaning();
    }
    if (phase == 5) {
        movedScrews();
    }
    if (phase == 6) {
        movedClosing();
    }
}

void headSurgery::onTouchesEnded(Touch* touch, Event*) {
    touchLocation = convertTouch(touch);
    if (leaving) {
        return;
    }
    log("{%2.0f,%2.0f},", touchLocation.x, touchLocation.y);
    setTopButtonsVisible(true);
    if (phase == 0) {
        endedPhaseZero();
    }
    if (phase >= 1 && phase <= 3) {
        endedCutting();
    }
    if (phase == 4) {
        endedCleaning();
    }
    if (phase == 5) {
        endedScrews();
    }
    if (phase == 6) {
        endedClosing();
    }
    // Must come after the phase handlers: they read toolInHand to learn which tool was dropped
    // short of its target.
    toolInHand = 0;
}

// Leaving the level lets the outer scene go too.
bool headSurgery::pressTopBar() {
    if (!headsteps::pressTopBar(this, touchLocation, levelButton, nextButton, prevButton,
                                background, particles)) {
        return false;
    }
    // From here on moved and ended return at once and began just swallows the touch, so the scene
    // can't change while it is being left.
    leaving = true;
    isOpenZoomView = false;
    return true;
}

void headSurgery::setTopButtonsVisible(bool visible) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(visible);
    }
}

void headSurgery::hintDisplay(int card, bool show) {
    // The texture is swapped even when hiding, so hintDisplay(1, false) leaves card 1 loaded on
    // the hidden popup.
    hintPopup->setTexture(getFormatedString("hintPopUp%d.png", card));
    if (show) {
        hintPopup->setVisible(true);
        TapSound();
    } else {
        hintPopup->setVisible(false);
    }
}

void headSurgery::appreciation_Vocal() {
    const uint32_t draw = Random::next() & 3u;
    headsteps::stopEffect(praiseSoundId);
    praiseSoundId = headsteps::play(kPraise[draw]);
}

// The stop is bound to the effect it was started for, whatever plays by the time it fires.
void headSurgery::playToolSound(const char* file, float slice) {
    // Safe to call on each move of a drag: while one slice is running, further calls do nothing,
    // so the sound isn't restarted. The flag drops again when the scheduled stop fires after slice
    // seconds.
    if (runSoundPlaying) {
        return;
    }
    runSoundPlaying = true;
    runSoundId = headsteps::play(file);
    const unsigned started = runSoundId;
    scheduleOnce(
        [this, started](float) {
            headsteps::stopEffect(started);
            runSoundPlaying = false;
        },
        slice, "startRunSound");
}

void headSurgery::hideHint() {
    hint->HideHint();
}

void headSurgery::oneWayHint(float delay, const Vec2& from, const Vec2& to) {
    hint->OneWayHintAnimation(delay, from.x, from.y, to.x, to.y, -1, 1);
}

void headSurgery::toolBurst() {
    particles->ResetParticle(false, D(384, 512), 0.1f);
}

void headSurgery::shake(Node* node) {
    JellyEffects::ShakingJelly_Square(node, 0.1f, 0.0f);
}

void headSurgery::reshowHint(int tool) {
    // Lifts out of the start points only; the end points on the head are not shifted by it. A tool
    // number without a case gets no hint.
    const float h = 2.0f * I5_Height;
    switch (tool) {
        case 1:
            oneWayHint(1.0f, D(157, 206 - h), D(473, 565));
            pencilCapIcon->setVisible(true);
            break;
        case 2:
            oneWayHint(1.0f, D(389, 230 - h), D(473, 565));
            break;
        case 3:
            oneWayHint(1.0f, D(631, 208 - h), D(473, 565));
            break;
        case 4:
            oneWayHint(0.2f, D(240, 215 - h), D(264, 539));
            break;
        case 5:
            oneWayHint(0.2f, D(536, 201 - h), D(348, 596));
            break;
        case 6:
            oneWayHint(0.2f, D(419, 213 - h), D(291, 553));
            break;
        case 14:
            oneWayHint(0.2f, D(553, 206 - h), D(383, 494));
            break;
        case 15:
            oneWayHint(1.2f, D(287, 107 - h), D(383, 494));
            break;
        default:
            break;
    }
}

void headSurgery::reshowHintLater(int tool) {
    // The tool number is captured by value because onTouchesEnded sets toolInHand to 0 long before
    // the 1.1 seconds are over.
    headsteps::after(this, 1.1f, [this, tool] { reshowHint(tool); });
}

void headSurgery::changeVariable(float) {
    if (phase == 1) {
        skinPeel->setLocalZOrder(26);
    }
    if (phase == 2) {
        brainSkinPeel->setLocalZOrder(26);
    }
    hideHint();
    // Counts one more finished peel, then brings in the plate and, half a second later, the arrow
    // that points to it.
    ++peelStep;
    arrows[3]->setPosition(D(51, 482));
    arrows[3]->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), nullptr));
    plate->runAction(EaseBackInOut::create(MoveTo::create(1.0f, D(80, 400))));
}

Vec2 headSurgery::platePoint() const {
    // Goes through world space because the thorn is a child of the plate: the result follows the
    // plate while it slides, and can be compared with touchLocation.
    return convertToNodeSpace(plate->convertToWorldSpace(plateThorn->getPosition()));
}

Rect headSurgery::plateSquare() const {
    const Vec2 p = platePoint();
    // A 60 by 60 square centred on the thorn: a thorn at (100, 400) gives x from 70 to 130 and y
    // from 370 to 430.
    return Rect(p.x - 30, p.y - 30, 60, 60);
}

Vec2 headSurgery::plateSkinPoint() const {
    return convertToNodeSpace(plate->convertToWorldSpace(plateSkin->getPosition()));
}

void headSurgery::plateIn(float seconds) {
    // Ends a slide that is still under way, or two moves would pull the plate to different places
    // at once. plateOut does the same.
    plate->stopAllActions();
    plate->runAction(EaseBackInOut::create(MoveTo::create(seconds, D(80, 400))));
}

void headSurgery::plateOut() {
    plate->stopAllActions();
    plate->runAction(EaseBackInOut::create(MoveTo::create(0.5f, D(-200, 400))));
}

void headSurgery::plateArrowUp() {
    arrows[3]->setPosition(D(51, 472));
    // The action is kept so that plateArrowDown can cancel it within the half second before Show
    // runs.
    arrowShowAction =
        arrows[3]->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), nullptr));
}

void headSurgery::plateArrowDown() {
    // Hiding alone is not enough: a Show still waiting in its delay would turn the arrow back on.
    // With no stored action the arrow is just hidden.
    if (arrowShowAction) {
        arrows[3]->stopAction(arrowShowAction.get());
        arrowShowAction.reset();
    }
    arrows[3]->setVisible(false);
}
