/*
 * Runs the five tool steps of the ear scene. A press on the open panel tool makes it current, each
 * move places the tool and its hit marker and calls that tool's step, and a release puts the tool
 * back. A step marks a finished target by lowering its opacity from 255 to 254, and once its
 * targets are done it calls nextToolcome() and sets currentTool to 0. The last step schedules the
 * completion popup.
 */
#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/math/Rect.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "levels/ear_treatment/phase3_EarView.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

namespace {

float fx() {
    return DesignFactors::x();
}
float fy() {
    return DesignFactors::y();
}

// Indexed by tool number. Tools start at 1, so slot 0 is never played.
constexpr const char* kVoiceLines[phase3_EarView::kTools + 1] = {
    nullptr,
    "lets suck the inwanter lequid.mp3",
    "use a lasor.mp3",
    "apply an ointment.mp3",
    "time to use a pluckre.mp3",
    "lets spray now.mp3"};

// Where the hint rings stand while the suction and the laser are held.
Vec2 suctionRing() {
    return Vec2(557 * fx(), 352 * fy() + 200);
}
Vec2 laserRing(int spot) {
    // These are the points where buildLayout() places the two laser spots, so change both
    // together.
    return spot == 1 ? Vec2(383 * fx(), 333 * fy() + 200) : Vec2(267 * fx(), 597 * fy() + 200);
}

}  // namespace

bool phase3_EarView::isOpen(const Sprite* target) {
    // Only exactly 255 counts as open. A done target at 254 looks the same to the eye but fails
    // this test, as do the dimmed panel tools at 150 or 155.
    return target->getOpacity() == 255;
}

bool phase3_EarView::tipOn(const HintAnimation* hint) const {
    // Each box is measured in its parent's space, so the test holds only while the hint layer
    // shares this layer's origin and scale. It doesn't ask whether the ring is visible, so most
    // steps also check isOpen().
    return tipMarker->getBoundingBox().intersectsRect(hint->ring->getBoundingBox());
}

bool phase3_EarView::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (TouchManage) {
        // Refusing the press keeps its moves and its release from coming here.
        return false;
    }
    // The cream's sound runs on the layer and a burst waits in the particle layer: neither
    // follows the press.
    if (shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton},
                           {.stopFirst = [this] {
                               stopAllActions();
                               par_earzoom->unscheduleAllCallbacks();
                           }})) {
        return true;
    }
    // At most one tool is at full opacity at a time, because a finished tool is dimmed before the
    // next one is raised, so the loop picks one tool or none.
    for (int tool = 1; tool <= kTools; ++tool) {
        if (toolSprite[tool]->getBoundingBox().containsPoint(touchPoint) &&
            isOpen(toolSprite[tool])) {
            pickTool(tool);
        }
    }
    return true;
}

void phase3_EarView::pickTool(int tool) {
    char picture[24];
    std::snprintf(picture, sizeof picture, "P3_Ear%d.png", tool);
    stepPicture->setTexture(picture);
    stepPicture->setVisible(true);
    TapSound();
    currentTool = tool;
    shape::playGatedVoice(this, voiceBusy, kVoiceLines[tool]);
    // Hints appear only for targets still open. If the laser is put down after one spot and picked
    // again, only the other spot gets a ring.
    switch (tool) {
        case kSuction:
            hint_earzoom->RoundHint(suctionRing(), 0.1f);
            break;
        case kLaser:
            if (isOpen(laserSpot[1])) {
                hint_earzoom->RoundHint(laserRing(1), 0.1f);
            }
            // The second spot has its own hint layer because both rings can be on screen together.
            if (isOpen(laserSpot[2])) {
                hint_earzoom1->RoundHint(laserRing(2), 0.1f);
            }
            break;
        case kOintment:
            for (int j = 1; j <= 3; ++j) {
                if (isOpen(woundSprite[j])) {
                    hint_tool3hint[j]->RoundHint(targetPoint[j], 0.1f);
                }
            }
            break;
        case kTweezers:
            for (int k = 1; k <= 2; ++k) {
                if (isOpen(germSprite[k])) {
                    germRing[k]->setVisible(true);
                }
            }
            break;
        default:
            for (int k = 1; k <= 2; ++k) {
                if (isOpen(wormSprite[k])) {
                    // The first two wound points are reused for the worms; the ointment step is
                    // over by now and no longer needs them. The values must match the worm
                    // positions in buildLayout().
                    targetPoint[1] = shape::design(346, 729);
                    targetPoint[2] = shape::design(406, 417);
                    hint_tool3hint[k]->RoundHint(targetPoint[k], 0.1f);
                }
            }
            break;
    }
}

