/*
 * Runs the start of the operation, from the injection to the finished cut, and holds the pick-up
 * logic and helpers the later steps share. A touch goes through pickUpTool or tapSubState, which
 * match it against the tools; pickUp sets toolInHand and calls the tool's own method. The move
 * methods then follow the finger until a target is met, set currentStep and let an action chain
 * end in ChangePanelTool, while the release methods fly the tool back and turn touches on again.
 * Progress within a step lives in the sprites themselves, as opacity, scale or percentage, so
 * letting go of a tool loses nothing.
 */
#include <vector>

#include "app/DesignFactors.h"
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_surgery/HeartSurgeryNodes.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/ZOrderChangeAction.h"

using namespace engine;
using heartsurgery::at;
using heartsurgery::meets;
using heartsurgery::meterRaise;
using heartsurgery::scaleToDesign;

namespace {

// Counts the marker lines, and is also the distance from arrowTag back to the tag of the first
// line's arrow.
constexpr int kSegments = 6;

}  // namespace

// ---- Shared by the steps ----

void Phase5_HeartSurgery::pulse(Sprite* tool, float high) {
    tool->runAction(
        Sequence::create(scaleToDesign(0.25f, high), scaleToDesign(0.25f, 1.0f), nullptr));
}

// Nothing is stopped here, so a pending Show stays queued. Whoever hides a shadow on pick-up must
// call stopAllActions on it first, or a Show left from the last release would bring it back under
// a carried tool.
void Phase5_HeartSurgery::showAfter(Node* node, float delay) {
    node->runAction(Sequence::create(DelayTime::create(delay), Show::create(), nullptr));
}

// The anchor is the point that stays put during scaling, so it is set before the zoom starts.
// Stopping the layer's actions also ends an earlier zoom that might still run against this one.
void Phase5_HeartSurgery::zoomBody(const Vec2& anchor, float scale, bool easeIn) {
    bodyLayer->stopAllActions();
    bodyLayer->setAnchorPoint(anchor);
    ActionInterval* zoom = scaleToDesign(0.5f, scale);
    // The two ease types differ, and the conditional operator needs a common type, hence the
    // casts.
    bodyLayer->runAction(easeIn ? static_cast<Action*>(EaseIn::create(zoom, 0.5f))
                                : static_cast<Action*>(EaseOut::create(zoom, 0.5f)));
}

// A tool can be taken only with an empty hand. The box is tested without regard to visibility,
// which is why used-up tools are parked far off the screen. The state is set before the tool's
// method is called.
bool Phase5_HeartSurgery::pickUp(Sprite* tool, int hand, void (Phase5_HeartSurgery::*action)()) {
    if (toolInHand != kNothing || !tool->getBoundingBox().containsPoint(panelTouch)) {
        return false;
    }
    toolInHand = hand;
    hide_UI();
    (this->*action)();
    AudioEngine::getInstance()->playEffect("tap button.mp3");
    return true;
}

