/*
 * Runs a two-step drag scene on a chest picture. The tool on offer is the one whose panel icon has
 * opacity exactly 255, and toolScaleEffect moves that mark from tool to tool. A press on that icon
 * sets selectedTool_, moves are passed on to the method of that tool, and the hint layer's ring is
 * the target both tools must reach. Tool 1 then plays a timed stroke of 2 seconds and hands over
 * to tool 2, which stays selected between touches so that the cut can go on.
 */
#include "levels/heart_operation/HeartSurgery_startview.h"

#include <cstdio>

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
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

// Set by init and owned by the layer as a child, so it refers to the hint of the layer initialised
// last. The touch methods read it without a check.
HintAnimation* hint_HeartSurgeryStart = nullptr;

namespace {

Sprite* addPicture(Node* parent, const char* file, const Vec2& position, int z, float sx,
                   float sy) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, z);
    return sprite;
}

// The cut line's size for the cutter's height, in design units; 0 keeps it.
float cutFactor(float y) {
    // The first match wins, so the limits must stay in falling order: 750 passes the 800 test and
    // gives 0.3. A lower cutter gives a longer cut.
    if (y >= 800)
        return 0.1f;
    if (y >= 700)
        return 0.3f;
    if (y >= 600)
        return 0.5f;
    if (y >= 500)
        return 0.7f;
    if (y >= 400)
        return 0.9f;
    if (y >= 300)
        return 1.0f;
    return 0;
}

}  // namespace

HeartSurgery_startview* HeartSurgery_startview::create() {
    return createAutoreleased<HeartSurgery_startview>();
}

Scene* HeartSurgery_startview::createScene() {
    return createSceneWith(create());
}

bool HeartSurgery_startview::init() {
    if (!Layer::init()) {
        return false;
    }
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const Size win = Director::getInstance()->getWinSize();

    const shape::TopButtons buttons = shape::addTopButtons(this, 969 + 2.5f * I5_Height, true);
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;
    // The hint layer stands at z 50 beside contentLayer at 0, so the ring is drawn over the tools
    // in hand too: their z of 51 counts only inside contentLayer.
    hint_HeartSurgeryStart = HintAnimation::create();
    addChild(hint_HeartSurgeryStart, 50);
    contentLayer = Layer::create();
    // contentLayer stays at the origin and unscaled, so boxes of its sprites can be compared
    // directly with touchPoint, which is in this layer's coordinates.
    contentLayer->setPosition(0, 0);
    addChild(contentLayer, 0);

    background = addPicture(contentLayer, "heartsurgery_startViewBg.png",
                            Vec2(win.width / 2, win.height / 2), 0, fx, fy);
    panel = addPicture(contentLayer, "heartsurgery_startView_Panel.png", shape::design(384, 151), 0,
                       fx, fy);
    constexpr float kPanelPlaces[kTools][2] = {{85, 103}, {278, 105}, {463, 109}, {656, 106}};
    char file[64];
    for (int n = 1; n <= kTools; ++n) {
        std::snprintf(file, sizeof file, "heartsurgery_startView_tool%d.png", n);
        // Tools count from 1 and places from 0: tool 2 takes the second pair, (278, 105).
        panelTools[n] =
            addPicture(contentLayer, file,
                       shape::design(kPanelPlaces[n - 1][0], kPanelPlaces[n - 1][1]), 0, fx, fy);
        if (n > 1) {
            panelTools[n]->setOpacity(150);
        }
    }
    // Must follow the loop, because it writes to every panel icon. It also dims tool 1, whose own
    // action then brings it back to 255.
    toolScaleEffect(1, 0);
    for (int n = 1; n <= kTools; ++n) {
        std::snprintf(file, sizeof file, "heartsurgery_startView_usetool%d.png", n);
        inHandTools[n] = addPicture(contentLayer, file, shape::kParked, 51, fx, fy);
    }
    // The cutter is mirrored while it is carried; moveCutter turns it back when it locks onto the
    // cut.
    inHandTools[2]->setFlippedX(true);
    for (int n = 1; n <= kTools; ++n) {
        std::snprintf(file, sizeof file, "HeartSurgeryStartHint%d.png", n);
        // Scale 0 keeps the hint unseen until a pick of its tool grows it to the design scale.
        hintPictures[n] = addPicture(contentLayer, file, shape::design(94, 898), 50, 0, 0);
    }
    maskItem = addPicture(contentLayer, "heartsurgery_startView_maskitem.png",
                          shape::design(404, 634), 0, fx, fy);
    maskItem->setOpacity(0);
    cutLine = addPicture(contentLayer, "heartsurgery_Cut1.png", shape::design(397, 966), 0, sm * 0,
                         sm * 0);
    // With the anchor on the top edge, the line keeps its upper end at y 966 and lengthens
    // downwards as it is scaled up from 0.
    cutLine->setAnchorPoint(Vec2(0.5f, 1.0f));
    secondCut =
        addPicture(contentLayer, "heartsurgery_Cut4.png", shape::design(372, 629), 0, 0, 2 * fy);
    secondCut->setVisible(false);

    scheduleOnce(schedule_selector(HeartSurgery_startview::Start_Vocal), 1.0f);
    scheduleOnce(schedule_selector(HeartSurgery_startview::EnabledKeyBack), 1.0f);
    addTouchListener();
    return true;
}

void HeartSurgery_startview::toolScaleEffect(int tool, int delay) {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    for (int n = 1; n <= kTools; ++n) {
        panelTools[n]->setOpacity(150);
        panelTools[n]->setScale(fx, fy);
    }
    // The jump to 255 after the delay is also what makes the tool pickable, so a delay of 2 keeps
    // presses on it without effect for 2 seconds. `tool` must be from 1 to kTools.
    panelTools[tool]->runAction(Sequence::create(
        DelayTime::create(static_cast<float>(delay)), FadeTo::create(0, 255),
        RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.95f * fx, 0.95f * fy),
                                               ScaleTo::create(0.5f, fx, fy), nullptr)),
        nullptr));
}

