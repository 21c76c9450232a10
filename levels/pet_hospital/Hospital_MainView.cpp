/*
 * Shows the hospital's hub, where the cat walks in with a randomly drawn ailment and the player
 * picks the matching station from a panel. init draws the station into Which_Hospital_Popup, which
 * then decides the injury, the mood, the bubble's picture, the hint and the icon that counts as
 * right. The right icon sets selectedStation and, after a short bounce, replaceLevel leaves for
 * that station; a wrong icon makes the cat refuse. The entrance is timed: a walk of 5 s, panel and
 * bubble from 5.5 s, and the hint once the bubble has grown.
 */
#include "levels/pet_hospital/Hospital_MainView.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "levels/pet_hospital/Hospital_FeverView.h"
#include "levels/pet_hospital/Hospital_TailView.h"
#include "levels/pet_hospital/Hospital_TeethView.h"
#include "levels/pet_hospital/Hospital_XrayMachineView.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Per station (1 teeth, 2 x-ray, 3 tail, 4 fever): where the hint hand points on the panel and
// the mood word of the cat that walks in.
constexpr float kHintTargetY[5] = {0, 560, 400, 300, 170};
constexpr const char* kMoodWord[5] = {"", "teeth", "teeth", "teeth", "fever"};
// Heights in the panel's own points, 130 apart from the top down. Index 0 is a filler, as stations
// count from 1.
constexpr float kIconY[5] = {0, 430, 300, 170, 40};

bool anyStationDone() {
    for (int station = 1; station <= 4; ++station) {
        if (Is_Hospital_View_Done[station]) {
            return true;
        }
    }
    return false;
}

// The first scene of a station; null for a number that is no station.
Scene* stationScene(int station) {
    switch (station) {
        case 1:
            return Hospital_TeethView::createScene();
        case 2:
            return Hospital_XrayMachineView::createScene();
        case 3:
            return Hospital_TailView::createScene();
        case 4:
            return Hospital_FeverView::createScene();
        default:
            return nullptr;
    }
}

}  // namespace

Hospital_MainView* Hospital_MainView::create() {
    return createAutoreleased<Hospital_MainView>();
}

Scene* Hospital_MainView::createScene() {
    return createSceneWith(create());
}

// The low two bits give 0 to 3, so the station is 1 to 4; a draw ending in binary 10 gives 3. The
// tables above are indexed by it and rely on that range.
void Hospital_MainView::drawStation() {
    Which_Hospital_Popup = static_cast<int>(Random::next() & 3u) + 1;
}

bool Hospital_MainView::init() {
    if (!Layer::init()) {
        return false;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = static_cast<float>(I5_Height);
    drawStation();
    GoogleAnalytics::sendScreen("Vandrelle : Hospital_MainView");
    IsHospitalView = true;

    addTopBar(135, 259, 958, 950 + 2.5f * h, 1.26f);

    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 100);
    hintLayer = HintAnimation::create();
    addChild(hintLayer, 1200);
    catLayer = HUDLayer::create();
    addChild(catLayer, 100);

    SkeletonAnimation* cat = catLayer->cat;
    catLayer->popup->setOpacity(HUDLayer::kOff);
    cat->stopAllActions();
    catLayer->setDressup();
    if (Is_Hospital_View_Done[2]) {
        xrayReturned = true;
        for (const char* part : {"tail", "face", "body"}) {
            ShowSlotSubStr(cat, part);
        }
    }
    // Hiding comes after the parts are shown, so a slot that matches both ends up hidden.
    // showInjury must stay below these lines, or the injury it shows could be hidden again.
    HideSlotSubStr(cat, "Dirt");
    HideSlotSubStr(cat, "Fever");
    HideSlot(cat, "injury-of-character");
    HideSlotSubStr(cat, "T_Injury");
    HideSlotSubStr(cat, "Face_Injury");
    // A second draw when some station has been done. It leaves no station out, so the same one can
    // come up again. The uses of the number in init all follow this line and so agree on one
    // station.
    if (anyStationDone()) {
        drawStation();
    }

    // The walk-in holds the mood machine off until the cat has arrived.
    cat->setTag(10);
    cat->setOpacity(HUDLayer::kOff);
    cat->setPositionX(-500 * fx);
    cat->setAnimation(1, "Walk_Sad", true);
    // The opacity turns to kOn only when the 5 s walk is over.
    cat->runAction(Sequence::create(MoveTo::create(5.0f, Vec2(450 * fx, cat->getPositionY())),
                                    FadeTo::create(0, HUDLayer::kOn), nullptr));
    HUDLayer::showInjury(cat, Which_Hospital_Popup);
    HUDLayer::setCurrentState(kMoodWord[Which_Hospital_Popup]);

    background = Sprite::create("Hospital_MV_BG.png");
    background->setPosition(540, 393);
    addChild(background);
    buildPlants();

    // Starts 1200 above its place, and the move below brings it down by the same 1200. With the
    // anchor at the top edge, the position is that of the edge it hangs from.
    stationPanel = createSprite(this, "Hospital_MV_Panel.png", Vec2(928 * fx, 682 * fy + 1200), 2);
    stationPanel->setAnchorPoint(Vec2(0.5f, 1));
    for (int station = 1; station <= 4; ++station) {
        Sprite* icon = Sprite::create(getFormatedString("Hospital_MV_Panel_Item%d.png", station));
        icon->setScale(1.26f);
        // The icons are children of the panel, so they slide in with it and their positions are in
        // its points.
        icon->setPosition(stationPanel->getContentSize().width / 2, kIconY[station]);
        stationPanel->addChild(icon);
        stationIcon[station] = icon;
    }

    speechBubble = createSprite(this, "Hospital_MV_Char_Popup.png", shape::design(453, 607), 10);
    speechBubble->setAnchorPoint(Vec2(0, 0));
    speechBubble->setScale(0, 0);

    stationPanel->runAction(
        Sequence::create(DelayTime::create(5.5f), MoveBy::create(0.5f, Vec2(0, -1200)), nullptr));
    // The bubble starts at 5.5 s and takes 0.2 s, so the hint begins at 5.7 s, while the panel is
    // still on its last 0.3 s.
    speechBubble->runAction(Sequence::create(DelayTime::create(5.5f), ScaleTo::create(0.2f, fx, fy),
                                             CallFunc::create([this] { startHint(); }), nullptr));

    bubbleIcon = Sprite::create(
        getFormatedString("Hospital_MV_Char_Popup_Item%d.png", Which_Hospital_Popup));
    bubbleIcon->setPosition(speechBubble->getContentSize().width / 2,
                            speechBubble->getContentSize().height / 2);
    speechBubble->addChild(bubbleIcon);

    scheduleOnce(schedule_selector(ShellLayer::Start_Vocal), 1.0f);
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 2.0f);
    createKeyListener(2.0f);
    createTouchListener();

    placeSqueezed();
    // Set after placeSqueezed so that these scales are the ones that stand. With isIphone5 only
    // the height changes, to 1.7, and the width stays at 1.26.
    background->setScale(1.26f);
    if (isIphone5) {
        background->setScaleY(1.7f);
    }
    return true;
}

