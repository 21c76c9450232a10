/*
 * Shows the popup for the level in RunningLevel and leads on to the next scene. init() builds the
 * picture, then start_story() looks up the level's text and voice. A touch then chooses the way
 * out: level select, the same level again, or RunningLevel raised by one, the last two through
 * LoadingScene. Each button stops the voice and the pending callbacks before it starts its own
 * sound and scene change, and that order matters.
 */
#include "app/welldone.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/TapEffects.h"

using namespace engine;

namespace {

// One level's message: label text and font size, then the voice file and the seconds handed to
// SoundAction with it.
struct Message {
    int level;
    const char* text;
    float size;
    const char* voice;
    float seconds;
};

// Looked up by level number, not by position, so rows may be skipped or reordered; the first match
// wins, so a level listed twice would use its upper row.
constexpr Message kMessages[] = {
    {1, "Congratulations! You did a great stomach surgery.", 28,
     "Congratulations! You did a great stomach surgery.mp3", 4.23f},
    {2, "Well-done! You did a smart work by helping doctor for surgery.", 37,
     "Well-done! You did a smart work by helping doctor for surgery.mp3", 4.38f},
    {3, "Congratulations! You saved the patient's life by performing fantastic surgery.", 35,
     "Congratulations! You saved the patient's life by performing fantastic surgery.mp3", 6.06f},
    {4, "Congratulations! Lever surgery is successfully done", 28,
     "Congratulations! Lever surgery is successfully done.mp3", 4.46f},
    {5, "That's great! You performed really well.", 28,
     "That's great! You performed really well.mp3", 3.42f},
    {7, "Well-done! You did the surgery just a professional doctor.", 28,
     "Well-done! You did the surgery just a professional doctor.mp3", 4.62f},
    {8, "Congratulations! You performed a successful brain surgery.", 28,
     "Congratulations! You performed a successful brain surgery.mp3", 4.93f},
    {9, "Well-done! The patient is really happy after this eyelash implant surgery", 28,
     "Well-done! The patient is really happy after this eyelash implant surgery.mp3", 5.91f},
    {10, "Superb! The surgery is successfully done", 28,
     "Superb! The surgery is successfully done.mp3", 3.73f},
    {11, "Congratulations!You did a great job by delivering a baby.", 28,
     "Congratulations!You did a great job by delivering a baby.mp3", 5.27f},
    {12, "That's amazing! Kitty and baby both are healthy", 28,
     "That's amazing! Kitty and baby both are healthy.mp3", 4.23f},
};

// Levels up to 6 leave through a 1 s fade, the later ones at once.
float fadeFor(int level) {
    return level <= 6 ? 1.0f : 0.0f;
}

}  // namespace

welldone* welldone::create() {
    return createAutoreleased<welldone>();
}