void HeartSurgery_startview::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("");
}

void HeartSurgery_startview::setTopButtonsVisible(bool visible) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(visible);
    }
}

bool HeartSurgery_startview::meetsRing(const Sprite* sprite) const {
    // Compares upright bounding boxes, so transparent corners count as contact.
    return sprite->getBoundingBox().intersectsRect(hint_HeartSurgeryStart->ring->getBoundingBox());
}

bool HeartSurgery_startview::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    for (int n = 1; n <= kTools; ++n) {
        // Opacity serves as the availability flag; a dimmed icon at 150 is skipped even when the
        // press is on it.
        if (panelTools[n]->getOpacity() != 255 ||
            !panelTools[n]->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        // A press elsewhere leaves the selection as it was, which lets the cutter be taken up
        // again from any point.
        selectedTool_ = n;
        setTopButtonsVisible(false);
        hintPictures[n]->runAction(ScaleTo::create(0.2f, DesignFactors::x(), DesignFactors::y()));
        if (n <= 2) {
            hint_HeartSurgeryStart->RoundHint(shape::design(398, 903), 0.1f);
        }
    }
    return true;
}

void HeartSurgery_startview::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    previousTouchPoint = touch->getPreviousLocation();
    if (selectedTool_ == 0) {
        return;
    }
    panelTools[selectedTool_]->setVisible(false);
    if (selectedTool_ == 1) {
        moveMaskTool();
    } else if (selectedTool_ == 2) {
        moveCutter();
    }
}

void HeartSurgery_startview::moveMaskTool() {
    setTopButtonsVisible(false);
    Sprite* tool = inHandTools[1];
    tool->setVisible(true);
    tool->setPosition(touchPoint);
    if (!meetsRing(tool)) {
        return;
    }
    // Comes before the actions started below: it would cancel the delayed Show, and an action
    // still running could overwrite the opacity and scale that toolScaleEffect resets.
    panelTools[1]->stopAllActions();
    hint_HeartSurgeryStart->HideHint();
    hint_HeartSurgeryStart->HideRoundHint();
    const Vec2 top = shape::design(398, 883);
    const Vec2 bottom = shape::design(398, 367);
    tool->setPosition(top);
    // Four moves of 0.5 s make 2 seconds. The cover's four fades, the return of the panel icon and
    // the delay of tool 2 last just as long, so a change to one needs the others changed too.
    tool->runAction(Sequence::create(MoveTo::create(0.5f, bottom), MoveTo::create(0.5f, top),
                                     MoveTo::create(0.5f, bottom), MoveTo::create(0.5f, top),
                                     Hide::create(), nullptr));
    maskItem->runAction(Sequence::create(FadeTo::create(0.5f, 50), FadeTo::create(0.5f, 130),
                                         FadeTo::create(0.5f, 190), FadeTo::create(0.5f, 255),
                                         nullptr));
    panelTools[1]->runAction(Sequence::create(DelayTime::create(2.0f), Show::create(), nullptr));
    toolScaleEffect(2, 2);
    // Lets go of the tool in mid-touch: further moves can't disturb the stroke, and onTouchesEnded
    // doesn't hide the tool before the stroke is over.
    selectedTool_ = 0;
}

void HeartSurgery_startview::moveCutter() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    setTopButtonsVisible(false);
    Sprite* tool = inHandTools[2];
    // Opacity doubles as the state: 255 means the cutter follows the finger freely, 254 that it is
    // locked to the cut. The difference can't be seen.
    if (tool->getOpacity() == 255) {
        tool->setVisible(true);
        tool->setPosition(touchPoint);
        if (meetsRing(tool)) {
            hint_HeartSurgeryStart->HideRoundHint();
            tool->setOpacity(254);
            tool->setFlippedX(false);
            tool->setPosition(shape::design(554, 825));
            hint_HeartSurgeryStart->OneWayHintAnimation(0, 380, 800, 380, 400, 5000, 1);
        }
        return;
    }
    const float y = tool->getPositionY();
    // Tests the cutter's own height, not the finger's, so a move that takes it outside 400 to 830
    // is its last.
    if (y < 400 * fy || y > 830 * fy) {
        return;
    }
    // x stays fixed and y trails the previous touch by 10 design units. With factors of 1, a
    // previous y of 560 puts the cutter at 550 and the cut at 0.7.
    tool->setPosition(554 * fx, previousTouchPoint.y - 10 * fy);
    const float factor = cutFactor(tool->getPositionY() / fy);
    if (factor > 0) {
        cutLine->runAction(ScaleTo::create(0.15f, DesignFactors::mean() * factor));
    }
}

void HeartSurgery_startview::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    setTopButtonsVisible(true);
    // Tool 0 means that the stroke has already taken over, and the cutter stays selected for the
    // next touch. What remains is a tool dropped short of the ring, which goes back to the panel.
    if (selectedTool_ != 0 && selectedTool_ != 2) {
        panelTools[selectedTool_]->setVisible(true);
        inHandTools[selectedTool_]->setVisible(false);
        hintPictures[selectedTool_]->runAction(ScaleTo::create(0.2f, 0));
        hint_HeartSurgeryStart->HideHint();
        hint_HeartSurgeryStart->HideRoundHint();
        selectedTool_ = 0;
    }
}

void HeartSurgery_startview::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Drops the timers still pending on this layer before the level screen is opened.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}
