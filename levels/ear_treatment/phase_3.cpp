/*
 * Builds the ear scene and runs what happens around the tool steps: the opening, the cat's idle
 * and reaction animations, the ear's fade and the ways out. init calls CreateAll, which makes the
 * sprites, the skeleton and the hint layer, and then leaves touches blocked for three seconds
 * while timers play the voice lines. The drag handlers work on the arrays filled here, toolSprite,
 * stepPicture, toolState and toolEnabled, indexed by the Tool values. They call back into
 * catReaction, pulse and showNavigation, and finally schedule redirect_earview.
 */
#include "levels/ear_treatment/phase_3.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "levels/ear_treatment/phase3_EarView.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

HintAnimation* hint_phase_3 = nullptr;

namespace {

// The cat's slots that the ear examination never shows.
constexpr const char* kHiddenSlots[] = {"Blanket", "pimpal",  "pimpal2",  "pimpal3",
                                        "pimpal4", "pimpal5", "Face_red", "red_eye",
                                        "Dress",   "Dress_3", "Dress_4",  "red_eye2"};

}  // namespace

phase_3* phase_3::create() {
    return createAutoreleased<phase_3>();
}

Scene* phase_3::createScene() {
    return createSceneWith(create());
}

bool phase_3::init() {
    if (!Layer::init()) {
        return false;
    }
    Touch_Disable();
    scheduleOnce(schedule_selector(phase_3::EnabledKeyBack), 1.0f);
    // While this flag is set, onTouchesBegan refuses presses; TouchManageFalse clears it after
    // three seconds, together with the return of touch dispatch.
    TouchManage = true;
    scheduleOnce(schedule_selector(phase_3::TouchManageFalse), 3.0f);
    scheduleOnce(schedule_selector(phase_3::Start_Vocal), 1.0f);
    earAlpha = 1.0f;
    CreateAll();

    const shape::TopButtons buttons = shape::addTopButtons(this, 969 + 2 * I5_Height, true);
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;

    // CreateAll has just turned touch dispatch on, so it has to be turned off again here, after
    // that call, for the opening to stay blocked until the three-second timer.
    unschedule(schedule_selector(phase_3::Touch_Enable));
    Touch_Disable();
    scheduleOnce(schedule_selector(phase_3::Touch_Enable), 3.0f);
    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });

    // The whole layer is squashed to 0.85 of its height, so the background is stretched to make up
    // for it: 0.85 * 1.26 is about 1.07 of its own height.
    if (isIphone5) {
        setScaleY(0.85f);
        bgSprite->setScaleY(1.26f);
    }
    return true;
}

void phase_3::CreateAll() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const float h = static_cast<float>(I5_Height);
    const Size win = Director::getInstance()->getWinSize();

    Touch_Enable();
    // The other entries start out false, so the trimmer is the one tool that can be picked up
    // until its step enables the next.
    toolEnabled[kTrimmer] = true;
    hint_phase_3 = HintAnimation::create();
    addChild(hint_phase_3, 7);
    bgSprite = createSprite(this, "SOV_i-pad.png", Vec2(win.width / 2, win.height / 2), 0);

    catSkeleton = SkeletonAnimation::createWithJsonFile("Kitty.json", "Kitty.atlas", 1.0f);
    catSkeleton->setPosition(414 * fx - 20, 44 * fy - 120 + 2 * h);
    catSkeleton->setScaleX(1.7f * fx);
    catSkeleton->setScaleY(1.7f * fy);
    addChild(catSkeleton, 2);
    catSkeleton->setAnimation(1, "Sad", false);
    for (const char* slot : kHiddenSlots) {
        HideSlot(catSkeleton, slot);
    }
    scheduleOnce(schedule_selector(phase_3::SadAnimationCall), 0.2f);

    panelSprite = createSprite(this, "SOV_Panel.png", Vec2(385 * fx, 135 * fy - 1.2f * h), 2);
    lampSprite = createSprite(this, "SOV_light.png", Vec2(667 * fx, 866 * fy - 50), 7);
    trimmerTip = createSprite(this, "Simulator_setting.png", shape::design(124, 682), 10);
    trimmerTip->setScale(0.5f * fx, 0.5f * fy);
    trimmerTip->setVisible(false);

    toolSprite[kTrimmer] =
        createSprite(this, "P3_PanelTool1.png", Vec2(135 * fx, 236 * fy - 1.2f * h), 4);
    toolSprite[kTorch] =
        createSprite(this, "P3_PanelTool2.png", Vec2(328 * fx, 222 * fy - 1.2f * h), 3);
    // A child of the torch, so it moves with it; the negative order draws it behind its parent.
    torchShadow = createSprite(toolSprite[kTorch], "p3_shadowtorch.png", Vec2(130, 73), -3);
    toolSprite[kEarDrops] =
        createSprite(this, "P3_PanelTool3.png", Vec2(468 * fx, 231 * fy - 1.2f * h), 4);
    toolSprite[kEarMachine] =
        createSprite(this, "P3_PanelTool4.png", Vec2(617 * fx, 64 * fy - 1.2f * h), 4);

    torchTarget = createSprite(this, "Simulator_setting.png", shape::design(275, 849), 0);
    torchTarget->setScale(0.5f * fx, 0.5f * fy);
    torchTarget->setVisible(false);
    dropTarget =
        createSprite(this, "Simulator_setting.png", Vec2(260 * fx + 20, 848 * fy + 50), 10);
    dropTarget->setScale(0.5f * fx, 0.5f * fy);
    dropTarget->setVisible(false);

    pulse(toolSprite[kTrimmer], 0.5f, 0.9f * sm);
    dropSprite = createSprite(this, "phase_3_diguan_03.png", shape::design(240, 720), 3);
    dropSprite->setScale(0.6f * fx, 0.6f * fy);
    dropSprite->setVisible(false);
    // Dimming is only the look of a tool whose turn hasn't come; toolEnabled is what keeps it from
    // being picked up.
    for (int tool = kTorch; tool <= kEarMachine; ++tool) {
        toolSprite[tool]->setOpacity(100);
    }
    char name[32];
    // Loads Ear1_1.png to Ear1_4.png, so the picture numbers must match the Tool values. Entry 0
    // of the arrays stays null, which is why loops over tools start at kTrimmer.
    for (int tool = kTrimmer; tool <= kEarMachine; ++tool) {
        std::snprintf(name, sizeof name, "Ear1_%d.png", tool);
        stepPicture[tool] = createSprite(this, name, Vec2(88 * fx, 904 * fy - 250), 49);
        stepPicture[tool]->setVisible(false);
    }
    lightBeam = createSprite(this, "P3_Light.png", Vec2(160 * fx + 30, 783 * fy + 50 + 2 * h), 10);
    lightBeam->setVisible(false);
    earMachine = createSprite(this, "P3_Machinetool4.png", shape::design(160, 783), 10);
    earMachine->setVisible(false);
    scheduleOnce(schedule_selector(phase_3::sound_delay), 3.0f);
}