void phase3_EarView::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    // Zero means that no tool was picked or that the step finished during this drag. The rest of
    // the drag is then ignored, and the tool stays where the step left it.
    if (currentTool <= 0) {
        return;
    }
    toolSprite[currentTool]->setVisible(false);
    toolInHand[currentTool]->setVisible(true);
    showNavigation(false);
    toolInHand[currentTool]->setLocalZOrder(10);
    placeInHand();
    switch (currentTool) {
        case kSuction:
            suck();
            break;
        case kLaser:
            burnSpot();
            break;
        case kOintment:
            applyCream();
            break;
        case kTweezers:
            pluckGerm();
            break;
        default:
            sprayWorms();
            break;
    }
}

// Sets two points from the finger: where the tool's picture goes, and where its working tip is.
// The steps test only the tip marker, so an offset changed here also changes what the tool can
// reach.
void phase3_EarView::placeInHand() {
    const float x = touchPoint.x;
    const float y = touchPoint.y;
    Vec2 hand;
    Vec2 tip;
    switch (currentTool) {
        case kSuction:
            // Above this limit the suction tool follows the finger only sideways, at a fixed
            // height. With both design factors at 1, a touch at (400, 300) puts the hand at (350,
            // 320) and the tip at (300, 620); a touch at (400, 500) gives (400, 319) and (350,
            // 639).
            if (y <= 319 * fy()) {
                hand = Vec2(x - 50, y + 20 * fy());
                tip = Vec2(x - 100 * fx(), y + 320 * fy());
            } else {
                hand = Vec2(x, 319);
                tip = Vec2(x - 50 * fx(), 639);
            }
            break;
        case kLaser:
            hand = Vec2(x * fx(), y + 100 * fy());
            tip = Vec2(x - 80 * fx(), y + 160 * fy());
            break;
        case kOintment:
            hand = Vec2(x - 50 * fx(), y + 50 * fy());
            tip = Vec2(x - 120 * fx(), y - 30 * fy());
            break;
        case kTweezers:
            hand = Vec2(x - 50 * fx(), y + 100 * fy());
            tip = Vec2(x - 90 * fx(), y + 165 * fy());
            break;
        default:
            hand = Vec2(x, y + 120 * fy());
            tip = Vec2(x - 50 * fx(), y + 230 * fy());
            break;
    }
    toolInHand[currentTool]->setPosition(hand);
    tipMarker->setPosition(tip);
}