// The first match wins and ends the search, so one touch takes at most one thing. The return value
// says whether the touch was used.
bool Phase5_HeartSurgery::pickUpTool() {
    if (pickUp(injectionTool, kSyringe, &Phase5_HeartSurgery::InjectionAction)) {
        return true;
    }
    if (toolInHand == kSyringeOnArm && injectionOnBody->getBoundingBox().containsPoint(bodyTouch)) {
        giveInjection();
        return true;
    }
    struct Entry {
        Sprite* tool;
        int hand;
        void (Phase5_HeartSurgery::*action)();
    };
    const Entry before[] = {
        {redBottle, kIodine, &Phase5_HeartSurgery::RedLiquidBottelAction},
        {redCotton, kIodineCotton, &Phase5_HeartSurgery::RedLiquidCottonAction},
        {marker, kMarker, &Phase5_HeartSurgery::MarkerAction},
        {cutter, kCutter, &Phase5_HeartSurgery::CutterAction},
        {panelConnector, kConnector, &Phase5_HeartSurgery::ConnecterAction},
        {panelScissors, kScissors, &Phase5_HeartSurgery::SnissorAction},
    };
    // The new heart sits between the two tables because it has conditions of its own that pickUp
    // does not check.
    for (const Entry& e : before) {
        if (pickUp(e.tool, e.hand, e.action)) {
            return true;
        }
    }
    // The background serves as a timer: as long as its delay runs, its action count is not 0. Any
    // other action run on the background would therefore block the heart too.
    if (toolInHand == kNothing && newHeart->getBoundingBox().containsPoint(panelTouch) &&
        background->getNumberOfRunningActions() == 0 && !wire_pop) {
        toolInHand = kNewHeart;
        // The heart cannot be taken again within 2 s of this pick-up.
        background->runAction(DelayTime::create(2.0f));
        hide_UI();
        setAero(at(389, 596), 1.0f, -90, bodyLayer);
        hint->HideHint();
        HeartAction();
        AudioEngine::getInstance()->playEffect("tap button.mp3");
        return true;
    }
    const Entry after[] = {
        {paddleLeft, kPaddles, &Phase5_HeartSurgery::Electric_ToolAction},
        {stapler, kStapler, &Phase5_HeartSurgery::Stepler_ToolAction},
        {greenBottle, kGel, &Phase5_HeartSurgery::GreenLiquidBottelAction},
    };
    for (const Entry& e : after) {
        if (pickUp(e.tool, e.hand, e.action)) {
            return true;
        }
    }
    return false;
}

void Phase5_HeartSurgery::tapSubState() {
    switch (toolInHand) {
        case kOpeningTaps:
            openingTap();
            break;
        case kCuttingTaps:
            cuttingTap();
            break;
        case kOldHeartWaiting:
            takeOldHeart();
            break;
        case kClosingTaps:
            closingTap();
            break;
        default:
            break;
    }
    // Tried after each state, but pickUp refuses unless the hand is empty, so during the taps this
    // does nothing.
    pickUp(greenCotton, kGelCotton, &Phase5_HeartSurgery::GreenLiquidCottonAction);
}

// ---- Step 1, injection ----

void Phase5_HeartSurgery::InjectionAction() {
    injectionTool->stopAllActions();
    pulse(injectionTool, 1.01f);
    injectionShadow->stopAllActions();
    injectionShadow->setVisible(false);
    hint->HideHint();
    hint->BlinkHint(at(568, 674));
    // Done by hand instead of with zoomBody, since the layer also slides 45 to the left.
    // releaseSyringe and giveInjection undo both parts, scale and slide.
    bodyLayer->stopAllActions();
    bodyLayer->setAnchorPoint(Vec2(0.6f, 0.58f));
    bodyLayer->runAction(Spawn::create(EaseIn::create(scaleToDesign(0.5f, 1.18f), 0.5f),
                                       MoveTo::create(0.5f, Vec2(-45, 0)), nullptr));
    // A large probe makes the arm easy to hit. moveSyringe and releaseSyringe bring it back to 1.0
    // for the tools that follow.
    fingerMark->setScale(30 * DesignFactors::x(), 40 * DesignFactors::y());
}

void Phase5_HeartSurgery::moveSyringe() {
    injectionTool->setPosition(touchPoint);
    const Size size = injectionTool->getContentSize();
    // The probe is half the tool's size below and to the left of the finger; for a picture of 200
    // by 300 that is 100 left and 150 down.
    fingerMark->setPosition(bodyTouch - Vec2(size.width / 2, size.height / 2));
    if (!meets(fingerMark, injectionOnBody) && !meets(fingerMark, hint->hand)) {
        return;
    }
    toolInHand = kNothing;
    heartsurgery::designScale(fingerMark, 1.0f);
    CreateInjectionSelectionLayer();
    show_UI();
    // Read once, so that the flying syringe and the one on the arm share the same x. The flight
    // takes 0.5 s, which is also the delay after which the arm sprite is shown.
    const float handX = hint->hand->getPositionX();
    injectionTool->stopAllActions();
    injectionTool->runAction(
        Sequence::create(JumpTo::create(0.5f, Vec2(handX, 834 * DesignFactors::y()), 300, 1),
                         Hide::create(), MoveTo::create(0, Vec2(10000, 100000)), nullptr));
    injectionOnBody->setPositionX(handX);
    showAfter(injectionOnBody, 0.5f);
    hint->HideHint();
    burstAt(injectionOnBody->getPosition(), 0.5f);
}

