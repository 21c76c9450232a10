/*
 * Shows hints by moving, fading and scaling three sprites that live as long as the layer. Showing
 * a hint stops the chosen sprite's old actions, sets it up again and starts new ones, so the
 * latest hint on a sprite wins while the other two sprites carry on. Hiding moves a sprite far
 * away instead of removing it, so it can be used again. Nodes passed in for scaling are first put
 * back to the design scale, which keeps repeated calls from adding up.
 */
#include "toolkit/HintAnimation.h"

#include "app/DesignFactors.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

constexpr const char* kHandPicture = "Common_Indication_Hand.png";
constexpr const char* kRingPicture = "RoundIndication.png";
constexpr const char* kArrowPicture = "Common_ArrowIndication.png";
const Vec2 kStartPark(1000000, 1000000);
const Vec2 kArrowPark(10000, 10000);
const Vec2 kHidePark(10000, 100000);
constexpr int kArrowZ = 20;
constexpr int kRingHintZ = 100000;
constexpr float kHandOffset = 50.0f;
constexpr float kArrowStep = 15.0f;
// One less than the largest 32-bit unsigned number; at one second a bob, the arrow goes on for
// about 136 years.
constexpr unsigned kArrowRepeats = 4294967294u;

// Gives the far end of the arrow's bob relative to its resting point. Direction 4 at (100, 200)
// bobs between (85, 185) and (100, 200); an unknown direction gives no offset, so the arrow stands
// still.
Vec2 arrowOffset(int direction) {
    switch (direction) {
        case 0:
            return Vec2(0, -kArrowStep);
        case 1:
            return Vec2(0, kArrowStep);
        case 2:
            return Vec2(kArrowStep, 0);
        case 3:
            return Vec2(-kArrowStep, 0);
        case 4:
            return Vec2(-kArrowStep, -kArrowStep);
        case 5:
            return Vec2(kArrowStep, kArrowStep);
        case 6:
            return Vec2(kArrowStep, -kArrowStep);
        case 7:
            return Vec2(-kArrowStep, kArrowStep);
        default:
            return Vec2::ZERO;
    }
}

// One round takes 0.6 seconds. With factors 2 and 1.5 the node swings between scales (2, 1.5) and
// (2.2, 1.65), so its proportions are kept.
RepeatForever* designScalePulse() {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    return RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.1f * sx, 1.1f * sy),
                                                  ScaleTo::create(0.3f, sx, sy), nullptr));
}

// Stops every action of the node, not just its scaling, so that no earlier pulse goes on setting
// the scale after the reset.
void resetToDesignScale(Node* node) {
    node->stopAllActions();
    node->setScale(DesignFactors::x(), DesignFactors::y());
}

// The picture starts at opacity 0 as well as far away, so a hint has to fade it in besides placing
// it.
Sprite* parkedPicture(Layer* layer, const char* file) {
    Sprite* picture = Sprite::create(file);
    picture->setScale(DesignFactors::mean());
    picture->setPosition(kStartPark);
    layer->addChild(picture);
    picture->setOpacity(0);
    return picture;
}

}  // namespace

HintAnimation* HintAnimation::create() {
    return createAutoreleased<HintAnimation>();
}

Scene* HintAnimation::scene() {
    return createSceneWith(create());
}

bool HintAnimation::init() {
    if (!Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    hand = parkedPicture(this, kHandPicture);
    ring = parkedPicture(this, kRingPicture);
    arrow = createSprite(this, kArrowPicture, kArrowPark, kArrowZ);
    return true;
}

// With an x factor of 1, a glide from x 100 to x 300 runs from 150 to 350. The hand is placed at
// the start before the delay, and after the last round it is left there, visible.
void HintAnimation::OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY,
                                        int repeatCount, int moveSeconds) {
    hand->stopAllActions();
    hand->setRotation(static_cast<float>(rotation_));
    const float offset = kHandOffset * DesignFactors::x();
    const Vec2 start(fromX + offset, fromY);
    hand->setPosition(start);
    // Runs beside the glide below. Stopping an earlier glide between its Hide and Show leaves the
    // hand hidden, and this makes it visible again.
    hand->runAction(Sequence::create(DelayTime::create(delay), Show::create(), nullptr));
    // The hand hides before the zero-second move, so the jump back is not seen, and shows again
    // after a pause of 0.2 seconds.
    Sequence* glide = Sequence::create(
        MoveTo::create(static_cast<float>(moveSeconds), Vec2(toX + offset, toY)), Hide::create(),
        MoveTo::create(0.0f, start), DelayTime::create(0.2f), Show::create(), nullptr);
    // The instant FadeIn undoes the opacity 0 of a parked hand; without it the glide would run
    // unseen.
    hand->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(0.0f),
                                     Repeat::create(glide, static_cast<unsigned>(repeatCount)),
                                     nullptr));
}

