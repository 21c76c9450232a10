// The examination's five tools: picking each up, its drag and drop on the cat, the put-back
// zones, the timed step ends and the scrolling ECG trace.
#include <algorithm>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_operation/Heart_Operation_View.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SkeletonSprite.h"

using namespace engine;

namespace {

// The loop flag applies to toolSound only; patientSound plays once.
struct Reaction {
    const char* animation;
    const char* patientSound;
    const char* toolSound;
    bool loop;
};

// Tools 1 to 4: the cat's animation and the sounds of a good drop.
constexpr Reaction kReactions[] = {
    {"Surgery_Sad", "Cat_Surgery_Sad.mp3", "heart beat.mp3", true},
    {"Surgery_Tired", "Cat_Surgery_Tired.mp3", "x-ray.mp3", true},
    {"Surgery_Pain", "Cat_Surgery_Pain.mp3", "ECG.mp3", true},
    {"Surgery_Pain", "Cat_Surgery_Pain.mp3", "saline.mp3", false},
};

// The lamp has no picture here, so pickTool must return for it before this table is indexed.
constexpr const char* kHintPictures[] = {"HOV_Hint1.png", "HOV_Hint2.png", "HOV_Hint3.png",
                                         "HOV_Hint4.png"};

// The returned id is needed only for looping sounds, which play on until stopEffect is called with
// it.
unsigned play(const char* file, bool loop = false) {
    return AudioEngine::getInstance()->playEffect(file, loop);
}

// A drop rectangle: lower-left corner, plain size.
bool meets(const Sprite* box, const Vec2& origin, float width, float height) {
    // Any overlap counts as a hit; the box need not lie inside the rectangle.
    return box->getBoundingBox().intersectsRect(Rect(origin.x, origin.y, width, height));
}

// Visibility plays no part, so hidden sprites such as lampTouchArea can be hit as well.
bool contains(const Sprite* sprite, const Vec2& point) {
    return sprite->getBoundingBox().containsPoint(point);
}

// Overshoots the target slightly before settling on it. The caller has to run the returned action
// on a sprite.
ActionInterval* easeHome(float seconds, const Vec2& home) {
    return EaseBackOut::create(MoveTo::create(seconds, home));
}

// Where the hint ring goes for tools 1 to 4: saline has its own spot and the others share one.
// pickTool places the lamp's ring itself.
Vec2 ringPoint(int tool) {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = I5_Height;
    if (tool == Heart_Operation_View::kSaline) {
        return Vec2(526 * fx, 459 * fy + 2 * h);
    }
    return Vec2(433 * fx, 531 * fy + 10 + 2 * h);
}

}  // namespace

bool Heart_Operation_View::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (TouchManage) {
        return false;
    }
    // The buttons come first, so a touch that one of them takes cannot also pick up a tool beneath
    // it.
    if (shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton})) {
        return true;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    Sprite* pickAreas[] = {stethoscopeIcon, scannerSprite, ecgIcon, salineIcon};
    for (int tool = kStethoscope; tool <= kLamp; ++tool) {
        if (!toolEnabled[tool - 1]) {
            continue;
        }
        bool inside = false;
        if (tool == kSaline) {
            // Both sprites count because a put-back in moveSaline leaves salineInHand showing on
            // the panel and the icon hidden.
            inside = contains(salineInHand, touchPoint) || contains(salineIcon, touchPoint);
        } else if (tool == kLamp) {
            // The hidden area is larger than wanted, so the touch must also lie right of 580 and
            // above 720 in design units.
            inside = contains(lampTouchArea, touchPoint) && touchPoint.x >= 580 * fx &&
                     touchPoint.y >= 720 * fy;
        } else {
            inside = contains(pickAreas[tool - 1], touchPoint);
        }
        if (inside) {
            pickTool(tool);
            break;
        }
    }
    return true;
}

