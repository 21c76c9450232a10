/*
 * Builds the eye surgery scene and handles its start, its back key and its end. init lays out the
 * sprites and fills the 1-based path and sprite arrays, so they exist before the first touch
 * arrives. Input starts switched off: StartVocal plays the spoken introduction and schedules
 * EnableTouch, after which the touch handlers move the surgery forward through counters such as
 * currentTool and dropEyeIndex. ViewComplete sets the flag that makes later finger moves do
 * nothing but record their position, then puts up the closing popup.
 */
#include "levels/eye_surgery/Phase9EyeSurgery.h"

#include <cstdio>

#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/demoClass.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using shape::design;

namespace {

// The ring around the pupil that the rotators follow, and the line across it that the probe
// draws.
constexpr float kRingPath[Phase9EyeSurgery::kRingDots][2] = {
    {368, 547}, {368, 563}, {369, 570}, {371, 578}, {374, 585}, {378, 594}, {385, 601}, {392, 605},
    {398, 609}, {404, 612}, {414, 616}, {426, 619}, {439, 619}, {451, 618}, {466, 616}, {475, 608},
    {482, 597}, {488, 590}, {493, 582}, {499, 567}, {501, 557}, {501, 546}, {498, 533}, {492, 524},
    {487, 513}, {479, 506}, {468, 496}, {458, 493}, {450, 491}, {431, 490}, {418, 492}, {410, 496},
    {400, 501}, {391, 512}, {381, 520}, {375, 528}};
// Both coordinates rise from each point to the next, so the line runs one way, from (375, 515) to
// (490, 608). init copies the tables into arrays that count from 1: row 0 here becomes dot 1 and
// row 16 becomes dot 17.
constexpr float kProbePath[Phase9EyeSurgery::kProbeDots][2] = {
    {375, 515}, {377, 516}, {380, 520}, {388, 526}, {396, 534}, {404, 539},
    {415, 547}, {422, 552}, {430, 562}, {440, 568}, {447, 574}, {458, 581},
    {468, 586}, {477, 595}, {481, 599}, {486, 604}, {490, 608}};

// Where the sprites of one eye's treatment stand. CreateCharacter reads one set per eye and stores
// each sprite under that eye's number.
struct EyePlaces {
    Vec2 dropper, drop, effect, insideDrop, green, tear, redness;
};
// Addends after the design factor are window points.
EyePlaces eyePlaces(int eye) {
    // Eye 1 has the smaller x values, so it is the one on the left of the screen. Any number other
    // than 1 gets the places of eye 2.
    if (eye == 1) {
        return {design(220, 865) + Vec2(20, 0),
                design(217, 725) + Vec2(20, 0),
                design(267, 685),
                design(267, 685),
                design(267, 686),
                design(263, 663),
                design(254, 695)};
    }
    return {design(545, 865) - Vec2(50, 0),
            design(468, 725) + Vec2(25, 0),
            design(468, 685),
            design(468, 685),
            design(471, 686),
            design(473, 663),
            design(484, 696)};
}

}  // namespace

Scene* Phase9EyeSurgery::createScene() {
    Scene* scene = Scene::create();
    // If the layer cannot be created, the caller still gets a scene, only an empty one.
    if (Phase9EyeSurgery* layer = create()) {
        scene->addChild(layer, 0);
    }
    return scene;
}

Phase9EyeSurgery* Phase9EyeSurgery::create() {
    return createAutoreleased<Phase9EyeSurgery>();
}

