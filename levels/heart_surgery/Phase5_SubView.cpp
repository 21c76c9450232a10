/*
 * Runs a matching puzzle in a popup layer: init lays out three cut wires, and the touch handlers
 * let the player drag one end to the other. A touch that lands on an end marker calls pick, moves
 * carry the probe and the particles along until join accepts the opposite marker, and lifting the
 * finger before that calls dropHeldHalf. The flag wireHeld gates this path, while heldLeft and
 * heldRight say which end was taken. Both ways out, the close button and CloseView after the last
 * join, tell the parent surgery before the layer removes itself.
 */
#include "levels/heart_surgery/Phase5_SubView.h"

#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_surgery/HeartSurgeryNodes.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using heartsurgery::at;

Phase5_SubView* SubView = nullptr;

namespace {

// Parking place far outside the screen; moving a node here takes it out of every touch test
// without removing it.
const Vec2 kAway(10000, 10000);

struct WirePlaces {
    Vec2 left, right, full, leftEnd, rightEnd;
};

// The halves and the joined wire lie near the panel's centre; the crossed end markers are where
// each wire is picked up and dropped.
const WirePlaces kWirePlaces[Phase5_SubView::kWires] = {
    {{385, 644}, {385, 644}, {385, 644}, {295, 678}, {612, 579}},
    {{392, 562}, {392, 559}, {393, 565}, {154, 462}, {658, 739}},
    {{390, 319}, {392, 317}, {390, 312}, {283, 342}, {567, 307}},
};

const Color4F kWireColours[Phase5_SubView::kWires] = {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0.43f, 1}};

Vec2 placed(const Vec2& design) {
    return at(design.x, design.y);
}

}  // namespace

// The handle goes with the popup, so nothing is left pointing at a removed one.
Phase5_SubView::~Phase5_SubView() {
    // Compared first, because the global may already point at a newer popup that must not be
    // cleared.
    if (SubView == this) {
        SubView = nullptr;
    }
}

Phase5_SubView* Phase5_SubView::create() {
    return createAutoreleased<Phase5_SubView>();
}

Scene* Phase5_SubView::scene() {
    return createSceneWith(create());
}

bool Phase5_SubView::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen("lunderfell : Wex_Phase5_SubView");
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    AudioEngine::getInstance()->playEffect("MATCH THE COLOR .mp3");

    wireHeld = false;
    wireHint = HintAnimation::create();
    addChild(wireHint, 100);
    wireHint->OneWayHintAnimation(0, 293, 607, 650, 517, 10000, 1);
    heldLeft = -1;
    heldRight = -1;
    joinedCount = 0;

    const Vec2 centre = at(384, 512);
    popupBg = heartsurgery::addSprite(this, "Complete_PopupBg.png", centre);
    popupBackground = heartsurgery::addSprite(this, "Popup_Background.png", centre);
    popupBubbles = heartsurgery::addParticles(this, "BubblePArticle.plist", centre, 0);
    for (int k = 0; k < kWires; ++k) {
        const int d = k + 1;
        const WirePlaces& p = kWirePlaces[k];
        leftHalves[k] = heartsurgery::addSprite(this, getFormatedString("HalfWire_%d_1.png", d),
                                                placed(p.left));
        rightHalves[k] = heartsurgery::addSprite(this, getFormatedString("HalfWire_%d_2.png", d),
                                                 placed(p.right));
        fullWires[k] =
            heartsurgery::addSprite(this, getFormatedString("FullWire%d.png", d), placed(p.full));
        // The joined wire starts transparent rather than hidden, since join brings it in with a
        // fade to 255.
        fullWires[k]->setOpacity(0);
        leftEnds[k] = heartsurgery::addSprite(this, "WireHidden.png", placed(p.leftEnd));
        rightEnds[k] = heartsurgery::addSprite(this, "WireHidden.png", placed(p.rightEnd));
        // Hidden markers still have a bounding box, so they work as touch targets without being
        // drawn.
        leftEnds[k]->setVisible(false);
        rightEnds[k]->setVisible(false);
    }
    popupFrame = heartsurgery::addSprite(this, "Popup_Frame.png", centre);
    wireProbe = heartsurgery::addSprite(this, "MovePoint.png", centre);
    wireProbe->setVisible(false);
    wireParticle = heartsurgery::addParticles(this, "Green_Wire.plist", kAway, 100);
    popupClose = heartsurgery::addSprite(this, "Setting_close.png", at(720, 950));

    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    if (isIphone5) {
        popupBg->setScale(1.26f);
    }
    return true;
}

// Null when the parent is some other node, so callers test the result. It must be asked before
// removeFromParent, which clears the parent.
Phase5_HeartSurgery* Phase5_SubView::surgery() const {
    return dynamic_cast<Phase5_HeartSurgery*>(getParent());
}

