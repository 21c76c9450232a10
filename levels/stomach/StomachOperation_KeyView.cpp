/*
 * Builds the stomach-cutting half of level 1 and turns touches into tool actions. init puts the
 * pictures into stomachHolder and the bandaging layer into a zero-scaled bandageHolder beneath it,
 * then lets touches in after three seconds. A press picks a tool, moves go to that tool's method,
 * and a release sends an undocked tool home. Panel opacity is the shared state that fixes the
 * order of play: 255 lets a panel be picked, 150 marks it as waiting or used, and 254 holds it
 * back around a sequence. At most one panel stands at 255, so the tools follow one another.
 */
#include "levels/stomach/StomachOperation_KeyView.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/surgery_common/Bandage_Common_View.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

// Each init sets both pointers anew. The nodes belong to the holders they are added to, so the
// pointers are good only while that layer lives.
Bandage_Common_View* stomach_bandage_Class = nullptr;
HintAnimation* hint_stomachkey = nullptr;

namespace {

// Design points of the cut, 1 to 31; each becomes (X × x factor + 120, Y × y factor). Point 29
// lies far right of the canvas, so the finished scalpel is out of every touch's reach.
constexpr float kCutPath[31][2] = {
    {320, 648}, {340, 640}, {340, 634}, {340, 630}, {348, 627},  {368, 617}, {368, 612}, {400, 609},
    {400, 602}, {416, 598}, {424, 589}, {434, 577}, {438, 565},  {445, 551}, {447, 542}, {451, 533},
    {455, 519}, {458, 507}, {469, 497}, {469, 491}, {472, 476},  {472, 462}, {472, 449}, {468, 434},
    {464, 415}, {469, 399}, {461, 385}, {457, 376}, {4571, 363}, {447, 352}, {443, 344}};

// A picture of the stomach holder at a design position, at the design scale.
Sprite* addPicture(Node* parent, const char* file, float x, float y, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(shape::design(x, y));
    sprite->setScale(DesignFactors::x(), DesignFactors::y());
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

StomachOperation_KeyView* StomachOperation_KeyView::create() {
    return createAutoreleased<StomachOperation_KeyView>();
}

Scene* StomachOperation_KeyView::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

// The pictures must exist before the touch listener is added, because the handlers use them
// without null checks. Two locks cover the opening, the TouchManage flag read by onTouchesBegan
// and the dispatch switched off by Touch_Disable; both are lifted after 3 seconds.
bool StomachOperation_KeyView::init() {
    if (!Layer::init()) {
        return false;
    }
    TouchManage = true;
    scheduleOnce(schedule_selector(StomachOperation_KeyView::TouchManageFalse), 3.0f);
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    Touch_Disable();

    stomachHolder = Layer::create();
    stomachHolder->setPosition(0, 0);
    stomachHolder->setScale(1.0f);
    bandageHolder = Layer::create();
    bandageHolder->setPosition(0, 0);
    // The product is 0 whatever the mean, so the bandaging layer exists but is not seen until
    // Scene_Replace gives its holder a scale.
    bandageHolder->setScale(DesignFactors::mean() * 0);
    addChild(bandageHolder, 9);
    addChild(stomachHolder, 10);
    // Its listener and timers run from now on, on its own node.
    stomach_bandage_Class = Bandage_Common_View::create();
    bandageHolder->addChild(stomach_bandage_Class, 50);
    hint_stomachkey = HintAnimation::create();
    stomachHolder->addChild(hint_stomachkey, 7);

    createTopButtons();
    createPictures();
    createCutPath();
    scheduleOnce(schedule_selector(StomachOperation_KeyView::Start_Vocal), 1.0f);

    // The burst is loaded once and stopped; cutMove later moves it to the blade and restarts it. A
    // null result is allowed, and the cut then runs without blood.
    bloodBurst =
        shape::addBurst(this, "bloodAfterTweezers.plist", Vec2::ZERO, 0, DesignFactors::mean());
    if (bloodBurst) {
        bloodBurst->stopSystem();
    }
    menuButton = Sprite::create("playarea_menu.png");
    shape::park(menuButton);
    menuButton->setScale(0, 0);
    stomachHolder->addChild(menuButton, 4);

    scheduleOnce(schedule_selector(StomachOperation_KeyView::EnabledKeyBack), 1.0f);
    unschedule(schedule_selector(StomachOperation_KeyView::Touch_Enable));
    Touch_Disable();
    scheduleOnce(schedule_selector(StomachOperation_KeyView::Touch_Enable), 3.0f);
    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    return true;
}

void StomachOperation_KeyView::createTopButtons() {
    levelButton = Sprite::create("Setting_Level.png");
    // Both buttons are children of the layer itself, so shrinking stomachHolder does not take them
    // along and Scene_Replace has to park them.
    levelButton->setPosition(60, 969);
    addChild(levelButton, 51);
    nextButton = Sprite::create("Setting_Next.png");
    nextButton->setPosition(720, 969);
    addChild(nextButton, 51);
    if (isIphone5) {
        levelButton->setScaleY(0.8f);
        nextButton->setScaleY(0.8f);
    }
}

// The draw orders set here are only the start: Processing_Tool2 puts tweezers2 at 4, behind
// stomachPart at 5, and the step after it at 25, in front of the tray at 20.
void StomachOperation_KeyView::createPictures() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float mean = DesignFactors::mean();
    const Size win = Director::getInstance()->getWinSize();

    background = addPicture(stomachHolder, "Heart_Operation_Start_View_Ipad_Bg.png", 0, 0, 0);
    background->setPosition(win.width / 2, win.height / 2);
    stomach = addPicture(stomachHolder, "StomachOperation_keyView_Stomach_01.png", 335, 740, 0);
    toolsPanel = addPicture(stomachHolder, "heartsurgery_startView_Panel.png", 384, 130, 0);
    scalpelPanel = addPicture(stomachHolder, "opera_Opration_Scalpel_Panel 02.png", 117, 278, 0);
    scalpelPanel->setPositionY(278 * fy - 50);
    // pickTool asks for exactly 255, so the scalpel is the first tool that can be taken, while the
    // tweezers and the tube wait at 150.
    scalpelPanel->setOpacity(255);
    scalpelPanel->runAction(shape::scalePulse(0.4f, 1.2f * mean, mean));
    tweezersPanel =
        addPicture(stomachHolder, "StomachOperation_keyView_Tweezer_Panel.png", 421, 256, 10);
    tweezersPanel->setPositionY(256 * fy - 50);
    tweezersPanel->setScale(0.8f * fx, 0.8f * fy);
    tweezersPanel->setOpacity(150);
    tipBox = addPicture(stomachHolder, "Heart_View_Panel_02.png", 430, 480, 50);
    tipBox->setScale(0.1f * mean);
    tipBox->setVisible(false);
    tubePanel = addPicture(stomachHolder, "StomachOperation_keyView_Tube_Panel.png", 653, 235, 5);
    tubePanel->setPositionY(235 * fy - 50);
    tubePanel->setOpacity(150);
    sign = addPicture(stomachHolder, "opera_Opration_Sing.png", 498, 647, 4);
    sign->setScale(1.0f, 0.8f);
    sign->setVisible(false);
    sign->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.4f, 1.1f * fx, 0.95f * fy),
                                               ScaleTo::create(0.4f, fx, 0.8f * fy), nullptr)));
    stomachPart =
        addPicture(stomachHolder, "StomachOperation_keyView_stomachPart.png", 338, 743, 5);
    cutLine = addPicture(stomachHolder, "StomachOperation_keyView_firstCut.png", 400, 660, 0);
    // Anchored at its top left corner, the cut grows to the right and downwards from its start as
    // cutMove raises the scale from 0.
    cutLine->setAnchorPoint(Vec2(0, 1));
    cutLine->setScale(0);
    ointment = addPicture(stomachHolder, "StomachOperation_keyView_Spread_Tube.png", 466, 680, 6);
    ointment->setAnchorPoint(Vec2(0.5f, 1));
    ointment->setOpacity(0);
    tray = addPicture(stomachHolder, "StomachOperation_keyView_Tray.png", 120, 372, 20);
    // Waits 500 units left of its design place, at 120 - 500 = -380 for an x factor of 1, until
    // Processing_Tool2 slides it in.
    tray->setPositionX(120 * fx - 500);
    scalpel = addPicture(stomachHolder, "opera_Opration_Scalpel_01.png", 511, 611, 100);
    scalpel->setScale(-fx, fy);
    scalpel->setRotation(-30);
    scalpel->setVisible(false);
    tweezers1 =
        addPicture(stomachHolder, "StomachOperation_keyView_moveTweezer_01.png", 387, 167, 6);
    tweezers1->setVisible(false);
    tweezers2 =
        addPicture(stomachHolder, "StomachOperation_keyView_moveTweezer_01.png", 450, 500, 6);
    tweezers2->setRotation(-20);
    tweezers2->setFlippedX(false);
    tweezers2->setVisible(false);
    movingTube = addPicture(stomachHolder, "StomachOperation_keyView_moveTube_01.png", 580, 610, 5);
    movingTube->setVisible(false);
    // Must come after tweezers2, because the object becomes its child and moves, hides and appears
    // with it.
    createObject();
    toolCard = addPicture(stomachHolder, "Liver_01.png", 94, 898, 10);
    toolCard->setPositionY(898 * fy - 100);
    toolCard->setScale(0);
    toolCard->setVisible(false);
    hand = addPicture(stomachHolder, "Indication_Hand.png", 480, 640, 5);
    hand->setVisible(false);
}

