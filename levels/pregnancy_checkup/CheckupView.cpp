/*
 * Sets up the checkup scene, runs its timers and voice lines, and detects the end. init opens the
 * key input in stages, builds the nodes and transforms the layer last; after that, scheduled
 * callbacks drive the view. checkView_Finished polls taskDone once a second and closes the scene
 * with a popup, while Count_Is_Char_Sad counts idle ticks. The voice methods share vocalId, so
 * that praise can cut off the line before it. isViewFinished latches the end and keeps Sad_call
 * from re-arming the idle timers.
 */
#include "levels/pregnancy_checkup/CheckupView.h"

#include <limits>

#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Passed as a repeat count: at one call a second, a 32-bit maximum lasts about 136 years.
constexpr unsigned kForever = std::numeric_limits<unsigned>::max();

}  // namespace

CheckupView* CheckupView::create() {
    return createAutoreleased<CheckupView>();
}

Scene* CheckupView::scene() {
    return createSceneWith(create());
}

bool CheckupView::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen("Talvorin : CheckupView");

    keyboardListener = EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboardListener, this);
    // Off until EnableKeyBack runs, so a back key release in the first second does not reach this
    // listener.
    keyboardListener->setEnabled(false);
    scheduleOnce(schedule_selector(CheckupView::EnableKeyBack), 1.0f);

    touchListener = shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    shape::setWholeDispatch(true);

    Which_Level = 5;
    // Runs before the layout loads its pictures, so memory held by textures no longer in use is
    // freed first.
    Director::getInstance()->getTextureCache()->removeUnusedTextures();
    AudioEngine::getInstance()->stopAllEffects();
    addTopBar();
    scheduleOnce(schedule_selector(CheckupView::startKeyBack), 1.5f);
    // addKittenPopup puts this number in the picture's file name, so it is set before: 1 gives
    // CV_Baby1.png.
    babyIndex = 1;
    runAction(Sequence::create(
        DelayTime::create(0.5f),
        SoundAction::create("IT'S CHECK UP TIME LET'S HELP HER.mp3", 2.84f, 0),
        DelayTime::create(0.5f), SoundAction::create("USE A TOWEL .mp3", 1.5f, 0), nullptr));

    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 1000);
    hintLayer = HintAnimation::create();
    addChild(hintLayer, 1000);

    addRoom();
    addCuff();
    addMonitor();
    addHeartBoard();
    addPanels();

    schedule(schedule_selector(CheckupView::Count_Is_Char_Sad), 1.2f, kForever, 1.0f);
    schedule(schedule_selector(CheckupView::char_Random_Animation), 3.0f, kForever, 1.0f);
    schedule(schedule_selector(CheckupView::Char_sad_anim), 1.2f);
    show_Tool_Pick_Indication(Value(static_cast<int>(kTowel)));
    addKittenPopup();
    schedule(schedule_selector(CheckupView::checkView_Finished), 1.0f, kForever, 1.0f);
    // Last, since it rescales background and toolPanelBack, which addRoom and addPanels create.
    applyLayerTransform();
    return true;
}

void CheckupView::startKeyBack(float) {
    setKeypadEnabled(true);
}

void CheckupView::EnableKeyBack(float) {
    keyboardListener->setEnabled(true);
}

void CheckupView::DisableKeyBack() {
    keyboardListener->setEnabled(false);
}

void CheckupView::EnableTouch() {
    shape::setWholeDispatch(true);
}

void CheckupView::DisableTouch() {
    shape::setWholeDispatch(false);
}

void CheckupView::hide_ui() {
    levelButton->setVisible(false);
    nextButton->setVisible(false);
    prevButton->setVisible(false);
}

void CheckupView::show_ui() {
    levelButton->setVisible(true);
    nextButton->setVisible(true);
    prevButton->setVisible(true);
}

void CheckupView::stop_Breathing_Particle(float) {
    if (breathingParticle) {
        breathingParticle->stopSystem();
    }
}

