/*
 * Builds the ear scene and opens it to input step by step. init() sets the target points, lays out
 * the sprites, then relies on timers: the back key works after 1 second, TouchManage clears after
 * 2 and touch dispatch returns after 3. The tool steps work on the sprites placed here, and a
 * sprite's opacity doubles as its state: exactly 255 means it can still be used. Sprite arrays
 * count from 1, so slot 0 stays null.
 */
#include "levels/ear_treatment/phase3_EarView.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

// Each init() points these at the new layer's own children, so they serve one ear scene at a time.
HintAnimation* hint_earzoom = nullptr;
HintAnimation* hint_earzoom1 = nullptr;
// Slots 1 to 3 are filled; 0 and 4 stay null.
HintAnimation* hint_tool3hint[5] = {};
ParticleSetup* par_earzoom = nullptr;

namespace {

Sprite* numbered(Node* parent, const char* pattern, int n, const Vec2& position, int z) {
    // The pattern must hold a single %d, and the finished name is cut at 39 characters. With n =
    // 3, earzoom_paneltool%d.png gives earzoom_paneltool3.png.
    char name[40];
    std::snprintf(name, sizeof name, pattern, n);
    return createSprite(parent, name, position, z);
}

}  // namespace

phase3_EarView* phase3_EarView::create() {
    return createAutoreleased<phase3_EarView>();
}

Scene* phase3_EarView::createScene() {
    return createSceneWith(create());
}

