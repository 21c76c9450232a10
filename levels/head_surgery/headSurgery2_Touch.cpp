/*
 * Handles the start and end of a touch: pressing a panel takes up its tool, and lifting the finger
 * returns a tool whose work is unfinished. stepGroup decides which panels can answer, and within a
 * group a panel's opacity or tag tells whether it is on offer. Between the two events the drag
 * code moves the tool and may clear toolInHand, in which case the release has nothing to put back.
 * The injection is the exception to a plain drag, as it rests on a pustule and needs a second tap.
 * Small wrappers for hints and shaking close the code.
 */
#include "app/DesignFactors.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery2.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/JellyEffects.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TagChangeAction.h"

using namespace engine;
using headsteps::D;

namespace {

// Full opacity marks a panel as usable. Finished steps dim theirs to 150, so any fade on a panel
// also changes whether it can be picked.
bool lit(const Sprite* panel) {
    return panel->getOpacity() == 255;
}

}  // namespace

// Returns true on every path, including when the touch is ignored.
bool headSurgery2::onTouchesBegan(Touch* touch, Event*) {
    touchPos = convertTouch(touch);
    if (isOpenZoomView || isLeaving()) {
        return true;
    }
    // Tested before the tools, so a press on a top button cannot also pick up something beneath
    // it.
    if (headsteps::pressTopBar(this, touchPos, levelButton, nextButton, prevButton, headBg,
                               particles)) {
        leaving = true;
        return true;
    }
    pickTool();
    return true;
}

// Relies on touchPos having been updated by the caller. A touch outside the current group's panels
// changes nothing.
void headSurgery2::pickTool() {
    if (stepGroup == 1) {
        pickInGroupOne();
    } else if (stepGroup == 2) {
        pickInGroupTwo();
    } else if (stepGroup == 3) {
        if (zoomPanel->getBoundingBox().containsPoint(touchPos)) {
            TapSound();
            // A scaling action still running on the panel would overwrite the zero set next.
            zoomPanel->stopAllActions();
            // Zero scale hides the panel and also shrinks its bounding box to nothing, so it
            // cannot be picked twice while the tool is out.
            zoomPanel->setScale(0);
            hintDisplay(7, true);
            toolInHand = kMagnifier;
            hint->HideHint();
            hint->RoundHint(Vec2(384 * DesignFactors::x(), 672 * DesignFactors::y() + 100), 0.2f);
            hint->ring->setColor(Color3B(255, 0, 0));
            zoomInHand->setPosition(touchPos);
        }
    } else if (stepGroup == 4) {
        if (plasterScissorsPanel->getBoundingBox().containsPoint(touchPos) &&
            lit(plasterScissorsPanel)) {
            TapSound();
            for (int a = 15; a <= 17; ++a) {
                // Arrows of plasters already cut were parked by cuttingAction2, so showing all
                // three points out just the remaining ones.
                arrows[a]->setVisible(true);
            }
            toolInHand = kPlasterScissors;
            hintDisplay(8, true);
            hint->StopScalingEffect(plasterScissorsPanel);
            plasterScissorsPanel->setScale(0);
            scissorsBack->setPosition(touchPos);
            scissorsFront->setPosition(touchPos);
            hint->HideHint();
            shake(scissorsBack);
            shake(scissorsFront);
        }
    }
}

// The hair scissors and the trimmer stand off screen and are never offered; only the tissue
// answers here.
void headSurgery2::pickInGroupOne() {
    // The box stays visible while its tissue is in use, so the tag, not the scale, prevents a
    // second pick.
    if (tissueBox->getBoundingBox().containsPoint(touchPos) && lit(tissueBox) &&
        tissueBox->getTag() == kTodo) {
        TapSound();
        tissueBox->setTag(kDone);
        toolInHand = kTissue;
        hintDisplay(3, true);
        hint->HideHint();
        twoWayHint(0.2f, D(245, 798), D(545, 828));
        shake(tissueInHand);
        // Needed on every pick, because releaseTool leaves the crushed picture on the sprite.
        tissueInHand->setTexture("2_Tissue_in_Use.png");
        tissueInHand->setPosition(touchPos);
    }
}

