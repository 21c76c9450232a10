/*
 * Runs squash-and-stretch wobbles on a node. Two of them pass straight on to JellyEffects, and the
 * other two build their own action sequences. Those scale to absolute sizes derived from the
 * design factors, so a repeated run does not make the node grow or shrink further.
 */
#include "toolkit/MyEffect.h"

#include "app/DesignFactors.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "toolkit/JellyEffects.h"

using namespace engine;

void MyEffect::SmartJelly(Node* sprite, float t, float squashSeconds) {
    JellyEffects::SmartJelly_Square(sprite, t, squashSeconds);
}

// Swaps a 1.2 stretch between the axes four times, then settles, taking 5t in all. With a mean of
// 0.5 the scale goes 0.6 by 0.5, then 0.5 by 0.6. It ends at the mean on both axes, even if the
// node started with different x and y scales.
void MyEffect::SimpleJelly(Node* sprite, float t, float) {
    const float sm = DesignFactors::mean();
    sprite->runAction(
        Sequence::create(ScaleTo::create(t, 1.2f * sm, sm), ScaleTo::create(t, sm, 1.2f * sm),
                         ScaleTo::create(t, 1.2f * sm, sm), ScaleTo::create(t, sm, 1.2f * sm),
                         ScaleTo::create(t, sm), nullptr));
}

void MyEffect::ShakingJelly(Node* node, float t, float ignored) {
    JellyEffects::ShakingJelly_Circle(node, t, ignored);
}

// Takes 5t after the delay, as the jump alone lasts 2t. The jump has no displacement, so the node
// lands where it took off.
void MyEffect::BouncingJelly(Node* sprite, float t, float delay) {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    sprite->runAction(Sequence::create(
        DelayTime::create(delay),
        Sequence::create(
            ScaleTo::create(t, 1.2f * sx, 0.9f * sy), ScaleTo::create(t, 0.85f * sx, sy),
            JumpBy::create(2 * t, Vec2::ZERO, 25.0f * sy, 1), ScaleTo::create(t, sx, sy), nullptr),
        nullptr));
}