// rndmObject 1 gives the coin and 2 the key; any other value leaves object null, which
// holdStepRunners and the later tweezers steps check for. Positions are in the tweezers' own
// coordinates, and order -1 draws the object behind them.
void StomachOperation_KeyView::createObject() {
    const float mean = DesignFactors::mean();
    if (rndmObject == 1) {
        object = Sprite::create("stomuch_coin.png");
        object->setPosition(0, 145);
        object->setScale(0.7f * mean);
    } else if (rndmObject == 2) {
        object = Sprite::create("StomachOperation_keyView_kEY.png");
        object->setPosition(-9, 166);
        object->setRotation(50);
    } else {
        return;
    }
    tweezers2->addChild(object, -1);
}

// Fills the path and the cut length for each step. With both factors at 1, point 1 becomes (320 +
// 120, 648) = (440, 648). The scale rises by 0.032 a step, so step 10 has 0.32 and the last step,
// 29, has 0.928.
void StomachOperation_KeyView::createCutPath() {
    for (int point = 1; point <= 31; ++point) {
        cutPath[point] = Vec2(kCutPath[point - 1][0] * DesignFactors::x() + 120,
                              kCutPath[point - 1][1] * DesignFactors::y());
    }
    cutScale[0] = 0;
    for (size_t j = 1; j < cutScale.size(); ++j) {
        cutScale[j] = cutScale[j - 1] + 0.032f;
    }
}