void Phase5_HeartSurgery::releaseSyringe() {
    heartsurgery::designScale(fingerMark, 1.0f);
    injectionTool->stopAllActions();
    injectionTool->runAction(Sequence::create(returnSpawn(at(504, 243, 79), 1.0f),
                                              CallFunc::create([this] { TouchOn(); }), nullptr));
    showAfter(injectionShadow, 0.5f);
    bodyLayer->stopAllActions();
    bodyLayer->setAnchorPoint(Vec2(0.6f, 0.58f));
    bodyLayer->runAction(Spawn::create(EaseOut::create(scaleToDesign(0.5f, 1.0f), 0.5f),
                                       MoveTo::create(0.5f, Vec2(0, 0)), nullptr));
    hint->HideHint();
    startHint(0.5f, at(450, 112, 79), at(568, 674));
}

void Phase5_HeartSurgery::giveInjection() {
    toolInHand = kNothing;
    show_UI();
    AudioEngine::getInstance()->playEffect("tap button.mp3");
    currentStep = 2;
    touchOffFor(3.0f);
    hint->HideHint();
    injectionOnBody->stopAllActions();
    injectionOnBody->setTexture(getFormatedString("InjectionOnBody%d_1.png", injectionDesign));
    injectionOnBody->setVisible(false);
    burstAt(injectionOnBody->getPosition(), 0);
    injectionTool->stopAllActions();
    // Undoes the Hide at the end of the flight in moveSyringe. The tool then waits 1 s before it
    // returns to the panel.
    injectionTool->setVisible(true);
    AudioEngine::getInstance()->playEffect("injection.mp3");
    screenRed->stopAllActions();
    screenRed->runAction(FadeTo::create(0.5f, 0));
    AudioEngine::getInstance()->stopEffect(ambulanceSound);
    injectionTool->runAction(Sequence::create(
        DelayTime::create(1.0f), returnSpawn(at(504, 243, 79), 1.0f), DelayTime::create(0.5f),
        CallFunc::create([this] { ChangePanelTool(); }), nullptr));
    injectionShadow->stopAllActions();
    showAfter(injectionShadow, 1.5f);
    bodyLayer->stopAllActions();
    // zoomBody has no delay and no move, so the way back is spelled out. It starts after 1 s,
    // together with the syringe's return.
    bodyLayer->runAction(
        Sequence::create(DelayTime::create(1.0f),
                         Spawn::create(EaseOut::create(scaleToDesign(0.5f, 1.0f), 0.5f),
                                       MoveTo::create(0.5f, Vec2(0, 0)), nullptr),
                         nullptr));
}

// ---- Steps 2 and 13, the bottles ----

void Phase5_HeartSurgery::liftBottle(Sprite* bottle, Sprite* shadow, Sprite* cap) {
    bottle->stopAllActions();
    bottle->setLocalZOrder(1);
    bottle->setPosition(touchPoint);
    pulse(bottle, 1.1f);
    shadow->stopAllActions();
    shadow->setVisible(false);
    // Under the panel, so the carried bottle is drawn over the hint.
    hint->setLocalZOrder(1);
    hint->HideHint();
    hint->BlinkHint(at(444, 496));
    cap->stopAllActions();
    cap->runAction(JumpTo::create(0.2f, at(235, 75), 100 * DesignFactors::y(), 1));
}