bool Phase9EyeSurgery::init() {
    if (!Layer::init()) {
        return false;
    }
    // These counters start at 1 because they index arrays whose slot 0 is unused; a 0 here would
    // pick a null sprite.
    dropEyeIndex = 1;
    dropBottlePhase = 1;
    cutPointIndex = 1;
    markCount = 1;
    progressScale = 0.0f;
    GoogleAnalytics::sendScreen("lunderfell : Ps_lips_File");
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();

    const float top = 969 + 2.5f * I5_Height;
    const auto topButton = [this, top](const char* file, float x) {
        Sprite* button = Sprite::create(file);
        button->setPosition(x, top);
        addChild(button, 5);
        return button;
    };
    levelButton = topButton("Setting_Level.png", 60);
    prevButton = topButton("Setting_Prev.png", 159);
    nextButton = topButton("Setting_Next.png", 720);

    const Size win = Director::getInstance()->getWinSize();
    background = Sprite::create("P9_Background.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);

    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 1000);
    // This call must come before the iPhone 5 block at the end, which uses zoomEyeFrame without a
    // null check.
    CreateCharacter();
    hintLayer = HintAnimation::create();
    addChild(hintLayer, 100);

    toolHintImage = createSprite(this, "P9_Tool_Hint_1.png", design(693, 843));
    toolHintImage->setVisible(false);
    toolHintImage->runAction(RepeatForever::create(JumpBy::create(1.0f, Vec2::ZERO, 15, 1)));
    CreateBottomPanel();

    // The probe is there to be measured, not seen: at depth -100 it lies behind the background at
    // depth 0. The scale of 0.3 shrinks its bounding box, and with it the reach of the drop test
    // in dropReached.
    hitProbe = createSprite(this, "Setting_close.png", shape::kParked, -100);
    hitProbe->setScale(0.3f);
    for (int i = 1; i <= kRingDots; ++i) {
        ringPath[i] = design(kRingPath[i - 1][0], kRingPath[i - 1][1]);
        ringDots[i] = createSprite(this, "White_Dot.png", ringPath[i], -100);
    }
    for (int i = 1; i <= kProbeDots; ++i) {
        probePath[i] = design(kProbePath[i - 1][0], kProbePath[i - 1][1]);
        probeDots[i] = createSprite(this, "White_Dot.png", probePath[i], -100);
    }

    keyboardListener = EventListenerKeyboard::create();
    keyboardListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboardListener, this);
    // The back key has two gates. This listener opens after 1 second, but the whole dispatch stays
    // off until EnableTouch runs, 1 + 4 = 5 seconds after init, so the key first works then.
    keyboardListener->setEnabled(false);
    scheduleOnce(schedule_selector(Phase9EyeSurgery::EnabledKeyBack), 1.0f);

    touchListener = shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    // Switched off last, once both listeners exist. StartVocal starts the chain that switches
    // input on again; without it the level would stay deaf.
    DisableTouch();
    scheduleOnce(schedule_selector(Phase9EyeSurgery::StartVocal), 1.0f);

    // The layer is squashed to 0.8 of its height, and the background and the eye frame are
    // stretched to make up for it: 0.8 * 1.3 = 1.04, slightly more than full height, so the
    // background leaves no gap.
    if (isIphone5) {
        setScaleY(0.8f);
        background->setScaleY(1.3f);
        zoomEyeFrame->setScaleY(1.3f);
    }
    return true;
}

