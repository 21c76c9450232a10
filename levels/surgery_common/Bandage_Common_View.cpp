/*
 * Plays the closing stage of an operation: a needle is drawn through eleven stitch points, then a
 * bandage is pulled down over the seam. onTouchesBegan hands a press to pickTools, which raises
 * needleHeld or bandageHeld; onTouchesMoved steers the held tool until it meets the ring of
 * hint_bandage, and onTouchesEnded puts back a tool let go early. The slots' opacity carries the
 * state: 255 means the tool can be picked. Tool1_Complete passes that value from the needle to the
 * bandage, and Tool2_Complete leads to the closing popup.
 */
#include "levels/surgery_common/Bandage_Common_View.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/demoClass.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using shape::design;

// Set by init and held as a child of contentLayer, so it can be used from init onward; a later
// layer's init points it at that layer's own hint.
HintAnimation* hint_bandage = nullptr;

namespace {

// Design points in the order they are sewn, from the top down; init turns them into layout
// positions.
constexpr float kStitchTable[Bandage_Common_View::kStitches][2] = {
    {373, 816}, {372, 768}, {371, 734}, {371, 704}, {372, 663}, {373, 617},
    {370, 583}, {374, 545}, {373, 501}, {371, 459}, {369, 416}};
// Stitches after these have no burst of their own.
constexpr int kLastStitchWithBurst = 9;

// The parent holds the sprite, and the returned pointer is for later access. Passing the two
// factors stretches a picture with the layout, while passing the mean twice keeps its proportions.
Sprite* addPicture(Node* parent, const char* file, const Vec2& position, float scaleX, float scaleY,
                   int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

Bandage_Common_View* Bandage_Common_View::create() {
    return createAutoreleased<Bandage_Common_View>();
}

Scene* Bandage_Common_View::createScene() {
    return createSceneWith(create());
}

bool Bandage_Common_View::init() {
    if (!Layer::init()) {
        return false;
    }
    // onTouchesBegan turns presses away while this is true; the timer below is set to end that
    // after 2 s.
    TouchManage = true;
    scheduleOnce(schedule_selector(Bandage_Common_View::TouchManageFalse), 2.0f);
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    Touch_Disable();
    createTopButtons();

    contentLayer = Layer::create();
    contentLayer->setPosition(0, 0);
    contentLayer->setScale(1.0f, 1.0f);
    hint_bandage = HintAnimation::create();
    contentLayer->addChild(hint_bandage, 10);
    createPictures();
    addChild(contentLayer);

    for (int i = 0; i < kStitches; ++i) {
        stitchPoints[i] = design(kStitchTable[i][0], kStitchTable[i][1]);
    }
    scheduleOnce(schedule_selector(Bandage_Common_View::EnabledKeyBack), 1.0f);
    holdInputFor(1.2f);
    addTouchListener();
    return true;
}

void Bandage_Common_View::createTopButtons() {
    const shape::TopButtons buttons = addIncisionTopButtons();
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;
}

void Bandage_Common_View::createPictures() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float mean = DesignFactors::mean();
    skin = addPicture(contentLayer, "bandage_White-cat-skin.png", design(384, 512), fx, fy, 0);
    panel = addPicture(contentLayer, "heartsurgery_startView_Panel.png", design(384, 169), mean,
                       mean, 10);
    needleSlot =
        addPicture(contentLayer, "opera_needleThread_01_Panel.png", design(174, 243), fx, fy, 11);
    // Hidden, yet still the needle's press area: pickTools looks at the slot's opacity and box and
    // not at its visibility.
    needleSlot->setVisible(false);
    needleSlot->setOpacity(255);
    startSlotPulse(needleSlot);
    needle =
        addPicture(contentLayer, "opera_needleThread_03.png", design(174, 243), mean, mean, 11);
    startSlotPulse(needle);
    bandageSlot =
        addPicture(contentLayer, "opea_Bandage_01_Panel.png", design(592, 260), fx, fy, 11);
    bandageSlot->setOpacity(150);
    draggedBandage =
        addPicture(contentLayer, "opera_Bandage_02.png", design(450, 170), mean, mean, 11);
    draggedBandage->setVisible(false);
    bandageStrip =
        addPicture(contentLayer, "opera_Bandage_03.png", design(389, 947) - Vec2(0, 60), fx, 0, 9);
    // With the anchor at the top edge and a height scale of 0, the strip unrolls downward when
    // moveBandage scales it up.
    bandageStrip->setAnchorPoint(Vec2(0.5f, 1.0f));
    bandageStrip->setVisible(false);
    firstFrame = addPicture(contentLayer, "Sewing-Frames (1).png", design(372, 629), 0.8f * mean,
                            0.8f * mean, 6);
    stitchFrame = addPicture(contentLayer, "Sewing-Frames (2).png", design(372, 629), 0.8f * mean,
                             0.8f * mean, 6);
    stitchFrame->setVisible(false);
    needleTip =
        addPicture(contentLayer, "CloseNormal.png", design(372, 629), 0.5f * mean, 0.5f * mean, 6);
    needleTip->setVisible(false);
    hintPicture =
        addPicture(contentLayer, whichlevel == 1 ? "Bandage_Common_View_hint_1.png" : "black4.png",
                   design(94, 898) - Vec2(0, 100), 0, 0, 5);
}

// The scales are absolute, so a pulse stopped halfway leaves the sprite at an in-between size;
// pickTools therefore resets the bandage slot's scale after stopping it. An earlier pulse on the
// sprite is not stopped here.
void Bandage_Common_View::startSlotPulse(Sprite* sprite) {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    sprite->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.5f, 1.1f * fx, 1.1f * fy), ScaleTo::create(0.5f, fx, fy), nullptr)));
}

