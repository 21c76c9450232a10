/*
 * Builds the incision scene and turns touches into its steps. A tool's opacity doubles as its
 * state: pickTool takes a tool only at exactly 250, and a finished step raises the next tool to
 * that value, which fixes the order cotton, knife, first half, second half. A press sets the
 * tool's held flag, each move runs the step method for that flag, and a release puts back a tool
 * that has not reached its target. A step that succeeds clears its own flag, so the release then
 * leaves its result alone.
 */
#include "levels/surgery_common/Cutting_common.h"

#include <cstdio>
#include <tuple>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using shape::design;

// Plain pointers into the most recent scene: init replaces hint_cutting each time, and viewCreate
// sets one of the other three, depending on whichlevel.
HintAnimation* hint_cutting = nullptr;
StomachOperation_KeyView* stomach_StartView = nullptr;
Heart_Operation_Start_View* cutting_operation_Start = nullptr;
liver_surgery_phase4* cutting_liver_start = nullptr;

Cutting_common* Cutting_common::create() {
    return createAutoreleased<Cutting_common>();
}

Scene* Cutting_common::createScene() {
    return createSceneWith(create());
}

// The order matters in places: the holders and incisionLayer must exist before pictures are added
// to them, and hint_cutting before a touch can reach pickTool.
bool Cutting_common::init() {
    if (!Layer::init()) {
        return false;
    }
    // Touches are turned away while this flag is set, so no tool can be picked during the first
    // two seconds.
    TouchManage = true;
    scheduleOnce(schedule_selector(Cutting_common::TouchManageFalse), 2.0f);
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    AudioEngine::getInstance()->stopAllEffects();

    hint_cutting = HintAnimation::create();
    addChild(hint_cutting, 50);
    createTopButtons();

    incisionLayer = Layer::create();
    heartHolder = Layer::create();
    stomachHolder = Layer::create();
    liverHolder = Layer::create();
    // The organ holders stay at scale 0, and so unseen, until handOver grows one of them to 1.
    for (Layer* holder : {heartHolder, stomachHolder, liverHolder}) {
        holder->setScale(0);
    }
    // 1 means the cut stage has yet to fire. fireCutStage writes 0, so a stage fires once per
    // scene.
    stageFlags.fill(1);
    createIncisionPictures();
    createToolsInHand();
    addChild(heartHolder, 0);
    addChild(stomachHolder, 0);
    addChild(liverHolder, 0);
    // Above the holders at 0, so the incision covers the organ while it zooms away. The tools in
    // hand are children of the scene at 20 and stay above both.
    addChild(incisionLayer, 2);

    // The burst may be null, so its users check it. It is stopped here and restarted by
    // fireCutStage at the height of the finger.
    bloodBurst = shape::addBurst(incisionLayer, "bloodAfterTweezers.plist", Vec2(-60, 0), 10000, 1);
    if (bloodBurst) {
        bloodBurst->setScale(2 * DesignFactors::x(), 2 * DesignFactors::y());
        bloodBurst->stopSystem();
    }

    scheduleOnce(schedule_selector(Cutting_common::Start_Vocal), 0.2f);
    scheduleOnce(schedule_selector(Cutting_common::EnabledKeyBack), 1.0f);
    holdInputFor(1.2f);

    addTouchListener();
    return true;
}

void Cutting_common::createTopButtons() {
    const shape::TopButtons buttons = addIncisionTopButtons();
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;
}