// Puts the tool in hand and shows the player where it goes. Expects a tool that is enabled;
// onTouchesBegan checks that.
void Heart_Operation_View::pickTool(int tool) {
    const float sm = DesignFactors::mean();
    Tap_Sound();
    toolInHand[tool - 1] = true;
    if (tool == kLamp) {
        hint->RoundHint(Vec2(433 * DesignFactors::x(), 531 * DesignFactors::y() + 2 * I5_Height),
                        0);
        lampGlow->setVisible(true);
        // Ends the pulse that Tool4_Complete started. Stopping leaves the lamp at whatever size it
        // had reached, so the scale is set again.
        lamp->stopAllActions();
        lamp->setScale(sm);
        return;
    }
    if (tool != kStethoscope) {
        hintPicture->setTexture(kHintPictures[tool - 1]);
    }
    hintPicture->setVisible(true);
    // Ends an earlier growth that may still be running, so that two scale actions do not work on
    // the picture together.
    hintPicture->stopAllActions();
    hintPicture->runAction(
        EaseSineIn::create(ScaleTo::create(0.3f, DesignFactors::x(), DesignFactors::y())));
    Sprite* icons[] = {stethoscopeIcon, scannerSprite, ecgIcon, salineIcon};
    // Stops the pulse, and also a slide home that is still running and would pull the sprite away
    // from the finger.
    icons[tool - 1]->stopAllActions();
    hint->RoundHint(ringPoint(tool), 0);
}

void Heart_Operation_View::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    // Finds the held tool by its flag; index 0 is tool 1, hence the + 1 in the switch. After a
    // good drop or a put-back no flag is set, so further movement of the same touch does nothing.
    const auto held = std::find(toolInHand.begin(), toolInHand.end(), true);
    if (held != toolInHand.end()) {
        switch (held - toolInHand.begin() + 1) {
            case kStethoscope:
                moveStethoscope();
                break;
            case kScanner:
                moveScanner();
                break;
            case kEcg:
                moveEcg();
                break;
            case kSaline:
                moveSaline();
                break;
            default:
                moveLamp();
                break;
        }
    }
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

// Hidden during a drag so the buttons do not cover the scene; onTouchesEnded brings them back.
void Heart_Operation_View::setTopButtonsVisible(bool visible) {
    levelButton->setVisible(visible);
    nextButton->setVisible(visible);
    prevButton->setVisible(visible);
}

void Heart_Operation_View::hintPictureOff() {
    hintPicture->setVisible(false);
    hintPicture->stopAllActions();
    // Back to 0 so that the next pickTool grows the picture from nothing again.
    hintPicture->setScale(0);
}

// Takes tools 1 to 4 only, as kReactions has no row for the lamp. It starts sounds and animation
// and closes the step; the calling move method then adds the tool's own effects and the completion
// timer.
void Heart_Operation_View::commonReaction(int tool) {
    const Reaction& reaction = kReactions[tool - 1];
    // The idle loop has to stop, or it would go on queueing sad animations behind the reaction. It
    // restarts half a second after the reaction ends: an animation of 1.5 s brings it back after 2
    // s.
    unschedule(schedule_selector(Heart_Operation_View::SadAnimationCall));
    unschedule(schedule_selector(Heart_Operation_View::SadAnimation));
    patient->setAnimation(1, reaction.animation, false);
    scheduleOnce(schedule_selector(Heart_Operation_View::SadAnimationCall),
                 GetAnimationDuration(patient, reaction.animation) + 0.5f);
    play(reaction.patientSound);
    const unsigned id = play(reaction.toolSound, reaction.loop);
    if (tool == kStethoscope) {
        heartbeatSoundId = id;
    } else if (tool == kScanner) {
        xraySoundId = id;
    } else if (tool == kEcg) {
        ecgSoundId = id;
    }
    hint->HideRoundHint();
    // Clearing toolInHand ends the drag, so the finger no longer moves the sprite. Clearing
    // toolEnabled keeps the tool from being picked up again while the completion timer runs.
    toolInHand[tool - 1] = false;
    toolEnabled[tool - 1] = false;
}

void Heart_Operation_View::moveStethoscope() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const Vec2 p = touchPoint;
    stethoscopeInHand->setVisible(true);
    stethoscopeIcon->setVisible(false);
    // Put-back zone: dragging above 700 design units returns the tool. There is no return here, so
    // the code below still runs, and the toolInHand test before the drop is what prevents a hit.
    if (p.y >= 700 * fy) {
        hintPictureOff();
        stethoscopeIcon->setVisible(true);
        stethoscopeInHand->setVisible(false);
        hint->HideRoundHint();
        toolInHand[kStethoscope - 1] = false;
    }
    setTopButtonsVisible(false);
    stethoscopeInHand->setPosition(p.x * fx, p.y);
    dropProbe->setPosition(p.x - 70, p.y - 20);
    // With factors of 1, a touch at (550, 610) puts the probe's centre at (480, 590). The
    // rectangle spans 440 to 540 by 561 to 641, so the drop is good.
    if (!toolInHand[kStethoscope - 1] || !meets(dropProbe, Vec2(440 * fx, 561 * fy), 100, 80)) {
        return;
    }
    commonReaction(kStethoscope);
    stethoscopeInHand->runAction(MoveTo::create(0.2f, Vec2(523 * fx, 600 * fy + 2 * I5_Height)));
    heartPicture->runAction(shape::scalePulse(0.4f, 1.2f * sm, 0.8f * sm));
    // The heartbeat loop and the pulsing heart run for these 3 seconds, until Tool1_Complete stops
    // them.
    scheduleOnce(schedule_selector(Heart_Operation_View::Tool1_Complete), 3.0f);
}

