/*
 * Turns touches on the hospital layer into a popup press, a tap reaction, a drag or a walk.
 * touchMode carries the gesture between the three handlers: a press on the cat makes it kPressed,
 * moving far enough makes it kDragging, and letting go either drops the cat or starts the tap
 * reaction, which sets it back to kIdle when its time is up. The cat's tag must be kPlayTag for
 * all but the popup press, and the drag borrows CurrentState and returns it on release.
 */
#include <algorithm>

#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/math/Rect.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "levels/pet_hospital/HospitalScene.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

// Touch modes.
namespace {
constexpr int kIdle = 0;
constexpr int kPressed = 1;
constexpr int kDragging = 2;
constexpr int kTapReaction = 3;
// Below this line a touch beside the cat makes it turn and walk there.
constexpr float kWalkLine = 140;
}  // namespace

// A fixed box in this layer's space, 200 wide and 300 high, with the cat's position at the middle
// of its bottom edge. It doesn't grow with the cat's scale.
bool HUDLayer::catHit(const Vec2& point) const {
    return Rect(cat->getPositionX() - 100, cat->getPositionY(), 200, 300).containsPoint(point);
}

bool HUDLayer::onTouchesBegan(Touch* touch, Event*) {
    // The cat takes every touch before its scene: it hands the scene a touch that presses a way
    // out, and lets that touch be.
    if (auto* host = dynamic_cast<HospitalScene*>(getParent());
        host && host->pressWayOut(shape::touchInNode(host, touch))) {
        return false;
    }
    touchPoint = shape::touchInNode(this, touch);
    beganPoint = touchPoint;

    const Vec2 corner = convertToNodeSpace(cat->convertToWorldSpace(popup->getPosition()));
    // The popup's position is in the cat's space, so a mirrored cat mirrors the popup and its box
    // runs to the left: with corner.x at 400 it spans 400 to 530 facing right and 270 to 400
    // facing left.
    const float left = cat->getScaleX() >= 0 ? corner.x : corner.x - 130;
    // A scale above 0.5 counts as shown. The touch isn't used up here and goes on to the checks
    // below.
    if (Rect(left, corner.y, 130, 100).containsPoint(touchPoint) && popup->getScale() > 0.5f) {
        unschedule(schedule_selector(HUDLayer::ShowPopup));
        HidePopup();
        Navigation();
    }
    if (cat->getTag() != kPlayTag) {
        return true;
    }

    // An opacity other than kOn means that a walk or reaction owns the cat, so it can't be picked
    // up then.
    if (catHit(touchPoint) && cat->getOpacity() == kOn) {
        if (touchMode == kIdle) {
            if (popup->getScale() > 0.5f) {
                HidePopup();
            } else {
                // A popup due to appear is called off while the cat is held; onTouchesEnded
                // schedules it afresh.
                unschedule(schedule_selector(HUDLayer::ShowPopup));
            }
        }
        touchMode = kPressed;
        return true;
    }
    const bool low = touchPoint.y < kWalkLine;
    const bool leftOfCat = cat->getPositionX() > touchPoint.x;
    if (low && ((leftOfCat && cat->getScaleX() > 0) || (!leftOfCat && cat->getScaleX() < 0))) {
        cat->setScaleX(-cat->getScaleX());
        // Clears the mark of a walk under way, so a touch behind the cat can turn it round at
        // once. A touch ahead of it leaves the walk alone.
        shadow->stopAllActions();
    }
    if (low && shadow->getNumberOfRunningActions() == 0 && std::abs(cat->getScaleX()) > 0.35f) {
        cat->stopAllActions();
        const float d = touchPoint.distance(cat->getPosition());
        walkTo(touchPoint.x, 0.005f * d);
    }
    return true;
}