void Cutting_common::createIncisionPictures() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float mean = DesignFactors::mean();

    skin = createSprite(incisionLayer, "bandage_White-cat-skin.png", design(384, 512), 0);
    toolPanel =
        createSprite(incisionLayer, "heartsurgery_startView_Panel.png", design(384, 151), 0);
    toolPanel->setScale(mean);
    cotton = createSprite(incisionLayer, "heartsurgery_startView_tool1.png", design(124, 228), 10);
    cotton->setScale(mean);
    // 250 makes the cotton pickable from the start. The knife and the scissors halves begin at
    // 100, which pickTool refuses.
    cotton->setOpacity(250);
    cotton->runAction(shape::scalePulse(0.4f, 1.2f * mean, mean));
    knifeInCut =
        createSprite(incisionLayer, "heartsurgery_startView_usetool2.png", design(316, 238), 10);
    knifeInCut->setScale(mean);
    knifeInCut->setVisible(false);
    knife = createSprite(incisionLayer, "heartsurgery_startView_tool2.png", design(316, 238), 10);
    knife->setScale(-mean, mean);
    knife->setOpacity(100);
    hand = createSprite(incisionLayer, "Indication_Hand.png", design(480, 640), 50);
    hand->setVisible(false);
    firstHalf =
        createSprite(incisionLayer, "heartsurgery_startView_tool3.png", design(478, 229), 10);
    firstHalf->setScale(0.8f * mean);
    firstHalf->setOpacity(100);
    secondHalf =
        createSprite(incisionLayer, "heartsurgery_startView_tool3.png", design(594, 229), 10);
    secondHalf->setScale(0.8f * mean);
    secondHalf->setOpacity(100);
    cleanedArea =
        createSprite(incisionLayer, "heartsurgery_startView_maskitem.png", design(372, 629), 0);
    cleanedArea->setScale(mean);
    cleanedArea->setOpacity(0);
    openedIncision = createSprite(incisionLayer, "heartsurgery_Cut3.png", design(372, 629), 0);
    openedIncision->setPositionY(629 * fy + 10);
    // Zero width at full height, so completeKnife can open the wound sideways.
    openedIncision->setScale(0, fy);
    openedIncision->setVisible(false);
    // Stays hidden: only its bounding box is used, as the drop target that moveCotton tests.
    cottonTarget =
        createSprite(incisionLayer, "heartsurgery_startView_tool1.png", design(374, 815), 0);
    cottonTarget->setScale(0.2f);
    cottonTarget->setVisible(false);

    // Belongs to the scene and not to incisionLayer, so the final zoom does not scale it. It
    // starts with the cotton picture, which is why pickTool sets no texture for the cotton.
    hintPicture = Sprite::create(hintPictureFor(1));
    hintPicture->setPosition(94 * fx, 898 * fy - 100);
    hintPicture->setScale(0);
    hintPicture->setVisible(false);
    addChild(hintPicture, 5);

    incisionSign = createSprite(incisionLayer, "opera_Opration_Sing.png", design(370, 840), 0);
    incisionSign->setPositionY(840 * fy - static_cast<float>(I5_Height / 4));
    incisionSign->setVisible(false);
    firstBlade =
        createSprite(incisionLayer, "heartsurgerystart_Scissor1.png", design(227, 646), 50);
    firstBlade->setVisible(false);
    secondBlade =
        createSprite(incisionLayer, "heartsurgerystart_Scissor2.png", design(539, 644), 50);
    secondBlade->setPositionX(539 * fx - 20);
    secondBlade->setVisible(false);
    cutLine = createSprite(incisionLayer, "heartsurgery_Cut2.png", design(370, 880), 30);
    // Anchored at the middle of its top edge, so that scaling up lengthens the cut downwards from
    // a fixed start.
    cutLine->setAnchorPoint(Vec2(0.5f, 1.0f));
    cutLine->setScale(0);
    cutLine->setVisible(false);
}

void Cutting_common::createToolsInHand() {
    // The order must match the file numbers: index 1 loads usetool2 into knifeInHand, the same
    // picture that knifeInCut shows.
    Sprite** inHand[] = {&cottonInHand, &knifeInHand, &firstHalfInHand, &secondHalfInHand};
    char file[64];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(file, sizeof file, "heartsurgery_startView_usetool%d.png", i + 1);
        Sprite* sprite = Sprite::create(file);
        sprite->setScale(DesignFactors::x(), DesignFactors::y());
        shape::park(sprite);
        addChild(sprite, 20);
        *inHand[i] = sprite;
    }
}

// Use 1 cotton, 2 knife, 3 scissors; the stomach has pictures of its own.
const char* Cutting_common::hintPictureFor(int use) const {
    // The index is use - 1, so use must be 1 to 3. Use 2 gives HeartSurgeryStartHint2.png when
    // whichlevel is 1, and black2.png for any other level.
    static constexpr const char* kStomach[] = {
        "HeartSurgeryStartHint1.png", "HeartSurgeryStartHint2.png", "HeartSurgeryStartHint3.png"};
    static constexpr const char* kOther[] = {"black1.png", "black2.png", "black3.png"};
    return whichlevel == 1 ? kStomach[use - 1] : kOther[use - 1];
}

void Cutting_common::showHintPicture() {
    hintPicture->setVisible(true);
    // Stops a growth still running from an earlier pick, so two scale actions do not compete.
    hintPicture->stopAllActions();
    hintPicture->runAction(
        EaseSineIn::create(ScaleTo::create(0.3f, DesignFactors::x(), DesignFactors::y())));
}

void Cutting_common::hideHintPicture() {
    hintPicture->setVisible(false);
    // Back to 0 so that the next showHintPicture grows the picture from nothing.
    hintPicture->setScale(0);
}

void Cutting_common::setTopButtonsVisible(bool visible) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(visible);
    }
}

// Hiding would not be enough once the organ layer takes over, because onTouchesEnded makes the
// buttons visible again on every release.
void Cutting_common::parkTopButtons() {
    for (Sprite* button : {levelButton, prevButton, nextButton}) {
        shape::park(button);
    }
}

void Cutting_common::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("use some cotton.mp3");
}

// The top bar is asked before the tools, so a press that it takes never picks a tool as well.
bool Cutting_common::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (TouchManage) {
        return false;
    }
    if (shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton})) {
        return true;
    }
    pickTool();
    return true;
}