// Has no put-back zone: the scanner stays in hand until a good drop or until the finger lifts.
void Heart_Operation_View::moveScanner() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    setTopButtonsVisible(false);
    scannerSprite->setPosition(touchPoint.x, touchPoint.y + fy + 60);
    if (!meets(scannerSprite, Vec2(450 * fx, 460 * fy + 2 * I5_Height), 70, 70)) {
        return;
    }
    commonReaction(kScanner);
    // The scanner slides into place and only then hides, leaving the pulsing liver picture in
    // view. Tool2_Complete has to make it visible again.
    scannerSprite->runAction(Sequence::create(
        MoveTo::create(0.05f, Vec2(432 * fx, 530 * fy + 2 * I5_Height)), Hide::create(), nullptr));
    liverPicture->setVisible(true);
    // Repeats without end, so Tool2_Complete must stop it.
    liverPicture->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.2f, 1.1f * sm), ScaleTo::create(0.3f, 0.9f * sm), nullptr)));
    scheduleOnce(schedule_selector(Heart_Operation_View::Tool2_Complete), 3.0f);
}

void Heart_Operation_View::moveEcg() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const Vec2 p = touchPoint;
    ecgIcon->setVisible(false);
    ecgInHand->setVisible(true);
    setTopButtonsVisible(false);
    ecgInHand->setPosition(p.x - 30 * fx, p.y + fy + 140);
    // The probe sits up and to the left of the finger. With factors of 1, a touch at (540, 330)
    // puts it at (460, 510), inside the drop rectangle of 410 to 510 by 460 to 560.
    dropProbe->setPosition(p.x - 80 * fx, p.y + 180 * fy);
    if (p.y >= 600) {
        hintPictureOff();
        ecgIcon->setVisible(true);
        ecgInHand->setVisible(false);
        ecgIcon->runAction(easeHome(0.2f, shape::design(544, 61)));
        hint->HideRoundHint();
        // With the flag cleared, the later onTouchesEnded finds no held tool and does not call
        // releaseTool for this one.
        toolInHand[kEcg - 1] = false;
        return;
    }
    if (!meets(dropProbe, Vec2(410 * fx, 460 * fy), 100, 100)) {
        return;
    }
    commonReaction(kEcg);
    monitorFrame->setPosition(shape::design(112, 498));
    // The frame was created both hidden and with opacity 0, so both have to change before it
    // shows.
    monitorFrame->setVisible(true);
    monitorFrame->setOpacity(255);
    // The icon is hidden at this point; this sets the place from which Tool3_Complete slides it
    // back to the panel.
    ecgIcon->setPosition(shape::design(420, 200));
    ecgInHand->runAction(MoveTo::create(0.2f, Vec2(485 * fx, 510 * fy + 2 * I5_Height)));
    ecgTrace->setVisible(true);
    // Scheduled without an interval, so the trace moves on once per frame until Tool3_Complete
    // unschedules it.
    schedule(schedule_selector(Heart_Operation_View::Heart_Bit_Update));
    scheduleOnce(schedule_selector(Heart_Operation_View::Tool3_Complete), 3.0f);
}