// The probe goes to the finger before the tests, because the markers are matched against its box
// and not against the bare point. That gives the player a margin the size of the probe picture.
bool Phase5_SubView::onTouchesBegan(Touch* touch, Event*) {
    wireTouchPoint = shape::touchInNode(this, touch);
    wireProbe->setPosition(wireTouchPoint);
    for (int k = 0; k < kWires; ++k) {
        const Rect probe = wireProbe->getBoundingBox();
        // With a wire already held, a second finger cannot pick another; it can still reach the
        // close button below.
        if (wireHeld) {
            break;
        }
        if (leftEnds[k]->getBoundingBox().intersectsRect(probe)) {
            pick(k, true);
            return true;
        }
        if (rightEnds[k]->getBoundingBox().intersectsRect(probe)) {
            pick(k, false);
            return true;
        }
    }
    if (!popupClose->getBoundingBox().containsPoint(wireTouchPoint)) {
        return true;
    }
    // Held until the handler is done: the removal below lets go of the popup.
    const RefPtr<Phase5_SubView> keep(this);
    wire_pop = false;
    AudioEngine::getInstance()->playEffect("tap button.mp3");
    if (Phase5_HeartSurgery* scene = surgery()) {
        scene->HeartJoinFail();
        scene->ignoreCurrentTouch();
    }
    removeFromParent();
    return true;
}

// Exactly one of heldLeft and heldRight ends up with the wire's index and the other with -1. For
// example, pick(2, false) gives heldLeft -1 and heldRight 2, so onTouchesMoved looks for
// leftEnds[2].
void Phase5_SubView::pick(int wire, bool left) {
    AudioEngine::getInstance()->playEffect("Cable Tap.mp3", true);
    wireHeld = true;
    wireHint->HideHint();
    std::array<Sprite*, 6>& halves = left ? leftHalves : rightHalves;
    // The arrays have six slots but init fills only the first kWires; the others stay null, so
    // loops must stop at kWires.
    for (int k = 0; k < kWires; ++k) {
        halves[k]->stopAllActions();
        halves[k]->setRotation(0);
    }
    // The wiggle never ends by itself; join or dropHeldHalf has to stop it.
    halves[wire]->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.1f, 1), RotateTo::create(0.1f, 0), nullptr)));
    heldLeft = left ? wire : -1;
    heldRight = left ? -1 : wire;
    wireParticle->setStartColor(kWireColours[wire]);
    wireParticle->setEndColor(kWireColours[wire]);
    log(left ? "LeftSideWire : %d" : "RightSideWire : %d", wire);
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

void Phase5_SubView::onTouchesMoved(Touch* touch, Event*) {
    wireTouchPoint = shape::touchInNode(this, touch);
    if (!wireHeld) {
        return;
    }
    wireParticle->setPosition(wireTouchPoint);
    wireProbe->setPosition(wireTouchPoint);
    const int wire = heldLeft != -1 ? heldLeft : heldRight;
    // Only the opposite end of the same wire is tested, so dragging over another wire's marker has
    // no effect.
    Sprite* target = heldLeft != -1 ? rightEnds[heldLeft] : leftEnds[heldRight];
    if (target->getBoundingBox().containsPoint(wireProbe->getPosition())) {
        join(wire);
    }
}

// Called in the middle of a drag. Clearing wireHeld makes the remaining moves of this touch return
// early and keeps onTouchesEnded from treating the finished wire as dropped.
void Phase5_SubView::join(int wire) {
    // Ends the looping cable sound that pick started; it comes before the joint sound, which it
    // would otherwise cut off.
    AudioEngine::getInstance()->stopAllEffects();
    wireHeld = false;
    wireProbe->setPosition(kAway);
    wireParticle->setPosition(kAway);
    fullWires[wire]->runAction(FadeTo::create(0.2f, 255));
    AudioEngine::getInstance()->playEffect("New heart tube joint.mp3");
    for (Sprite* half : {leftHalves[wire], rightHalves[wire]}) {
        half->stopAllActions();
        half->runAction(FadeTo::create(0.3f, 0));
    }
    // With both markers parked the wire can be neither picked nor matched again, so joinedCount
    // rises once per wire and reaches kWires only when all are joined.
    leftEnds[wire]->setPosition(kAway);
    rightEnds[wire]->setPosition(kAway);
    ++joinedCount;
    if (joinedCount == kWires) {
        // The one second wait lets the 0.2 and 0.3 second fades of the last wire finish before the
        // popup goes.
        runAction(Sequence::create(DelayTime::create(1.0f),
                                   CallFunc::create([this] { CloseView(); }), nullptr));
    }
}

// The wire stays unjoined and its markers stay where they are, so the player can try again at
// once.
void Phase5_SubView::dropHeldHalf() {
    AudioEngine::getInstance()->stopAllEffects();
    wireHeld = false;
    wireProbe->setPosition(kAway);
    wireParticle->setPosition(kAway);
    for (int k = 0; k < kWires; ++k) {
        for (Sprite* half : {leftHalves[k], rightHalves[k]}) {
            half->stopAllActions();
            half->setRotation(0);
        }
    }
}

void Phase5_SubView::onTouchesEnded(Touch* touch, Event*) {
    wireTouchPoint = shape::touchInNode(this, touch);
    if (wireHeld) {
        dropHeldHalf();
    }
    log("ccp(POSX*%2.0f,POSY*%2.0f)", wireTouchPoint.x, wireTouchPoint.y);
}

void Phase5_SubView::CloseView() {
    // This runs from an action owned by the layer itself, so the reference keeps the layer alive
    // until the function returns.
    const RefPtr<Phase5_SubView> keep(this);
    if (Phase5_HeartSurgery* scene = surgery()) {
        scene->HeartJoinClose();
    }
    removeFromParent();
}