void Phase9EyeSurgery::CreateCharacter() {
    characterLayer = Layer::create();
    addChild(characterLayer, 0);
    character = createSprite(characterLayer, "P9_Character.png", design(366, 314));
    character->setScale(0.65f);
    eyeLash = createSprite(characterLayer, "P9_Char_eyeLash.png", design(369, 689));
    eyeLash->setScale(0.65f);
    charEB = createSprite(characterLayer, "P7_Char_EB.png", design(370, 693));
    charEB->setScale(0.8f);
    charEB->setVisible(false);

    // Every sprite made in this loop starts unseen, by visibility, by zero opacity or by zero
    // scale. A later step has to undo the same property that hides it: setVisible(true) alone
    // would not show a sprite whose opacity is 0.
    for (int eye = 1; eye <= 2; ++eye) {
        const EyePlaces places = eyePlaces(eye);
        dropSprites[eye] = createSprite(this, "P9_Use_Tool_1_drop.png", places.drop);
        dropSprites[eye]->setVisible(false);
        dropperSprites[eye] = createSprite(this, "P9_Use_Tool_1.png", places.dropper);
        dropperSprites[eye]->setVisible(false);
        dropEffects[eye] = createSprite(this, "P9_DropEffect.png", places.effect, 30);
        dropEffects[eye]->setScale(0.0f);
        insideEyeDrops[eye] = createSprite(this, "P9_InsideEyeDrop.png", places.insideDrop);
        insideEyeDrops[eye]->setOpacity(0);
        insideEyeGreens[eye] =
            createSprite(this, getFormatedString("P9_InsideEyeGreen_%d.png", eye), places.green);
        insideEyeGreens[eye]->setOpacity(0);
        insideEyeGreens[eye]->setScale(0.26f, 0.23f);
        tears[eye] = createSprite(this, getFormatedString("P9_Char_Tear_%d.png", eye), places.tear);
        tears[eye]->setOpacity(0);
        tears[eye]->setScale(1.3f);
        eyeRedParts[eye] =
            createSprite(this, getFormatedString("P9_EyeRedPart_%d.png", eye), places.redness);
        eyeRedParts[eye]->setOpacity(0);
    }
    EyeZoomPart();
}

void Phase9EyeSurgery::StartVocal(float) {
    AudioEngine::getInstance()->playEffect("LET'S BEGIN THE SURGERY.mp3");
    // The delay runs on the background, whose running actions also mute playThrottled. It is over
    // after 1.82 seconds, well before touches come on at 4 seconds, so it silences no sound of the
    // player's work.
    background->runAction(Sequence::create(DelayTime::create(1.82f), CallFunc::create([] {
                                               AudioEngine::getInstance()->playEffect(
                                                   "let's put the eye drops.mp3");
                                           }),
                                           nullptr));
    scheduleOnce(schedule_selector(Phase9EyeSurgery::EnableTouch), 4.0f);
}

void Phase9EyeSurgery::EnableTouch(float) {
    shape::setWholeDispatch(true);
}

void Phase9EyeSurgery::DisableTouch() {
    shape::setWholeDispatch(false);
}

void Phase9EyeSurgery::EnabledKeyBack(float) {
    keyboardListener->setEnabled(true);
}

void Phase9EyeSurgery::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Cancels steps still waiting on the scheduler, such as ToolEntry or EyeZoomIn, so that none
    // fires while the level is being left. Running actions are not scheduler callbacks and are not
    // stopped by this.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}

void Phase9EyeSurgery::ViewComplete(float) {
    // Set before anything else, so that from here on onTouchesMoved returns before it touches a
    // tool.
    isViewComplete = true;
    AudioEngine::getInstance()->playEffect("wow the surgery was successfull.mp3");
    particleLayer->ResetParticle(true, Vec2(384, 512), 0.2f);
    // The popup waits 2.78 seconds behind the spoken praise. Its depth of 10000 puts it above the
    // particles at 1000 and the hints at 100.
    runAction(Sequence::create(DelayTime::create(2.78f), CallFunc::create([this] {
                                   welldonePopup = welldone::create();
                                   addChild(welldonePopup, 10000);
                               }),
                               nullptr));
}

// Flags are printed as 0 or 1 and the progress with three decimals. "dot" is markCount and "cut"
// is cutPointIndex, both counted from 1, so "dot 1" means that no dot has been passed yet.
std::string Phase9EyeSurgery::stepState() const {
    char text[200];
    std::snprintf(text, sizeof text,
                  "tool %d of %d, zoom %d, drawing %d, bottle %d, eye %d, drops %d, cut %d, "
                  "gel %d, dot %d, pass %d, progress %.3f, complete %d",
                  currentTool, shownToolCount, isZoomOpened ? 1 : 0, isMarkerDrawing,
                  dropBottlePhase, dropEyeIndex, dropTapCount, cutPointIndex, isGelApplied ? 1 : 0,
                  markCount, isProbePassDone ? 1 : 0, progressScale, isViewComplete ? 1 : 0);
    return text;
}
