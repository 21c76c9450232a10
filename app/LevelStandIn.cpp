#include "app/LevelStandIn.h"

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/demoClass.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

bool LevelStandIn::init() {
    if (!Layer::init()) {
        return false;
    }
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    createKeyListener();
    createTouchListener();

    const float top = 969 + 2.5f * I5_Height;
    levelButton = Sprite::create("Setting_Level.png");
    levelButton->setPosition(60, top);
    addChild(levelButton, 5);
    if (levelNumber > 1) {
        prevButton = Sprite::create("Setting_Prev.png");
        prevButton->setPosition(159, top);
        addChild(prevButton, 5);
    }
    nextButton = Sprite::create("Setting_Next.png");
    nextButton->setPosition(levelNumber == 1 ? 177 : 720, top);
    addChild(nextButton, 5);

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
    button->runAction(
        Sequence::create(ScaleTo::create(0.5f, 0.9f), ScaleTo::create(0.5f, 1.0f), nullptr));
    getEventDispatcher()->setEnabled(false);
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    TapSound();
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
