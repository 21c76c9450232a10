/*
 * Carries the held tool under the finger and runs what happens when it reaches its target, for the
 * tools from the eye dropper to the first rotator. Each finger move places the icon and the hidden
 * probe; once the probe overlaps the hint ring, moveHeldTool calls the drop step for currentTool.
 * A tag of 1 on the icon means it is in the hand, and a step clears the tag so that the next move
 * does not start it again. Animated steps switch input off through takeTool and must switch it on
 * again in their last callback.
 */
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "levels/eye_surgery/EyeSounds.h"
#include "levels/eye_surgery/EyeSurgeryTools.h"
#include "levels/eye_surgery/Phase9EyeSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using eyesounds::play;
using eyesounds::playingAfter;
using shape::design;

void Phase9EyeSurgery::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (isViewComplete) {
        return;
    }
    // heldIcon looks up currentTool, so raising that number changes which icon this test and the
    // lines below act on.
    if (heldIcon()->getTag() == 1) {
        showTopBar(false);
        // This puts the icon on the finger; dropReached then moves it again for tools that have an
        // icon offset.
        heldIcon()->setPosition(touchPoint);
        heldIcon()->setLocalZOrder(100);
        log("Whcih Tool == %d", currentTool);
        moveHeldTool();
    }
    // Runs whether or not an icon is held, because the tools already standing in the eye are
    // worked by dragging after their icon's tag has been cleared.
    dragAlongPaths();
}

// Moves the probe and the icon as well as testing, so it has to run on every move, not just near
// the target. With the gel syringe and the finger at (400, 300), the probe goes to (220, 400) and
// the icon to (1250, 500). The test compares upright bounding boxes, so overlapping corners count
// as a hit.
bool Phase9EyeSurgery::dropReached() {
    const eyetools::Hold& hold = eyetools::holdOf(currentTool);
    hitProbe->setPosition(touchPoint + hold.probeOffset);
    if (hold.iconOffset) {
        heldIcon()->setPosition(touchPoint + *hold.iconOffset);
    }
    return hitProbe->getBoundingBox().intersectsRect(hintLayer->ring->getBoundingBox());
}

void Phase9EyeSurgery::moveHeldTool() {
    if (currentTool == kDropBottle) {
        heldIcon()->setRotation(-25);
    }
    if (!dropReached()) {
        return;
    }
    switch (currentTool) {
        case kEyeDropper:
            return dropEyeDropper();
        case kTowel:
            return rubWithTowel();
        case kTong:
            return dropTong();
        case kCutter:
            return dropCutter();
        case kGelSyringe:
        case kSecondGelSyringe:
            return dropGelSyringe();
        case kInserter:
            return dropInserter();
        case kMarker:
            return dropMarker();
        case kRotator:
            return dropRotator();
        case kSecondRotator:
            return dropSecondRotator();
        case kProbe:
            return dropProbe();
        case kSecondProbe:
            return dropSecondProbe();
        case kKnife:
            return dropKnife();
        case kLensInjector:
            return dropLensInjector();
        case kDropBottle:
            return dropBottle();
        // The eye pad is the one tool without a case of its own, so a new tool number would land
        // here too until it gets one.
        default:
            return dropEyePad();
    }
}

// Every caller must see to it that EnableTouch runs when its animation ends, or the level takes no
// more input. Without a sprite to show, the icon stays visible and plays the animation itself.
void Phase9EyeSurgery::takeTool(Sprite* inEye) {
    toolHintImage->setVisible(false);
    hintLayer->HideRoundHint();
    DisableTouch();
    heldIcon()->setTag(0);
    if (inEye) {
        inEye->setVisible(true);
        heldIcon()->setVisible(false);
    }
}

// Two actions run side by side on the tool. It waits 0.5 seconds, turns for 0.5, waits 0.5 and
// slides for 1, so the sound delayed by 1.5 seconds falls on the start of the slide, and the ring
// and input come at 2.5. The angle is absolute, not added to the current one.
void Phase9EyeSurgery::turnIntoEye(Sprite* tool, float angle, Vec2 place, Sprite* ring) {
    tool->runAction(playingAfter(1.5f, "part insert.mp3"));
    tool->runAction(Sequence::create(DelayTime::create(0.5f), RotateTo::create(0.5f, angle),
                                     DelayTime::create(0.5f), MoveTo::create(1.0f, place),
                                     CallFunc::create([this, ring] {
                                         play("rotate it carefully.mp3");
                                         ring->setVisible(true);
                                         EnableTouch();
                                     }),
                                     nullptr));
}

