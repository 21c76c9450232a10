/*
 * Runs phase 0: the syringe is dragged to its mark and tapped, the bottle is tipped over the head,
 * and the cotton rubs the liquid away. Each step unlocks the next by raising the next panel icon
 * to opacity 255 after a delay. Began puts the tool under the finger and sets toolInHand, and
 * moved looks for the target and clears toolInHand on success, so ended finds a tool only when the
 * drop fell short. When the liquid is gone, startMarkingPhase moves on to phase 1.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/JellyEffects.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using headsteps::D;
using headsteps::meets;

namespace {

constexpr int kSyringe = 10;
constexpr int kBottle = 11;
constexpr int kPlucker = 12;
// Tags of injectionPushed: kOnMark when it has snapped to its mark and waits for the tap, kUsed
// once that tap has come.
constexpr int kOnMark = 20;
constexpr int kUsed = 30;

bool pickable(const Sprite* icon, const Vec2& touch) {
    // Opacity doubles as the enabled flag, so an icon dimmed to 150 can't be picked. An icon whose
    // tool is in use is scaled to 0, which leaves its box without any area.
    return icon->getOpacity() == 255 && icon->getBoundingBox().containsPoint(touch);
}

}  // namespace

void headSurgery::beganPhaseZero() {
    // Tested before the panel icons, with a return at the end, so a tap on the waiting syringe
    // can't also pick up a tool.
    if (injectionPushed->getTag() == kOnMark &&
        injectionPushed->getBoundingBox().containsPoint(touchLocation)) {
        hintDisplay(1, false);
        headsteps::play("injection.mp3");
        // The half-second delay and four frames of 0.1 seconds end at 0.9 seconds, well before the
        // follow-up at 1.5 seconds takes the syringe away.
        injectionPushed->runAction(Sequence::create(
            DelayTime::create(0.5f), ImageChangeAction::create("1_injection_Move4.png", 0.1f),
            ImageChangeAction::create("1_injection_Move3.png", 0.1f),
            ImageChangeAction::create("1_injection_Move2.png", 0.1f),
            ImageChangeAction::create("1_injection_Move1.png", 0.1f), nullptr));
        hideHint();
        // Changed at once, not in the delayed step, so a second tap during the 1.5 seconds doesn't
        // inject again.
        injectionPushed->setTag(kUsed);
        syringePanelIcon->setOpacity(150);
        headsteps::after(this, 1.5f, [this] {
            // Full opacity is what makes the bottle pickable, so this line opens the next step.
            liquidBottlePanelIcon->setOpacity(255);
            headsteps::glideAndPark(injectionPushed, D(149, 223));
            particles->ResetParticle(false, D(372, 540), 0.1f);
            headsteps::restoreAfter(syringePanelIcon, 1.0f);
            oneWayHint(1.0f, D(360, 205), D(473, 565));
        });
        return;
    }
    if (pickable(syringePanelIcon, touchLocation)) {
        hintDisplay(12, true);
        toolInHand = kSyringe;
        arrows[50]->setVisible(true);
        hideHint();
        syringePanelIcon->setScale(0);
        injectionPushed->setPosition(touchLocation);
        shake(injectionPushed);
    } else if (pickable(liquidBottlePanelIcon, touchLocation)) {
        hintDisplay(13, true);
        toolInHand = kBottle;
        liquidBottlePanelIcon->setScale(0);
        arrows[49]->setVisible(true);
        hideHint();
        // The bottle is held 100 above the finger; movedPhaseZero uses the same offset, so it
        // doesn't jump on the first move.
        liquidBottleInHand->setPosition(touchLocation + D(0, 100));
        JellyEffects::BouncingJelly_Square(liquidBottleInHand, 0.1f, 0.0f);
    } else if (pickable(cottonPanelIcon, touchLocation)) {
        hintDisplay(14, true);
        toolInHand = kPlucker;
        cottonPanelIcon->setScale(0);
        hideHint();
        oneWayHint(0.2f, D(246, 488), D(529, 587));
        pluckerInHand->setPosition(touchLocation);
        // The ball is a separate sprite from the plucker and has to be placed with it here and on
        // each move. The offset sets it at the plucker's tip, and it is the ball, not the plucker,
        // that is tested against the scalp.
        cottonBall->setPosition(touchLocation + D(-27, 146));
    }
}

void headSurgery::movedPhaseZero() {
    if (toolInHand == kSyringe) {
        injectionPushed->setPosition(touchLocation);
        if (meets(injectionPushed, arrows[50])) {
            // Letting go of the tool here keeps the snapped syringe in place: later moves no
            // longer drag it, and endedPhaseZero doesn't send it back to the panel.
            toolInHand = 0;
            oneWayHint(1.0f, D(357, 420), D(500, 495));
            injectionPushed->setTag(kOnMark);
            injectionPushed->setPosition(D(515, 478));
            arrows[50]->setVisible(false);
            hintPopup->setVisible(false);
        }
    } else if (toolInHand == kBottle) {
        liquidBottleInHand->setPosition(touchLocation + D(0, 100));
        if (!meets(arrows[49], liquidBottleInHand)) {
            return;
        }
        hintDisplay(1, false);
        toolInHand = 0;
        arrows[49]->setVisible(false);
        liquidBottleInHand->setPosition(D(385, 593));
        // The steps last 0.2 + 0.2 + 1.0 + 0.1 + 0.5 = 2.0 seconds, the same delay that
        // restoreAfter gets for the icon, so the icon is due when the bottle reaches it. The last
        // move takes no time and parks the bottle out of use.
        liquidBottleInHand->runAction(Sequence::create(
            DelayTime::create(0.2f), RotateTo::create(0.2f, -90), DelayTime::create(1.0f),
            RotateTo::create(0.1f, 0), MoveTo::create(0.5f, liquidBottlePanelIcon->getPosition()),
            MoveTo::create(0.0f, shape::kParked), nullptr));
        headsteps::after(this, 1.5f, [this] {
            oneWayHint(1.0f, D(618, 218), D(473, 565));
            cottonPanelIcon->setOpacity(255);
            particles->ResetParticle(false, D(372, 540), 0.1f);
        });
        liquidBottlePanelIcon->setOpacity(150);
        headsteps::restoreAfter(liquidBottlePanelIcon, 2.0f);
        // Starts at 0.3 seconds, halfway through the bottle's tilt, and is done at 1.0 second,
        // before the cotton is unlocked at 1.5. Rubbing therefore begins on fully visible liquid.
        liquidSpread->runAction(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.3f),
                                                 ImageChangeAction::create("liquid2.png", 0.2f),
                                                 ImageChangeAction::create("liquid3.png", 0.2f),
                                                 nullptr));
    } else if (toolInHand == kPlucker) {
        pluckerInHand->setPosition(touchLocation);
        cottonBall->setPosition(touchLocation + D(-27, 146));
        if (!meets(cottonBall, scalpRectangle())) {
            return;
        }
        hideHint();
        // The background's action list serves as a timer: the delay, which has no visible effect,
        // keeps it busy for 0.79 seconds, and no new rub sound is started in that time.
        if (background->getNumberOfRunningActions() == 0) {
            headsteps::play("cotton rub.mp3");
            background->runAction(DelayTime::create(0.79f));
        }
        // Each move over the scalp takes off 5, so the wipe depends on movement, not on time. From
        // 255 it takes 49 moves to reach 10, and the next one finishes the job. The limit of 10
        // also keeps the unsigned opacity from wrapping below zero.
        if (liquidSpread->getOpacity() > 10) {
            liquidSpread->setOpacity(static_cast<uint8_t>(liquidSpread->getOpacity() - 5));
            pluckerInHand->setTexture("plukerchange.png");
            AudioEngine::getInstance()->stopAllEffects();
            return;
        }
        hintDisplay(1, false);
        toolInHand = 0;
        liquidSpread->setOpacity(0);
        cottonPanelIcon->setOpacity(150);
        particles->ResetParticle(false, D(386, 570), 0.0f);
        headsteps::glideAndPark(pluckerInHand, cottonPanelIcon->getPosition());
        headsteps::restoreAfter(cottonPanelIcon, 1.0f);
        // The wait leaves time for the plucker to glide home before the panels are exchanged.
        headsteps::after(this, 1.2f, [this] { startMarkingPhase(); });
    }
}

void headSurgery::endedPhaseZero() {
    const float h = 2.0f * I5_Height;
    // A tool still in hand missed its target: it glides back, its panel icon returns a second
    // later, and the same step is hinted again. After a success toolInHand is 0 and nothing here
    // runs.
    if (toolInHand == kSyringe) {
        hintDisplay(1, false);
        hideHint();
        headsteps::glideAndPark(injectionPushed, syringePanelIcon->getPosition());
        arrows[50]->setVisible(false);
        headsteps::restoreAfter(syringePanelIcon, 1.0f);
        oneWayHint(1.2f, D(165, 202 - h), D(521, 524));
    } else if (toolInHand == kBottle) {
        hintDisplay(1, false);
        hideHint();
        headsteps::glideAndPark(liquidBottleInHand, liquidBottlePanelIcon->getPosition());
        arrows[49]->setVisible(false);
        headsteps::restoreAfter(liquidBottlePanelIcon, 1.0f);
        oneWayHint(1.2f, D(374, 198 - h), D(473, 565));
    } else if (toolInHand == kPlucker) {
        AudioEngine::getInstance()->stopAllEffects();
        hintDisplay(1, false);
        hideHint();
        headsteps::glideAndPark(pluckerInHand, cottonPanelIcon->getPosition());
        headsteps::restoreAfter(cottonPanelIcon, 1.0f);
        oneWayHint(1.2f, D(618, 209), D(473, 565));
    }
}

void headSurgery::startMarkingPhase() {
    // The dots are numbered from 1, so index 0 is left alone.
    for (int i = 1; i <= kDots; ++i) {
        cutDots[i]->setOpacity(80);
    }
    // The stamp must come before parking, because the sprite is drawn into the texture at the
    // place where it stands.
    stamp(skinPaint, cutTexture);
    shape::park(skinPaint);
    // From the next touch on, onTouchesBegan and its partners call the cutting handlers instead of
    // those of phase 0.
    phase = 1;
    headsteps::slideOut(panels[0], 1.2f, Vec2(0, -800), 0.5f);
    headsteps::slideIn(panels[1], 1.2f, Vec2(0, 0), 0.5f);
    oneWayHint(2.0f, D(163, 209 - 2.0f * I5_Height), D(473, 565));
}

void headSurgery::stamp(Node* sprite, RenderTexture* texture) {
    // Drawing between begin and end goes into the texture instead of onto the screen. Nothing is
    // cleared here, so the caller decides what the sprite is drawn over.
    texture->begin();
    sprite->visit();
    texture->end();
}