void Bandage_Common_View::showHintPicture() {
    hintPicture->setVisible(true);
    hintPicture->stopAllActions();
    hintPicture->runAction(
        EaseSineIn::create(ScaleTo::create(0.3f, DesignFactors::x(), DesignFactors::y())));
}

// Scale 0 matters as well as hiding: the next showHintPicture then grows the picture from nothing.
void Bandage_Common_View::hideHintPicture() {
    hintPicture->setVisible(false);
    hintPicture->setScale(0);
}

void Bandage_Common_View::setTopButtonsVisible(bool visible) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(visible);
    }
}

// stitchCount is the index of the stitch to be made next, so 0 rings the point at design (373,
// 816).
void Bandage_Common_View::hintShow() {
    hint_bandage->HideRoundHint();
    hint_bandage->RoundHint(stitchPoints[stitchCount], 0);
}

void Bandage_Common_View::appre() {
    shape::playPraise(this, voiceBusy);
}

bool Bandage_Common_View::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    // Held in its creator's holder at scale 0, the layer is not on screen and takes nothing.
    if (TouchManage || !shape::hasAreaOnScreen(this)) {
        return false;
    }
    // The previous button is hidden and parked where there is no previous level. The stitch
    // sounds and the closing line run on the layer: none of them follows the press.
    if (shape::pressTopBar(
            this, touchPoint,
            {levelButton, prevButton->isVisible() ? prevButton : nullptr, nextButton},
            {.stopFirst = [this] { stopAllActions(); }})) {
        return true;
    }
    pickTools();
    return true;
}

// An opacity of 255 is the test for a usable slot: 150 marks one whose turn is not now, and 254 a
// bandage already applied, which looks the same but fails the test.
void Bandage_Common_View::pickTools() {
    AudioEngine* audio = AudioEngine::getInstance();
    if (needleSlot->getOpacity() == 255 && needleSlot->getBoundingBox().containsPoint(touchPoint)) {
        // The line is spoken once. If another voice is busy the flag stays down, so a later press
        // can still play it.
        if (!voiceBusy && !stitchVoicePlayed) {
            stitchVoicePlayed = true;
            shape::playGatedVoice(this, voiceBusy, "stitch it up properly.mp3");
        }
        audio->playEffect("tap button.mp3");
        showHintPicture();
        startSlotPulse(needleSlot);
        hintShow();
        needleHeld = true;
    }
    if (bandageSlot->getOpacity() == 255 &&
        bandageSlot->getBoundingBox().containsPoint(touchPoint)) {
        shape::playGatedVoice(this, voiceBusy, "apply a bandage.mp3");
        audio->playEffect("tap button.mp3");
        hintPicture->setTexture(whichlevel == 1 ? "Bandage_Common_View_hint_2.png" : "black5.png");
        showHintPicture();
        bandageHeld = true;
        bandageSlot->stopAllActions();
        bandageSlot->setScale(DesignFactors::x(), DesignFactors::y());
        hint_bandage->RoundHint(design(370, 800), 0);
    }
}

void Bandage_Common_View::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (needleHeld) {
        moveNeedle();
    }
    if (bandageHeld) {
        moveBandage();
    }
}

// The tip's box makes the stitch, 120 left of the touch and 20 below it: with factors of 1, a
// finger at (493, 836) puts it on the first point, (373, 816). One call makes at most one stitch,
// and a hit moves the ring on to the next point.
void Bandage_Common_View::moveNeedle() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    setTopButtonsVisible(false);
    needleSlot->stopAllActions();
    needleSlot->setTexture("opera_needleThread_02_panel.png");
    needle->setLocalZOrder(30);
    needle->setPosition(touchPoint.x - 70 * fx, touchPoint.y - 20 * fy);
    needle->setVisible(true);
    needleTip->setPosition(touchPoint.x - 120 * fx, touchPoint.y - 20 * fy);
    if (!needleTip->getBoundingBox().intersectsRect(hint_bandage->ring->getBoundingBox())) {
        return;
    }
    runAction(Sequence::create(DelayTime::create(0.2f),
                               SoundAction::create("stitches.mp3", 0.39f, 0), nullptr));
    hint_bandage->HideRoundHint();
    ++stitchCount;
    if (stitchCount < kStitches) {
        hintShow();
    } else {
        scheduleOnce(schedule_selector(Bandage_Common_View::Tool1_Complete), 0.7f);
    }
    hideHintPicture();
    // The count is already raised, so the burst appears by the point that comes next: after the
    // first stitch it uses stitchPoints[1]. Stitches 10 and 11 skip this block.
    if (stitchCount <= kLastStitchWithBurst) {
        shape::addBurst(this, "ToolCompleteParticle.plist",
                        Vec2(370 * fx, stitchPoints[stitchCount].y + 20 * fy), 10,
                        DesignFactors::mean());
        AudioEngine::getInstance()->playEffect("particle 1.mp3");
    }
    firstFrame->setVisible(false);
    stitchFrame->setVisible(true);
    char frame[32];
    // firstFrame shows frame 1 until the first stitch, so stitch n shows frame n + 1, from 2 up to
    // 12.
    std::snprintf(frame, sizeof frame, "Sewing-Frames (%d).png", stitchCount + 1);
    stitchFrame->setTexture(frame);
}