void Heart_Operation_View::moveSaline() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const Vec2 p = touchPoint;
    salineInHand->setVisible(true);
    salineIcon->setVisible(false);
    setTopButtonsVisible(false);
    // Placed before a put-back starts its moves: moves stack, so placing the drip after them
    // would shift their whole path and leave it short of the panel.
    const Vec2 at(p.x - 5 * fx, p.y - 100 * fy);
    salineInHand->setPosition(at);
    // With factors of 1, a touch at (550, 330) puts the probe at (490, 520). The drop rectangle
    // spans 475 to 575 by 473 to 573, so this is a hit.
    dropProbe->setPosition(p.x - 60, p.y + 190 * fy);
    salineIcon->setPosition(at);
    if (p.y >= 700 * fy) {
        hintPictureOff();
        salineIcon->setVisible(false);
        salineInHand->setVisible(true);
        salineInHand->runAction(easeHome(0.3f, shape::design(645, 67)));
        salineIcon->runAction(easeHome(0.2f, shape::design(691, 67)));
        hint->HideRoundHint();
        toolInHand[kSaline - 1] = false;
        return;
    }
    if (!meets(dropProbe, Vec2(525 * fx - 50, 473 * fy), 100, 100)) {
        return;
    }
    commonReaction(kSaline);
    // The drip changes from the dragged sprite to the bag on the cat's hand bone, which then
    // follows the animation.
    bandsSprite->setVisible(true);
    salineBagSprite->setVisible(true);
    salineInHand->setVisible(false);
    scheduleOnce(schedule_selector(Heart_Operation_View::Tool4_Complete), 3.0f);
}

void Heart_Operation_View::moveLamp() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    // Lifts the lamp above the tools and pictures at 10 while it is dragged over the cat.
    lamp->setLocalZOrder(15);
    setTopButtonsVisible(false);
    // Opacity doubles as a flag: 255 means the switch-on sound has not played for this drag. The
    // drop to 254 cannot be seen but stops the sound from repeating with each movement;
    // releaseTool sets 255 again.
    if (lamp->getOpacity() == 255) {
        play("light on.mp3");
        lamp->setOpacity(254);
    }
    // The lamp cannot go left of 575. With factors of 1, a touch at (500, 650) gives x = 575 and a
    // probe at (475, 650), inside 400 to 700 by 551 to 751, so the lamp still lands.
    const float x = touchPoint.x > 575 * fx ? touchPoint.x : 575 * fx;
    lamp->setPosition(x, touchPoint.y);
    dropProbe->setPosition(x - 100 * fx, touchPoint.y);
    if (!meets(dropProbe, Vec2(400 * fx, 551 * fy), 300, 200)) {
        return;
    }
    // The lamp has no cat reaction, so this method does itself what commonReaction does for the
    // others: hide the ring and clear both flags.
    play("light put.mp3");
    lamp->setScale(sm);
    hint->HideRoundHint();
    toolInHand[kLamp - 1] = false;
    toolEnabled[kLamp - 1] = false;
    lamp->runAction(MoveTo::create(0.3f, Vec2(630 * fx, 751 * fy - 150)));
    shape::addBurst(this, "ToolCompleteParticle.plist", shape::design(410, 480), 50, sm);
    play("particle 1.mp3");
    // The delay gives the lamp's 0.3 s move time to finish and the burst time to show before the
    // scene changes.
    scheduleOnce(schedule_selector(Heart_Operation_View::Scene_Change), 1.0f);
}

void Heart_Operation_View::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    setTopButtonsVisible(true);
    const auto held = std::find(toolInHand.begin(), toolInHand.end(), true);
    // True only if the finger lifts with the tool still in hand; a good drop or a put-back has
    // already cleared the flag.
    if (held != toolInHand.end()) {
        releaseTool(static_cast<int>(held - toolInHand.begin()) + 1);
    }
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

// Handles a release away from the target by sending the tool home. toolEnabled stays true, so the
// player can try again.
void Heart_Operation_View::releaseTool(int tool) {
    toolInHand[tool - 1] = false;
    hint->HideRoundHint();
    if (tool == kLamp) {
        play("light off.mp3");
        // Rearms the switch-on sound for the next drag; see moveLamp.
        lamp->setOpacity(255);
        lampGlow->setVisible(false);
        lamp->runAction(easeHome(0.3f, shape::design(805, 900)));
        return;
    }
    hintPictureOff();
    switch (tool) {
        case kStethoscope:
            stethoscopeIcon->setOpacity(255);
            stethoscopeIcon->setVisible(true);
            stethoscopeInHand->setVisible(false);
            break;
        case kScanner:
            scannerSprite->setOpacity(255);
            scannerSprite->runAction(easeHome(0.3f, shape::design(335, 253)));
            break;
        case kEcg:
            ecgIcon->setVisible(true);
            ecgInHand->setVisible(false);
            ecgIcon->runAction(easeHome(0.2f, shape::design(604, 79)));
            break;
        default:
            salineIcon->setOpacity(255);
            salineInHand->setOpacity(255);
            salineIcon->setVisible(true);
            salineIcon->setPosition(shape::design(717, 5));
            salineInHand->setVisible(false);
            break;
    }
}