void Phase5_HeartSurgery::pourBottle(Sprite* bottle, Sprite* cap, Sprite* pool,
                                     void (Phase5_HeartSurgery::*start)(),
                                     void (Phase5_HeartSurgery::*stop)(), float poolScale,
                                     bool delayBeforeChange) {
    toolInHand = kNothing;
    hint->setLocalZOrder(100);
    show_UI();
    touchOffFor(5.0f);
    // A vector, because the length of the list varies. Tilting ends at 0.5 s, when `start` runs;
    // the pour lasts until 2.0 s, when `stop` runs; the bottle is home at 2.5 s. The panel changes
    // then, or at 3.0 s with the extra delay, well within the 5 s without touch.
    std::vector<FiniteTimeAction*> pour = {
        Spawn::create(RotateTo::create(0.5f, -90), MoveTo::create(0.5f, at(619, 788)), nullptr),
        CallFunc::create([this, start] { (this->*start)(); }), MoveTo::create(1.5f, at(619, 850)),
        CallFunc::create([this, stop] { (this->*stop)(); }),
        Spawn::create(EaseBackOut::create(MoveTo::create(0.5f, at(403, 41, 79))),
                      scaleToDesign(0.5f, 1.0f), RotateTo::create(0.5f, 0), nullptr)};
    if (delayBeforeChange) {
        pour.push_back(DelayTime::create(0.5f));
    }
    pour.push_back(CallFunc::create([this] { ChangePanelTool(); }));
    bottle->stopAllActions();
    bottle->runAction(Sequence::create(pour));
    burstAt(pool->getPosition(), 2.2f);
    pool->stopAllActions();
    // The pool appears 0.2 s after the stream starts and grows for 1.5 s, so it is full at 2.2 s,
    // the moment given to burstAt above.
    pool->runAction(Sequence::create(DelayTime::create(0.7f), Show::create(),
                                     scaleToDesign(1.5f, poolScale), nullptr));
    // The 2.0 s wait lets the cap jump back while the bottle flies home; both land at 2.5 s.
    cap->runAction(
        Sequence::create(DelayTime::create(2.0f),
                         JumpTo::create(0.5f, at(398, 255, 79), 250 * DesignFactors::y(), 1),
                         ZOrderChangeAction::create(1), nullptr));
    hint->HideHint();
}

void Phase5_HeartSurgery::releaseBottle(Sprite* bottle, Sprite* shadow, Sprite* cap) {
    bottle->stopAllActions();
    bottle->runAction(Sequence::create(returnSpawn(at(403, 41, 79), 1.0f),
                                       CallFunc::create([this] { TouchOn(); }), nullptr));
    shadow->stopAllActions();
    showAfter(shadow, 0.5f);
    cap->stopAllActions();
    cap->runAction(
        Sequence::create(JumpTo::create(0.5f, at(398, 255, 79), 250 * DesignFactors::y(), 1),
                         ZOrderChangeAction::create(1), nullptr));
    hint->setLocalZOrder(100);
    hint->HideHint();
    startToolHint();
}

void Phase5_HeartSurgery::liquidDrops() {
    // Run on the scene object and not on the bottle, so stopping the bottle's actions would not
    // cut the drops short.
    runAction(Sequence::create(SoundAction::create("liquid drop.mp3", 0.41f, 0),
                               SoundAction::create("liquid drop.mp3", 0.41f, 0),
                               SoundAction::create("liquid drop.mp3", 0.41f, 0), nullptr));
}

void Phase5_HeartSurgery::RedLiquidBottelAction() {
    liftBottle(redBottle, redBottleShadow, redBottleCap);
}

void Phase5_HeartSurgery::moveIodine() {
    redBottle->setPosition(touchPoint);
    fingerMark->setPosition(bodyTouch);
    // The bottle itself is tested here, not the probe. The pool is shown later by pourBottle, so
    // at this point its box works as an unseen target.
    if (!meets(redBottle, chestLiquid1)) {
        return;
    }
    currentStep = 3;
    pourBottle(redBottle, redBottleCap, chestLiquid1, &Phase5_HeartSurgery::StartParticle,
               &Phase5_HeartSurgery::StopParticle, 0.5f, true);
}

void Phase5_HeartSurgery::releaseIodine() {
    releaseBottle(redBottle, redBottleShadow, redBottleCap);
}

void Phase5_HeartSurgery::StartParticle() {
    redLiquidParticle->resetSystem();
    liquidDrops();
}

void Phase5_HeartSurgery::StopParticle() {
    redLiquidParticle->stopSystem();
    redLiquidParticle->setVisible(false);
}

// ---- Steps 3 and 14, the cottons ----

