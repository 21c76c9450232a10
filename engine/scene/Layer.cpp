#include "engine/scene/Layer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() = default;

Layer::~Layer() {
    // The node's own teardown unregisters them; here only our references go.
    if (touchListener_) {
        touchListener_->release();
    }
    if (keyboardListener_) {
        keyboardListener_->release();
    }
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) {
        return;
    }
    if (!enabled) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowsTouches_);
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    touchListener_->onTouchMoved = [this](Touch* touch, Event* event) {
        onTouchMoved(touch, event);
    };
    touchListener_->onTouchEnded = [this](Touch* touch, Event* event) {
        onTouchEnded(touch, event);
    };
    touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) {
        onTouchCancelled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setSwallowsTouches(bool swallows) {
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
        getEventDispatcher()->removeEventListener(keyboardListener_);
        keyboardListener_->release();
        keyboardListener_ = nullptr;
        return;
    }
    keyboardListener_ = EventListenerKeyboard::create();
    keyboardListener_->retain();
    keyboardListener_->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyPressed(code, event);
    };
    keyboardListener_->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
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