bool phase3_EarView::init() {
    if (!Layer::init()) {
        return false;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    // While this is set, onTouchesBegan refuses each touch.
    TouchManage = true;
    scheduleOnce(schedule_selector(phase3_EarView::TouchManageFalse), 2.0f);
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    Touch_Disable();

    const shape::TopButtons buttons =
        shape::addTopButtons(this, static_cast<float>(969 + 2 * I5_Height), true);
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;

    hint_earzoom = HintAnimation::create();
    addChild(hint_earzoom, 5);
    hint_earzoom1 = HintAnimation::create();
    addChild(hint_earzoom1, 5);
    par_earzoom = ParticleSetup::create();
    addChild(par_earzoom, 5);
    for (int j = 1; j <= 3; ++j) {
        hint_tool3hint[j] = HintAnimation::create();
        addChild(hint_tool3hint[j], 5);
    }
    // Needed before buildLayout(), which puts the wounds and the cream on these points.
    targetPoint[1] = Vec2(311 * fx, 819 * fy + 50);
    targetPoint[2] = Vec2(288 * fx, 338 * fy + 200);
    targetPoint[3] = Vec2(184 * fx + 50, 697 * fy + 50);
    buildLayout();

    scheduleOnce(schedule_selector(phase3_EarView::Start_Vocal), 1.0f);
    scheduleOnce(schedule_selector(phase3_EarView::EnabledKeyBack), 1.0f);
    unschedule(schedule_selector(phase3_EarView::Touch_Enable));
    Touch_Disable();
    scheduleOnce(schedule_selector(phase3_EarView::Touch_Enable), 3.0f);
    // The whole layer is squashed to 0.85 of its height; stretching the background and the dirt by
    // 1.2 brings them back to about full height, since 0.85 * 1.2 = 1.02. The sprites must exist
    // by now.
    if (isIphone5) {
        setScaleY(0.85f);
        bgSprite->setScaleY(1.2f);
        earDirt->setScaleY(1.2f);
    }
    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    return true;
}

// Most sprites share layer order 0, so the order of creation is the drawing order: a sprite
// created later covers an earlier one. Keep this in mind when moving lines.
void phase3_EarView::buildLayout() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const float h = static_cast<float>(I5_Height);
    const Size win = Director::getInstance()->getWinSize();

    bgSprite = createSprite(this, "earzoom_Bg.png", Vec2(win.width / 2, win.height / 2), 0);
    panelSprite =
        createSprite(this, "heartsurgery_startView_Panel.png", Vec2(384 * fx, 169 * fy - 2 * h), 0);
    const float panelY[kTools + 1] = {0, 233, 234, 236, 248, 284};
    const float panelX[kTools + 1] = {0, 91, 249, 427, 561, 683};
    for (int tool = 1; tool <= kTools; ++tool) {
        toolSprite[tool] = numbered(this, "earzoom_paneltool%d.png", tool,
                                    Vec2(panelX[tool] * fx, panelY[tool] * fy - 2 * h), 0);
        // Below 255 a tool can't be picked. Suction alone is raised to 255 below, and
        // nextToolcome() opens the others one by one.
        toolSprite[tool]->setOpacity(155);
    }
    toolSprite[kSuction]->setOpacity(255);
    toolSprite[kSuction]->runAction(shape::scalePulse(0.5f, 0.95f * sm, sm));

    earDirt = createSprite(this, "earzoom_earDirt1(1).png", Vec2(506 * fx, 623 * fy + 0.5f * h), 0);
    laserSpot[1] = createSprite(this, "earZoom_tool2durt.png", Vec2(383 * fx, 333 * fy + 200), 0);
    laserSpot[2] = createSprite(this, "earZoom_tool2durt.png", Vec2(267 * fx, 597 * fy + 200), 0);
    tipMarker = createSprite(this, "CloseNormal.png", shape::design(534, 489), -10);
    tipMarker->setScale(sm);
    for (int j = 1; j <= 3; ++j) {
        woundSprite[j] = createSprite(this, "eatzoom_tool3Injury.png", targetPoint[j], 0);
    }
    woundSprite[2]->setRotation(-10);
    for (int j = 1; j <= 3; ++j) {
        creamSprite[j] = createSprite(this, "eatzoom_tool3Creame.png", targetPoint[j], 0);
        // Hidden by zero scale until applyCream() makes it grow.
        creamSprite[j]->setScale(0);
    }
    stepPicture = createSprite(this, "P3_Ear1.png", Vec2(88 * fx, 904 * fy - 250), 250);
    stepPicture->setVisible(false);

    // Slot 0 is a blank so that the index matches the germ number.
    const Vec2 germAt[3] = {Vec2(), Vec2(383 * fx + 80, 596 * fy),
                            Vec2(203 * fx + 80, 472 * fy + 50)};
    for (int k = 1; k <= 2; ++k) {
        germSprite[k] = numbered(this, "earzoom_Germ%d.png", k, germAt[k], 0);
        // The remainders 0, 1 and 2 give 2, 3 and 4 seconds, so the two germs may bob at different
        // speeds. The jump has no distance, so each lands where it began.
        const float seconds = static_cast<float>(Random::next() % 3 + 2);
        germSprite[k]->runAction(
            RepeatForever::create(JumpBy::create(seconds, Vec2(0, 0), 100, 1)));
    }
    wormSprite[1] = createSprite(this, "earzoom_Worm.png", shape::design(346, 729), 0);
    wormSprite[2] = createSprite(this, "earzoom_Worm.png", shape::design(406, 417), 0);
    for (int tool = 1; tool <= kTools; ++tool) {
        toolInHand[tool] = numbered(this, "earzoom_usetool%d.png", tool, shape::kParked, 0);
        toolInHand[tool]->setVisible(false);
    }

    // The beam, the mist and the carried germs are children of the held tools, so they move with
    // the tool and need no positioning of their own.
    laserBeam = createSprite(toolInHand[kLaser], "earzoom_Power.png", Vec2(-10, 205), 0);
    laserBeam->setVisible(false);
    laserBeam->setRotation(15);
    sprayMist = createSprite(toolInHand[kSpray], "earzoom_Spray.png", Vec2(10, 226), 0);
    sprayMist->setScale(0);
    // Anchored at the middle of its right edge, the mist spreads to the left as it is scaled up.
    sprayMist->setAnchorPoint(Vec2(1, 0.5f));
    for (int k = 1; k <= 2; ++k) {
        tweezerGerm[k] = numbered(toolInHand[kTweezers], "earzoom_Germ%d.png", k, Vec2(25, 140), 0);
        tweezerGerm[k]->setScale(0.8f);
        tweezerGerm[k]->setVisible(false);
    }
    // Created after the carried germs, so this part of the tweezers covers them and the germ looks
    // gripped.
    tweezerFront = createSprite(toolInHand[kTweezers], "earzoom_Tweezerpaer.png", Vec2(130, 70), 0);

    // Waits off the left edge; pluckGerm() slides it in to x 133 when a germ is picked.
    plateSprite = createSprite(this, "earzoom_Hand-plate.png", shape::design(-133, 381), 0);
    const Vec2 plateAt[3] = {Vec2(), Vec2(133, 145), Vec2(188, 120)};
    for (int k = 1; k <= 2; ++k) {
        plateGerm[k] = numbered(plateSprite, "earzoom_Germ%d.png", k, plateAt[k], 0);
        plateGerm[k]->setScale(0.8f);
        plateGerm[k]->setVisible(false);
        plateGerm[k]->runAction(Repeat::create(RotateBy::create(5.0f, 360), kEndless));
    }
    for (int k = 1; k <= 2; ++k) {
        // As a child of the germ, the ring bobs along with it and disappears when the germ is
        // hidden.
        germRing[k] = createSprite(germSprite[k], "RoundIndication.png", Vec2(35, 40), 0);
        germRing[k]->setVisible(false);
        germRing[k]->runAction(Repeat::create(
            Sequence::create(ScaleTo::create(0.2f, 0.95f), ScaleTo::create(0.2f, 1.0f), nullptr),
            kEndless));
    }
}

// onTouchesMoved() hides the buttons while a tool is dragged, and onTouchesEnded() brings them
// back.
void phase3_EarView::showNavigation(bool shown) {
    levelButton->setVisible(shown);
    nextButton->setVisible(shown);
    prevButton->setVisible(shown);
}

void phase3_EarView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Pending timers must not fire while the scene is being left. This also cancels the timer that
    // ends the looping suction sound, so the effects have to be stopped by hand next.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}

void phase3_EarView::TouchManageFalse(float) {
    TouchManage = false;
}

void phase3_EarView::EnabledKeyBack(float) {
    // The listener is added only when this timer fires, so a back key press in the first second
    // does nothing here.
    shape::addKeyListener(
        this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
}

// Its file name is empty: the first voice line comes with the first tool.
void phase3_EarView::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("");
}

void phase3_EarView::Touch_Enable(float) {
    shape::setWholeDispatch(true);
}

void phase3_EarView::Touch_Disable() {
    shape::setWholeDispatch(false);
}
