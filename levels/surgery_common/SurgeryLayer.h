#pragma once

#include "app/LevelShape.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The shape of the surgery scenes and layers: three touch handlers on one single-touch listener,
// a back key whose listener a timer adds, the touch block and the switch of the whole input
// dispatch.
class SurgeryLayer : public engine::Layer {
public:
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event) = 0;
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event) = 0;
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event) = 0;

    // Adds a key listener bound to onKeyReleased; it is never switched off.
    void EnabledKeyBack(float dt = 0);
    void Touch_Enable(float dt = 0);
    void Touch_Disable();
    void TouchManageFalse(float dt = 0);

protected:
    // The whole dispatch off now and back on `seconds` from now, replacing a switch-on still
    // waiting.
    void holdInputFor(float seconds);
    // The single-touch listener bound to the three handlers; it swallows nothing.
    void addTouchListener();
    // The incision scene's and the bandaging layer's row: at 969, squeezed in the tall layout;
    // in level 1 the previous button is hidden and parked.
    shape::TopButtons addIncisionTopButtons();
};
