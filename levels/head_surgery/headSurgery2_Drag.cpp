/*
 * Turns finger drags into progress on the level. onTouchesMoved passes the touch to the handler of
 * the tool in hand, which moves the tool's sprites and tests them, or a probe carried along,
 * against tagged targets. Targets leave kTodo as they are treated, counters add them up, and the
 * end of a step starts the next hint and moves the level on. A finished step clears toolInHand, so
 * that lifting the finger does not put the same tool away again. The helpers at the end limit how
 * often moods and rub sounds restart, since drags arrive as many small events.
 */
#include "app/DesignFactors.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery2.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SoundAction.h"

using namespace engine;
using headsteps::D;
using headsteps::meets;

// The position is stored even while the zoom view is open or the scene is leaving, but no tool
// moves then. toolInHand is tested again after the switch because a handler may drop the tool
// during this same event.
void headSurgery2::onTouchesMoved(Touch* touch, Event*) {
    touchPos = convertTouch(touch);
    if (isOpenZoomView || isLeaving()) {
        return;
    }
    if (toolInHand != kNoTool) {
        setTopButtonsVisible(false);
    }
    switch (toolInHand) {
        case kTissue:
            moveTissue();
            break;
        case kInjection:
            if (injectionPlaced == 0) {
                moveInjection();
                if (injectionPlaced == 1) {
                    // Skips the check below, so the top buttons stay hidden for the event that
                    // sets the injection on a pustule.
                    return;
                }
            }
            break;
        case kOintment:
            moveOintment();
            break;
        case kPlucker:
            movePlucker();
            break;
        case kMagnifier:
            moveMagnifier();
            break;
        case kPlasterScissors:
            movePlasterScissors();
            break;
        default:
            break;
    }
    if (toolInHand == kNoTool) {
        setTopButtonsVisible(true);
    }
}

// Fades the target by 15 per call and reports true once it was already at 0. From 255, 17 calls
// reach 0 and the 18th sets the tag. The starting opacity must be a multiple of 15, because 10 -
// 15 would wrap to 251 in the cast.
bool headSurgery2::rubTarget(Sprite* target) {
    if (target->getOpacity() != 0) {
        target->setOpacity(static_cast<uint8_t>(target->getOpacity() - 15));
        return false;
    }
    target->setTag(kDone);
    return true;
}

void headSurgery2::moveTissue() {
    tissueInHand->setPosition(touchPos);
    if (dirtParticle) {
        dirtParticle->setPosition(touchPos + D(0, 100));
    }
    // Testing the tool here ends the loop when the last spot completes the step and clears
    // toolInHand.
    for (int m = 1; m <= kDirtSpots && toolInHand == kTissue; ++m) {
        if (!meets(tissueInHand, dirt[m]) || dirt[m]->getTag() != kTodo) {
            continue;
        }
        forcedMood("Sad", "Sad");
        // Keeps random looks from joining the track during rubbing; the end of the step or the
        // release of the tissue starts them again.
        unscheduleIdle();
        if (dirtParticle) {
            dirtParticle->resetSystem();
        }
        rubSound("tissue rub.mp3", 0.55f);
        hint->HideHint();
        if (rubTarget(dirt[m])) {
            ++dirtCleanedCount;
        }
        // Spots already done were skipped above, so the block below runs once, for the spot that
        // brings the count to kDirtSpots.
        if (dirtCleanedCount != kDirtSpots) {
            continue;
        }
        toolInHand = kNoTool;
        hintDisplay(1, false);
        forcedMood("Happy", "Happy");
        scheduleIdle();
        stepBurst();
        tissueInHand->setTexture("2_Tissue_Crushed.png");
        tissueInHand->runAction(MoveBy::create(2.0f, Vec2(0, -1500)));
        shape::park(dirtParticle);
        tissueBox->setOpacity(150);
        tissueOnBox->setOpacity(150);
        swapGroups(1.0f, 1, 2);
        // Takes effect at once although the panels slide a second later, so the next touch is
        // already matched against group two.
        stepGroup = 2;
        oneWayHint(1.8f, Vec2(209 * DesignFactors::x() - 20, 229 * DesignFactors::y()),
                   D(400, 778));
        headSkin->setVisible(false);
        appreciation_Vocal();
        headsteps::say(headBg, 1.1f, "USE THE INJECTOION .mp3", 1.33f);
    }
}