void Phase9EyeSurgery::gelAskedFor(int mark) {
    play("apply some gel.mp3");
    EyeBallFinish[mark] = true;
    // From here heldIcon means the next tool, so callers send their own icon home before calling
    // this.
    currentTool += 1;
    offerNextPair();
}

// The order of the two lines is not the order of the calls: TwoToolComplete runs after 1.0 second
// and ToolEntry a tenth of a second later.
void Phase9EyeSurgery::offerNextPair() {
    scheduleOnce(schedule_selector(Phase9EyeSurgery::ToolEntry), 1.1f);
    scheduleOnce(schedule_selector(Phase9EyeSurgery::TwoToolComplete), 1.0f);
}

// The background serves as the timer: while any action runs on it, the sound is dropped, not
// queued. With a throttle of 0.7, a call at 0 seconds plays and one at 0.3 does not. The timer is
// shared, so one sound also holds back a different one.
void Phase9EyeSurgery::playThrottled(const char* file, float throttle) {
    if (background->getNumberOfRunningActions() != 0) {
        return;
    }
    play(file);
    background->runAction(DelayTime::create(throttle));
}

// The dropper stands over the eye for the player's taps; the hidden icon's glide home is
// thrown off by the jump to the dropper's place, so it comes to rest off its slot.
void Phase9EyeSurgery::dropEyeDropper() {
    Sprite* icon = heldIcon();
    icon->runAction(ImageChangeAction::create("P9_PanelTool_1.png", 0.0f));
    icon->setVisible(false);
    icon->runAction(EaseBackOut::create(MoveTo::create(0.2f, panelSlotPoints[kEyeDropper])));
    dropperSprites[dropEyeIndex]->setVisible(true);
    hintLayer->HideRoundHint();
    icon->setPosition(design(220, 865) + Vec2(20, 0));
    // Ends the drag. Input stays on here, unlike in the animated steps, because the player's taps
    // come next.
    icon->setTag(0);
    if (dropEyeIndex == 1) {
        // The ring now marks the spot to tap, above the dropper: 957 against 865 in design units
        // for eye 1.
        hintLayer->RoundHint(design(220, 957) + Vec2(20, 0), 0.2f);
    } else {
        hintLayer->RoundHint(design(545, 963) - Vec2(40, 0), 0.2f);
    }
}

void Phase9EyeSurgery::rubWithTowel() {
    playThrottled("towel clean.mp3", 0.7f);
    Sprite* redness = eyeRedParts[dropEyeIndex];
    // Each move over the eye takes 5 off the redness, so from 255 it takes 50 moves to come down
    // to 5. Stopping at 5 ends the rubbing before the subtraction could go below zero and wrap
    // round to a high opacity; the redness must therefore start at 5 or more.
    const uint8_t opacity = static_cast<uint8_t>(redness->getOpacity() - 5);
    redness->setOpacity(opacity);
    if (opacity > 5) {
        return;
    }
    hintLayer->HideRoundHint();
    heldIcon()->setTag(0);
    sendHome(kTowel);
    particleLayer->ResetParticle(false, redness->getPosition(), 0.0f);
    dropEyeIndex += 1;
    // After eye 1 the index is 2 and ToolEntry runs for the second eye. After eye 2 it is 3, which
    // is no eye, so it goes back to 1 for the steps that follow.
    if (dropEyeIndex != 3) {
        ToolEntry();
        return;
    }
    EyeBallFinish[2] = true;
    dropEyeIndex = 1;
    TwoToolComplete();
    charEB->setVisible(false);
    eyeLash->setVisible(true);
    eyeLash->setOpacity(250);
    hintLayer->BlinkHint(design(294, 631));
}

void Phase9EyeSurgery::dropTong() {
    hintLayer->HideRoundHint();
    heldIcon()->setTag(0);
    heldIcon()->setVisible(false);
    sendHome(kTong);
    zoomEyeFrame->setTexture("Char_eye_Frame_Animation_1.png");
    scheduleOnce(schedule_selector(Phase9EyeSurgery::EyeZoomIn), 0.5f);
}

