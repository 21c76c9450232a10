/*
 * Gives the shell's screens their input handling and common start-up. The listeners forward to
 * virtual handlers, so a subclass changes the reaction by overriding those and leaves the
 * listeners alone. The base touch handlers go through convertTouch, which keeps its result in
 * touchPoint for logTouchPoint to read. The enable and disable calls do nothing until the matching
 * listener has been created.
 */
#include "app/ShellLayer.h"

#include "app/GoogleAnalytics.h"
#include "app/Level_screen.h"
#include "app/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace engine;

bool ShellLayer::onTouchesBegan(Touch* touch, Event*) {
    convertTouch(touch);
    // Returning true claims the touch; after false its moves and its end would not be delivered to
    // this listener.
    return true;
}

void ShellLayer::onTouchesMoved(Touch* touch, Event*) {
    convertTouch(touch);
}

void ShellLayer::onTouchesEnded(Touch* touch, Event*) {
    convertTouch(touch);
    logTouchPoint();
}

void ShellLayer::EnableTouch() {
    if (touchListener) {
        touchListener->setEnabled(true);
    }
}

void ShellLayer::DisableTouch() {
    if (touchListener) {
        touchListener->setEnabled(false);
    }
}

void ShellLayer::EnableKeyBack() {
    if (keyListener) {
        keyListener->setEnabled(true);
    }
}

void ShellLayer::DisableKeyBack() {
    if (keyListener) {
        keyListener->setEnabled(false);
    }
}

void ShellLayer::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("");
}

bool ShellLayer::initScreen(const char* analyticsName) {
    if (!Layer::init()) {
        return false;
    }
    if (analyticsName) {
        GoogleAnalytics::sendScreen(analyticsName);
    }
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    return true;
}

void ShellLayer::backToLevelSelect() {
    // Input goes off first, so that no further tap or back press is handled here while the 1 s
    // change of scene runs.
    DisableTouch();
    DisableKeyBack();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}

void ShellLayer::createKeyListener(float delay) {
    keyListener = EventListenerKeyboard::create();
    // Holds a bare `this`, so the listener must not outlive the layer.
    keyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
    keyListener->setEnabled(false);
    scheduleOnce([this](float) { EnableKeyBack(); }, delay, "EnableKeyBack");
}

void ShellLayer::createTouchListener(bool swallows) {
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(swallows);
    touchListener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchesBegan(touch, event);
    };
    touchListener->onTouchMoved = [this](Touch* touch, Event* event) {
        onTouchesMoved(touch, event);
    };
    touchListener->onTouchEnded = [this](Touch* touch, Event* event) {
        onTouchesEnded(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

Vec2 ShellLayer::convertTouch(Touch* touch) {
    // View coordinates run down from the top and GL ones up from the bottom, so y is flipped
    // first; convertToNodeSpace then takes out the layer's own position and scale.
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    touchPoint = convertToNodeSpace(gl);
    return touchPoint;
}

void ShellLayer::logTouchPoint() const {
    // Prints the last converted point in whole numbers: (100.4, 250.6) gives
    // "Vec2(POSX*100,POSY*251)".
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}