void phase3_EarView::suck() {
    if (!tipOn(hint_earzoom)) {
        return;
    }
    // Praise, the end of the sound and the next tool are all timed to 3 seconds, the length also
    // given to the burst.
    scheduleOnce(schedule_selector(phase3_EarView::appre), 3.0f);
    scheduleOnce(schedule_selector(phase3_EarView::liquidSoundOFF), 3.0f);
    // The sound loops, so its id is kept for liquidSoundOFF() to stop it.
    suckSoundId = AudioEngine::getInstance()->playEffect("Liquid suck.mp3", true);
    par_earzoom->ResetParticle(false, shape::design(563, 473), 3.0f);
    nextToolcome(kSuction, 3);
    toolInHand[kSuction]->setPosition(shape::design(603, 184));
    hint_earzoom->HideRoundHint();
    Animation* drain = Animation::create();
    char frame[32];
    // Picture 1 is already on the sprite. Four frames of 0.4 seconds and the 0.3 second wait hide
    // the dirt after 1.9 seconds, before the next tool opens.
    for (int n = 2; n <= 5; ++n) {
        std::snprintf(frame, sizeof frame, "earzoom_earDirt1(%d).png", n);
        drain->addSpriteFrameWithFile(frame);
    }
    drain->setDelayPerUnit(0.4f);
    earDirt->runAction(
        Sequence::create(Animate::create(drain), DelayTime::create(0.3f), Hide::create(), nullptr));
    // Ends the step, which has no target flag of its own; without this each further move would
    // start the suction again. The release then leaves the tool alone, and the timed Hide in
    // nextToolcome() removes it.
    currentTool = 0;
    stepPicture->setVisible(false);
}

void phase3_EarView::burnSpot() {
    for (int spot = 1; spot <= 2; ++spot) {
        // The pairing of spot and hint layer must match the one in pickTool().
        HintAnimation* ring = spot == 1 ? hint_earzoom : hint_earzoom1;
        if (!tipOn(ring) || !isOpen(laserSpot[spot])) {
            continue;
        }
        laserSoundId = playSFX("Laser Gun.mp3");
        scheduleOnce(schedule_selector(phase3_EarView::laserSFXStop), 0.5f);
        // Cancels the Hide left from an earlier burn. If the second spot is hit 0.3 seconds after
        // the first, that Hide would otherwise cut the new beam off after 0.2 seconds.
        laserBeam->stopAllActions();
        laserBeam->setVisible(true);
        scheduleOnce(schedule_selector(phase3_EarView::appre), 0.5f);
        AudioEngine::getInstance()->playEffect("machine put.mp3");
        par_earzoom->ResetParticle(
            false, spot == 1 ? shape::design(380, 332) : shape::design(273, 595), 0.5f);
        // Closes the spot at once, so the moves that follow during its 0.5 second shrink don't
        // burn it again.
        laserSpot[spot]->setOpacity(254);
        ++laserCount;
        ring->HideRoundHint();
        laserSpot[spot]->runAction(ScaleTo::create(0.5f, 0));
        laserBeam->runAction(Sequence::create(DelayTime::create(0.5f), Hide::create(), nullptr));
        if (laserCount == 2) {
            // The 1 second delay leaves time for the 0.5 second burn before the tool is hidden.
            // After the first spot the laser stays current, so the same drag can go on to the
            // second.
            nextToolcome(kLaser, 1);
            toolInHand[kLaser]->setPosition(spot == 1 ? Vec2(527 * fx() + 40, 236 * fy() + 250)
                                                      : Vec2(405 * fx() + 50, 503 * fy() + 220));
            currentTool = 0;
        }
        stepPicture->setVisible(false);
        return;
    }
}

void phase3_EarView::applyCream() {
    const float sm = DesignFactors::mean();
    // There is no early return, so one move can treat two wounds if the tip touches both rings.
    for (int j = 1; j <= 3; ++j) {
        if (!tipOn(hint_tool3hint[j]) || !isOpen(woundSprite[j])) {
            continue;
        }
        scheduleOnce(schedule_selector(phase3_EarView::appre), 0.1f);
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                       AudioEngine::getInstance()->playEffect("cream put.mp3");
                                   }),
                                   nullptr));
        par_earzoom->ResetParticle(false, targetPoint[j], 0.3f);
        woundSprite[j]->setOpacity(254);
        ++creamCount;
        hint_tool3hint[j]->HideRoundHint();
        // The wound vanishes at 0.5 seconds, while the cream is growing over it.
        woundSprite[j]->runAction(
            Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0, 0), nullptr));
        ActionInterval* dab =
            Sequence::create(ScaleTo::create(0.2f, 0.95f * sm), ScaleTo::create(0.2f, sm), nullptr);
        // The cream starts at 0.3 seconds, is full size at 0.8, pulses twice for 0.4 seconds each
        // until 1.6, and is gone at 1.7.
        creamSprite[j]->runAction(
            Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.5f, sm),
                             Repeat::create(dab, 2), ScaleTo::create(0.1f, 0), nullptr));
        stepPicture->setVisible(false);
        if (creamCount == 3) {
            nextToolcome(kOintment, 0);
            currentTool = 0;
        }
    }
}