// First half of an injection: the probe finds an untreated pustule, and the injection is pinned
// there until a separate tap lets injectRestingPustules finish the job.
void headSurgery2::moveInjection() {
    injectionInHand->setPosition(touchPos);
    toolProbe2->setPosition(touchPos + D(10, 80));
    for (int n = 1; n <= kPustules; ++n) {
        if (!meets(toolProbe2, pustules[n]) || pustules[n]->getTag() != kTodo) {
            continue;
        }
        for (int a = 7; a <= 12; ++a) {
            arrows[a]->setVisible(false);
        }
        forcedMood("Pain", "Pain");
        // With no tool in hand, lifting the finger leaves the injection resting where it is.
        toolInHand = kNoTool;
        pustules[n]->setTag(kDone);
        injectionPlaced = 1;
        injectionInHand->setPosition(pustuleRestPoint(n));
        hint->BlinkHint(pustuleRestPoint(n) + D(50, 70));
        // One pustule per drag, even if the probe overlaps two.
        return;
    }
}

void headSurgery2::moveOintment() {
    ointmentInHand->setPosition(touchPos + Vec2(-30, -80));
    toolProbe->setPosition(touchPos.x - 10 * DesignFactors::x(), touchPos.y * DesignFactors::y());
    if (meets(toolProbe, arrows[13])) {
        reachOintmentSide(true);
    } else if (meets(toolProbe, arrows[14])) {
        reachOintmentSide(false);
    }
}

// Completes one side of the ointment step. The treated side's arrow is parked while the other is
// merely hidden, because the next pick makes both visible again and just the untreated one should
// be reachable.
void headSurgery2::reachOintmentSide(bool first) {
    if (first) {
        forcedMood("Sad_Left", "Sad");
        shape::park(arrows[13]);
        arrows[14]->setVisible(false);
        toolProbe->setPosition(8000, 8000);
    } else {
        arrows[13]->setVisible(false);
        shape::park(arrows[14]);
        toolProbe->setPosition(8000, 80000);
    }
    toolInHand = kNoTool;
    ointmentInHand->setPosition(first ? D(513, 785) : D(336, 765));
    ointmentInHand->runAction(Sequence::create(
        DelayTime::create(1.0f), MoveTo::create(1.0f, first ? D(445, 858) : D(345, 845)), nullptr));
    // Tube and bar both wait 1 second and then run for 1 second, so both end at 2.0 and the finish
    // call at 2.1 finds the bar full.
    ointmentBars[first ? 0 : 1]->runAction(
        Sequence::create(DelayTime::create(1.0f), ProgressFromTo::create(1.0f, 0, 100), nullptr));
    headsteps::say(this, 1.0f, "cream.mp3", 1.0f);
    const float hintStartY = first ? 235.0f : 179.0f;
    headsteps::after(this, 2.1f, [this, hintStartY] { finishOintmentSide(hintStartY); });
}

// A bar that has filled counts from 100 percent on: the float fill may end a hair above it.
void headSurgery2::finishOintmentSide(float hintStartY) {
    // Counts finished sides, so this must run once per side; the closing block below depends on
    // the value being exactly 2.
    ++ointmentSidesDone;
    Sprite* cuts[] = {cutRight, cutLeft};
    for (int b = 0; b < 2; ++b) {
        // On the second call the bar filled earlier passes this test too, and its pair simply
        // repeats the fade and the move to the parking spot.
        if (ointmentBars[b]->getPercentage() < 100.0f) {
            continue;
        }
        for (Node* node : {static_cast<Node*>(ointmentBars[b]), static_cast<Node*>(cuts[b])}) {
            node->runAction(Sequence::create(FadeOut::create(1.0f),
                                             MoveTo::create(0.0f, shape::kParked), nullptr));
        }
    }
    if (ointmentSidesDone == 2) {
        oneWayHint(0.2f, D(612, hintStartY), D(400, 778));
        hintDisplay(5, false);
        // Opacity doubles as the enabled state: 255 lets pickInGroupTwo offer the cotton, and 150
        // stops it offering the ointment.
        cottonPanel->setOpacity(255);
        ointmentPanel->setOpacity(150);
        appreciation_Vocal();
        forcedMood("Happy", "Happy");
        particles->ResetParticle(false, D(373, 851), 0.1f);
        headsteps::say(headBg, 3.0f, "USE THE SWOB.mp3", 1.41f);
    }
    // Happens after either side, so the second side needs a fresh pick from the panel.
    headsteps::glideAndPark(ointmentInHand, ointmentPanel->getPosition());
    headsteps::restoreDesignAfter(ointmentPanel, 1.0f);
}

