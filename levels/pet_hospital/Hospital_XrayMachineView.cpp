/*
 * Runs the x-ray machine from the first tap to the change of scene. init builds the sprites, and
 * onTouchesBegan hands a touch to tapFilm or tapSwitch. The film's opacity carries the step as
 * 255, 254 or 253, values too close to tell apart on screen, and the switch answers only while the
 * film is out. tapSwitch then calls StartXray, whose timed actions shake the parts, flash the
 * spark and end in callXray.
 */
#include "levels/pet_hospital/Hospital_XrayMachineView.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "levels/pet_hospital/Hospital_XrayView.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

namespace {

const Vec2 kFilmInside(921, 338);
const Vec2 kFilmOutside(597, 337);
const Vec2 kFilmHandPlace(659, 457);
const Vec2 kSwitchHandPlace(684, 222);

// One round takes 1.5 s. It begins by fading in, so it also works on a hand whose opacity is 0.
RepeatForever* blink() {
    return RepeatForever::create(Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f),
                                                  FadeOut::create(0.3f), DelayTime::create(0.2f),
                                                  nullptr));
}

// Forever {a pause of 2 to 3 s, drawn once, then two presses}, from `low` to `high` scales.
RepeatForever* pulse(Vec2 low, Vec2 high) {
    // The quotient lies between 0 and 1: a draw of 0.4 gives a pause of 2.4 s and, with two
    // presses of 0.6 s, a round of 3.6 s.
    const float pause = 2 + static_cast<float>(Random::next() / 4294967296.0);
    // Builds new actions at each call, so the two presses in the sequence do not share one object.
    const auto press = [&] {
        return Sequence::create(ScaleTo::create(0.3f, low.x, low.y),
                                EaseBackOut::create(ScaleTo::create(0.3f, high.x, high.y)),
                                nullptr);
    };
    return RepeatForever::create(
        Sequence::create(DelayTime::create(pause), press(), press(), nullptr));
}

RepeatForever* filmPulse() {
    return pulse(Vec2(0.7f, 1.0f), Vec2(0.9f, 1.0f));
}

RepeatForever* switchPulse() {
    return pulse(Vec2(0.9f, 0.9f), Vec2(1.0f, 1.0f));
}

// The four moves add up to zero, so a part is back where it began every 0.4 s and does not drift.
RepeatForever* shake() {
    return RepeatForever::create(Sequence::create(
        MoveBy::create(0.1f, Vec2(0, 5)), MoveBy::create(0.1f, Vec2(5, 0)),
        MoveBy::create(0.1f, Vec2(0, -5)), MoveBy::create(0.1f, Vec2(-5, 0)), nullptr));
}

void play(const char* file) {
    AudioEngine::getInstance()->playEffect(file);
}

}  // namespace

Hospital_XrayMachineView* Hospital_XrayMachineView::create() {
    return createAutoreleased<Hospital_XrayMachineView>();
}

Scene* Hospital_XrayMachineView::createScene() {
    return createSceneWith(create());
}