void CheckupView::checkView_Finished(float) {
    // Slot 0 stands for no tool and is not tested.
    for (int task = 1; task <= kTools; ++task) {
        if (!taskDone[task]) {
            return;
        }
    }
    // The poll goes on after the end, so the flag limits the popup, the particles and the closing
    // voice to one time.
    if (isViewFinished) {
        return;
    }
    particleLayer->ResetParticle(true, shape::design(512, 384), 2.0f);
    hide_ui();
    isViewFinished = true;
    runAction(Sequence::create(
        DelayTime::create(2.5f),
        SoundAction::create("THAT WAS GREAT THANKS FOR YOUR HELP YOU WERE AWESOME .mp3", 4.1f, 0),
        nullptr));
    // A pending Sad_call is cancelled along with the counter, so neither brings the napkin line
    // back.
    unschedule(schedule_selector(CheckupView::Sad_call));
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    face->setAnimation(1, "Idle_Happy", true);
    welldonePopup = welldone::create();
    // Without a popup the view still counts as finished, and the back key keeps working because
    // onKeyReleased tests this pointer.
    if (!welldonePopup) {
        return;
    }
    addChild(welldonePopup, 10000);
    // These values counter the layer's own: it sits at (-128, 100) with scale 0.8, and 0.8 times
    // 1.26 is 1.008.
    welldonePopup->setPositionX(128);
    welldonePopup->setPositionY(-100);
    welldonePopup->setScale(1.26f);
}

void CheckupView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    // Once the completion popup is up it answers the back key itself.
    if (keyCode != shape::kBackKey || welldonePopup) {
        return;
    }
    // Timers and actions can start further voice lines, so both are stopped before the other
    // screen opens.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    // The keypad route is asked after this listener; switched off now, one release leaves once.
    setKeypadEnabled(false);
    stopAllActions();
    Level_screen::open(1.0f);
}

// The idle sweat reaction: eleven untouched ticks bring the sweat and the napkin line.

void CheckupView::startIdleTimers() {
    schedule(schedule_selector(CheckupView::Count_Is_Char_Sad), 1.2f, kForever, 1.0f);
    schedule(schedule_selector(CheckupView::Char_sad_anim), 1.2f);
}

void CheckupView::Count_Is_Char_Sad(float) {
    // Ticks come every 1.2 s, so the eleventh falls about 13 s after the start. Setting the
    // counter back to 0 makes the line repeat after another eleven.
    ++sadCounter;
    if (sadCounter <= 10) {
        return;
    }
    for (int k = 1; k <= kDrops; ++k) {
        sweatDrop[k]->runAction(Sequence::create(Show::create(), nullptr));
    }
    vocalId = AudioEngine::getInstance()->playEffect("USE A NEPKIN .mp3");
    sadCounter = 0;
}

void CheckupView::char_Random_Animation(float) {}

void CheckupView::Char_sad_anim(float) {}

void CheckupView::Sad_call(float) {
    // Removing the timers first makes them start afresh. sadCounter keeps its count.
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    unschedule(schedule_selector(CheckupView::Char_sad_anim));
    // A face reaction that ends after the finish re-arms nothing: no napkin over the popup.
    if (isViewFinished) {
        return;
    }
    startIdleTimers();
}

void CheckupView::appreciation_Vocal(float) {
    static constexpr const char* kPraise[] = {
        "PERFECT .mp3",   "SUPERB .mp3", "THAT'S AWESOME .mp3", "THAT'S FANTASTIC .mp3",
        "VERY GOOD .mp3", "WOW .mp3",    "THAT'S GREAT .mp3"};
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopEffect(vocalId);
    // The 7 has to match the number of files in kPraise. The new id replaces the old one, so the
    // next praise can stop this line.
    vocalId = audio->playEffect(kPraise[Random::next() % 7]);
}

void CheckupView::praiseAfter(float seconds) {
    scheduleOnce(schedule_selector(CheckupView::appreciation_Vocal), seconds);
}

void CheckupView::sayVoice(const char* file) {
    vocalId = AudioEngine::getInstance()->playEffect(file);
}