// Pot and leaves are separate children of the scene, so the pot's squeeze does not reach the
// leaves. The leaves are added later and so are drawn over the pot.
void Hospital_MainView::buildPlants() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    for (const Vec2 place : {shape::design(940, 265), shape::design(430, 270)}) {
        Sprite* pot = Sprite::create("Hospital_MV_Plant_Part1.png");
        pot->setScale(fx, fy);
        pot->setAnchorPoint(Vec2(0.5f, 0));
        addChild(pot);
        Sprite* leaves = Sprite::create("Hospital_MV_Plant_Part2.png");
        leaves->setAnchorPoint(Vec2(0.5f, 0));
        addChild(leaves);
        createSprite(leaves, "Hospital_MV_Plant_Part3.png", Vec2(120, 50));
        createSprite(leaves, "Hospital_MV_Plant_Part3.png", Vec2(50, 70));
        pot->setPosition(place);
        leaves->setPosition(place + Vec2(-10, 110));
    }
}

// The hand goes from beside the bubble to the height of the drawn station; for station 3 it ends
// at (931, 300).
void Hospital_MainView::startHint() {
    const Vec2 from = shape::design(605, 673);
    hintLayer->OneWayHintAnimation(0, from.x, from.y, 931, kHintTargetY[Which_Hospital_Popup],
                                   10000, 1);
}

// The flags are cleared before the station's scene is built, so its code already finds them false.
// With a number that is no station they are still cleared, but the hub stays.
void Hospital_MainView::replaceLevel() {
    for (int station = 1; station <= 4; ++station) {
        Is_Hospital_View_Done[station] = false;
    }
    if (Scene* first = stationScene(selectedStation)) {
        leaveTo(first);
    }
}

// The top buttons come first, then the icons in order, and the first icon under the finger ends
// the search.
bool Hospital_MainView::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    touchPoint = convertToNodeSpace(gl);
    // Icon boxes are in the panel's points, so the touch is converted to them. This also works
    // while the panel is sliding.
    const Vec2 panelPoint = stationPanel->convertToNodeSpace(gl);
    // One touch leaves the hub at most once: a top button ends it here.
    if (pressWayOut(touchPoint)) {
        return true;
    }
    for (int station = 1; station <= 4; ++station) {
        Sprite* icon = stationIcon[station];
        if (!icon->getBoundingBox().containsPoint(panelPoint)) {
            continue;
        }
        if (station == Which_Hospital_Popup) {
            // The right icon opens its station once.
            if (selectedStation != 0) {
                break;
            }
            // Drops what is still scheduled on this layer, so nothing fires during the change. The
            // bounce is an action on the icon, so it still runs and calls replaceLevel after 0.2
            // s.
            unscheduleAllCallbacks();
            TapButtonSound();
            selectedStation = station;
            icon->runAction(
                Sequence::create(ScaleTo::create(0.1f, 1.15f), ScaleTo::create(0.1f, 1.26f),
                                 CallFunc::create([this] { replaceLevel(); }), nullptr));
        } else {
            TapButtonSound();
            icon->runAction(Sequence::create(ScaleTo::create(0.1f, 1.15f),
                                             ScaleTo::create(0.1f, 1.26f), nullptr));
            SkeletonAnimation* cat = catLayer->cat;
            // The walk-in is over by now, since it takes 5 s and the panel moves in only from 5.5
            // s. Clearing the tracks lets the refusal play without the earlier animation.
            cat->stopAllActions();
            cat->clearTracks();
            cat->setAnimation(1, "Fever_Sad_NO", false);
            // The delay does nothing by itself, but it gives the cat a running action for exactly
            // as long as the refusal lasts.
            cat->runAction(DelayTime::create(GetAnimationDuration(cat, "Fever_Sad_NO")));
        }
        break;
    }
    return true;
}

// Only the back key acts. The layer's own actions and callbacks and the playing effects are
// stopped before the 0.5 s fade, so that they don't carry on into it.
void Hospital_MainView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey) {
        return;
    }
    stopAllActions();
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    leaveTo(TransitionFade::create(0.5f, Level_screen::createScene()));
}