void Phase9EyeSurgery::dropCutter() {
    Sprite* icon = heldIcon();
    takeTool();
    zoomCutParts[1]->runAction(ScaleTo::create(0.8f, 1.0f));
    icon->setPosition(620, 356);
    play("part insert.mp3");
    // The icon goes in for 0.8 seconds, rests for 0.2 and comes out for 0.8. The cut part grows
    // during the same first 0.8 seconds, so it reaches full size as the cutter arrives.
    icon->runAction(Sequence::create(MoveTo::create(0.8f, Vec2(580, 410)), DelayTime::create(0.2f),
                                     MoveTo::create(0.8f, Vec2(620, 356)), CallFunc::create([this] {
                                         EnableTouch();
                                         sendHome(kCutter);
                                         particleLayer->ResetParticle(false, design(498, 511),
                                                                      1.0f);
                                         gelAskedFor(4);
                                     }),
                                     nullptr));
}

// Both gel syringes come home showing the first syringe's picture.
void Phase9EyeSurgery::dropGelSyringe() {
    Sprite* icon = heldIcon();
    takeTool();
    play("part insert.mp3");
    icon->setPosition(design(1544, 561));
    icon->runAction(Sequence::create(
        MoveTo::create(1.0f, design(1504, 626)), CallFunc::create([this] {
            // Set back to zero because the second syringe uses the same drop, which the first one
            // leaves at scale 5.
            zoomInsideEyeDrop->setScale(0.0f);
            zoomInsideEyeDrop->setVisible(true);
            play("liquid apply.mp3");
            zoomInsideEyeDrop->runAction(
                Sequence::create(ScaleTo::create(1.5f, 5.0f), Hide::create(), nullptr));
        }),
        DelayTime::create(2.0f), MoveTo::create(1.0f, design(1544, 561)), CallFunc::create([this] {
            particleLayer->ResetParticle(false, design(433, 555), 0.1f);
            EnableTouch();
            heldIcon()->runAction(ImageChangeAction::create("P9_PanelTool_5.png", 0.0f));
            heldIcon()->runAction(
                EaseBackOut::create(MoveTo::create(0.2f, panelSlotPoints[currentTool])));
            play("insert it carefully.mp3");
            if (currentTool == kGelSyringe) {
                EyeBallFinish[5] = true;
            }
            // Comes after the icon has been changed and sent home, since both of those go through
            // currentTool. Tool 5 moves on to 6 and tool 9 to 10.
            currentTool += 1;
            scheduleOnce(schedule_selector(Phase9EyeSurgery::ToolEntry), 0.0f);
        }),
        nullptr));
}

void Phase9EyeSurgery::dropInserter() {
    Sprite* icon = heldIcon();
    takeTool();
    zoomCutParts[2]->runAction(
        Sequence::create(DelayTime::create(1.0f), ScaleTo::create(1.0f, 1.0f), nullptr));
    zoomCutParts[2]->runAction(playingAfter(1.0f, "part insert.mp3"));
    icon->setPosition(design(1358, 1196));
    // A spawn lasts as long as its longest part, so each hop takes 1 second, with three small
    // jumps in the first 0.7. The jumps have no net travel and leave the end point to the move.
    const auto hopTo = [](Vec2 place) {
        return Spawn::create(MoveTo::create(1.0f, place), JumpBy::create(0.7f, Vec2::ZERO, 7, 3),
                             nullptr);
    };
    icon->runAction(
        Sequence::create(DelayTime::create(1.0f), hopTo(Vec2(1295, 1159)), DelayTime::create(0.5f),
                         hopTo(design(1358, 1196)), CallFunc::create([this] {
                             particleLayer->ResetParticle(false, design(433, 555), 0.1f);
                             EnableTouch();
                             sendHome(kInserter);
                             gelAskedFor(6);
                         }),
                         nullptr));
}

// The marker now stands in the eye; the player's tap on it does the marking.
void Phase9EyeSurgery::dropMarker() {
    // The icon itself slides in first, so no sprite is passed to takeTool; the callback then swaps
    // it for the marker. currentTool stays at the marker until its work is done.
    Sprite* icon = heldIcon();
    takeTool();
    play("part insert.mp3");
    icon->setPosition(design(1157, 989));
    icon->runAction(Sequence::create(MoveTo::create(1.0f, design(1080, 937)),
                                     CallFunc::create([this] {
                                         play("MARK IT PROPERLY.mp3");
                                         markerSprite->setVisible(true);
                                         heldIcon()->setVisible(false);
                                         EnableTouch();
                                     }),
                                     nullptr));
}

// The rotator turns into the eye; the player's tap on it does the turning.
void Phase9EyeSurgery::dropRotator() {
    takeTool(rotatorSprite);
    // Input comes back inside turnIntoEye, together with the ring, so nothing here needs to switch
    // it on.
    turnIntoEye(rotatorSprite, -32, design(455, 513), rotatorRing);
}