bool welldone::init() {
    if (!initScreen("sarnevo : welldone")) {
        return false;
    }

    createKeyListener();
    createTouchListener(true);

    particle = ParticleSetup::create();
    addChild(particle, 100);

    AudioEngine::getInstance()->playEffect("Well-done.mp3");

    const Size win = Director::getInstance()->getWinSize();
    background = Sprite::create("Complete_PopupBg.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);
    background->setScale(2.5f);

    Sprite* rays = Sprite::create("welldone_rays.png");
    rays->setPosition(374, 616);
    addChild(rays, 1);
    // A full turn in 15 s is 24 degrees a second; ending where it began, the turn repeats without
    // a jump.
    rays->runAction(RepeatForever::create(RotateBy::create(15, 360)));

    board = Sprite::create("welldone_bg.png");
    board->setPosition(384, 513);
    addChild(board, 2);
    board->setScale(0.8f);

    levelButton = Sprite::create("level_btn.png");
    levelButton->setPosition(261, 285);
    addChild(levelButton, 100);

    replayButton = Sprite::create("GameOver_Replay.png");
    replayButton->setPosition(362, 287);
    addChild(replayButton, 100);

    nextButton = Sprite::create("level_next.png");
    nextButton->setPosition(462, 286);
    addChild(nextButton, 50);
    ScaleInOutEffect(nextButton);
    nextButton->setVisible(true);
    nextButton->setScale(isIphone5 ? 0.8f : 1.0f);

    messageLabel = Label::createWithTTF("", "Cleopatr_0.ttf", 50, Size::ZERO, TextHAlignment::LEFT,
                                        TextVAlignment::TOP);
    messageLabel->setPosition(387 * DesignFactors::x(), 680 * DesignFactors::y());
    messageLabel->setTextColor(Color4B(0, 0, 255, 255));
    addChild(messageLabel, 500);
    messageLabel->setHorizontalAlignment(TextHAlignment::LEFT);
    // With the anchor at the top middle, y is the top edge of the text box: at factors of 1 the
    // 400 by 500 box spans x 187 to 587 and y 680 down to 180.
    messageLabel->setAnchorPoint({0.5f, 1.0f});
    messageLabel->setDimensions(400, 500);

    start_story();
    scheduleOnce(schedule_selector(welldone::Start_Vocal), 1.0f);
    return true;
}

// For a level without a row, such as 6, the label keeps its empty text and no voice action runs.
void welldone::start_story() {
    for (const Message& message : kMessages) {
        if (message.level != RunningLevel) {
            continue;
        }
        messageLabel->setString(message.text);
        messageLabel->setSystemFontSize(message.size);
        runAction(
            Sequence::create(SoundAction::create(message.voice, message.seconds, 0), nullptr));
        return;
    }
}

bool welldone::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = convertTouch(touch);
    if (levelButton->getBoundingBox().containsPoint(point)) {
        // press() comes first because it stops all of this layer's actions; started earlier, the
        // delayed opening would be stopped too. The 0.3 s lets part of the button's 0.4 s bounce
        // be seen.
        press(levelButton);
        runAction(Sequence::create(DelayTime::create(0.3f),
                                   CallFunc::create([] { Level_screen::open(1.0f); }), nullptr));
    }
    // Full opacity means not yet pressed, since press() lowers it to 254. The delay running on the
    // background is a second lock, shared with the next button: it shuts both for 2 s.
    if (replayButton->getBoundingBox().containsPoint(point) && replayButton->getOpacity() == 255 &&
        background->getNumberOfRunningActions() == 0) {
        background->runAction(DelayTime::create(2.0f));
        press(replayButton);
        Director::getInstance()->replaceScene(
            TransitionFade::create(fadeFor(RunningLevel), LoadingScene::createScene()));
    }
    if (nextButton->getBoundingBox().containsPoint(point) && nextButton->isVisible() &&
        background->getNumberOfRunningActions() == 0) {
        background->runAction(DelayTime::create(2.0f));
        RunningLevel = RunningLevel + 1;
        AudioEngine::getInstance()->stopAllEffects();
        AudioEngine::getInstance()->playEffect("tap button.mp3");
        // Read after the level was raised: going from 5 to 6 fades for 1 s and from 6 to 7 for 0
        // s, while replaying 6 still fades for 1 s.
        const float fade = fadeFor(RunningLevel);
        unscheduleAllCallbacks();
        stopAllActions();
        // Turns off event delivery as a whole, not just this layer's touches, so input stays off
        // until something enables the dispatcher again.
        getEventDispatcher()->setEnabled(false);
        Director::getInstance()->replaceScene(
            TransitionFade::create(fade, LoadingScene::createScene()));
        // Not claimed: the layers below get this touch's start.
        return false;
    }
    // Touches that miss the buttons are claimed too, so the level under the popup does not react.
    return true;
}

void welldone::press(Sprite* button) {
    // 254 looks the same as 255 but marks the button as pressed for the replay check.
    button->setOpacity(254);
    // Effects are silenced before Tap_Sound(), or the tap itself would be cut off.
    AudioEngine::getInstance()->stopAllEffects();
    stopAllActions();
    unscheduleAllCallbacks();
    Tap_Sound();
    button->runAction(
        Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1.0f), nullptr));
    DisableKeyBack();
    DisableTouch();
}

void welldone::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey) {
        return;
    }
    backToLevelSelect();
}

void welldone::Tap_Sound() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}
