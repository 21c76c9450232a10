/*
 * Runs the home scene, from its entry animations to the tap that leads to the level select. init
 * builds the nodes and starts the timed actions; onTouchesBegan then finds what lies under a tap
 * and hands over to toggleSwitch, share or play. The globals `music` and `effects` hold the switch
 * states, and showSwitch brings volume and picture into line with them. Delays run on `background`
 * change nothing on screen: they mark a busy time, which the title's tap checks. play turns the
 * event dispatcher off on leaving, and init turns it on again.
 */
#include "app/MainScreen.h"

#include <cstdio>
#include <string>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/StoredSettings.h"
#include "app/demoClass.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SetAnimationAction.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

constexpr const char* kTapSound = "tap button.mp3";

// How a sound switch shows: the volume it sets and its button's two pictures.
struct SwitchLook {
    void (AudioEngine::*setVolume)(float);
    const char* onPicture;
    const char* offPicture;
};
constexpr SwitchLook kMusicLook{&AudioEngine::setBackgroundMusicVolume, "mainscreen_sound_on.png",
                                "mainscreen_sound_off.png"};
constexpr SwitchLook kEffectsLook{&AudioEngine::setEffectsVolume, "mainscreen_vocal_on.png",
                                  "mainscreen_vocal_off.png"};

// Any value but 0 is on.
void showSwitch(int soundSwitch, const SwitchLook& look, Sprite* button) {
    const bool on = soundSwitch != 0;
    (AudioEngine::getInstance()->*look.setVolume)(on ? 1.0f : 0.0f);
    button->setTexture(on ? look.onPicture : look.offPicture);
}

// `format` must hold exactly one %d. Text beyond 63 characters is cut off; the slot names built
// here stay well below that.
std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

Scene* MainScreen::createScene() {
    return createSceneWith(MainScreen::create());
}

MainScreen* MainScreen::create() {
    return createAutoreleased<MainScreen>();
}

bool MainScreen::init() {
    // Comes first because it hides the promotion popup and the More button, which a delayed action
    // further down shows again after 1 s.
    if (!initScreen("Mirrowen : MainScreen")) {
        return false;
    }

    particle = ParticleSetup::create();
    addChild(particle, 100);

    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([] {
                                   AudioEngine::getInstance()->playBackgroundMusic(
                                       "MAIN SCREEN.mp3", true);
                               }),
                               nullptr));
    runAction(Sequence::create(DelayTime::create(0.5f),
                               SoundAction::create("Zembrook.mp3", 2.9f, 0), nullptr));

    lvl_next[1] = false;
    lvl_next[2] = false;
    lvl_next[3] = false;

    const Size win = Director::getInstance()->getWinSize();
    const float xf = DesignFactors::x();
    const float yf = DesignFactors::y();

    background = Sprite::create("mainscreen_bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);

    addCat();

    title = Sprite::create("mainscreen_title.png");
    title->setPosition(511, 860);
    addChild(title);
    // The title settles in two steps: the bounce ends at 860 * yf + 2 * I5_Height, then two hops
    // of height 25 take it to 860 * yf + I5_Height. With I5_Height at 0 both targets are the same
    // point.
    title->runAction(Sequence::create(
        DelayTime::create(1.0f),
        EaseBounceOut::create(MoveTo::create(1.2f, Vec2(511 * xf, 860 * yf + 2 * I5_Height))),
        JumpTo::create(0.5f, Vec2(511 * xf, 860 * yf + I5_Height), 25, 2), nullptr));
    // Read before any scaling starts, so the stretch swings around the base size: a scale of 1
    // goes to 0.9 by 1.1 and back, 7 s a round. It can run beside the action above because that
    // one changes only the position.
    const float sx = title->getScaleX();
    const float sy = title->getScaleY();
    title->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2.0f), ScaleTo::create(1.5f, sx - 0.1f, sy + 0.1f),
                         ScaleTo::create(1.5f, sx, sy), DelayTime::create(2.0f), nullptr)));

    playButton = Sprite::create("mainscreen_playbtn.png");
    playButton->setPosition(560, 408);
    addChild(playButton);

    shareButton = Sprite::create("mainscree_share.png");
    shareButton->setPosition(60, 761);
    addChild(shareButton);
    dropIn(shareButton);

    voiceButton = Sprite::create("mainscreen_vocal_on.png");
    voiceButton->setPosition(60, 960);
    addChild(voiceButton);
    showSwitch(effects, kEffectsLook, voiceButton);
    dropIn(voiceButton);

    soundButton = Sprite::create("mainscreen_sound_on.png");
    soundButton->setPosition(60, 862);
    addChild(soundButton);
    showSwitch(music, kMusicLook, soundButton);
    dropIn(soundButton);

    // setDressup uses `cat` without a check of its own, so it must stay behind this one.
    if (cat) {
        setDressup();
        cat->setSkin("1");
    }

    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([] {
                                   demoClass::UlmPromotion_ShowHomeScreenPopup(true);
                                   demoClass::UlmPromotion_ShowMoreButton();
                               }),
                               nullptr));

    createKeyListener();
    createTouchListener();
    // play() switches the whole dispatcher off, so a return to this scene would get no touch or
    // key without this line.
    getEventDispatcher()->setEnabled(true);

    if (isIphone5) {
        // The layer is squeezed to 0.8 of its height and the background stretched against it: 0.8
        // * 1.26 = 1.008, so the background still covers slightly more than its own height.
        setScaleY(0.8f);
        background->setScaleY(1.26f);
    }

    scheduleOnce(schedule_selector(MainScreen::Start_Vocal), 1.0f);
    schedule(schedule_selector(MainScreen::Button_Effects), 2.5f);
    return true;
}

