/*
 * Sets up the washing and treatment scene, picks its case and handles the buttons and the key that
 * leave it. init resets the shared progress counters, builds the art and the kit, and starts the
 * timers and listeners after that, when the sprites exist. A top bar press goes through
 * pressTopBar to leaveBy and the back key through onKeyReleased; when either leaves, it sets
 * leaving and cancels pending steps before the scene changes. The case number is held in two
 * globals, select_finger and var_common, because the zoom alters the first.
 */
#include "levels/injury_care/Playarea1.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/CastDecoratingBoard.h"
#include "levels/injury_care/CheckListBoard.h"
#include "levels/injury_care/bandage_class.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TapEffects.h"

using namespace engine;

// Defined after the includes of both board headers, because the unique_ptr members need complete
// types here.
Playarea1::Playarea1() = default;
Playarea1::~Playarea1() = default;

Playarea1* Playarea1::create() {
    return createAutoreleased<Playarea1>();
}

Scene* Playarea1::scene() {
    return createSceneWith(create());
}

// The x-ray has tag 5011 where the sequence would give 5008, so a tag cannot be computed from the
// enum value. A tool added without a tag here would get 0, the tag that dim gives a finished
// button.
int Playarea1::tagOf(Tool tool) {
    static constexpr int kTags[kTools] = {5001, 5002, 5003, 5004, 5005,
                                          5006, 5007, 5011, 5009, 5010};
    return kTags[tool];
}

bool Playarea1::init() {
    if (!initScreen("Tobbleshaw : Playarea1")) {
        return false;
    }
    whichLevel = 1;
    Bandaid_Color_Tag = 1;
    // These counters are globals, so values from an earlier visit would still be there and
    // check_view_done could hand over at once.
    var_CB_injection = var_CB_spray = var_CB_drayer = var_CB_germspinch = 0;
    var_CB_pusremover = var_CB_cutton = var_CB_ice = var_CB_fingerspray = 0;
    var_CB_bandage = var_CB_xray = 0;
    // buildTopBar adds 2.5 times this value, so the 44 set on leaving would raise the bar from 969
    // to 1079.
    I5_Height = 0;
    // A picker left open by an earlier visit is gone with its scene.
    bandage_flag = false;
    bandageDone = false;
    bandaidSelectionCheck = false;
    // With the flag at 1 the low bit gives case 1 or 2, and the flag is cleared. Otherwise the low
    // two bits give 1 to 4: a draw of 6 leaves 2 and becomes case 3.
    if (var_appdelegate == 1) {
        var_appdelegate = 0;
        select_finger = static_cast<int>(Random::next() & 1u) + 1;
    } else {
        select_finger = static_cast<int>(Random::next() & 3u) + 1;
    }
    demoClass::UlmPromotion_HideMoreButton();
    // Copied because wc_zoom_view multiplies select_finger by 10, while caseSprite needs the plain
    // number as an index.
    var_common = select_finger;

    hintLayer = HintAnimation::create();
    addChild(hintLayer, 20000);
    buildTopBar();
    winSize = Director::getInstance()->getWinSize();
    buildFrame();
    buildWashing();
    buildCaseArt();
    buildKit();
    buildTools();
    placeNails();
    placeCase();

    schedule(schedule_selector(Playarea1::forkRotate), 1.0f);
    schedule(schedule_selector(Playarea1::check_view_done));
    if (isIphone5) {
        kitBar->setScaleY(1.56f);
        kitBar->setPosition(384, 70);
    }
    createKeyListener(1.0f);
    createTouchListener();
    return true;
}

void Playarea1::buildTopBar() {
    const float top = 969 + 2.5f * I5_Height;
    const auto add = [this, top](const char* file, float x, bool designScaled) {
        Sprite* button = Sprite::create(file);
        button->setPosition(x, top);
        if (designScaled) {
            button->setScale(DesignFactors::x(), DesignFactors::y());
        }
        // This replaces the vertical design factor, so it has to follow the setScale above.
        if (isIphone5) {
            button->setScaleY(0.8f);
        }
        addChild(button, 10000);
        return button;
    };
    levelButton = add("Setting_Level.png", 60, false);
    nextLevelButton = add("Setting_Next.png", 720, true);
    prevButton = add("Setting_Prev.png", 159, true);
}

// The top bar answers from its boxes whether shown or not; its presses are this scene's own.
bool Playarea1::pressTopBar() {
    return shape::pressTopBar(touchPoint, {levelButton, prevButton, nextLevelButton},
                              [this](Sprite* pressed) { leaveBy(pressed); });
}

// The level button leaves through Level_screen::open and returns early; the other two share the
// pulse and the fade to a LoadingScene.
void Playarea1::leaveBy(Sprite* pressed) {
    const auto pulse = [](Sprite* button) {
        button->runAction(Sequence::create(ScaleTo::create(0.5f, 0.8f), ScaleTo::create(0.5f, 1)));
    };
    leaving = true;
    if (isIphone5) {
        I5_Height = 44;
    }
    if (pressed == levelButton) {
        stopSteps();
        TapEffect(levelButton);
        Tap_Sound();
        Level_screen::open(1.5f);
        return;
    }
    if (pressed == prevButton) {
        RunningLevel = 6;
        unscheduleUpdate();
        stopSteps();
        Tap_Sound();
    } else {
        RunningLevel = 8;
        whichLevel += 1;
        AudioEngine::getInstance()->stopAllEffects();
        unscheduleUpdate();
        stopSteps();
        AudioEngine::getInstance()->playEffect("tap button.mp3");
    }
    pulse(pressed);
    Director::getInstance()->replaceScene(
        TransitionFade::create(1.0f, LoadingScene::createScene()));
}

void Playarea1::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    // Once leaving is set, a further back press is ignored, so it cannot replace the scene a
    // second time.
    if (keyCode != kBackKey || leaving) {
        return;
    }
    I5_Height = 44;
    // With the picker open the key closes just that. The scene goes on, so leaving stays false.
    if (bandage_flag && bend_phase1) {
        bend_phase1->bandAidCloseAction();
        bandage_flag = false;
        return;
    }
    log("in keybackclicked");
    leaving = true;
    stopSteps();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}

// The fade out keeps the scene running, so a step still due (the x-ray's end with its finish
// effect, the band-aid's count and the hand-over it brings) would sound or replace the scene.
void Playarea1::stopSteps() {
    unscheduleAllCallbacks();
    stopAllActions();
}

void Playarea1::show_ui() {
    levelButton->setVisible(true);
    nextLevelButton->setVisible(true);
    prevButton->setVisible(true);
}

void Playarea1::hide_ui() {
    levelButton->setVisible(false);
    nextLevelButton->setVisible(false);
    prevButton->setVisible(false);
}

void Playarea1::Tap_Sound() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

// No loop of this scene outlives it, whichever way it is left.
void Playarea1::onExit() {
    AudioEngine* audio = AudioEngine::getInstance();
    for (unsigned id : {rubSoundId, washLoopId, cottonLoopId, iceLoopId, antisepticLoopId,
                        sprayLoopId, dryerLoopId, xrayHumId}) {
        audio->stopEffect(id);
    }
    ShellLayer::onExit();
}

Sprite* Playarea1::caseSprite(std::array<Sprite*, 8>& pool) const {
    return pool[var_common];
}

// wc_zoom_view turns case 3 into 30, so one of these four values means that the zoom has run.
bool Playarea1::afterZoom() const {
    return select_finger == 10 || select_finger == 20 || select_finger == 30 || select_finger == 40;
}
