/*
 * Builds the heart examination scene and keeps the cat moving while the player works. init blocks
 * touches, lets CreateAll build the cat and createPanel build the tool sprites, and only then adds
 * the top buttons and the touch listener. The scene starts with just the stethoscope enabled; the
 * touch handlers and timed step ends unlock the rest through the same sprites and flags. Speech
 * and the cat's idle animation run on scheduled callbacks, which the back key cancels before it
 * leaves. Placing the lamp leads to Scene_Change, which opens the incision scene.
 */
#include "levels/heart_operation/Heart_Operation_View.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "levels/surgery_common/Cutting_common.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SkeletonSprite.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

namespace {

// The cat's slots that the examination never shows.
constexpr const char* kHiddenSlots[] = {"Blanket", "pimpal",  "pimpal2", "pimpal3",
                                        "Dress_2", "pimpal4", "pimpal5", "Face_red",
                                        "red_eye", "Dress",   "Dress_4", "red_eye2"};

void play(const char* file) {
    AudioEngine::getInstance()->playEffect(file);
}

// A plain sprite at a position, with its own scale, added at z.
Sprite* addSprite(Node* parent, const char* file, const Vec2& position, int z, float sx, float sy) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

Heart_Operation_View* Heart_Operation_View::create() {
    return createAutoreleased<Heart_Operation_View>();
}

Scene* Heart_Operation_View::createScene() {
    return createSceneWith(create());
}

bool Heart_Operation_View::init() {
    if (!Layer::init()) {
        return false;
    }
    scheduleOnce(schedule_selector(Heart_Operation_View::EnabledKeyBack), 1.0f);
    // onTouchesBegan turns touches away while this is true, so no tool can be picked up as the
    // scene opens.
    TouchManage = true;
    scheduleOnce(schedule_selector(Heart_Operation_View::TouchManageFalse), 3.0f);
    whichlevel = 2;
    scheduleOnce(schedule_selector(Heart_Operation_View::Start_Vocal), 1.0f);
    Touch_Disable();
    // Has to run before the iPhone 5 step below, which uses tabletBackground; that pointer is null
    // until createPanel has made the sprite.
    CreateAll();

    const shape::TopButtons buttons = shape::addTopButtons(this, 969 + 2.5f * I5_Height, true);
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;

    holdInputFor(3.0f);
    addTouchListener();
    // The whole layer is squeezed to 0.8 of its height, which would shrink the background too. Its
    // own scale of 1.26 cancels that: 0.8 * 1.26 is about 1.01, so it keeps its full height.
    if (isIphone5) {
        setScaleY(0.8f);
        tabletBackground->setScaleY(1.26f);
    }
    return true;
}

void Heart_Operation_View::CreateAll() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = I5_Height;
    // The two spoken lines are spaced so that the general remark at 0.5 s is followed by the
    // stethoscope instruction at 4.5 s.
    scheduleOnce(schedule_selector(Heart_Operation_View::Sound_Delay_Play), 0.5f);
    scheduleOnce(schedule_selector(Heart_Operation_View::Heart_Sound_Play), 4.5f);

    patient = SkeletonAnimation::createWithJsonFile("Kitty.json", "Kitty.atlas", 1.0f);
    patient->setPosition(414 * fx - 20, 44 * fy - 120 + 2 * h);
    patient->setScale(1.7f * fx, 1.7f * fy);
    addChild(patient, 2);
    patient->setAnimation(1, "Sad", false);
    for (const char* slot : kHiddenSlots) {
        HideSlot(patient, slot);
    }
    // Starts the idle loop shortly after "Sad" has begun; the loop adds to the same track 1, so
    // its animations queue behind it.
    scheduleOnce(schedule_selector(Heart_Operation_View::SadAnimationCall), 0.2f);

    // The bag and the bands hang on the cat's hand bone and stay hidden until moveSaline gets a
    // good drop, when they replace the dragged drip.
    salineBagSprite = SkeletonSprite::create("SOV_Panel3Move.png", patient);
    salineBagSprite->AttachBone("Hand_R_Middle", -70, -310);
    salineBagSprite->CanUpdateScaling(false);
    salineBagSprite->setScale(0.8f);
    salineBagSprite->setVisible(false);
    bandsSprite = SkeletonSprite::create("HOV_Bands.png", patient);
    bandsSprite->AttachBone("Hand_R_Middle", 0, 0);
    bandsSprite->CanUpdateScaling(false);
    bandsSprite->setScale(0.5f);
    bandsSprite->setVisible(false);

    hint = HintAnimation::create();
    addChild(hint, 5);
    // Only the first tool starts enabled. completeStep unlocks the next one, which is what keeps
    // the tools in order.
    toolEnabled[kStethoscope - 1] = true;
    createPanel();
}

