/*
 * Steers a lens over a picture with an on-screen joystick, as the base for concrete scans. Finger
 * moves set `direction`, and flying, run once per frame, adds it to the lens position and then
 * calls afterLensStep for the goal test. A derived init calls initOpening first, then creates its
 * sprites, knob centre and radius and calls createTopButtons, and ends with finishOpening, which
 * already needs the hand and the background.
 */
#include "levels/surgery_common/BloodScan.h"

#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "levels/surgery_common/ScanJoystick.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

bool BloodScan::initOpening(SEL_SCHEDULE openingVoice) {
    if (!Layer::init()) {
        return false;
    }
    // This flag makes the derived onTouchesBegan refuse touches, separately from the dispatch
    // block set below.
    TouchManage = true;
    scheduleOnce(schedule_selector(BloodScan::TouchManageFalse), 2.0f);
    scheduleOnce(schedule_selector(BloodScan::EnabledKeyBack), 1.0f);
    scheduleOnce(openingVoice, 1.0f);
    SettouchEnableWithDuration(2.0f);
    return true;
}

void BloodScan::finishOpening(Sprite* background, float tallBackgroundScaleY) {
    // One blink lasts 0.5 + 0.5 + 0.3 + 0.2 = 1.5 s and repeats until grabKnob stops it.
    handHint->runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f), FadeOut::create(0.3f),
                         DelayTime::create(0.2f), nullptr)));
    schedule(schedule_selector(BloodScan::flying), 0.0f);
    dragging = false;
    direction = Vec2::ZERO;
    holdInputFor(2.0f);
    if (isIphone5) {
        // The whole layer is squeezed to 0.8, so the background is stretched to make up for it:
        // 0.8 * 1.23 = 0.984 of its own height.
        setScaleY(0.8f);
        background->setScaleY(tallBackgroundScaleY);
    }
    addTouchListener();
}

// Empty defaults: a scan overrides the one it hands to initOpening.
void BloodScan::Entry_Sound(float) {}

void BloodScan::Start_Vocal(float) {}

void BloodScan::SettouchEnableWithDuration(float seconds) {
    Touch_Disable();
    scheduleOnce(schedule_selector(BloodScan::Touch_Enable), seconds);
}

Vec2 BloodScan::convert(Touch* touch) {
    touchPoint = shape::touchInNode(this, touch);
    return touchPoint;
}

void BloodScan::grabKnob(const std::string& sound) {
    // The sound loops, so its id must be kept for the stopEffect call when the touch ends.
    dragSound = AudioEngine::getInstance()->playEffect(sound, true);
    handHint->stopAllActions();
    shape::park(handHint);
    dragging = true;
}

void BloodScan::releaseKnob() {
    dragging = false;
    knob->setPosition(knobCentre);
    // A zero direction makes flying return early, so the lens stays where it was left.
    direction = Vec2::ZERO;
}

void BloodScan::createTopButtons(bool withPrevious) {
    const shape::TopButtons buttons =
        shape::addTopButtons(this, 969 + 2.5f * I5_Height, withPrevious);
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;
    handHint = Sprite::create("Common_Indication_Hand.png");
    handHint->setPosition(689, 180);
    addChild(handHint, 100);
}

bool BloodScan::pressTopBar() {
    return shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton},
                              {.withCoveredScenes = true});
}

// The examination below the scan leaves too: the stack ends holding only the new scene.
void BloodScan::leaveFor(Scene* scene, float fadeSeconds) {
    Director::getInstance()->replaceAllScenes(TransitionRoundFade::create(fadeSeconds, scene));
}

void BloodScan::onTouchesMoved(Touch* touch, Event*) {
    const Vec2 point = convert(touch);
    const Vec2 offset = knobCentre - point;
    // Squared lengths are compared, so no root is needed. With radius 100, an offset of (60, 80)
    // gives 10000 and is already outside. There the knob and `direction` keep their last values,
    // so a held knob goes on driving the lens.
    if (!dragging || offset.x * offset.x + offset.y * offset.y >= knobRadius * knobRadius) {
        return;
    }
    knobSteered();
    knob->setPosition(point);
    direction = joystickDirection(knobCentre, knobRadius, point, direction);
}

void BloodScan::flying(float) {
    if (!dragging || direction == Vec2::ZERO || !lensMayMove()) {
        return;
    }
    const Rect before = lens->getBoundingBox();
    // `direction` is a step per frame; the elapsed time is not used.
    const Vec2 next = lens->getPosition() + direction;
    if (lensArea().containsPoint(next)) {
        moveLens(next);
    }
    // Runs even when the step was refused at the edge, but not while the knob is at rest.
    afterLensStep(before);
}

void BloodScan::moveLens(const Vec2& next) {
    lens->setPosition(next);
    overlay->setPosition(next);
}

void BloodScan::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Drops pending timers, such as a delayed pop, which could otherwise fire during the fade and
    // act on the changed scene stack.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    leaveFor(Level_screen::createScene(), 1.0f);
}
