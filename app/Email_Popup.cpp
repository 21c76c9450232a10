#include "app/Email_Popup.h"

#include "app/AppConfig.h"
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TapEffects.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

Scene* Email_Popup::createScene() {
    return createSceneWith(Email_Popup::create());
}

Email_Popup* Email_Popup::create() {
    return createAutoreleased<Email_Popup>();
}

bool Email_Popup::init() {
    if (!initScreen("Plimsett : Email_Popup")) {
        return false;
    }

    Director::getInstance()->getTextureCache()->removeAllTextures();

    const Size win = Director::getInstance()->getWinSize();
    float topOffset = 0;
    if (isIphone5) {
        topOffset = 44;
        if (win.width > win.height) {
            setScaleX(0.8f);
        } else {
            setScaleY(0.8f);
        }
    }

    background = Sprite::create("level_bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);
    if (isIphone5) {
        background->setScaleY(1.26f);
    }

    panel = Sprite::create("level_popup.png");
    panel->setPosition(win.width / 2, win.height / 2 + 40);
    addChild(panel);

    rateButton = Sprite::create("email_popup_rate_button.png");
    rateButton->setPosition(win.width / 2, 291.4f);
    addChild(rateButton);

    const float topY = win.height - 60 + 3 * topOffset;
    levelButton = createSprite(this, "Setting_Level.png", 60, topY, 10000);
    nextButton = createSprite(this, "Setting_Next.png", 100000, 100000, 10000);
    prevButton = createSprite(this, "Setting_Next.png", 160 * DesignFactors::x(), topY, 10000);
    prevButton->setFlippedX(true);

    message = Label::createWithTTF(
        "Do you like this Surgery game? Please give us your precious review for this game and "
        "you can also give some suggestions to update the game.",
        "arial.ttf", 30, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    message->setPosition(386 * DesignFactors::x(), 213 * DesignFactors::y() + 10);
    message->setTextColor(Color4B(6, 15, 97, 255));
    panel->addChild(message, 500);
    message->setHorizontalAlignment(TextHAlignment::LEFT);
    message->setDimensions(600, 500);

    AudioEngine::getInstance()->playEffect("POPUP_3.mp3");

    createKeyListener();
    createTouchListener();
    getEventDispatcher()->setEnabled(true);

    scheduleOnce(schedule_selector(Email_Popup::Start_Vocal), 1.0f);
    return true;
}

bool Email_Popup::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = convertTouch(touch);
    if (prevButton->getBoundingBox().containsPoint(point) && prevButton->isVisible()) {
        RunningLevel = 12;
        leaveBy(prevButton, &LoadingScene::createScene);
    }
    if (levelButton->getBoundingBox().containsPoint(point) && levelButton->isVisible()) {
        leaveBy(levelButton, &Level_screen::createScene);
    }
    if (rateButton->getBoundingBox().containsPoint(point) && rateButton->isVisible()) {
        unscheduleAllCallbacks();
        stopAllActions();
        AudioEngine::getInstance()->stopAllEffects();
        TapSound();
        Application::getInstance()->openURL(AppConfig::kStorePageUrl);
    }
    return true;
}

void Email_Popup::leaveBy(Sprite* button, Scene* (*next)()) {
    unscheduleAllCallbacks();
    stopAllActions();
    AudioEngine::getInstance()->stopAllEffects();
    TapSound();
    getEventDispatcher()->setEnabled(false);
    ScaleInOutEffectOnce(button);
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([next] {
                                   Director::getInstance()->replaceScene(
                                       TransitionRoundFade::create(0.5f, next()));
                               }),
                               nullptr));
}

void Email_Popup::onTouchesEnded(Touch* touch, Event*) {
    convertTouch(touch);
    log("pos[%d]=Vec2(POSX*%.2f,POSY*%.2f);", touchCount, touchPoint.x, touchPoint.y);
    touchCount += 1;
}

void Email_Popup::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey) {
        return;
    }
    backToLevelSelect();
}
