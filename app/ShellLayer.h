#pragma once

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// The shape the shell's scenes share: a layer with its own touch and back-key listeners, which
// it switches on and off itself.
class ShellLayer : public engine::Layer {
public:
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void EnableTouch();
    void DisableTouch();
    void EnableKeyBack();
    void DisableKeyBack();
    // The opening voice line: the shell's screens have none, so it plays the empty name.
    void Start_Vocal(float dt);

    static constexpr engine::EventKeyboard::KeyCode kBackKey =
        engine::EventKeyboard::KeyCode::KEY_BACK;

protected:
    // Layer::init, then the screen's analytics name (null: none is sent), and the promotion
    // popup and button hidden.
    bool initScreen(const char* analyticsName);
    // The back key's way to the level select: this screen's input off, every effect stopped.
    void backToLevelSelect();
    // The key listener, bound to onKeyReleased and registered with this layer's priority; it
    // starts off and comes on `delay` seconds later.
    void createKeyListener(float delay = 1.0f);
    // The single-touch listener, bound to the three touch handlers.
    void createTouchListener(bool swallows = false);
    // The touch in this layer's coordinates; also kept as the touch point.
    engine::Vec2 convertTouch(engine::Touch* touch);
    // Logs the touch point the way every touch-ended handler does.
    void logTouchPoint() const;

    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::EventListenerKeyboard* keyListener = nullptr;
    engine::Vec2 touchPoint;
};