void MainScreen::addCat() {
    cat = SkeletonAnimation::createWithJsonFile("Cat.json", "Cat.atlas", 1.0f);
    if (!cat) {
        // Skeleton files that cannot be read give no node; the scene goes on without the cat.
        return;
    }
    addChild(cat);
    cat->setPosition(224, 105);
    cat->setScale(1.0f);
    cat->setAnimation(1, "Idle_EB", true);
    // Each delay lasts as long as the animation set just before it, so a clip gets its full length
    // before the next one replaces it. The round ends by setting Idle_EB, whose time is the delay
    // that opens the next round; keep the first and last steps matched.
    cat->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(GetAnimationDuration(cat, "Idle_EB")),
                         SetAnimationAction::create(cat, "Idle", true),
                         DelayTime::create(GetAnimationDuration(cat, "Idle")),
                         SetAnimationAction::create(cat, "Lookaround", false),
                         DelayTime::create(GetAnimationDuration(cat, "Lookaround")),
                         SetAnimationAction::create(cat, "Idle_EB", true),
                         DelayTime::create(GetAnimationDuration(cat, "Idle_EB")),
                         SetAnimationAction::create(cat, "Sad_Tell_Down", false),
                         DelayTime::create(GetAnimationDuration(cat, "Sad_Tell_Down")),
                         SetAnimationAction::create(cat, "Idle_EB", true), nullptr)));
}

void MainScreen::dropIn(Sprite* button) {
    const float yf = DesignFactors::y();
    // Call this after the button has its final position, because the move is relative: it takes
    // back the 1500 * yf and adds 2.5 * I5_Height. With yf 1 and I5_Height 0 the share button
    // starts at 761 - 1500 = -739 and settles at 761.
    button->setPositionY(button->getPositionY() - 1500 * yf);
    button->runAction(Sequence::create(
        DelayTime::create(0.8f),
        EaseBounceOut::create(MoveBy::create(1.0f, Vec2(0, 1500 * yf + 2.5f * I5_Height))),
        nullptr));
}

void MainScreen::setDressup() {
    // Hiding comes before showing, so that no item from an earlier choice stays visible. For items
    // 1 to 4 a stored value of 0 or less adds nothing.
    HideDressup();
    ShowSlotSubStr(cat, "tail");
    ShowSlotSubStr(cat, "face");
    ShowSlotSubStr(cat, "body");

    const int dress = StoredSettings::getInt("Character_Dressup_Item1");
    if (dress > 0) {
        // One number dresses three slots: 2 shows Dressup/Dress/2 and the left and right sleeves
        // numbered 2. The temporary string lives until the call returns, so c_str() is valid
        // throughout it.
        ShowSlot(cat, formatted("Dressup/Dress/%d", dress).c_str());
        ShowSlot(cat, formatted("Dressup/Sleves/Left/%d", dress).c_str());
        ShowSlot(cat, formatted("Dressup/Sleves/Right/%d", dress).c_str());
    }
    const int cap = StoredSettings::getInt("Character_Dressup_Item2");
    if (cap > 0) {
        ShowSlot(cat, formatted("Dressup/Cap/%d", cap).c_str());
    }
    const int bow = StoredSettings::getInt("Character_Dressup_Item3");
    if (bow > 0) {
        ShowSlot(cat, formatted("Dressup/Bow/%d", bow).c_str());
    }
    const int skin = StoredSettings::getInt("Character_Dressup_Item4");
    if (skin > 0) {
        cat->setSkin(formatted("%d", skin));
    }
    const int eyes = StoredSettings::getInt("Character_Dressup_Item5");
    // 0 and 1 both show the first pair, so a stored 0 still gives the cat eyes. 3 shows
    // Dressup/Eye/3 and Dressup/Eye/3_2; a negative value shows no pair.
    if (eyes == 0 || eyes == 1) {
        ShowSlot(cat, "Dressup/Eye/1");
        ShowSlot(cat, "Dressup/Eye/1_2");
    } else if (eyes > 1) {
        ShowSlot(cat, formatted("Dressup/Eye/%d", eyes).c_str());
        ShowSlot(cat, formatted("Dressup/Eye/%d_2", eyes).c_str());
    }
}

void MainScreen::HideDressup() {
    HideSlotSubStr(cat, "Dressup");
    HideSlot(cat, "apron");
    HideSlotSubStr(cat, "Cap");
    HideSlotSubStr(cat, "Dirt");
}