void HUDLayer::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (cat->getTag() != kPlayTag) {
        return;
    }
    // Up to 20 units of movement still count as a tap, so a slightly unsteady finger doesn't lift
    // the cat.
    if (touchMode == kPressed && touchPoint.distance(beganPoint) > 20) {
        touchMode = kDragging;
        // Saved before "hang" overwrites the word; onTouchesEnded puts it back.
        savedState = CurrentState;
        if (effectId != 0) {
            AudioEngine::getInstance()->stopEffect(effectId);
        }
        cat->stopAllActions();
        // A walk may have left the opacity at kOff, and PlayAnimation needs kOn to choose the
        // hanging moods.
        cat->setOpacity(kOn);
        cat->clearTracks();
        cat->setScale(0.4f);
        cat->setAnimation(1, "Hangging_EB", false);
        setCurrentState("hang");
        // Keeps the cat where it was under the finger instead of jumping its origin to the touch.
        dragOffset = cat->getPosition() - touchPoint;
        cat->setPosition(touchPoint + dragOffset);
        // Also drops the delayed Show of an earlier fall, which would bring the shadow back in
        // mid-drag.
        shadow->stopAllActions();
        shadow->setVisible(false);
        sofaJumpCount = 0;
    }
    if (touchMode == kDragging) {
        // Held to x 150-900 and y 30-460: a wanted point of (100, 500) becomes (150, 460).
        Vec2 at = touchPoint + dragOffset;
        at.y = std::max(at.y, 30.0f);
        at.x = std::max(at.x, 150.0f);
        at.y = std::min(at.y, 460.0f);
        at.x = std::min(at.x, 900.0f);
        cat->setPosition(at);
    }
}

void HUDLayer::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (cat->getTag() == kPlayTag) {
        if (touchMode == kDragging) {
            touchMode = kIdle;
            setCurrentState(savedState);
            cat->clearTracks();
            cat->setAnimation(1, "Idle", false);
            cat->addAnimation(1, "Angry_3", false, 0);
            cat->addAnimation(1, "Idle", false, 0);
            // Has to come before the two runAction calls, as it would cancel the fall and the
            // sound as well.
            cat->stopAllActions();
            cat->runAction(
                EaseBounceOut::create(MoveTo::create(1.0f, Vec2(cat->getPositionX(), groundY))));
            // Waits for the length of "Idle" so that the voice starts together with the queued
            // "Angry_3".
            cat->runAction(Sequence::create(
                DelayTime::create(getAnimationDuration("Idle")),
                SoundAction::create("Cat_Angry_3.mp3", getAnimationDuration("Angry_3"), 0),
                nullptr));
            shadow->stopAllActions();
            // One second is the length of the fall, so the shadow returns as the cat lands.
            shadow->runAction(Sequence::create(DelayTime::create(1.0f), Show::create(), nullptr));
        } else if ((touchMode == kPressed || touchMode == kTapReaction) &&
                   cat->getBoundingBox().containsPoint(touchPoint) && cat->isVisible()) {
            startTapReaction();
        }
        // Creators that set the popup to kOff never get it scheduled from here.
        if (popup->getOpacity() == kOn) {
            scheduleOnce(schedule_selector(HUDLayer::ShowPopup), 3.0f);
        }
    }
    log("Hud Layer Vec2(POSX*%.0f,POSY*%.0f)", cat->getPositionX(), cat->getPositionY());
}

// Draws a tap from 1 to 6 and an anger of 3 or 4, and plays them back to back. A tap during the
// reaction starts a new one, as onTouchesEnded accepts kTapReaction too.
void HUDLayer::startTapReaction() {
    const int tap = 1 + static_cast<int>(Random::next() % 6);
    const int anger = 3 + static_cast<int>(Random::next() % 2);
    const std::string tapName = getFormatedString("Tap_%d", tap);
    const std::string angerName = getFormatedString("Angry_%d", anger);
    cat->setOpacity(kOff);
    const float tapSeconds = getAnimationDuration(tapName);
    const float angerSeconds = getAnimationDuration(angerName);
    cat->clearTracks();
    cat->setAnimation(1, tapName, false);
    cat->addAnimation(1, angerName, false, 0);
    // Drops the reset of a reaction still running, which would otherwise hand the cat back in the
    // middle of this one.
    timerSprite->stopAllActions();
    // The fade serves as a clock for both animations. It runs on its own sprite because a walk
    // calls cat->stopAllActions(), which would lose the reset and leave the opacity at kOff.
    timerSprite->runAction(Sequence::create(FadeIn::create(tapSeconds + angerSeconds),
                                            CallFunc::create([this] {
                                                touchMode = kIdle;
                                                cat->setOpacity(kOn);
                                            }),
                                            nullptr));
    timerSprite->runAction(Sequence::create(
        SoundAction::create(getFormatedString("Cat_Tap_%d.mp3", tap), tapSeconds, 0),
        SoundAction::create(getFormatedString("Cat_Angry_%d.mp3", anger), angerSeconds, 0),
        nullptr));
    touchMode = kTapReaction;
}