// The order of the branches decides when boxes overlap. Each finished step dims its own panel and
// lights the next one, which leads the player from injection to ointment to cotton.
void headSurgery2::pickInGroupTwo() {
    if (injectionPanel->getBoundingBox().containsPoint(touchPos) && lit(injectionPanel)) {
        TapSound();
        injectionInHand->setTexture("1_injection_Move1.png");
        hintDisplay(4, true);
        toolInHand = kInjection;
        hint->StopScalingEffect(injectionPanel);
        hint->HideHint();
        injectionPanel->setScale(0);
        injectionInHand->setPosition(touchPos);
        shake(injectionInHand);
        for (int a = 7; a <= 12; ++a) {
            arrows[a]->setVisible(true);
        }
    } else if (injectionPlaced == 1 && injectionInHand->getBoundingBox().containsPoint(touchPos)) {
        // The second tap on an injection left resting by moveInjection.
        injectRestingPustules();
    } else if (ointmentPanel->getBoundingBox().containsPoint(touchPos) && lit(ointmentPanel)) {
        TapSound();
        // A side already treated has its arrow parked, so making both visible is harmless on the
        // second pick.
        arrows[13]->setVisible(true);
        arrows[14]->setVisible(true);
        hintDisplay(5, true);
        hint->HideHint();
        toolInHand = kOintment;
        ointmentPanel->setScale(0);
        ointmentInHand->setPosition(touchPos);
        shake(ointmentInHand);
    } else if (cottonPanel->getBoundingBox().containsPoint(touchPos) && lit(cottonPanel)) {
        toolInHand = kPlucker;
        TapSound();
        hintDisplay(6, true);
        hint->HideHint();
        twoWayHint(0.2f, D(245, 798), D(545, 828));
        // Clears the red that a late rash may have left on the ball.
        cottonBall->setColor(Color3B(255, 255, 255));
        cottonPanel->setScale(0);
        pluckerInHand->setPosition(touchPos);
        pluckerUp->setPosition(touchPos);
        cottonBall->setPosition(touchPos.x - 54 * DesignFactors::x(),
                                touchPos.y + 150 * DesignFactors::y());
        shake(pluckerInHand);
        shake(pluckerUp);
    }
}

// Finishes the pustule that moveInjection marked kDone. The tag then becomes kInjected, so the
// three states separate untouched, waiting for the tap, and finished, and a later scan passes over
// it.
void headSurgery2::injectRestingPustules() {
    // One picture per pustule, counted from 0 while pustules count from 1: pustule 4 uses entry 3.
    // The table must cover kPustules entries.
    static const char* kBurstPictures[] = {"2_Bubble_1_2.png", "2_Bubble_1_2.png",
                                           "2_Bubble_1_2.png", "2_Bubble_2_2.png",
                                           "2_Bubble_3_2.png", "2_Bubble_3_2.png"};
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    for (int k = 1; k <= kPustules; ++k) {
        if (pustules[k]->getTag() != kDone) {
            continue;
        }
        // Parked for good, so the next pick of the injection does not point at this pustule again.
        shape::park(arrows[6 + k]);
        if (patient) {
            patient->clearTracks();
            patient->setAnimation(0, "Pain_Right", false);
        }
        PlayAnimationSound("Pain");
        injectionInHand->runAction(
            Sequence::create(ImageChangeAction::create("1_injection_Move2.png", 0.1f),
                             ImageChangeAction::create("1_injection_Move3.png", 0.1f),
                             ImageChangeAction::create("1_injection_Move4.png", 0.1f),
                             ImageChangeAction::create("1_injection_Move5.png", 0.1f), nullptr));
        runAction(Sequence::create(SoundAction::create("injection.mp3", 0.73f, 0), nullptr));
        ++pustuleCount;
        // Lets onTouchesMoved carry the injection again on the next pick.
        injectionPlaced = 0;
        pustules[k]->runAction(
            Sequence::create(ImageChangeAction::create(kBurstPictures[k - 1], 0.2f),
                             DelayTime::create(0.3f), ScaleTo::create(0.2f, 0), nullptr));
        pustules[k]->setTag(kInjected);
        hint->HideHint();
        const Vec2 panelHome = injectionPanel->getPosition();
        // After the last pustule the injection waits 2 seconds and glides for 1, so the panel's
        // return, the lighting of the ointment and the voice line all fall at 3.0, with the hint
        // just after at 3.2.
        if (pustuleCount == kPustules) {
            scheduleIdle();
            appreciation_Vocal();
            hintDisplay(1, false);
            injectionPanel->setOpacity(150);
            // Until the fade sets 255 the ointment is not lit, which keeps it out of reach while
            // the injection is still returning.
            ointmentPanel->runAction(
                Sequence::create(DelayTime::create(3.0f), FadeTo::create(0.0f, 255), nullptr));
            if (patient) {
                patient->clearTracks();
                patient->setAnimation(0, "Happy", false);
            }
            PlayAnimationSound("Happy");
            particles->ResetParticle(false, D(407, 858), 0.1f);
            injectionInHand->runAction(
                Sequence::create(DelayTime::create(2.0f), MoveTo::create(1.0f, panelHome),
                                 MoveTo::create(0.0f, shape::kParked), nullptr));
            headsteps::restoreDesignAfter(injectionPanel, 3.0f);
            oneWayHint(3.2f, Vec2(410 * sx - 50, 256 * sy), D(400, 778));
            headsteps::say(headBg, 3.0f, "APPLY THE OINTMENT .mp3", 1.59f);
        } else {
            shape::park(toolProbe2);
            // Shorter wait than after the last pustule: 1 second of rest and 1 of gliding end at
            // 2.0, when the panel is restored, and the hint follows at 2.1.
            injectionInHand->runAction(
                Sequence::create(DelayTime::create(1.0f), MoveTo::create(1.0f, panelHome),
                                 MoveTo::create(0.0f, shape::kParked), nullptr));
            headsteps::restoreDesignAfter(injectionPanel, 2.0f);
            headsteps::after(this, 2.1f, [this] { startScaleEfact(4); });
            for (int a = 7; a <= 12; ++a) {
                arrows[a]->setVisible(false);
            }
            hintDisplay(1, false);
        }
    }
}

