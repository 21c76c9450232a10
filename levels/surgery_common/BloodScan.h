#pragma once

#include <string>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "levels/surgery_common/SurgeryLayer.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// What the probe scan and the germ scan share: the blocked opening, the joystick that steers
// the lens, the top buttons, the back key and the way out. Each scan is pushed over an
// examination and pops itself when its goal is met.
class BloodScan : public SurgeryLayer {
public:
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;

    void SettouchEnableWithDuration(float seconds);
    // The per-frame lens mover.
    void flying(float dt = 0);

protected:
    BloodScan() = default;

    // Opening steps shared by both scans, up to the pictures: the touch block, the back key, the
    // opening voice through `openingVoice`, the whole dispatch off for 2.0 s.
    bool initOpening(engine::SEL_SCHEDULE openingVoice);
    // After the pictures: the hand blinks, the lens mover runs, the dispatch is held off for
    // 2.0 s more from now, the tall layout and the touch listener.
    void finishOpening(engine::Sprite* background, float tallBackgroundScaleY);

    // The knob was touched: the looped drag sound starts and the hand hint goes.
    void grabKnob(const std::string& dragSound);
    // Drops the knob back at its centre and stops the lens.
    void releaseKnob();
    engine::Vec2 convert(engine::Touch* touch);

    // The level, previous (when `withPrevious`) and next buttons, and the hand on the knob.
    void createTopButtons(bool withPrevious);
    // Level, next and previous (when present) buttons, in that order.
    bool pressTopBar();
    // Leaves for `scene` through the round fade, leaving no covered scene on the stack.
    void leaveFor(engine::Scene* scene, float fadeSeconds);

    // Where the lens may go; a step that would leave it moves nothing.
    virtual engine::Rect lensArea() const = 0;
    virtual bool lensMayMove() const { return true; }
    virtual void moveLens(const engine::Vec2& next);
    // After each lens step, with the lens box from before the step: the scan's goal test.
    virtual void afterLensStep(const engine::Rect& lensBoxBefore) = 0;
    // A move of the held knob inside its circle, before the knob follows the finger.
    virtual void knobSteered() {}
    virtual void Entry_Sound(float dt = 0);
    virtual void Start_Vocal(float dt = 0);

    engine::Vec2 touchPoint;
    engine::Vec2 knobCentre;
    float knobRadius = 0;
    engine::Vec2 direction;
    bool dragging = false;
    unsigned dragSound = 0;

    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* handHint = nullptr;
    engine::Sprite* overlay = nullptr;
    engine::Sprite* lens = nullptr;
    engine::Sprite* knob = nullptr;
};
