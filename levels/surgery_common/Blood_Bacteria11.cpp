/*
 * Hides a coin or a key at a random one of ten places and lets the player find it with the steered
 * lens. A second copy of the picture, the detector, travels with the lens, and the find counts
 * once its box covers the object's position. Then the lens glides onto the object, a burst plays,
 * and a timer pops the scene. The globals `coin_set` and `check_scale_stomach` carry the result
 * out of the layer.
 */
#include "levels/surgery_common/Blood_Bacteria11.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/MoveActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

constexpr float kPlaceTable[Blood_Bacteria11::kPlaces][2] = {
    {106, 704}, {270, 820}, {632, 791}, {120, 606}, {200, 680},
    {740, 690}, {148, 244}, {150, 190}, {450, 102}, {550, 220}};

// Object 1 is the coin; any other number gives the key.
const char* objectPicture(int object) {
    return object == 1 ? "stomuch_coin.png" : "StomachOperation_keyView_kEY.png";
}

}  // namespace

Blood_Bacteria11* Blood_Bacteria11::create() {
    return createAutoreleased<Blood_Bacteria11>();
}

Scene* Blood_Bacteria11::createScene() {
    return createSceneWith(create());
}

// Places count from 1 to kPlaces, one more than the table index.
Vec2 Blood_Bacteria11::placePosition(int place) {
    return shape::design(kPlaceTable[place - 1][0], kPlaceTable[place - 1][1]);
}

bool Blood_Bacteria11::init() {
    if (!initOpening(schedule_selector(Blood_Bacteria11::Entry_Sound))) {
        return false;
    }
    scanActive = true;
    createPictures();
    // The factor 1.26 replaces the vertical scale set in createPictures on the tall layout, where
    // 0.8 * 1.26 = 1.008.
    finishOpening(background, 1.26f);
    return true;
}

void Blood_Bacteria11::createPictures() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float mean = DesignFactors::mean();
    const Size win = Director::getInstance()->getWinSize();

    // Also creates the hand, which finishOpening needs.
    createTopButtons(false);
    background = createSprite(this, "Blood_backgrounds_ipad.png", win.width / 2, win.height / 2);
    background->setScale(fx, fy);

    // Holds 1 during the search and becomes 2 on the find.
    coin_set = 1;
    log("\ncoin_set => %d", coin_set);
    // The lowest bit decides: an even number gives 1, the coin, and an odd one gives 2, the key.
    rndmObject = (Random::next() & 1u) ? 2 : 1;
    // The remainder is 0 to 9, so the place is 1 to 10. A draw of 37 gives 7 + 1 = 8, the table
    // entry {150, 190}.
    const int place = static_cast<int>(Random::next() % kPlaces) + 1;
    log("rndmPos----------- %d", place);
    detector = createSprite(this, objectPicture(rndmObject), Vec2::ZERO);
    // The enlarged box lets the find count before the lens centre is exactly on the object.
    detector->setScale(1.5f);
    object = createSprite(this, objectPicture(rndmObject), placePosition(place), 0);
    object->setScale(fx, fy * BTN_ScaleY);
    // Starting on top of the object does not count as a find: the test runs only after a steered
    // step, and moveLens has by then taken the detector to the lens.
    detector->setPosition(object->getPosition());
    // Puts the detector behind the object, which is at order 0; its box is what matters.
    detector->setLocalZOrder(-100);

    overlay = createSprite(this, "Blood_backgrounds_iphone0 (2)_1.png", 384 * fx, 512 * fy);
    lens = createSprite(this, "Blood_Round.png", 384 * fx, 512 * fy);
    lens->setScale(mean);

    joystickBack = createSprite(this, "Blood_BACKPART.png", Vec2(650 * fx, 220 * fy), 50);
    joystickBack->setScale(0.75f * mean);
    joystickRing = createSprite(this, "Blood_BTN.png", Vec2(650 * fx, 220 * fy), 50);
    joystickRing->setScale(1.4f * mean);
    knobCentre = joystickRing->getPosition();
    // The ring is drawn at 1.4 but the radius uses 0.8, so the knob travels about 57 percent of
    // the visible half width.
    knobRadius = joystickRing->getContentSize().width / 2 * mean * 0.8f;
    knob = createSprite(this, "phase4_machine_02.png", knobCentre, 50);
    knob->setScale(fx, fy * BTN_ScaleY);
}

void Blood_Bacteria11::Entry_Sound(float) {
    AudioEngine::getInstance()->playEffect("lets findout whats wrong.mp3");
}

bool Blood_Bacteria11::onTouchesBegan(Touch* touch, Event*) {
    convert(touch);
    if (TouchManage) {
        return false;
    }
    if (pressTopBar()) {
        return true;
    }
    if (knob->getBoundingBox().containsPoint(touchPoint)) {
        grabKnob("Navigator button Drag.mp3");
    }
    return true;
}

void Blood_Bacteria11::knobSteered() {
    if (dragSoundStopped && getScaleX() == DesignFactors::mean()) {
        dragSoundStopped = false;
    }
}

void Blood_Bacteria11::onTouchesEnded(Touch* touch, Event*) {
    convert(touch);
    AudioEngine* audio = AudioEngine::getInstance();
    // Stops the looped drag sound by its id, so a voice still playing goes on.
    audio->stopEffect(dragSound);
    if (!dragSoundStopped) {
        audio->stopEffect(dragSound);
        dragSoundStopped = true;
    }
    releaseKnob();
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

Rect Blood_Bacteria11::lensArea() const {
    const Size win = Director::getInstance()->getWinSize();
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    // The last two values are a width and a height, not corners. With both factors 1 and a 768 by
    // 1024 window, x runs from 120 to 788 and y from 100 to 874.
    return Rect(120 * fx, 100 * fy, win.width - 100 * fx, win.height - 250 * fy);
}

void Blood_Bacteria11::moveLens(const Vec2& next) {
    // The detector has to move with the lens, since afterLensStep tests its box at the new
    // position; the box from before the step is not used.
    detector->setPosition(next);
    BloodScan::moveLens(next);
}

void Blood_Bacteria11::afterLensStep(const Rect&) {
    // `found` lets the ending run once, even if the lens is steered on while the pop is pending.
    if (found || !detector->getBoundingBox().containsPoint(object->getPosition())) {
        return;
    }
    found = true;
    log("coing is show");
    coin_set = 2;
    scanActive = false;
    const Vec2 target = object->getPosition();
    // Lens and overlay get the same move so that they stay aligned while gliding onto the object.
    lens->runAction(MoveTo::create(0.4f, target));
    overlay->runAction(MoveTo::create(0.4f, target));
    // The 1.5 s cover the 0.4 s glide and leave time for the burst.
    scheduleOnce(schedule_selector(Blood_Bacteria11::replace_Scene), 1.5f);
    shape::addBurst(this, "ToolCompleteParticle.plist", target, 5000, DesignFactors::mean());
    AudioEngine::getInstance()->playEffect("particle 1.mp3");
    log("Complete");
    if (!dragSoundStopped) {
        AudioEngine::getInstance()->stopEffect(dragSound);
    }
    check_scale_stomach = true;
}

void Blood_Bacteria11::replace_Scene(float) {
    const Vec2 centre = shape::design(384, 512);
    lens->setPosition(centre);
    overlay->setPosition(centre);
    Director::getInstance()->popScene();
    // Played after the pop is requested, so the voice is heard over the scene below.
    AudioEngine::getInstance()->playEffect("drag the light .mp3");
    scanActive = true;
}
