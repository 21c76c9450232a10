/*
 * Builds the splash layer, then waits by polling: each frame it reads a stored flag, and once the
 * flag is true it clears it, stops the polling and swaps in the home scene half a second later.
 * The stored settings are the layer's one link to whatever sets the flag, so the key must match on
 * both sides.
 */
#include "app/SplashScreen.h"

#include "app/DesignFactors.h"
#include "app/MainScreen.h"
#include "app/StoredSettings.h"
#include "app/demoClass.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

Scene* SplashScreen::createScene() {
    return createSceneWith(SplashScreen::create());
}

SplashScreen* SplashScreen::create() {
    return createAutoreleased<SplashScreen>();
}

bool SplashScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    demoClass::UlmPromotion_HideMoreButton();

    const Size win = Director::getInstance()->getWinSize();
    splash = Sprite::create("Splash.png");
    splash->setPosition(win.width / 2, win.height / 2);
    splash->setScale(DesignFactors::x(), DesignFactors::y());
    addChild(splash);

    Label* loading = Label::createWithSystemFont("Loading...", "Arial Rounded MT Bold", 50);
    loading->setColor(Color3B::BLACK);
    loading->setPosition(win.width / 2, 150);
    addChild(loading);
    loading->setOpacity(0);

    // An interval of 0 runs the check once a frame.
    schedule(schedule_selector(SplashScreen::CheckOBB), 0.0f);
    return true;
}

void SplashScreen::CheckOBB(float) {
    if (!StoredSettings::getBool("isObbLoaded")) {
        return;
    }
    // Consumed here, because the stored value outlives this scene and would let a later splash
    // pass without waiting.
    StoredSettings::setBool("isObbLoaded", false);
    unschedule(schedule_selector(SplashScreen::CheckOBB));
    scheduleOnce(schedule_selector(SplashScreen::RunMyScene), 0.5f);
}

void SplashScreen::RunMyScene(float) {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadUlmPromotion();
    Director::getInstance()->replaceScene(MainScreen::createScene());
}