void headSurgery2::onTouchesEnded(Touch* touch, Event*) {
    touchPos = convertTouch(touch);
    if (isOpenZoomView || isLeaving()) {
        return;
    }
    setTopButtonsVisible(true);
    // Must come before toolInHand is cleared, because releaseTool chooses its case by that value.
    releaseTool();
    toolInHand = kNoTool;
    log("{%2.0f,%2.0f},", touchPos.x, touchPos.y);
}

// Returns an unfinished tool and invites the player to take it again. Tags, opacities and counters
// stay as they are, so partial work is kept for the next pick.
void headSurgery2::releaseTool() {
    const float sx = DesignFactors::x();
    switch (toolInHand) {
        case kTissue:
            scheduleIdle();
            shape::park(dirtParticle);
            tissueInHand->setTexture("2_Tissue_Crushed.png");
            tissueInHand->runAction(MoveBy::create(1.0f, Vec2(0, -1500)));
            // The tissue falls for 1.0 second; the box accepts a new pick at 1.1, so the sprite is
            // not grabbed in mid-fall.
            tissueBox->runAction(
                Sequence::create(DelayTime::create(1.1f), TagChangeAction::create(kTodo), nullptr));
            headsteps::after(this, 0.0f, [this, sx] {
                oneWayHint(0.2f, Vec2(392 * sx - 30, 244 * DesignFactors::y()), D(465, 805));
            });
            hintDisplay(1, false);
            break;
        case kInjection:
            // An injection resting on a pustule must stay there for the tap.
            if (injectionPlaced != 0) {
                break;
            }
            shape::park(toolProbe2);
            headsteps::glideAndPark(injectionInHand, injectionPanel->getPosition());
            headsteps::restoreDesignAfter(injectionPanel, 1.0f);
            // The hint starts while the injection is still on its way back.
            headsteps::after(this, 0.5f, [this, sx] {
                oneWayHint(0.2f, Vec2(209 * sx - 30, 229 * DesignFactors::y()), D(400, 778));
            });
            for (int a = 7; a <= 12; ++a) {
                arrows[a]->setVisible(false);
            }
            hintDisplay(1, false);
            break;
        case kOintment:
            shape::park(toolProbe);
            headsteps::glideAndPark(ointmentInHand, ointmentPanel->getPosition());
            headsteps::restoreDesignAfter(ointmentPanel, 1.0f);
            oneWayHint(1.2f, Vec2(410 * sx - 50, 256 * DesignFactors::y()), D(400, 778));
            arrows[13]->setVisible(false);
            arrows[14]->setVisible(false);
            hintDisplay(1, false);
            break;
        case kPlucker:
            // Rubbing a rash may have stopped the idle looks through moodReaction, so they are
            // started again.
            scheduleIdle();
            shape::park(toolProbe);
            headsteps::glideAndPark(pluckerInHand, cottonPanel->getPosition());
            headsteps::glideAndPark(pluckerUp, cottonPanel->getPosition());
            headsteps::restoreAfter(cottonPanel, 1.0f);
            cottonBall->runAction(MoveTo::create(1.0f, Vec2(0, -1200)));
            hint->HideHint();
            oneWayHint(1.2f, D(612, 235), D(400, 778));
            hintDisplay(1, false);
            break;
        case kMagnifier:
            hint->HideRoundHint();
            shape::park(toolProbe);
            headsteps::glideAndPark(zoomInHand, zoomPanel->getPosition());
            headsteps::restoreAfter(zoomPanel, 1.0f);
            // Waits until just after the panel's restore at 1.0 second, so the hint starts from a
            // panel that can be seen.
            headsteps::after(this, 1.1f, [this, sx] {
                oneWayHint(0.2f, Vec2(450 * sx - 30, 135 * DesignFactors::y()), D(465, 805));
            });
            hintDisplay(1, false);
            break;
        case kPlasterScissors:
            for (int a = 15; a <= 17; ++a) {
                arrows[a]->setVisible(false);
            }
            // Dragging the scissors stops the idle looks, so the release has to bring them back.
            scheduleIdle();
            shape::park(toolProbe);
            headsteps::glideAndPark(scissorsBack, plasterScissorsPanel->getPosition());
            headsteps::glideAndPark(scissorsFront, plasterScissorsPanel->getPosition());
            headsteps::restoreAfter(plasterScissorsPanel, 1.0f);
            headsteps::after(this, 1.1f, [this] { startScaleEfact(7); });
            hintDisplay(1, false);
            break;
        default:
            break;
    }
}