// The probe rides close to the cotton ball, not at the finger, so a rash reacts where the ball
// appears to touch it.
void headSurgery2::movePlucker() {
    pluckerInHand->setPosition(touchPos);
    pluckerUp->setPosition(touchPos);
    cottonBall->setPosition(touchPos + D(-54, 150));
    toolProbe->setPosition(touchPos + D(-50, 140));
    for (int i = 1; i <= kRashes && toolInHand == kPlucker; ++i) {
        if (!meets(toolProbe, rashes[i]) || rashes[i]->getTag() != kTodo) {
            continue;
        }
        rubSound("ear bud clean.mp3", 0.6f);
        moodReaction("Weird_Down");
        hint->HideHint();
        if (rubTarget(rashes[i])) {
            ++rashCleanedCount;
            // The ball turns red when the fifth rash is finished and again on later ones; a new
            // pick makes it white.
            if (rashCleanedCount > 4) {
                cottonBall->setColor(Color3B(255, 0, 0));
            }
            pluckerInHand->setTexture("pluckerUse1.png");
        }
        if (rashCleanedCount != kRashes) {
            continue;
        }
        appreciation_Vocal();
        toolInHand = kNoTool;
        hintDisplay(1, false);
        forcedMood("Happy", "Happy");
        scheduleIdle();
        stepBurst();
        shape::park(toolProbe);
        headsteps::glideAndPark(pluckerInHand, cottonPanel->getPosition());
        headsteps::glideAndPark(pluckerUp, cottonPanel->getPosition());
        headsteps::restoreAfter(cottonPanel, 1.0f);
        cottonPanel->setOpacity(150);
        cottonBall->runAction(MoveTo::create(1.0f, Vec2(0, -1200)));
        swapGroups(2.0f, 2, 3);
        stepGroup = 3;
        headsteps::after(this, 2.5f, [this] { startScaleEfact(6); });
        headsteps::say(headBg, 3.0f, "USE THE MAGNIFIEER.mp3", 1.41f);
        // The delay equals the voice line's two times added together, 3.0 + 1.41 = 4.41.
        oneWayHint(4.41f, Vec2(402, 271), Vec2(372, 802));
        isOpenZoomView = false;
    }
}

void headSurgery2::moveMagnifier() {
    zoomInHand->setPosition(touchPos);
    toolProbe->setPosition(touchPos + D(0, 60));
    if (!meets(zoomInHand, magnifierTarget())) {
        return;
    }
    hint->HideRoundHint();
    hint->HideHint();
    toolInHand = kNoTool;
    shape::park(toolProbe);
    zoomInHand->runAction(MoveTo::create(1.0f, D(384, 780)));
    // Blocks all three touch handlers from the next event on, so the release does not send the
    // magnifier back to its panel.
    isOpenZoomView = true;
    const float sm = DesignFactors::mean();
    // The pulse takes 0.5 + 4 x 0.2 = 1.3 seconds and is over before openZoomView runs at 1.5.
    zoomInHand->runAction(Sequence::create(
        DelayTime::create(0.5f), ScaleTo::create(0.2f, 1.2f * sm), ScaleTo::create(0.2f, sm),
        ScaleTo::create(0.2f, 1.2f * sm), ScaleTo::create(0.2f, sm), nullptr));
    scheduleOnce(schedule_selector(headSurgery2::openZoomView), 1.5f);
}