void Bandage_Common_View::moveBandage() {
    setTopButtonsVisible(false);
    draggedBandage->setVisible(true);
    bandageSlot->setVisible(false);
    draggedBandage->setPosition(touchPoint.x, touchPoint.y + 40 * DesignFactors::y());
    if (!draggedBandage->getBoundingBox().intersectsRect(hint_bandage->ring->getBoundingBox())) {
        return;
    }
    AudioEngine::getInstance()->playEffect("bandage.mp3");
    bandageSlot->setOpacity(254);
    hint_bandage->HideRoundHint();
    draggedBandage->setPosition(design(375, 830));
    // The slide, the unrolling strip and the timer for Tool2_Complete all take 0.8 s, so they have
    // to be changed together.
    draggedBandage->runAction(MoveTo::create(0.8f, design(375, 400)));
    // Lowered now so that lifting the finger does not make onTouchesEnded hide the bandage and
    // show its slot while the slide is still running.
    bandageHeld = false;
    bandageStrip->setVisible(true);
    bandageStrip->runAction(ScaleTo::create(0.8f, DesignFactors::x(), DesignFactors::y()));
    scheduleOnce(schedule_selector(Bandage_Common_View::Tool2_Complete), 0.8f);
}

void Bandage_Common_View::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    setTopButtonsVisible(true);
    if (needleHeld) {
        hideHintPicture();
        hint_bandage->HideRoundHint();
        // stitchCount is not touched: the sewn stitches stay, and the next pick goes on from the
        // same point.
        needleHeld = false;
        needleSlot->setTexture("opera_needleThread_01_Panel.png");
        needle->runAction(MoveTo::create(0.2f, needleSlot->getPosition()));
        startSlotPulse(needle);
        startSlotPulse(needleSlot);
    }
    if (bandageHeld) {
        hideHintPicture();
        hint_bandage->HideRoundHint();
        bandageSlot->setVisible(true);
        draggedBandage->setVisible(false);
        bandageHeld = false;
        startSlotPulse(bandageSlot);
    }
}

void Bandage_Common_View::Tool1_Complete(float) {
    // Lowered here because the finger may still be down; without this, further moves would go on
    // steering the needle.
    needleHeld = false;
    needleSlot->setOpacity(150);
    needleSlot->setTexture("opera_needleThread_01_Panel.png");
    needle->runAction(MoveTo::create(0.2f, design(373, 433)));
    needle->setVisible(false);
    // Stopping at once would cut off the 0.2 s move, so the endless pulses of needle and slot are
    // ended half a second later.
    scheduleOnce(schedule_selector(Bandage_Common_View::Tool_Stop), 0.5f);
    bandageSlot->setOpacity(255);
    startSlotPulse(bandageSlot);
    appre();
}

void Bandage_Common_View::Tool_Stop(float) {
    needleSlot->stopAllActions();
    needle->stopAllActions();
}

void Bandage_Common_View::Tool2_Complete(float) {
    shape::addBurst(this, "PhaseCompleteParticle.plist", design(375, 630), 10,
                    DesignFactors::mean());
    bandageSlot->setOpacity(254);
    AudioEngine::getInstance()->playEffect("PhaseCompleted.mp3");
    draggedBandage->setVisible(false);
    bandageSlot->setVisible(true);
    hintPicture->setVisible(false);
    hintPicture->stopAllActions();
    hintPicture->setScale(0);
    appre();
    // The popup comes at the end of a sequence on the layer, so the stopAllActions given to
    // pressTopBar can cancel it when the player leaves first.
    runAction(Sequence::create(
        DelayTime::create(1.0f),
        SoundAction::create("wow you did the surgery well great work.mp3", 4.51f, 0),
        CallFunc::create([this] { openPopup(); }), nullptr));
}

void Bandage_Common_View::openPopup() {
    popup = welldone::create();
    addChild(popup, 10000);
    if (isIphone5) {
        popup->setScaleY(0.8f);
    }
}

// Leaving by the back key drops the pending timers first, so that a waiting Tool1_Complete or
// Tool2_Complete does not fire while Level_screen opens.
void Bandage_Common_View::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}
