/*
 * Plays a waiting screen on a fixed clock: the bar and the change of scene run on timers, and
 * nothing here measures real loading. init builds the picture, starts the repeating animations and
 * schedules Redirect, which replaces the scene. A visit counter kept in uiCounter decides when a
 * full-screen ad is asked for.
 */
#include "app/LoadingScene.h"

#include <array>
#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/demoClass.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/ProgressActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

Scene* LoadingScene::createScene() {
    return createSceneWith(LoadingScene::create());
}

LoadingScene* LoadingScene::create() {
    return createAutoreleased<LoadingScene>();
}

bool LoadingScene::init() {
    if (!initScreen("Quellmarch : LoadingScene")) {
        return false;
    }

    const Size win = Director::getInstance()->getWinSize();
    const float xf = DesignFactors::x();
    const float yf = DesignFactors::y();
    const float mean = DesignFactors::mean();
    // The composition is drawn around fixed points and shifted up and to the left.
    const auto place = [&](Node* node, float x, float y) {
        // Same as ((x - 120) * xf, (y + 120) * yf): the first letter's (263, 433) lands on (143 *
        // xf, 553 * yf).
        node->setPosition(x * xf - 120 * xf, y * yf + 120 * yf);
    };
    const auto picture = [&](const char* file, float x, float y) {
        Sprite* sprite = Sprite::create(file);
        sprite->setScale(mean);
        place(sprite, x, y);
        addChild(sprite);
        return sprite;
    };

    Sprite* background = Sprite::create("Loading_BG.png");
    background->setScale(mean);
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);

    countVisit();

    Sprite* remote = picture("Loading_Remote.png", 516, 594);
    // One round takes 3 s, six steps of 0.5 s. It ends on `mean`, the scale set by picture(), so
    // the next round starts without a jump.
    remote->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.5f), ScaleTo::create(0.5f, 1.1f * mean),
        ScaleTo::create(0.5f, xf, 1.1f * yf), ScaleTo::create(0.5f, 1.1f * xf, yf),
        ScaleTo::create(0.5f, xf, 1.1f * yf), ScaleTo::create(0.5f, mean), nullptr)));

    picture("Loading_Shadow.png", 513, 366);

    // Index 0 is a filler, so that a letter's number is also its index.
    static constexpr float kLetterX[10] = {0, 263, 322, 397, 468, 511, 569, 644, 710, 762};
    std::array<Sprite*, 10> letters{};
    for (int i = 1; i <= 9; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "Loading_Text_%d.png", i);
        letters[i] = picture(file, kLetterX[i], 433);
    }

    picture("Loading_ProgressBG.png", 523, 170);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("Loading_Progress.png"));
    bar->setPosition(523 * xf - 120, 148 * yf + 120);
    bar->setAnchorPoint({0.5f, 0.0f});
    addChild(bar, 3);
    bar->setType(ProgressTimer::Type::BAR);
    // A midpoint at the left edge and a change rate on x alone make the bar grow from left to
    // right.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({1, 0});
    picture("Loading_Text.png", 518, 232);

    bar->runAction(
        Sequence::create(DelayTime::create(0.2f), ProgressTo::create(7.0f, 100), nullptr));
    // 0.2 s of delay plus 7.0 s of filling: the scene changes as the bar reaches 100. Change these
    // times together.
    scheduleOnce(schedule_selector(LoadingScene::Redirect), 7.2f);

    for (int i = 1; i <= 9; ++i) {
        // Drawn once per letter, between 1.2 and 2.0 s, and kept for its repeats, so the letters
        // hop out of step. The zero-length step at the end takes back the 10 units and the
        // stretch; without it a letter would climb by 10 each round.
        const float pause = 1.2f + rand_0_1() * 0.8f;
        letters[i]->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(pause),
                             Spawn::create(ScaleTo::create(0.4f, xf, 1.3f * yf),
                                           JumpBy::create(0.4f, Vec2(0, 10), 25, 1), nullptr),
                             Spawn::create(JumpBy::create(0, Vec2(0, -10), 10, 1),
                                           ScaleTo::create(0, xf, yf), nullptr),
                             nullptr)));
    }

    createKeyListener();
    createTouchListener();
    // A level may have left the whole dispatch off.
    getEventDispatcher()->setEnabled(true);
    DisableTouch();
    DisableKeyBack();
    return true;
}

void LoadingScene::countVisit() {
    uiCounter.counter3++;
    // Counting from 0, three visits only raise the counter; the fourth makes it 4, resets it and
    // asks for the ad.
    if (uiCounter.counter3 > 3) {
        uiCounter.counter3 = 0;
        demoClass::ShowFullScreenAd();
        log("ShowFullScreenAd Ad Is Called From Levelscreen");
    }
}

void LoadingScene::Redirect(float) {
    Director::getInstance()->replaceScene(
        TransitionRoundFade::create(1.0f, IntroductionScreen::createScene()));
}
