/*
 * Sets the scene up, gives its steps their shared helpers and handles the ways out of it. The
 * background sprite doubles as the voice channel: speech runs as actions on it, voiceIdle counts
 * those actions and leaveScene stops them. The scene ends either through viewDone, which speaks a
 * closing line and then adds the popup, or through the back key, which silences everything and
 * opens the level screen.
 */
#include "levels/kitten_birth/BirthBaby.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

BirthBaby* BirthBaby::create() {
    return createAutoreleased<BirthBaby>();
}

Scene* BirthBaby::scene() {
    return createSceneWith(create());
}

bool BirthBaby::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen("Talvorin : BirthBaby");

    keyboardListener = EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboardListener, this);
    // Stays off until EnableKeyBack runs a second later, so a back key release right after entry
    // is ignored. The keypad route opens later still, at 1.5 s.
    keyboardListener->setEnabled(false);
    scheduleOnce(schedule_selector(BirthBaby::EnableKeyBack), 1.0f);

    touchListener = shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    shape::setWholeDispatch(true);

    addTopBar();

    Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // Has to come before the opening voice lines are started, or it would cut them too.
    AudioEngine::getInstance()->stopAllEffects();
    Which_Level = 7;
    scheduleOnce(schedule_selector(BirthBaby::startKeyBack), 1.5f);
    // body() reads this, so it must be set before anything is placed through that helper.
    bodyOffsetY = 282;

    addBackground();
    background->runAction(Sequence::create(
        DelayTime::create(1.0f),
        SoundAction::create("LET'S HELP MOM TO GIVE BIRTH TO BEAUTIFUL BABY .mp3", 3.96f, 0),
        SoundAction::create("APPLY THE GEL .mp3", 1.41f, 0), nullptr));

    hint = HintAnimation::create();
    addChild(hint, 24);
    particles = ParticleSetup::create();
    addChild(particles, 100);

    addBody();
    addSidePanels();
    addHeldTools();
    addTargets();
    addUterus();
    applyLayerTransform();
    return true;
}

void BirthBaby::setToolValue(const Value& value) {
    toolValue = value.asInt();
    if (toolValue == kSyringe) {
        // The hint was added at 24; at 20 it drops behind siblings that lie between the two.
        hint->setLocalZOrder(20);
        hint->RoundHint(body(426, 301), 0.2f);
    }
}

void BirthBaby::startKeyBack(float) {
    setKeypadEnabled(true);
}

void BirthBaby::EnableKeyBack(float) {
    keyboardListener->setEnabled(true);
}

void BirthBaby::DisableKeyBack() {
    keyboardListener->setEnabled(false);
}

void BirthBaby::EnableTouch() {
    shape::setWholeDispatch(true);
}

void BirthBaby::DisableTouch() {
    shape::setWholeDispatch(false);
}

// Despite the name, this stops the rubbing sound and clears its busy mark.
void BirthBaby::startSound(float) {
    AudioEngine::getInstance()->stopEffect(rubEffectId);
    if (rubSoundBusy == 1) {
        rubSoundBusy = 0;
    }
}

void BirthBaby::stopCry() {
    AudioEngine::getInstance()->stopEffect(cryEffectId);
}

void BirthBaby::hide_ui() {
    levelButton->setVisible(false);
    nextButton->setVisible(false);
    prevButton->setVisible(false);
}

void BirthBaby::show_ui() {
    levelButton->setVisible(true);
    nextButton->setVisible(true);
    prevButton->setVisible(true);
}

void BirthBaby::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    // Once the completion popup is up it answers the back key itself.
    if (keyCode != shape::kBackKey || welldonePopup) {
        return;
    }
    // Drops callbacks still waiting, such as viewDone, which would otherwise start the closing
    // line during the exit.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    // The keypad route is the second way to this handler; off first, so one release leaves once.
    setKeypadEnabled(false);
    // Ends actions on the layer itself, such as the delayed clip sound from moveScissors. It does
    // not reach those on the background, hence leaveScene.
    stopAllActions();
    leaveScene();
    Level_screen::open(1.0f);
}

// The voice lines run on the background and would go on speaking over the fade out.
void BirthBaby::leaveScene() {
    background->stopAllActions();
}

void BirthBaby::viewDone(float) {
    AudioEngine::getInstance()->stopAllEffects();
    particles->ResetParticle(true, Vec2(12, 12), 1.0f);
    // The popup is the last link of this sequence, so stopping the background's actions cancels it
    // as well.
    background->runAction(
        Sequence::create(DelayTime::create(1.1f),
                         SoundAction::create("WELL DONE YOU DID A PERFECT JOB .mp3", 2.95f, 0),
                         CallFunc::create([this] { addCompletionPopup(); }), nullptr));
}

void BirthBaby::addCompletionPopup() {
    welldonePopup = welldone::create();
    // Without a popup the pointer stays null, and onKeyReleased goes on answering the back key.
    if (!welldonePopup) {
        return;
    }
    addChild(welldonePopup, 10000);
    welldonePopup->setPositionX(128);
    welldonePopup->setPositionY(-100);
    // Nearly undoes the layer's 0.8 scale: 0.8 * 1.26 is 1.008.
    welldonePopup->setScale(1.26f);
}

// Helpers shared by the steps.

Vec2 BirthBaby::at(float x, float y) const {
    return shape::design(x, y);
}

Vec2 BirthBaby::body(float x, float y) const {
    // The offset is added after the conversion, so it is the same 282 layer units on every screen
    // size.
    return shape::design(x, y) + Vec2(0, static_cast<float>(bodyOffsetY));
}

Vec2 BirthBaby::offsetFromTouch(float dx, float dy) const {
    return touchPoint + shape::design(dx, dy);
}

bool BirthBaby::voiceIdle() const {
    // Any action on the background counts as speech, so running something else there would make
    // sayWhenIdle drop its line.
    return background->getNumberOfRunningActions() == 0;
}

void BirthBaby::sayWhenIdle(float delay, const char* file, float seconds) {
    // A line that finds the voice busy is dropped, not queued.
    if (voiceIdle()) {
        background->runAction(Sequence::create(DelayTime::create(delay),
                                               SoundAction::create(file, seconds, 0), nullptr));
    }
}

void BirthBaby::oneWayHint(float delay, Vec2 from, Vec2 to) {
    hint->OneWayHintAnimation(delay, from.x, from.y, to.x, to.y, -1, 1);
}

void BirthBaby::burst(Vec2 point, float delay) {
    particles->ResetParticle(false, point, delay);
}

void BirthBaby::raise(Sprite* icon) {
    // A fade of 0 seconds jumps to 255, which is kRaised. A dimmed icon therefore stays unpickable
    // for the half second before it.
    icon->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0), nullptr));
}

void BirthBaby::dim(Sprite* icon) {
    icon->setOpacity(kDimmed);
}

Sprite* BirthBaby::icon(Tool tool) const {
    switch (tool) {
        case kCotton:
            return cottonIcon;
        case kSyringe:
            return syringeIcon;
        case kMarker:
            return markerIcon;
        case kSkinKnife:
        case kUterusKnife:
            return knifeIcon;
        case kEarBud:
            return earBudIcon;
        case kGloves:
            return glovesIcon;
        case kScissors:
            return scissorsIcon;
        case kNeedle:
            return needleIcon;
        case kNoTool:
        case kPull:
            break;
    }
    // kNoTool and kPull have no icon, so callers must expect null for them.
    return nullptr;
}
