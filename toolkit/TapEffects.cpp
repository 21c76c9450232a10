/*
 * Gives nodes short scale and move animations as feedback, and answers two geometry questions
 * about hits and facing. The effects only build actions and hand them to the node, so they return
 * before anything has moved. Two shared builders supply the pulse around the mean design scale and
 * the slide home with its sound. Targets are absolute: a pulse ends at a fixed scale and a slide
 * at a fixed position, wherever the node started.
 */
#include "toolkit/TapEffects.h"

#include <cmath>

#include "app/DesignFactors.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Node.h"
#include "toolkit/LocalZOrderAction.h"
#include "toolkit/SoundAction.h"

using namespace engine;

namespace {

constexpr unsigned kEndlessRepeats = 4294967295u;
constexpr const char* kToolBack = "Tool back.mp3";
constexpr float kDegreesPerRadian = 57.29578f;
// Far outside any window, so a parked node is out of sight without being hidden or removed.
const Vec2 kParked(200000, 200000);

// Up to 1.1 times the mean design scale and back to it.
Sequence* meanScalePulse(float stepSeconds) {
    // With a mean of 0.5 the node goes to 0.55 and back to 0.5. Both axes get the same value, so a
    // node that was scaled differently in x and y loses that difference.
    const float mean = DesignFactors::mean();
    return Sequence::create(ScaleTo::create(stepSeconds, 1.1f * mean),
                            ScaleTo::create(stepSeconds, mean), nullptr);
}

Spawn* slideHomeWithSound(const Vec2& position) {
    // Both parts start together and the slide is the longer one, so whatever follows in a sequence
    // waits the full 0.45 s until the node has landed.
    return Spawn::create(EaseBackOut::create(MoveTo::create(0.45f, position)),
                         SoundAction::create(kToolBack, 0.2f, 0), nullptr);
}

}  // namespace

void TapEffect(Node* node) {
    Sequence* pulse = meanScalePulse(0.2f);
    pulse->setTag(kTapPulseTag);
    node->runAction(EaseBackOut::create(pulse));
}

void ScaleInOutEffect(Node* node) {
    RepeatForever* pulse = RepeatForever::create(meanScalePulse(0.5f));
    pulse->setTag(kScalePulseTag);
    node->runAction(pulse);
}

// Only the node's top-level actions are looked up, so an earlier call of this function, whose
// tagged pulse sits inside an untagged sequence, does not stop a second one.
void ScaleInOutEffect(Node* node, float delay) {
    if (node->getActionByTag(kScalePulseTag)) {
        return;
    }
    // The scale is read now, not after the delay. A node at 0.8 pulses between 0.9 and 0.8, and a
    // scale set during the delay is overridden once the pulse starts.
    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();
    Sequence* pulse = Sequence::create(ScaleTo::create(0.5f, scaleX + 0.1f, scaleY + 0.1f),
                                       ScaleTo::create(0.5f, scaleX, scaleY), nullptr);
    pulse->setTag(kScalePulseTag);
    // A pulse lasts 1 s, so this count runs for about 136 years while still giving the sequence a
    // finite action to hold.
    node->runAction(Sequence::create(DelayTime::create(delay),
                                     Repeat::create(pulse, kEndlessRepeats), nullptr));
}

void ScaleInOutEffectOnce(Node* node) {
    Sequence* pulse = meanScalePulse(0.2f);
    pulse->setTag(kScalePulseTag);
    node->runAction(pulse);
}

void MoveToPositionEffect(Node* node, const Vec2& position, float delay) {
    auto* glide = EaseBackOut::create(MoveTo::create(1.0f, position));
    glide->setTag(kReturnGlideTag);
    node->runAction(Sequence::create(DelayTime::create(delay), glide, nullptr));
}

void ToolBackToPositionEffect(Node* moving, Node* tool, const Vec2& position, float delay) {
    JumpTo* jump = JumpTo::create(0.5f, position, 150.0f, 1);
    jump->setTag(kReturnGlideTag);
    Sequence* home =
        Sequence::create(DelayTime::create(delay), jump, Place::create(kParked), nullptr);
    moving->runAction(home);
    // The duration of the way home already includes the delay: with 0.3 s it is 0.3 + 0.5 = 0.8 s.
    // The tool therefore appears just as the copy is parked, and the two are not seen side by
    // side.
    tool->runAction(
        Sequence::create(DelayTime::create(home->getDuration()), Show::create(), nullptr));
    // Run beside the jump instead of inside its sequence, so the sound starts with the jump and
    // does not postpone the parking.
    moving->runAction(Sequence::create(DelayTime::create(delay),
                                       SoundAction::create(kToolBack, 0.16f, 0), nullptr));
}

void ToolBackAction(Node* node, const Vec2& position, float delay) {
    // The z order step comes last, so the node keeps its previous order while it slides.
    node->runAction(Sequence::create(DelayTime::create(delay), slideHomeWithSound(position),
                                     LocalZOrderAction::create(1), nullptr));
}

void ToolBackAction1(Node* node, const Vec2& position, float delay) {
    node->runAction(
        Sequence::create(DelayTime::create(delay), slideHomeWithSound(position), nullptr));
}

bool isObjectIntersect(const Vec2& point, Node* object, Node* space) {
    // The object must have a parent, since its position is only meaningful in the parent's
    // coordinates.
    Node* parent = object->getParent();
    if (parent == space) {
        return object->getBoundingBox().containsPoint(point);
    }
    // World coordinates link the two nodes, however far apart they are in the tree. A centre of
    // (100, 50) and a size of 40 by 20 give a box from 80 to 120 and from 40 to 60.
    const Vec2 centre =
        space->convertToNodeSpace(parent->convertToWorldSpace(object->getPosition()));
    const Size size = object->getContentSize();
    const Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return box.containsPoint(point);
}

float rotateNodeToPoint(const Vec2& a, const Vec2& b) {
    // Node rotation runs clockwise and the vector angle counter-clockwise, hence the minus sign.
    // The result is 0 when a is straight below b and -90 when a is to its right, so the node's
    // picture must point down when unrotated.
    return -((a - b).getAngle() * kDegreesPerRadian) - 90.0f;
}