void StomachOperation_KeyView::TouchManageFalse(float) {
    TouchManage = false;
}

void StomachOperation_KeyView::Touch_Enable(float) {
    shape::setWholeDispatch(true);
}

void StomachOperation_KeyView::Touch_Disable() {
    shape::setWholeDispatch(false);
}

void StomachOperation_KeyView::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("lets make a cut on the stomach.mp3");
}

void StomachOperation_KeyView::EnabledKeyBack(float) {
    shape::addKeyListener(
        this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
}

void StomachOperation_KeyView::setButtonsVisible(bool visible) {
    menuButton->setVisible(visible);
    levelButton->setVisible(visible);
    nextButton->setVisible(visible);
}

// Grows the card from the 0 that hideToolCard leaves. A null picture keeps the current texture,
// which suits the scalpel: it comes first, while the card still shows Liver_01.png.
void StomachOperation_KeyView::showToolCard(const char* picture) {
    if (picture) {
        toolCard->setTexture(picture);
    }
    toolCard->setVisible(true);
    toolCard->stopAllActions();
    toolCard->runAction(EaseSineIn::create(
        ScaleTo::create(0.3f, DesignFactors::x(), DesignFactors::y() * BTN_ScaleY)));
}

void StomachOperation_KeyView::hideToolCard() {
    toolCard->setVisible(false);
    toolCard->stopAllActions();
    toolCard->setScale(0);
}

// Tests the opening lock, then the top bar, then the tools. A press on the bar returns before
// pickTool, so it cannot also take a tool lying under a button.
bool StomachOperation_KeyView::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (TouchManage) {
        return false;
    }
    if (shape::pressTopBar(this, touchPoint, {levelButton, nullptr, nextButton},
                           {.stopFirst = [this] { holdStepRunners(); }})) {
        return true;
    }
    pickTool();
    return true;
}

// The extraction and the ointment run on as sequences of their tools, with sounds and the next
// steps in them; a press holds them where they are, so nothing of them follows it.
void StomachOperation_KeyView::holdStepRunners() {
    for (Sprite* runner : {tweezersPanel, tweezers2, object, tubePanel}) {
        if (runner) {
            runner->pause();
        }
    }
}