// Works in three passes: animate a snip, mark the cut points under the probe, then release each
// plaster whose points are all marked. Marks survive lifting the tool, so a cut can be finished in
// several strokes.
void headSurgery2::movePlasterScissors() {
    scissorsBack->setPosition(touchPos);
    scissorsFront->setPosition(touchPos);
    toolProbe->setPosition(touchPos + D(-80, 58));
    if (scissorParticle) {
        scissorParticle->setPosition(toolProbe->getPosition());
    }
    moodReaction("Happy");
    for (int i = 1; i <= kPlasters; ++i) {
        // A snip still running on the back blade blocks a new one, which also limits the loop to
        // one snip per event.
        if (!plasters[i] || !meets(toolProbe, plasters[i]) ||
            scissorsBack->getNumberOfRunningActions() != 0) {
            continue;
        }
        if (scissorParticle) {
            scissorParticle->resetSystem();
        }
        runAction(Sequence::create(SoundAction::create("scissor pick.mp3", 0.24f, 0),
                                   SoundAction::create("scissor pick.mp3", 0.24f, 0), nullptr));
        scissorsBack->runAction(
            Sequence::create(RotateBy::create(0.1f, 10), RotateBy::create(0.1f, -10),
                             RotateBy::create(0.1f, 10), RotateBy::create(0.1f, -10), nullptr));
        // The blades turn in opposite directions, and each one's turns add up to zero, so they end
        // at the angle they started from.
        scissorsFront->runAction(
            Sequence::create(RotateBy::create(0.1f, -10), RotateBy::create(0.1f, 10),
                             RotateBy::create(0.1f, -10), RotateBy::create(0.1f, 10), nullptr));
    }
    for (int j = 1; j <= kPlasterTargets; ++j) {
        if (meets(toolProbe, plasterTargets[j]) && plasterTargets[j]->getTag() == kTodo) {
            plasterTargets[j]->setTag(kDone);
        }
    }
    for (int g = 1; g <= kPlasters; ++g) {
        bool allCut = true;
        // Plaster g owns three consecutive points: g = 2 checks 4, 5 and 6.
        for (int j = 3 * g - 2; j <= 3 * g && allCut; ++j) {
            allCut = plasterTargets[j]->getTag() == kDone;
        }
        // cuttingAction2 sets the tag to kDone, so a plaster is counted once though this test
        // repeats on each move.
        if (allCut && plasters[g] && plasters[g]->getTag() == kTodo) {
            cuttingAction2(g);
        }
    }
}

// Plays a look unless one is still being held off. Safe to call on every move event.
void headSurgery2::moodReaction(const char* name) {
    if (!patient || patient->getNumberOfRunningActions() != 0) {
        return;
    }
    patient->clearTracks();
    patient->setAnimation(0, name, false);
    PlayAnimationSound(name);
    // This empty action is the timer tested above: a 1.5 second look blocks the next reaction for
    // 3 seconds.
    patient->runAction(DelayTime::create(2 * GetAnimationDuration(patient, name)));
    unscheduleIdle();
}

// Replaces the current look without waiting, unlike moodReaction. The sound can still be dropped
// by the pause in PlayAnimationSound, and it is requested even without a patient.
void headSurgery2::forcedMood(const char* name, const char* sound) {
    if (patient) {
        patient->clearTracks();
        patient->setAnimation(0, name, false);
    }
    PlayAnimationSound(sound);
}

// The busy flag lets one sound start per rearm period, in seconds; startRunSound clears it.
void headSurgery2::rubSound(const char* file, float rearm) {
    if (rubSoundBusy) {
        return;
    }
    rubSoundBusy = true;
    rubSoundId = headsteps::play(file);
    scheduleOnce(schedule_selector(headSurgery2::startRunSound), rearm);
}

void headSurgery2::stepBurst() {
    particles->ResetParticle(false, D(386, 857), 0.1f);
}

// Moves the panels and nothing else; callers set stepGroup themselves to match.
void headSurgery2::swapGroups(float delay, int from, int to) {
    headsteps::slideOut(panelLayers[from], delay, Vec2(0, -800), 0.5f);
    headsteps::slideIn(panelLayers[to], delay, Vec2(0, 0), 0.5f);
}