// The only place where a further tool is enabled. It runs from the completion timers, so the next
// tool stays locked until the current effect is over.
void Heart_Operation_View::completeStep(int nextTool, const Vec2& burstAt, const char* voice) {
    hintPictureOff();
    shape::addBurst(this, "ToolCompleteParticle.plist", burstAt, 10, DesignFactors::mean());
    play("particle 1.mp3");
    toolEnabled[nextTool - 1] = true;
    play(voice);
}

void Heart_Operation_View::Tool1_Complete(float) {
    const float sm = DesignFactors::mean();
    // The heartbeat was started as a loop and would go on without this call.
    AudioEngine::getInstance()->stopEffect(heartbeatSoundId);
    heartPicture->stopAllActions();
    heartPicture->setVisible(false);
    stethoscopeInHand->setVisible(false);
    // pickTool may have stopped the icon's pulse at any size, so the normal scale is restored.
    stethoscopeIcon->setScale(sm);
    stethoscopeIcon->setVisible(true);
    stethoscopeIcon->setOpacity(150);
    stethoscopeIcon->runAction(easeHome(1.0f, shape::design(128, 229)));
    // Full opacity and a pulse mark the scanner as next, while the stethoscope is dimmed to 150.
    scannerSprite->setOpacity(255);
    scannerSprite->runAction(shape::scalePulse(0.5f, 0.85f * sm, 0.75f * sm));
    completeStep(kScanner, shape::design(430, 460), "scaning time.mp3");
}

void Heart_Operation_View::Tool2_Complete(float) {
    const float sm = DesignFactors::mean();
    AudioEngine::getInstance()->stopEffect(xraySoundId);
    liverPicture->stopAllActions();
    liverPicture->setVisible(false);
    // The drop's sequence ended by hiding the scanner, and since it is also the panel icon it must
    // be shown again.
    scannerSprite->setVisible(true);
    scannerSprite->setScale(sm);
    scannerSprite->setOpacity(150);
    scannerSprite->runAction(easeHome(1.0f, shape::design(335, 253)));
    stethoscopeIcon->setOpacity(150);
    ecgIcon->setOpacity(255);
    ecgIcon->runAction(shape::scalePulse(0.5f, 0.9f * sm, sm));
    completeStep(kEcg, shape::design(430, 460), "lets check on the ecg.mp3");
}

void Heart_Operation_View::Tool3_Complete(float) {
    const float sm = DesignFactors::mean();
    AudioEngine::getInstance()->stopEffect(ecgSoundId);
    // The update has no end of its own, so it would go on shifting the hidden trace every frame.
    unschedule(schedule_selector(Heart_Operation_View::Heart_Bit_Update));
    ecgTrace->setVisible(false);
    monitorFrame->setVisible(false);
    ecgInHand->setVisible(false);
    ecgIcon->setScale(sm);
    ecgIcon->setVisible(true);
    ecgIcon->setOpacity(150);
    ecgIcon->runAction(MoveTo::create(0.2f, shape::design(604, 79)));
    salineIcon->setOpacity(255);
    salineIcon->runAction(shape::scalePulse(0.5f, 1.1f * sm, sm));
    completeStep(kSaline, shape::design(430, 460), "its time for saline.mp3");
}

// Needs no stopEffect, as the saline sound does not loop. The bag and bands stay on the cat's
// hand.
void Heart_Operation_View::Tool4_Complete(float) {
    const float sm = DesignFactors::mean();
    lamp->runAction(shape::scalePulse(0.5f, 1.1f * sm, sm));
    completeStep(kLamp, shape::design(550, 380), "use a light.mp3");
}

void Heart_Operation_View::Heart_Bit_Update(float) {
    int x = static_cast<int>(ecgTrace->getTextureRect().origin.x) + 1;
    log("X => %d ", x);
    // The start runs from 0 to 74 and wraps: 74 becomes 75, which is set to 0. As the test is for
    // equality, the start must be below 75 to begin with; createPanel sets 10.
    if (x == 75) {
        x = 0;
    }
    // Only the window's start moves while its width stays at 130, so the parts shown reach from x
    // = 0 to 74 + 130 = 204 in the texture.
    ecgTrace->setTextureRect(Rect(static_cast<float>(x), 0, 130, 40));
}