void phase3_EarView::pluckGerm() {
    // Where the plate rests after sliding in, in layer coordinates. It is fixed, so a germ can be
    // dropped there even before the slide ends.
    const Rect plate(135 * fx() + 20, 383 * fy(), 50 * fx(), 50 * fy());
    for (int k = 1; k <= 2; ++k) {
        // One germ at a time: germHeld blocks a second pick until the first is dropped or the
        // finger lifts.
        if (germHeld == 0 && isOpen(germSprite[k]) &&
            tipMarker->getBoundingBox().intersectsRect(germSprite[k]->getBoundingBox())) {
            pickedGerm = k;
            AudioEngine::getInstance()->playEffect("germs pick.mp3");
            germHeld = 1;
            germOnTweezers = true;
            germRing[k]->setVisible(false);
            // The germ is only hidden here and keeps opacity 255, so that letting go too early can
            // bring it back.
            germSprite[k]->setVisible(false);
            tweezerGerm[k]->setVisible(true);
            plateSprite->runAction(MoveTo::create(0.2f, shape::design(133, 381)));
            return;
        }
        // Works on pickedGerm, not on k, so the drop is handled in the first pass whichever germ
        // is held.
        if (germOnTweezers && tipMarker->getBoundingBox().intersectsRect(plate)) {
            stepPicture->setVisible(false);
            scheduleOnce(schedule_selector(phase3_EarView::appre), 0.1f);
            AudioEngine::getInstance()->playEffect("germs put in plate.mp3");
            par_earzoom->ResetParticle(false, shape::design(140, 400), 0.1f);
            germHeld = 0;
            germOnTweezers = false;
            ++plateCount;
            tweezerGerm[pickedGerm]->setVisible(false);
            plateGerm[pickedGerm]->setVisible(true);
            // Stops a slide-in that may still be running, which would pull against the slide-out.
            plateSprite->stopAllActions();
            plateSprite->runAction(MoveTo::create(0.2f, shape::design(-133, 381)));
            // Only now is the germ done; onTouchesEnded() will no longer show it again.
            germSprite[pickedGerm]->setOpacity(254);
            if (plateCount == 2) {
                nextToolcome(kTweezers, 0);
                currentTool = 0;
                pickedGerm = 0;
            }
            return;
        }
    }
}

void phase3_EarView::sprayWorms() {
    for (int k = 1; k <= 2; ++k) {
        // The spray uses the first two ointment hint layers, moved to the worms by pickTool().
        if (!tipOn(hint_tool3hint[k]) || !isOpen(wormSprite[k])) {
            continue;
        }
        stepPicture->setVisible(false);
        AudioEngine::getInstance()->playEffect("spray.mp3");
        par_earzoom->ResetParticle(false, wormSprite[k]->getPosition(), 0.1f);
        wormSprite[k]->setOpacity(254);
        ++sprayCount;
        hint_tool3hint[k]->HideRoundHint();
        // After 0.1 seconds the mist appears at full size at once, holds for 0.2 and shrinks for
        // 0.2. It is gone at 0.5 seconds, just when the worm vanishes.
        sprayMist->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0, 1),
                                              DelayTime::create(0.2f), ScaleTo::create(0.2f, 0),
                                              nullptr));
        wormSprite[k]->runAction(
            Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0, 0), nullptr));
        // The last worm leads to the popup after 2.3 seconds instead of the praise line.
        if (sprayCount == 2) {
            nextToolcome(kSpray, 1);
            currentTool = 0;
            scheduleOnce(schedule_selector(phase3_EarView::phase_complete), 2.3f);
        } else {
            scheduleOnce(schedule_selector(phase3_EarView::appre), 0.1f);
        }
    }
}