void Phase5_HeartSurgery::RedLiquidCottonAction() {
    redCotton->stopAllActions();
    redCottonShadow->stopAllActions();
    redCottonShadow->setVisible(false);
    zoomBody(Vec2(0.5f, 0.5f), 1.15f, true);
    hint->HideHint();
    hint->RoundHint(chestLiquid1->getPosition(), 0.4f);
}

bool Phase5_HeartSurgery::rubPool(Sprite* pool, Sprite* stain) {
    // A pool starting at opacity 255 loses 2 per call: after 88 calls it is at 79, and the next
    // call returns true. The value is above 80 whenever 2 is taken off, so it cannot wrap below 0.
    if (pool->getOpacity() <= 80) {
        return true;
    }
    hint->HideRoundHint();
    pool->setOpacity(static_cast<uint8_t>(pool->getOpacity() - 2));
    hint->HideHint();
    // Adding 3 to at most 249 gives at most 252, which fits in a byte. finishRub fades the stain
    // the rest of the way to 255.
    if (stain->getOpacity() <= 249) {
        stain->setOpacity(static_cast<uint8_t>(stain->getOpacity() + 3));
    }
    // The pool spreads a little with each rub. Waiting for the last growth to end limits both
    // growth and sound to one every 0.2 s, however many moves arrive.
    if (pool->getNumberOfRunningActions() == 0 && pool->getScaleY() < 1.0f) {
        pool->runAction(ScaleTo::create(0.2f, pool->getScaleX() + 0.03f * DesignFactors::x(),
                                        pool->getScaleY() + 0.03f * DesignFactors::y()));
        AudioEngine::getInstance()->playEffect("cotton rub.mp3");
    }
    return false;
}

// Handles the look of the ending for both cottons. Clearing toolInHand, blocking touches and
// setting currentStep are left to the caller, which must do so before the queued panel change
// runs.
void Phase5_HeartSurgery::finishRub(Sprite* cotton, Sprite* shadow, Sprite* pool, Sprite* stain,
                                    float returnScale, float burstDelay) {
    zoomBody(Vec2(0.5f, 0.5f), 1.0f, false);
    hint->HideHint();
    hint->HideRoundHint();
    pool->stopAllActions();
    pool->runAction(FadeTo::create(0.5f, 0));
    stain->runAction(FadeTo::create(0.5f, 255));
    cotton->stopAllActions();
    cotton->runAction(Sequence::create(returnSpawn(at(350, 44, 79), returnScale),
                                       DelayTime::create(0.5f),
                                       CallFunc::create([this] { ChangePanelTool(); }), nullptr));
    shadow->stopAllActions();
    showAfter(shadow, 0.5f);
    burstAt(pool->getPosition(), burstDelay);
}

// The opacities of pool and stain are left as they are, so the next pick-up goes on rubbing from
// there.
void Phase5_HeartSurgery::releaseCotton(Sprite* cotton, Sprite* shadow, float returnScale) {
    cotton->stopAllActions();
    cotton->runAction(Sequence::create(returnSpawn(at(350, 44, 79), returnScale),
                                       CallFunc::create([this] { TouchOn(); }), nullptr));
    shadow->stopAllActions();
    showAfter(shadow, 0.5f);
    zoomBody(Vec2(0.5f, 0.5f), 1.0f, false);
    hint->HideHint();
    startToolHint();
}

void Phase5_HeartSurgery::moveIodineCotton() {
    redCotton->setPosition(touchPoint);
    fingerMark->setPosition(bodyTouch + Vec2(-35, 280));
    if (!meets(fingerMark, chestLiquid1) || !rubPool(chestLiquid1, redCottonLiquid)) {
        return;
    }
    toolInHand = kNothing;
    touchOffFor(1.0f);
    show_UI();
    currentStep = 4;
    finishRub(redCotton, redCottonShadow, chestLiquid1, redCottonLiquid, 0.8f, 0);
}

void Phase5_HeartSurgery::releaseIodineCotton() {
    releaseCotton(redCotton, redCottonShadow, 0.8f);
}

// ---- Step 4, marker ----