void Heart_Operation_View::createPanel() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const float h = I5_Height;
    const Size win = Director::getInstance()->getWinSize();

    // A second panel, lower and behind the one kept in panelSprite.
    addSprite(this, "SOV_Panel.png", Vec2(380 * fx + 2, 169 * fy - 3 * h), 2, fx, fy);
    tabletBackground =
        addSprite(this, "SOV_i-pad.png", Vec2(win.width / 2, win.height / 2), 0, fx, fy);
    lamp = createSprite(this, "SOV_light.png", 805 * fx, 900 * fy - 100, 7);
    // The glow has the lamp as its parent, so it follows the lamp's moves and its position is
    // relative to the lamp, not to the layer.
    lampGlow = createSprite(lamp, "SOV_Light2.png", 179 * fx, 144 * fy, -1);
    lampGlow->setVisible(false);
    panelSprite = createSprite(this, "SOV_Panel.png", 380 * fx + 4, 169 * fy, 5);
    stethoscopeIcon = addSprite(this, "HOV_Paneltool1.png", shape::design(128, 229), 6, sm, sm);
    stethoscopeInHand = addSprite(this, "Hov_Move_tool1.png", shape::design(145, 170), 10, sm, sm);
    stethoscopeInHand->setVisible(false);
    // Never drawn. Scaled to a tenth, it is a small box that the move methods place at an offset
    // from the finger and test against the drop rectangle.
    dropProbe =
        addSprite(this, "HOV_Panel_02.png", shape::design(430, 480), 100, 0.1f * sm, 0.1f * sm);
    dropProbe->setVisible(false);
    scannerSprite = addSprite(this, "HOV_Panel_02.png", shape::design(335, 253), 9, sm, sm);
    // Opacity 150 marks a tool that is not in turn. The step before it raises the sprite to 255,
    // and its own completion dims it again.
    scannerSprite->setOpacity(150);
    ecgInHand = addSprite(this, "Hov_moveheartbeat.png", shape::design(530, 95), 10, sm, sm);
    // With the anchor near the top edge, most of the sprite hangs below the point it is placed at.
    ecgInHand->setAnchorPoint(Vec2(0.5f, 0.9f));
    ecgInHand->setVisible(false);
    ecgIcon = addSprite(this, "HOV_Panel3.png", shape::design(604, 79), 6, sm, sm);
    ecgIcon->setOpacity(150);
    salineIcon = addSprite(this, "Hov_Paneltool4.png", shape::design(717, 5), 6, sm, sm);
    salineIcon->setOpacity(150);
    salineInHand = addSprite(this, "SOV_Panel3Move.png", shape::design(645, -200), 10, sm, sm);
    salineInHand->setAnchorPoint(Vec2(0.9f, 0.7f));
    salineInHand->setVisible(false);
    // Hidden but still in use: a bounding box does not depend on visibility, so onTouchesBegan can
    // test touches against it.
    lampTouchArea =
        addSprite(this, "SOV_Panel1.png", shape::design(650, 800), 5, 1.5f * fx, 1.5f * fy);
    lampTouchArea->setVisible(false);
    // Scale 0 keeps the heart out of sight without hiding it; the pulse started by a good
    // stethoscope drop makes it appear.
    heartPicture = addSprite(this, "HOV_Heart.png", Vec2(78 * fx + 10, 444 * fy), 10, 0, 0);
    liverPicture = addSprite(this, "HOV_leaver.png", Vec2(430 * fx, 530 * fy + 2 * h), 10, sm, sm);
    liverPicture->setVisible(false);
    stethoscopeIcon->runAction(shape::scalePulse(0.5f, 0.9f * sm, sm));
    monitorFrame = addSprite(this, "HOV_Scanar.png", shape::design(432, 530), 9, sm, sm);
    monitorFrame->setVisible(false);
    monitorFrame->setOpacity(0);
    ecgTrace = addSprite(this, "Heart_View_Dayegram.png", shape::design(112, 498), 10, 1.4f * sm,
                         1.4f * sm);
    ecgTrace->setVisible(false);
    // Shows a 130 wide window of the texture, starting at x = 10. Heart_Bit_Update moves that
    // start, so its first call goes to 11.
    ecgTrace->setTextureRect(Rect(10, 0, 130, 30));
    // Starts at scale 0 so that pickTool can grow it. It already holds the stethoscope's picture,
    // which is why pickTool sets no texture for tool 1.
    hintPicture = addSprite(this, "HOV_Hint1.png", Vec2(100 * fx, 904 * fy - 100), 50, 0, 0);
    hintPicture->setVisible(false);
}

// Also used by commonReaction to restart the idle loop after a reaction, since it both queues an
// animation and starts the repeating timer.
void Heart_Operation_View::SadAnimationCall(float) {
    patient->addAnimation(1, "Surgery_Sad", false, 0);
    schedule(schedule_selector(Heart_Operation_View::SadAnimation), 1.2f);
}

void Heart_Operation_View::SadAnimation(float) {
    // The lowest random bit decides where "Surgery_Sad_EB" falls in the three queued animations:
    // last for 1, in the middle for 0. The first is the plain one either way.
    const bool blinkLast = (Random::next() & 1u) != 0;
    patient->addAnimation(1, "Surgery_Sad", false, 0);
    patient->addAnimation(1, blinkLast ? "Surgery_Sad" : "Surgery_Sad_EB", false, 0);
    patient->addAnimation(1, blinkLast ? "Surgery_Sad_EB" : "Surgery_Sad", false, 0);
}

void Heart_Operation_View::Sound_Delay_Play(float) {
    play("the patient really unwell lets check him up.mp3");
}

void Heart_Operation_View::Heart_Sound_Play(float) {
    play("check the heartbeat with the stethoscope.mp3");
}

void Heart_Operation_View::Start_Vocal(float) {
    play("");
}

void Heart_Operation_View::Tap_Sound() {
    play("tap button.mp3");
}

void Heart_Operation_View::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Cancels pending step ends and a pending Scene_Change first, so none of them can fire while
    // the level screen is opening.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}

// Scheduled by moveLamp one second after the lamp is placed.
void Heart_Operation_View::Scene_Change(float) {
    Director::getInstance()->replaceScene(
        TransitionRoundFade::create(1.0f, Cutting_common::createScene()));
}