void MainScreen::Button_Effects(float) {
    static constexpr float kDelays[3][4] = {
        {0.2f, 0.4f, 0.2f, 0.2f}, {0.4f, 0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.4f, 0.4f}};
    // Picks a row of delays, whose columns follow the order of `buttons`: in row 1 the voice
    // button waits 0.4 s and the others 0.2 s. The longest pulse ends after 0.4 + 0.2 + 0.2 = 0.8
    // s, well before the next call 2.5 s later.
    const unsigned r = Random::next() % 3;
    Sprite* buttons[4] = {voiceButton, soundButton, shareButton, playButton};
    const float mean = DesignFactors::mean();
    for (int i = 0; i < 4; ++i) {
        buttons[i]->runAction(Sequence::create(DelayTime::create(kDelays[r][i]),
                                               ScaleTo::create(0.2f, 1.1f * mean),
                                               ScaleTo::create(0.2f, mean), nullptr));
    }
}

bool MainScreen::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = convertTouch(touch);
    // Point and boxes are both in this layer's coordinates, so the test also holds while the layer
    // is scaled to 0.8. The first match wins; a title tap during a busy time falls through to the
    // play button's test.
    if (soundButton->getBoundingBox().containsPoint(point)) {
        toggleSwitch(music);
        showSwitch(music, kMusicLook, soundButton);
    } else if (voiceButton->getBoundingBox().containsPoint(point)) {
        toggleSwitch(effects);
        showSwitch(effects, kEffectsLook, voiceButton);
    } else if (shareButton->getBoundingBox().containsPoint(point)) {
        share();
    } else if (title->getBoundingBox().containsPoint(point) &&
               background->getNumberOfRunningActions() == 0) {
        // Keeps the title from answering again for 2.9 s; the wobble itself takes 1 s and ends at
        // angle 0.
        background->runAction(DelayTime::create(2.9f));
        AudioEngine::getInstance()->playEffect("Zembrook.mp3");
        title->runAction(Sequence::create(RotateTo::create(0.2f, -10), RotateTo::create(0.2f, 10),
                                          RotateTo::create(0.2f, -5), RotateTo::create(0.2f, 5),
                                          RotateTo::create(0.2f, 0), nullptr));
    } else if (playButton->getBoundingBox().containsPoint(point)) {
        play();
    }
    return true;
}

void MainScreen::toggleSwitch(int& soundSwitch) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    background->runAction(DelayTime::create(0.5f));
    // 1 becomes 0 and any other value becomes 1. The caller must follow with showSwitch, which
    // applies the new value to the volume and the picture.
    soundSwitch = soundSwitch == 1 ? 0 : 1;
}

void MainScreen::share() {
    background->runAction(DelayTime::create(0.5f));
    shareButton->stopAllActions();
    shareButton->setRotation(0);
    background->runAction(DelayTime::create(2.0f));
    AudioEngine::getInstance()->playEffect(kTapSound);
    DisableTouch();
    DisableKeyBack();
    demoClass::UlmPromotion_HideMoreButton();
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                   EnableTouch();
                                   demoClass::UlmPromotion_ShowMoreButton();
                                   EnableKeyBack();
                               }),
                               nullptr));
    log("share");
    // A picture that was not written whole is gone; there is nothing to share.
    if (saveSharePicture()) {
        demoClass::Open_Share_Sheet();
    }
    // saveSharePicture leaves these four buttons hidden, so they are shown again here whether or
    // not the picture was written.
    for (Sprite* button : {playButton, soundButton, voiceButton, shareButton}) {
        button->setVisible(true);
    }
}

bool MainScreen::saveSharePicture() {
    const Size win = Director::getInstance()->getWinSize();
    RenderTexture* picture =
        RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    picture->setPosition(win.width / 2, win.height / 2);
    if (isIphone5) {
        // The picture is taken with the layer at full height. The 0.8 is put back right after the
        // drawing, within the same call, so the screen does not show the change.
        setScaleY(1.0f);
        background->setScaleY(1.26f);
    }
    for (Sprite* button : {playButton, soundButton, voiceButton, shareButton}) {
        button->setVisible(false);
    }
    picture->begin();
    visit();
    picture->end();
    if (isIphone5) {
        setScaleY(0.8f);
    }
    return picture->saveToFile("Image_Save.png", true);
}

void MainScreen::play() {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playEffect(kTapSound);
    background->runAction(DelayTime::create(2.0f));
    audio->playEffect("PARTICLE 1.mp3");
    const float mean = DesignFactors::mean();
    playButton->runAction(
        Sequence::create(ScaleTo::create(0.5f, 0.7f * mean), ScaleTo::create(0.5f, mean), nullptr));
    playButton->runAction(RotateBy::create(1.0f, 360));
    // Blocks further taps during the fade, so play cannot start twice. The scene that follows gets
    // no input until the dispatcher is turned on again.
    getEventDispatcher()->setEnabled(false);
    audio->stopBackgroundMusic();
    particle->ResetParticle(false, playButton->getPosition(), 0);
    Director::getInstance()->replaceScene(
        TransitionFade::create(0.5f, Level_screen::createScene()));
}

void MainScreen::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode == kBackKey) {
        demoClass::getInstance();
    }
}