void Phase5_HeartSurgery::MarkerAction() {
    marker->stopAllActions();
    pulse(marker, 1.1f);
    markerShadow->stopAllActions();
    markerShadow->setVisible(false);
    fingerMark->setScale(0.7f);
    hint->HideHint();
    markerCap->stopAllActions();
    markerCap->runAction(Spawn::create(JumpTo::create(0.3f, at(174, 96, 79), 150, 1),
                                       RotateTo::create(0.3f, 60), nullptr));
    // Arrows mark the segments still to draw.
    for (int i = 0; i < kSegments; ++i) {
        // Drawn lines get an arrow too and lose it right away, so that the tags keep following the
        // line order moveMarker relies on.
        setAero(lineSegments[i]->getPosition(), 0.8f, 67, bodyLayer);
        if (lineSegments[i]->getOpacity() != 0) {
            removeLastArrow(bodyLayer);
        }
    }
}

void Phase5_HeartSurgery::moveMarker() {
    marker->setPosition(touchPoint);
    fingerMark->setPosition(bodyTouch + Vec2(-125, -235));
    bool allDrawn = true;
    for (int i = 0; i < kSegments; ++i) {
        Sprite* segment = lineSegments[i];
        // Opacity 0 means not yet drawn. It jumps to 255 at once and the growing is left to the
        // scale, so a line cannot be hit twice and the last one ends the step within the same
        // move.
        if (segment->getOpacity() == 0 && meets(segment, fingerMark)) {
            segment->setScaleY(0);
            segment->setOpacity(255);
            segment->runAction(scaleToDesign(0.2f, 1.0f));
            AudioEngine::getInstance()->playEffect("Marker pen.mp3");
            if (Node* drawnArrow = bodyLayer->getChildByTag(arrowTag - kSegments + i)) {
                drawnArrow->removeFromParent();
            }
        }
        allDrawn = allDrawn && segment->getOpacity() == 255;
    }
    if (!allDrawn) {
        return;
    }
    toolInHand = kNothing;
    touchOffFor(1.0f);
    show_UI();
    currentStep = 5;
    marker->stopAllActions();
    marker->runAction(Sequence::create(returnSpawn(at(480, 305, 79), 1.0f), DelayTime::create(0.5f),
                                       CallFunc::create([this] { ChangePanelTool(); }), nullptr));
    // The iodine pool has been wiped away by now, but its position still marks the middle of the
    // work.
    burstAt(chestLiquid1->getPosition(), 0.5f);
    markerShadow->stopAllActions();
    showAfter(markerShadow, 0.5f);
    markerCap->stopAllActions();
    markerCap->runAction(Spawn::create(JumpTo::create(0.5f, at(373, 97, 79), 150, 1),
                                       RotateTo::create(0.5f, 0), nullptr));
}

void Phase5_HeartSurgery::releaseMarker() {
    // Every arrow goes; MarkerAction sets new ones for the lines still missing.
    removeArrows(bodyLayer);
    marker->stopAllActions();
    marker->runAction(Sequence::create(returnSpawn(at(480, 305, 79), 1.0f),
                                       CallFunc::create([this] { TouchOn(); }), nullptr));
    markerShadow->stopAllActions();
    showAfter(markerShadow, 0.5f);
    markerCap->stopAllActions();
    markerCap->runAction(Spawn::create(JumpTo::create(0.5f, at(373, 97, 79), 150, 1),
                                       RotateTo::create(0.5f, 0), nullptr));
    hint->HideHint();
    startToolHint(730);
}

// ---- Step 5, cutter ----

void Phase5_HeartSurgery::CutterAction() {
    cutter->stopAllActions();
    pulse(cutter, 1.1f);
    cutterShadow->stopAllActions();
    cutterShadow->setVisible(false);
    fingerMark->setScale(1.0f);
    if (cutterDesign == 0) {
        hint->setLocalZOrder(1);
        hint->HideHint();
        hint->BlinkHint(at(430, 744));
    }
}