bool Hospital_XrayMachineView::init() {
    if (!Layer::init()) {
        return false;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float mean = DesignFactors::mean();
    const float h = static_cast<float>(I5_Height);
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    addTopBar(135, 264, 958, 950 + 2.5f * h, 1.26f);
    background = Sprite::create("Hospital_XrayView_BG.png");
    background->setPosition(546, 383);
    background->setScale(fx, fy);
    addChild(background, 0);

    catLayer = HUDLayer::create();
    addChild(catLayer, 0);
    catLayer->popup->setOpacity(HUDLayer::kOff);
    catLayer->cat->setTag(101);
    HUDLayer::setCurrentState("sad");
    catLayer->cat->setPosition(shape::design(352, 134));
    HideSlotSubStr(catLayer->cat, "Dirt");
    catLayer->setDressup();

    filmHand = Sprite::create("Common_Indication_Hand.png");
    filmHand->setScale(mean);
    filmHand->setPosition(kFilmHandPlace);
    addChild(filmHand, 2000);
    filmHand->runAction(blink());
    buildMachine();

    hubButton = Sprite::create("level_back.png");
    hubButton->setScale(1.26f * mean);
    hubButton->setPosition(131 * fx, 815 * fy + 2.6f * h);
    addChild(hubButton, 100);
    switchHand = Sprite::create("Common_Indication_Hand.png");
    switchHand->setScale(mean);
    switchHand->setPosition(kSwitchHandPlace);
    // Stays invisible until tapFilm starts blink on it, which fades it in.
    switchHand->setOpacity(0);
    addChild(switchHand, 0);

    scheduleOnce(schedule_selector(ShellLayer::Start_Vocal), 1.0f);
    createKeyListener(1.0f);
    createTouchListener();
    placeSqueezed();
    // Set after placeSqueezed so that this scale is the one that lasts; with isIphone5 only the
    // height changes again.
    background->setScale(1.26f);
    if (isIphone5) {
        background->setScaleY(1.56f);
    }
    return true;
}

void Hospital_XrayMachineView::buildMachine() {
    film = createSprite(this, "XrayView_Machine_Part.png", shape::design(921, 338));
    // With the anchor in the middle of the right edge, the pulse narrows the film towards that
    // edge, which stays in place.
    film->setAnchorPoint(Vec2(1, 0.5f));
    film->setScaleX(0.9f);
    film->runAction(filmPulse());
    frontMachine = createSprite(this, "XrayView_Front_Machine.png", shape::design(865, 363));
    machineSwitch = createSprite(this, "XrayView_Machine_Switch_Off.png", shape::design(643, 288));
    light1 = createSprite(this, "XrayView_Machine_Light1.png", shape::design(715, 204));
    light2 = createSprite(this, "XrayView_Machine_Light2.png", shape::design(751, 204));
    light3 = createSprite(this, "XrayView_Machine_Light3.png", shape::design(787, 204));
    circle1 = createSprite(this, "XrayView_Machine_Circle1.png", shape::design(866, 487));
    circle2 = createSprite(this, "XrayView_Machine_Circle2.png", shape::design(866, 402));
    spark = createSprite(this, "XrayView_Machine_Particle.png", shape::design(866, 402));
    // The spark stays unseen until StartXray fades it in, as does the white flash below.
    spark->setOpacity(0);
    flash = createSprite(this, "Phase8_white.png", shape::design(512, 384));
    flash->setScale(1.3f);
    flash->setOpacity(0);
}

void Hospital_XrayMachineView::Tap_Sound() {
    play("tap button.mp3");
}

bool Hospital_XrayMachineView::onTouchesBegan(Touch* touch, Event*) {
    convertTouch(touch);
    // One touch leaves the station at most once: a top button ends it here.
    if (pressWayOut(touchPoint)) {
        return true;
    }
    // The film is tested first, so it wins where the two boxes overlap.
    if (film->getBoundingBox().containsPoint(touchPoint)) {
        tapFilm();
    } else if (machineSwitch->getBoundingBox().containsPoint(touchPoint) &&
               film->getOpacity() == kFilmOut) {
        tapSwitch();
    }
    return true;
}

// Slides the film between its two places and moves the hints along: the blinking hand and the
// pulse go to the film while it is in, and to the switch while it is out.
void Hospital_XrayMachineView::tapFilm() {
    play("X-Ray Film Pull.mp3");
    Tap_Sound();
    if (film->getOpacity() == kFilmIn) {
        film->setOpacity(kFilmOut);
        // The pulse has to end first, or its scaling would work against the ScaleTo below.
        film->stopAllActions();
        switchHand->setPosition(kSwitchHandPlace);
        filmHand->stopAllActions();
        shape::park(filmHand);
        switchHand->runAction(blink());
        film->runAction(Sequence::create(ScaleTo::create(0.3f, 1.0f),
                                         MoveTo::create(0.5f, shape::design(597, 337)), nullptr));
        machineSwitch->runAction(switchPulse());
    } else {
        filmHand->setPosition(kFilmHandPlace);
        filmHand->runAction(blink());
        film->setOpacity(kFilmIn);
        film->stopAllActions();
        film->runAction(Sequence::create(ScaleTo::create(0.3f, 0.9f, 1.0f),
                                         MoveTo::create(0.5f, shape::design(921, 338)), nullptr));
        switchHand->stopAllActions();
        shape::park(switchHand);
        // The pulse opens with a pause of at least 2 s, so it leaves the scale alone while the 0.8
        // s sequence above runs.
        film->runAction(filmPulse());
        machineSwitch->stopAllActions();
        // The pulse may have been stopped in the middle of a press, with the switch still shrunk.
        machineSwitch->setScale(1.0f);
    }
    // Scaling and sliding take 0.8 s together, so with touches off for 1 s a second tap cannot
    // catch the film halfway.
    Touch_Disable();
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 1.0f);
}

