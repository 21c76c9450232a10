#include "app/LevelStandIn.h"

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "app/LevelShape.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

bool LevelStandIn::init() {
    if (!initScreen(nullptr)) {
        return false;
    }
    createKeyListener();
    createTouchListener();

    const shape::TopButtons buttons =
        shape::addTopButtons(this, 969 + 2.5f * I5_Height, levelNumber > 1);
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;
    if (levelNumber == 1) {
        nextButton->setPositionX(177);
    }

    if (isIphone5) {
        setScaleY(0.8f);
    }
    return true;
}

bool LevelStandIn::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = convertTouch(touch);
    if (levelButton->getBoundingBox().containsPoint(point)) {
        pressTopButton(levelButton, 0);
    } else if (nextButton->getBoundingBox().containsPoint(point)) {
        pressTopButton(nextButton, levelNumber + 1);
    } else if (prevButton && prevButton->getBoundingBox().containsPoint(point)) {
        pressTopButton(prevButton, levelNumber - 1);
    }
    return true;
}

void LevelStandIn::pressTopButton(Sprite* button, int nextLevel) {
    shape::pressTopButton(this, button);
    Scene* next;
    if (nextLevel == 0) {
        next = Level_screen::createScene();
    } else {
        RunningLevel = nextLevel;
        next = LoadingScene::createScene();
    }
    Director::getInstance()->replaceScene(TransitionRoundFade::create(1.5f, next));
}

void LevelStandIn::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey) {
        return;
    }
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}
