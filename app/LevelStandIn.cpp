/*
 * Gives a level without content its ways out: init sets up the screen, the listeners and the top
 * buttons, then touches go to the shared top-button code and the back key to the level select.
 */
#include "app/LevelStandIn.h"

#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

bool LevelStandIn::init() {
    if (!initScreen(nullptr)) {
        return false;
    }
    createKeyListener();
    createTouchListener();

    const shape::TopButtons buttons = shape::addTopButtons(this, 969 + 2.5f * I5_Height, true);
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;

    if (isIphone5) {
        setScaleY(0.8f);
    }
    return true;
}

bool LevelStandIn::onTouchesBegan(Touch* touch, Event*) {
    shape::leaveByTopButtons(this, convertTouch(touch), levelButton, nextButton, prevButton);
    return true;
}

void LevelStandIn::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey) {
        return;
    }
    // Timers go first, so none can start a new effect after the effects are stopped.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}