void phase3_EarView::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    showNavigation(true);
    // True only if the tool was let go before its step finished. After a finished step,
    // nextToolcome() has already timed the swap back to the panel.
    if (currentTool > 0) {
        stepPicture->setVisible(false);
        hint_earzoom->HideRoundHint();
        toolSprite[currentTool]->setVisible(true);
        toolInHand[currentTool]->setVisible(false);
    }
    if (currentTool == kLaser) {
        hint_earzoom1->HideRoundHint();
    } else if (currentTool == kTweezers) {
        // Letting go drops a carried germ: the plate leaves, and a germ not yet on the plate
        // returns to the ear. One already delivered has opacity 254 and stays hidden.
        germHeld = 0;
        germOnTweezers = false;
        plateSprite->runAction(MoveTo::create(0.2f, shape::design(-133, 381)));
        for (int k = 1; k <= 2; ++k) {
            tweezerGerm[k]->setVisible(false);
            germRing[k]->setVisible(false);
            if (isOpen(germSprite[k])) {
                germSprite[k]->setVisible(true);
            }
        }
        pickedGerm = 0;
    }
    currentTool = 0;
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

// Closes a finished tool and opens the next one after the delay in seconds, which gives the step's
// animation time to play. After suction, for example, the laser can't be picked for 3 seconds.
void phase3_EarView::nextToolcome(int tool, int delay) {
    const float sm = DesignFactors::mean();
    const float seconds = static_cast<float>(delay);
    toolSprite[tool]->stopAllActions();
    toolSprite[tool]->setOpacity(150);
    // The pulse may have been stopped at any size, so the scale is set afresh.
    toolSprite[tool]->setScale(fx(), fy());
    toolInHand[tool]->runAction(
        Sequence::create(DelayTime::create(seconds), Hide::create(), nullptr));
    toolSprite[tool]->runAction(
        Sequence::create(DelayTime::create(seconds), Show::create(), nullptr));
    // The spray is the last tool; tool + 1 would be 6, past the end of the six-slot array.
    if (tool == kSpray) {
        return;
    }
    Sprite* next = toolSprite[tool + 1];
    // The instant fade to 255 is what makes the tool pickable. The endless pulse has to come last,
    // because nothing after it in the sequence would run.
    next->runAction(Sequence::create(
        DelayTime::create(seconds), FadeTo::create(0, 255),
        Repeat::create(
            Sequence::create(ScaleTo::create(0.5f, 0.95f * sm), ScaleTo::create(0.5f, sm), nullptr),
            kEndless),
        nullptr));
}

void phase3_EarView::appre(float) {
    // Shares voiceBusy with the tool's own voice line in pickTool(), so both pass the same gate.
    shape::playPraise(this, voiceBusy);
}

void phase3_EarView::phase_complete(float) {
    par_earzoom->ResetParticle(true, Vec2(384, 512), 0);
    nextButton->runAction(shape::scalePulse(0.5f, 0.9f, 1.0f));
    completionPopup = welldone::create();
    // The high layer order puts the popup above the rest of the scene, whose own children go up to
    // 250 here.
    addChild(completionPopup, 10000);
}

void phase3_EarView::liquidSoundOFF(float) {
    AudioEngine::getInstance()->stopEffect(suckSoundId);
}

void phase3_EarView::laserSFXStop(float) {
    AudioEngine::getInstance()->stopEffect(laserSoundId);
}