void HintAnimation::TwoWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY,
                                        int repeatCount, int moveSeconds) {
    hand->stopAllActions();
    hand->setRotation(static_cast<float>(rotation_));
    // An interrupted one-way glide may have left the hand hidden, and nothing in the sequence
    // below shows it.
    hand->setVisible(true);
    hand->setPosition(fromX, fromY);
    const float seconds = static_cast<float>(moveSeconds);
    // One round is both legs: with 3 seconds a leg and a count of 2, the hand moves for 12 seconds
    // after the delay. Unlike the one-way hint, the points are used without a sideways offset.
    Sequence* there = Sequence::create(MoveTo::create(seconds, Vec2(toX, toY)),
                                       MoveTo::create(seconds, Vec2(fromX, fromY)), nullptr);
    hand->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(0.0f),
                                     Repeat::create(there, static_cast<unsigned>(repeatCount)),
                                     nullptr));
}

// Actions are stopped first, since a running move or fade would otherwise pull the picture back
// into view.
void HintAnimation::park(Sprite* picture) {
    picture->stopAllActions();
    picture->setPosition(kHidePark);
    picture->setOpacity(0);
}

void HintAnimation::HideHint() {
    park(hand);
    park(arrow);
    park(ring);
}

// Does not stop the hand's actions, so callers must do that before they add their own. One blink
// lasts 1.5 seconds: 0.5 fading in, 0.5 shown, 0.3 fading out and 0.2 clear.
void HintAnimation::startBlink(const Vec2& position) {
    hand->setRotation(static_cast<float>(rotation_));
    hand->setVisible(true);
    hand->setPosition(position);
    hand->runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f), FadeOut::create(0.3f),
                         DelayTime::create(0.2f), nullptr)));
}

void HintAnimation::BlinkHint(const Vec2& position) {
    hand->stopAllActions();
    startBlink(position);
}

// The delayed scale-up must survive the blink's start, so the blink does not stop the hand again.
void HintAnimation::BlinkHint(const Vec2& position, float delay) {
    // The blink below starts at once, so scale 0 is what hides the hand during the delay; the
    // zero-second ScaleTo then brings it to full size in one step.
    hand->setScale(0.0f);
    hand->stopAllActions();
    hand->runAction(Sequence::create(DelayTime::create(delay),
                                     ScaleTo::create(0.0f, DesignFactors::x(), DesignFactors::y()),
                                     nullptr));
    startBlink(position);
}

void HintAnimation::ShowArrowHint(const Vec2& position, float rotation, float delay,
                                  int direction) {
    arrow->stopAllActions();
    // HideHint leaves the arrow at opacity 0, and no action below fades it in.
    arrow->setOpacity(255);
    const Vec2 offset = arrowOffset(direction);
    arrow->setRotation(rotation);
    Sequence* bob = Sequence::create(MoveTo::create(0.5f, position + offset),
                                     MoveTo::create(0.5f, position), nullptr);
    // Place comes after the delay, so until then the arrow stays where it was, parked or at its
    // last hint.
    arrow->runAction(Sequence::create(DelayTime::create(delay), Place::create(position),
                                      Repeat::create(bob, kArrowRepeats), nullptr));
}

void HintAnimation::HideArrowHint() {
    arrow->stopAllActions();
    arrow->setPosition(kArrowPark);
}

// The pulse starts at once; the ring stays see-through (parked at opacity 0) until the delay.
void HintAnimation::RoundHint(const Vec2& position, float delay) {
    const float mean = DesignFactors::mean();
    ring->setScale(0.0f);
    ring->stopAllActions();
    ring->setLocalZOrder(kRingHintZ);
    ring->runAction(Sequence::create(DelayTime::create(delay), FadeTo::create(0.01f, 255),
                                     ScaleTo::create(0.0f, 0.8f * mean), nullptr));
    ring->setRotation(static_cast<float>(rotation_));
    ring->setVisible(true);
    ring->setPosition(position);
    // Grows and shrinks between 0.3 and 0.8 of the mean factor, 1.02 seconds a round.
    ring->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.3f * mean), DelayTime::create(0.01f),
                         ScaleTo::create(0.5f, 0.8f * mean), DelayTime::create(0.01f), nullptr)));
}

void HintAnimation::HideRoundHint() {
    park(ring);
}

void HintAnimation::setScalingEffect(Node* node) {
    resetToDesignScale(node);
    node->runAction(designScalePulse());
}

// Resets the node now and pulses it later. Only one node can wait: a second call before the timer
// fires replaces the first node, which then stays at the design scale.
void HintAnimation::setScalingEffect(Node* node, float delay) {
    scalingTarget_ = node;
    resetToDesignScale(node);
    scheduleOnce(schedule_selector(HintAnimation::scale_start), delay);
}

void HintAnimation::scale_start(float) {
    // The method is public, so it may be called with no node waiting; it then does nothing.
    // Letting go of the node afterwards makes a second call harmless too.
    if (scalingTarget_) {
        scalingTarget_->runAction(designScalePulse());
        scalingTarget_.reset();
    }
}

// Goes wide and low, then narrow and tall, and settles after 0.3 seconds. The reset first ends a
// running pulse, which would otherwise fight over the scale.
void HintAnimation::ToolPut(Node* node) {
    resetToDesignScale(node);
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    node->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f * sx, 0.9f * sy),
                                     ScaleTo::create(0.1f, 0.9f * sx, 1.1f * sy),
                                     ScaleTo::create(0.1f, sx, sy), nullptr));
}

void HintAnimation::StopScalingEffect(Node* node) {
    node->stopAllActions();
    node->setScaleY(DesignFactors::y());
    node->setScaleX(DesignFactors::x());
}