void Cutting_common::pickTool() {
    // The match must be exact: 251 marks a tool in use or already placed, and 100, 130 or 150 one
    // that is not on offer. The box is in incisionLayer coordinates and the touch in those of the
    // scene, which agree while that layer is unscaled.
    auto pickable = [this](Sprite* tool) {
        return tool->getOpacity() == 250 && tool->getBoundingBox().containsPoint(touchPoint);
    };
    const float mean = DesignFactors::mean();
    AudioEngine* audio = AudioEngine::getInstance();
    if (pickable(cotton)) {
        audio->playEffect("tap button.mp3");
        hint_cutting->RoundHint(design(370, 840), 0);
        showHintPicture();
        // Ends the pulse and restores the resting scale, since the action may be stopped halfway
        // through a beat.
        cotton->stopAllActions();
        cotton->setScale(mean);
        cottonHeld = true;
    } else if (pickable(knife)) {
        shape::playGatedVoice(this, voiceBusy, "use a knife to make a cut.mp3");
        audio->playEffect("tap button.mp3");
        hintPicture->setTexture(hintPictureFor(2));
        showHintPicture();
        knifeHeld = true;
    } else if (pickable(firstHalf)) {
        shape::playGatedVoice(this, voiceBusy, "widen the gap with the scissors.mp3");
        audio->playEffect("tap button.mp3");
        hint_cutting->RoundHint(design(340, 630), 0);
        hintPicture->setTexture(hintPictureFor(3));
        showHintPicture();
        firstHalf->stopAllActions();
        firstHalf->setScale(0.8f * mean);
        firstHalfHeld = true;
    } else if (pickable(secondHalf)) {
        shape::playGatedVoice(this, voiceBusy, "widen the gap with the scissors.mp3");
        audio->playEffect("tap button.mp3");
        hintPicture->setTexture(hintPictureFor(3));
        showHintPicture();
        secondHalf->stopAllActions();
        secondHalf->setScale(0.8f * mean);
        secondHalfHeld = true;
        hint_cutting->RoundHint(design(400, 630), 0);
    }
}

void Cutting_common::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    previousTouch = touch->getPreviousLocation();
    if (cottonHeld) {
        moveCotton();
    }
    if (knifeHeld) {
        moveKnife();
    }
    // moveKnife may have set knifePlaced just above, so the same move can already cut. The finger
    // has to stay on the knife. knifePlaced is not cleared after the cut; what ends the cutting is
    // that completeKnife moves knifeInCut to (2000, 3000), away from the finger.
    if (knifePlaced && knifeInCut->getBoundingBox().containsPoint(touchPoint)) {
        drawCut();
    }
    if (firstHalfHeld) {
        moveFirstHalf();
    }
    if (secondHalfHeld) {
        moveSecondHalf();
    }
}

void Cutting_common::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    setTopButtonsVisible(true);
    // Still held means the cotton never reached the line. moveCotton had set it to 251, so 250 is
    // needed to make it pickable again.
    if (cottonHeld) {
        hint_cutting->HideRoundHint();
        cotton->setOpacity(250);
        cottonHeld = false;
        hideHintPicture();
        cotton->runAction(Show::create());
        shape::park(cottonInHand);
    }
    // Same return as for the cotton: without the 250 here a dropped knife could not be picked up
    // again.
    if (knifeHeld) {
        hint_cutting->HideHint();
        knifeHeld = false;
        knife->setVisible(true);
        shape::park(knifeInHand);
        knife->setOpacity(250);
        hideHintPicture();
        knife->runAction(MoveTo::create(0.2f, design(316, 238)));
    } else if (knifePlaced && !knife->isVisible() && knifeInCut->isVisible() &&
               !hand->isVisible()) {
        // The knife is in the wound but the cut is unfinished, so the hand loops from the knife to
        // the lower end of the cut. Stopping the old loop first matters, as drawCut only hides the
        // hand and leaves its action running.
        hand->stopAllActions();
        hand->setVisible(true);
        const Vec2 start(knifeInCut->getPositionX() - 50 * DesignFactors::x(),
                         knifeInCut->getPositionY());
        hand->runAction(RepeatForever::create(
            Sequence::create(Place::create(start), MoveTo::create(1.0f, design(450, 351)),
                             DelayTime::create(0.15f), nullptr)));
    }
    // The halves need no opacity reset, because their move methods change it only on a successful
    // drop.
    for (auto [held, half, inHand] : {std::tuple{&firstHalfHeld, firstHalf, firstHalfInHand},
                                      std::tuple{&secondHalfHeld, secondHalf, secondHalfInHand}}) {
        if (*held) {
            hint_cutting->HideRoundHint();
            hideHintPicture();
            *held = false;
            half->setVisible(true);
            shape::park(inHand);
        }
    }
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

void Cutting_common::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Drops the pending timers, so a delayed step such as viewCreate cannot run while the level
    // screen is opening.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}

void Cutting_common::appre() {
    shape::playPraise(this, voiceBusy);
}

// The reward for a finished step, called after the cotton, by the last cut stage and for each
// placed scissors half. completionBurst keeps only the latest burst.
void Cutting_common::Particle_Show() {
    appre();
    const float mean = DesignFactors::mean();
    completionBurst =
        shape::addBurst(this, "ToolCompleteParticle.plist", design(375, 630), 20, mean);
    AudioEngine::getInstance()->playEffect("particle 1.mp3");
}