// A panel is taken when it is at full opacity and the touch lies in its box. stopAllActions can
// end the pulse at any size, so the scale is set back to the mean. It would also cut off the
// tweezers' step sequence, which is why moveTweezers takes that panel off 255.
void StomachOperation_KeyView::pickTool() {
    auto pickable = [this](const Sprite* panel) {
        return panel->getOpacity() == 255 && panel->getBoundingBox().containsPoint(touchPoint);
    };
    const float mean = DesignFactors::mean();
    const Vec2 cut = shape::design(484, 521);
    if (pickable(scalpelPanel)) {
        TapSound();
        showToolCard(nullptr);
        hint_stomachkey->RoundHint(shape::design(413, 646), 0);
        scalpelPanel->stopAllActions();
        scalpelPanel->setScale(mean);
        scalpelPanel->setLocalZOrder(10);
        scalpelTaken = true;
    } else if (pickable(tubePanel)) {
        TapSound();
        showToolCard("Liver_03.png");
        hint_stomachkey->RoundHint(cut, 0);
        tubePanel->stopAllActions();
        tubePanel->setTexture("StomachOperation_keyView_Tube.png");
        tubePanel->setScale(mean);
        tubePanel->setLocalZOrder(20);
        tubeTaken = true;
    } else if (pickable(tweezersPanel)) {
        TapSound();
        showToolCard("Liver_02.png");
        hint_stomachkey->RoundHint(cut, 0);
        tweezersPanel->stopAllActions();
        tweezersPanel->setTexture("StomachOperation_keyView_moveTweezer_01.png");
        tweezersPanel->setScale(mean);
        tweezersTaken = true;
    }
}

// The cut is tried whether or not scalpelTaken is set, so after a release a new touch on the
// standing blade carries on from the step reached.
void StomachOperation_KeyView::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    previousTouch = touch->getPreviousLocation();
    if (scalpelTaken) {
        moveScalpel();
    }
    if (isCutMove()) {
        cutMove();
    } else if (tweezersTaken) {
        moveTweezers();
    } else if (tubeTaken) {
        moveTube();
    }
}

// A tool that has not docked goes home with its opacity still at 255, so it can be picked again.
// Tweezers and tube clear their own flags on docking, so a later release leaves their sequences
// alone.
void StomachOperation_KeyView::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    setButtonsVisible(true);
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    const Vec2 scalpelHome(117 * DesignFactors::x(), 278 * DesignFactors::y() - 50);
    if (scalpelTaken) {
        hint_stomachkey->HideRoundHint();
        hideToolCard();
        scalpelTaken = false;
        scalpelPanel->runAction(MoveTo::create(0.15f, scalpelHome));
        hand->setVisible(false);
    }
    // Holds while the blade is docked and the cut unfinished, as finishCut hides the blade and
    // shows the panel again. The block above hides the hand first, so letting go of the scalpel
    // starts the hint in the same release.
    if (scalpel->isVisible() && !scalpelPanel->isVisible() && scalpelPanel->getOpacity() == 150 &&
        !hand->isVisible()) {
        startStrokeHint();
    } else if (tweezersTaken) {
        hint_stomachkey->HideRoundHint();
        hideToolCard();
        tweezersTaken = false;
        tweezersPanel->setTexture("StomachOperation_keyView_Tweezer_Panel.png");
        tweezersPanel->runAction(
            MoveTo::create(0.15f, Vec2(421 * DesignFactors::x(), 256 * DesignFactors::y() - 50)));
    } else if (tubeTaken) {
        hideToolCard();
        tubeTaken = false;
        tubePanel->setTexture("StomachOperation_keyView_Tube_Panel.png");
        tubePanel->runAction(
            MoveTo::create(0.15f, Vec2(653 * DesignFactors::x(), 235 * DesignFactors::y() - 50)));
    }
}

// The hand shows the stroke down the stomach, from where the scalpel stands now.
void StomachOperation_KeyView::startStrokeHint() {
    hand->stopAllActions();
    hand->setVisible(true);
    const Vec2 from(scalpel->getPositionX() - 50 * DesignFactors::x(), scalpel->getPositionY());
    hand->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(1.0f, shape::design(520, 356)), Place::create(from),
                         DelayTime::create(0.15f), nullptr)));
}

void StomachOperation_KeyView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Cancelled first, so that a delayed step such as Scene_Replace does not fire while the level
    // screen opens.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}