void Phase5_HeartSurgery::moveCutter() {
    cutter->setPosition(touchPoint);
    fingerMark->setPosition(bodyTouch + Vec2(-120, -200));
    bloodFountain->setPosition(fingerMark->getPosition());
    // Roughly the reverse of the probe offset above: a cutter placed here has its probe about 14
    // above chestPoint, ready for the next stretch.
    const Vec2 besideCut = chestPoint->getPosition() + Vec2(120, 214);
    // First phase: touching one of the first three marker lines opens the selection layer and
    // parks the cutter beside the cut. The cutting itself waits for the next pick-up, since the
    // hand is emptied here.
    if (!cutStarted) {
        for (int i = 0; i < 3; ++i) {
            if (!meets(cutter, lineSegments[i])) {
                continue;
            }
            toolInHand = kNothing;
            hint->setLocalZOrder(100);
            show_UI();
            CreateCutterSelection2Layer();
            cutterReturnPoint = besideCut;
            cutStarted = true;
            cutter->stopAllActions();
            cutter->runAction(MoveTo::create(0.5f, cutterReturnPoint));
            hint->HideHint();
            bloodFountain->setScale(0.5f);
            // Scale 0 keeps the shadow unseen even when releaseCutter makes it visible, as the
            // cutter now rests on the chest. The end of the cut restores the scale.
            cutterShadow->setScale(0);
            return;
        }
        return;
    }
    cutterReturnPoint = besideCut;
    const float p = incisionLine->getPercentage();
    // A move of zero length still counts as running until the next frame, so several touch events
    // within one frame advance the cut once.
    if (!meets(fingerMark, chestPoint) || chestPoint->getNumberOfRunningActions() != 0 || p > 96) {
        return;
    }
    chestPoint->stopAllActions();
    chestPoint->runAction(MoveBy::create(0, Vec2(0, -19.76f * DesignFactors::y())));
    // The half-second delay on the fountain acts as a timer, so blood and knife sound come at most
    // twice a second while the cut itself goes on.
    if (bloodFountain->getNumberOfRunningActions() == 0) {
        bloodFountain->resetSystem();
        bloodFountain->runAction(DelayTime::create(0.5f));
        AudioEngine::getInstance()->playEffect("Knife.mp3");
        hint->HideHint();
    }
    // Each contact adds 4 percent and lowers chestPoint by 19.76 design units, so a cut from 0
    // takes 25 contacts and 494 units. `p` is the value before the addition: the contact that
    // finds 96 brings it to 100 and falls through to the ending.
    incisionLine->runAction(ProgressFromTo::create(0, p, p + 4));
    log("%f", p);
    if (p < 96) {
        return;
    }
    toolInHand = kNothing;
    touchOffFor(1.0f);
    burstAt(incisionLine->getPosition(), 0);
    // Home is the panel again. releaseCutter compares with this same point to tell whether the
    // cutter went back there or to the chest.
    cutterReturnPoint = at(485, 268, 79);
    for (int i = 0; i < kSegments; ++i) {
        lineSegments[i]->runAction(FadeTo::create(0.1f, 0));
    }
    cutterShadow->stopAllActions();
    heartsurgery::designScale(cutterShadow, 1.0f);
    currentStep = 6;
    show_UI();
    cutter->stopAllActions();
    cutter->runAction(Sequence::create(returnSpawn(cutterReturnPoint, 1.0f),
                                       DelayTime::create(0.5f),
                                       CallFunc::create([this] { ChangePanelTool(); }), nullptr));
    showAfter(cutterShadow, 0.5f);
}

void Phase5_HeartSurgery::releaseCutter() {
    cutter->stopAllActions();
    cutter->runAction(Sequence::create(returnSpawn(cutterReturnPoint, 1.0f),
                                       CallFunc::create([this] { TouchOn(); }), nullptr));
    cutterShadow->stopAllActions();
    showAfter(cutterShadow, 0.5f);
    hint->HideHint();
    // The drag hint along the cut is meant for a cutter resting on the chest. If it returns to the
    // panel, the block below replaces it with the usual tool hint.
    startHint(0, chestPoint->getPosition(), at(378, 249), 10000);
    if (cutterReturnPoint == at(485, 268, 79)) {
        hint->HideHint();
        hint->setLocalZOrder(100);
        startToolHint(730);
    }
}