void Hospital_XrayMachineView::tapSwitch() {
    switchHand->stopAllActions();
    shape::park(switchHand);
    play("X-Ray Machine switch on-off.mp3");
    machineSwitch->stopAllActions();
    // The switch answers only at kFilmOut, so a second tap on it right after this one does not
    // start another exposure.
    film->setOpacity(kExposing);
    machineSwitch->setTexture("XrayView_Machine_Switch_On.png");
    StartXray();
}

// Turns the dial to a random angle in 0.1 to 0.2 s; an r of 0.5 gives 0.15 s. StartXray calls this
// about every 0.1 s, so a new turn usually begins before the last one ends.
void Hospital_XrayMachineView::dialStep(Sprite* dial) {
    const float r = static_cast<float>(Random::next() / 4294967295.0);
    const float angle = 360 * static_cast<float>(Random::next() / 4294967296.0);
    dial->runAction(RotateTo::create(0.1f + 0.1f * r, angle));
}

void Hospital_XrayMachineView::changeLights() {
    for (Sprite* light : {light1, light2, light3}) {
        // The remainder is 0 to 2 and the file number 1 to 3; a draw of 7 picks number 2. Each
        // light draws for itself, so two may look alike.
        light->setTexture(getFormatedString("XrayView_Machine_Light%d.png",
                                            1 + static_cast<int>(Random::next() % 3)));
    }
}

void Hospital_XrayMachineView::StartXray() {
    play("X-Ray Machine.mp3");
    circle1->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create([this] { dialStep(circle1); }), nullptr)));
    // This timer drives the lights as well, so they change in step with the second dial.
    circle2->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] {
                                                   dialStep(circle2);
                                                   changeLights();
                                               }),
                                               nullptr)));
    for (Sprite* part :
         {frontMachine, film, light1, light2, light3, machineSwitch, circle1, circle2}) {
        // The shake changes only the position, so it can run beside the turning of the dials.
        part->runAction(shake());
    }

    // After the 3 s wait the four fades take 0.6 s in all, so the closing callback comes at about
    // 3.6 s.
    std::vector<FiniteTimeAction*> flashes = {DelayTime::create(3.0f)};
    for (const float seconds : {0.1f, 0.2f, 0.2f, 0.1f}) {
        // The remainder is 0 to 350, which puts x between 150 and 500; y lies between 250 and 550
        // in the same way.
        const float x = 150 + static_cast<float>(Random::next() % 351);
        const float y = 250 + static_cast<float>(Random::next() % 301);
        flashes.push_back(Place::create(Vec2(x, y)));
        // A fade of no length shows the spark at once. It follows Place, so the spark lights up
        // only at its new spot.
        flashes.push_back(FadeTo::create(0, 255));
        flashes.push_back(FadeOut::create(seconds));
    }
    flashes.push_back(CallFunc::create([this] {
        flash->setOpacity(255);
        flash->runAction(FadeOut::create(1.0f));
        callXray();
    }));
    spark->runAction(Sequence::create(flashes));

    // This runs on the layer itself, which callXray clears with stopAllActions; at 2 s the cat's
    // turn comes well before that.
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] {
                                   play("Cat_Sleep_Time_Sad2.mp3");
                                   catLayer->RunAnimation(0, 3, "Sleep_Time_Sad1_Left");
                               }),
                               nullptr));
}

void Hospital_XrayMachineView::callXray() {
    // Ends the layer's own actions only; those running on the sprites, such as the flash, carry
    // on.
    stopAllActions();
    leaveTo(TransitionRoundFade::create(0.6f, Hospital_XrayView::createScene()));
}

void Hospital_XrayMachineView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode == kBackKey) {
        backKeyToHub();
    }
}
