/*
 * Turns input switches on a window-sized node into listeners that forward to virtual handlers. The
 * listener pointers are the switches' only state: enabling creates and registers a listener,
 * disabling unregisters and drops it, and repeating the current setting does nothing.
 */
#include "engine/scene/Layer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

Layer::Layer() = default;

Layer::~Layer() = default;

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    fillWindow();
    return true;
}

// The callbacks capture a plain this, so the listener does not keep the layer alive and must not
// fire after the layer is gone. Calls are virtual and reach a subclass's overrides.
EventListenerTouchOneByOne* Layer::createTouchRoute(bool swallows) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) {
        onTouchCancelled(touch, event);
    };
    return listener;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) {
        return;
    }
    if (!enabled) {
        // Unregistered while the member still holds it; resetting first would lose the pointer the
        // dispatcher needs.
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
        return;
    }
    touchListener_ = createTouchRoute(swallowsTouches_);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void Layer::setSwallowsTouches(bool swallows) {
    // Remembered even while touch is off, so a listener created later starts with it; an existing
    // one is updated in place.
    swallowsTouches_ = swallows;
    if (touchListener_) {
        touchListener_->setSwallowTouches(swallows);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == isKeypadEnabled()) {
        return;
    }
    if (!enabled) {
        // Same order as for touch: unregister first, then drop the reference.
        getEventDispatcher()->removeEventListener(keyboardListener_.get());
        keyboardListener_.reset();
        return;
    }
    keyboardListener_ = EventListenerKeyboard::create();
    keyboardListener_->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyPressed(code, event);
    };
    keyboardListener_->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    // Registered with the layer as its node, after both callbacks are set.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboardListener_.get(), this);
}

// The built-in handlers do nothing; a layer that wants touches or keys overrides them.
bool Layer::onTouchBegan(Touch* touch, Event* event) {
    return false;
}

void Layer::onTouchMoved(Touch* touch, Event* event) {}

void Layer::onTouchEnded(Touch* touch, Event* event) {}

void Layer::onTouchCancelled(Touch* touch, Event* event) {}

void Layer::onKeyPressed(EventKeyboard::KeyCode keyCode, Event* event) {}

void Layer::onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event) {}

}  // namespace engine