// Marks the tool whose turn it is by scaling it between high and the mean design factor. With a
// delay it pauses at the high size: 0.2 s up, 0.5 s hold and 0.2 s down give a 0.9 s cycle. It
// repeats forever, so the drag steps stop the tool's actions before they place it.
void phase_3::pulse(Sprite* tool, float seconds, float high, float delay) {
    const float sm = DesignFactors::mean();
    if (delay > 0) {
        tool->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(seconds, high), DelayTime::create(delay),
                             ScaleTo::create(seconds, sm), nullptr)));
        return;
    }
    tool->runAction(shape::scalePulse(seconds, high, sm));
}

void phase_3::showNavigation(bool shown) {
    levelButton->setVisible(shown);
    nextButton->setVisible(shown);
    prevButton->setVisible(shown);
}

void phase_3::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Pending timers go first, so that no voice line or redirect_earview fires once the player is
    // on the way to the level screen.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}

// Runs one second after init; until then the back key has no listener here.
void phase_3::EnabledKeyBack(float) {
    shape::addKeyListener(
        this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
}

void phase_3::TouchManageFalse(float) {
    TouchManage = false;
}

void phase_3::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("the ear needs a surgery.mp3");
}

void phase_3::sound_delay(float) {
    AudioEngine::getInstance()->playEffect("use the trimmer to trim the hair.mp3");
}

void phase_3::Touch_Enable(float) {
    shape::setWholeDispatch(true);
}

void phase_3::Touch_Disable() {
    shape::setWholeDispatch(false);
}

// Starts the idle loop: one sad animation now, then SadAnimation every 1.2 seconds until
// catReaction unschedules it.
void phase_3::SadAnimationCall(float) {
    catSkeleton->addAnimation(1, "Surgery_Sad", false, 0);
    schedule(schedule_selector(phase_3::SadAnimation), 1.2f);
}

void phase_3::SadAnimation(float) {
    // The low random bit sets the order of the last two animations: Sad then Sad_EB when it is
    // set, Sad_EB then Sad when it is clear.
    const bool second = (Random::next() & 1u) != 0;
    catSkeleton->addAnimation(1, "Surgery_Sad", false, 0);
    catSkeleton->addAnimation(1, second ? "Surgery_Sad" : "Surgery_Sad_EB", false, 0);
    catSkeleton->addAnimation(1, second ? "Surgery_Sad_EB" : "Surgery_Sad", false, 0);
}

void phase_3::catReaction(const char* animation, const char* voice) {
    // Both timers must go, since the reaction can come before or after the loop has started;
    // either one left running would queue sad animations behind the reaction.
    unschedule(schedule_selector(phase_3::SadAnimationCall));
    unschedule(schedule_selector(phase_3::SadAnimation));
    catSkeleton->setAnimation(1, animation, false);
    AudioEngine::getInstance()->playEffect(voice);
    scheduleOnce(schedule_selector(phase_3::SadAnimationCall),
                 GetAnimationDuration(catSkeleton, animation));
}

// The ear fades out while the trimmer shaves it.
void phase_3::update(float) {
    skeleton::Slot* ear = catSkeleton->findSlot("ear");
    // Loses 0.05 per frame, so a full fade takes about 20 frames. The limit of 0.04 lies between
    // the last two steps, 0.05 and 0, so float rounding can't add a further step. The countdown
    // also runs when the slot isn't found, so the update still ends.
    if (static_cast<double>(earAlpha) > 0.04) {
        earAlpha -= 0.05f;
        if (ear) {
            ear->getColor().a = earAlpha;
        }
        return;
    }
    if (ear) {
        ear->getColor().a = 0;
    }
    // moveTrimmer turned the update on; it ends itself once the ear is fully clear.
    unscheduleUpdate();
}

void phase_3::redirect_earview(float) {
    Director::getInstance()->replaceScene(phase3_EarView::createScene());
}
