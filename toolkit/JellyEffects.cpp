/*
 * Builds short scale sequences around the design factors and starts them on the given node. The
 * public methods mostly choose a first scale and an end form, then leave the work to a shared
 * helper for shaking, bouncing or squashing. The hopping effect is the exception: it repeats until
 * the node's actions are stopped.
 */
#include "toolkit/JellyEffects.h"

#include "app/DesignFactors.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/sprites/MenuItemImage.h"

using namespace engine;

namespace {

// The defaults are read whenever a Factors is made, so each effect uses the factors in force when
// it starts.
struct Factors {
    float sx = DesignFactors::x();
    float sy = DesignFactors::y();
    float sm = DesignFactors::mean();
};

// With factors 2 and 1 for x and y, the square form ends at (2, 1), while the circle form takes
// one scale for both axes and so stays round.
ScaleTo* endAt(float t, bool circle, const Factors& f) {
    return circle ? ScaleTo::create(t, f.sm) : ScaleTo::create(t, f.sx, f.sy);
}

// Five steps of t seconds each, so t = 0.1 gives a shake of half a second. The first step scales
// both axes alike; the next three stretch height, width and height in turn.
void shake(Node* sprite, float t, float firstScale, bool circle) {
    const Factors f;
    sprite->runAction(
        Sequence::create(ScaleTo::create(t, firstScale), ScaleTo::create(t, f.sx, 1.2f * f.sy),
                         ScaleTo::create(t, 1.2f * f.sx, f.sy),
                         ScaleTo::create(t, f.sx, 1.2f * f.sy), endAt(t, circle, f), nullptr));
}

// Ends delay + 3t seconds after the call. The node keeps its present scale until the delay is
// over.
void bounce(Node* sprite, float t, float delay, bool circle) {
    const Factors f;
    sprite->runAction(Sequence::create(
        DelayTime::create(delay),
        Sequence::create(ScaleTo::create(t, 1.2f * f.sx, 0.9f * f.sy),
                         ScaleTo::create(t, 0.85f * f.sx, f.sy), endAt(t, circle, f), nullptr),
        nullptr));
}

void squash(Node* sprite, float t, float squashSeconds, bool circle) {
    const Factors f;
    // Only the return is eased: EaseBackOut overshoots the end scale a little before settling,
    // which gives the spring.
    sprite->runAction(Sequence::create(ScaleTo::create(squashSeconds, f.sx, 0.4f * f.sy),
                                       EaseBackOut::create(endAt(t, circle, f)), nullptr));
}

// Jump, tilt and stretch run together and all take t seconds. The zero offset makes the jump land
// where it began, so repeated hops do not drift.
Spawn* hop(float t, float height, float degrees, float scaleX, float scaleY) {
    return Spawn::create(JumpBy::create(t, Vec2::ZERO, height, 1), RotateTo::create(t, degrees),
                         ScaleTo::create(t, scaleX, scaleY), nullptr);
}

}  // namespace

void JellyEffects::ShakingJelly_Square(Node* sprite, float t, float) {
    shake(sprite, t, 1.2f * DesignFactors::mean(), false);
}

void JellyEffects::ShakingJelly_Circle(Node* sprite, float t, float) {
    shake(sprite, t, 1.2f * DesignFactors::mean(), true);
}

void JellyEffects::BouncingJelly_Square(Node* sprite, float t, float delay) {
    bounce(sprite, t, delay, false);
}

void JellyEffects::BouncingJelly_Circle(Node* sprite, float t, float delay) {
    bounce(sprite, t, delay, true);
}

void JellyEffects::BouncingJelly_Square_Menu(MenuItemImage* item, float t, float delay) {
    bounce(item, t, delay, false);
}

void JellyEffects::SmartJelly_Square(Node* sprite, float t, float squashSeconds) {
    squash(sprite, t, squashSeconds, false);
}

void JellyEffects::SmartJelly_Circle(Node* sprite, float t, float squashSeconds) {
    squash(sprite, t, squashSeconds, true);
}

// The first step is a plain 1.2, not scaled by any design factor.
void JellyEffects::SimpleJelly(Node* sprite, float t, float) {
    shake(sprite, t, 1.2f, false);
}

void JellyEffects::Jumping_Circle(Node* sprite, float t, float pause) {
    const Factors f;
    const float height = 10.0f * f.sy;
    // A round lasts pause + 2t seconds: 1.4 for a pause of 1 and t = 0.2. RotateTo sets absolute
    // angles, so the tilt swings between -5 and 5 degrees and does not build up.
    sprite->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(pause), hop(t, height, -5.0f, f.sx, 1.1f * f.sy),
                         DelayTime::create(0), hop(t, height, 5.0f, 1.1f * f.sx, f.sy), nullptr)));
}