// Lets a timer ask for a hint by number alone. A step outside 1 to 8 does nothing.
void headSurgery2::startScaleEfact(int step) {
    const float sx = DesignFactors::x();
    switch (step) {
        case 1:
            oneWayHint(0.2f, D(392, 224), D(400, 778));
            break;
        case 2:
            oneWayHint(0.2f, D(410, 129), D(400, 778));
            break;
        case 3:
            oneWayHint(0.2f, D(679, 179), D(400, 778));
            break;
        case 4:
            oneWayHint(0.2f, Vec2(209 * sx - 30, 229 * DesignFactors::y()), D(400, 778));
            break;
        case 5:
            // Not a hint: this raises ointmentSidesDone like a treated side does, and passes 179
            // as the height where the cotton hint would start.
            finishOintmentSide(179);
            break;
        case 6:
            oneWayHint(0.2f, D(450, 135), D(465, 805));
            break;
        case 7:
            oneWayHint(0.2f, D(262, 132), D(465, 805));
            break;
        case 8:
            oneWayHint(1.2f, D(670, 200), D(465, 805));
            break;
        default:
            break;
    }
}

// The card number selects the picture, so card 3 shows "2hintPopUp3.png". Callers that hide the
// popup pass 1, which also resets the picture.
void headSurgery2::hintDisplay(int card, bool show) {
    hintPopup->setTexture(getFormatedString("2hintPopUp%d.png", card));
    hintPopup->setVisible(show);
}

// Both points are used as given, so callers apply the design factors beforehand.
void headSurgery2::oneWayHint(float delay, const Vec2& from, const Vec2& to) {
    hint->OneWayHintAnimation(delay, from.x, from.y, to.x, to.y, -1, 1);
}

void headSurgery2::twoWayHint(float delay, const Vec2& from, const Vec2& to) {
    hint->TwoWayHintAnimation(delay, from.x, from.y, to.x, to.y, -1, 1);
}

void headSurgery2::shake(Node* node) {
    JellyEffects::ShakingJelly_Square(node, 0.1f, 0.0f);
}
