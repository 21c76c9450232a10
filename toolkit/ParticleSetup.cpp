/*
 * Plays a sound and shows a particle burst once a delay has passed. A request stores its kind and
 * point in the layer and schedules a timer callback, which reads them when it fires. Both
 * callbacks share the phase burst and differ in the tool burst's file and sound.
 */
#include "toolkit/ParticleSetup.h"

#include <string>

#include "app/DesignFactors.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Tool bursts sit above phase bursts when both are on the layer.
constexpr int kToolBurstZ = 10000;
constexpr int kPhaseBurstZ = 9990;

}  // namespace

ParticleSetup* ParticleSetup::create() {
    return createAutoreleased<ParticleSetup>();
}

Scene* ParticleSetup::createScene() {
    return createSceneWith(create());
}

// One timer per callback per node: a request while a burst waits keeps the waiting time.
void ParticleSetup::ResetParticle(bool phase, const Vec2& point, float delay) {
    phase_ = phase;
    point_ = point;
    scheduleOnce(schedule_selector(ParticleSetup::ResetTimer), delay);
}

// Uses a timer of its own but the same stored kind and point as ResetParticle(). If both are
// waiting, the later request decides the kind and point for both bursts.
void ParticleSetup::ResetParticle1(bool phase, const Vec2& point, float delay) {
    phase_ = phase;
    point_ = point;
    scheduleOnce(schedule_selector(ParticleSetup::ResetTimer1), delay);
}

void ParticleSetup::ResetTimer(float) {
    if (phase_) {
        phaseBurst();
        return;
    }
    playSFX("particle 1.mp3");
    addBurst("ToolCompleted.plist", point_, kToolBurstZ);
}

void ParticleSetup::ResetTimer1(float) {
    if (phase_) {
        phaseBurst();
        return;
    }
    addBurst("ToolCompleteParticle.plist", point_, kToolBurstZ);
    // The low two bits give 0 to 3, so the sound number runs from 1 to 4; a random value of 6
    // gives 2, then 3.
    const unsigned sparkle = (Random::next() & 3u) + 1u;
    playSFX("tap sparkle " + std::to_string(sparkle) + ".mp3");
}

void ParticleSetup::phaseBurst() {
    playSFX("PhaseCompleted.mp3");
    const Size win = Director::getInstance()->getWinSize();
    // The emitter sits at the middle of the window's top edge; the stored point plays no part in a
    // phase burst.
    addBurst("PhaseCompleted.plist", Vec2(win.width / 2, win.height), kPhaseBurstZ);
}

// A particle file that cannot be read gives no burst; the sound has played already.
void ParticleSetup::addBurst(const char* file, const Vec2& position, int z) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create(file);
    if (!burst) {
        return;
    }
    burst->setScaleX(DesignFactors::x());
    burst->setScaleY(DesignFactors::y());
    burst->setPosition(position);
    addChild(burst, z);
}
