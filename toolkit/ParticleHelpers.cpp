/*
 * Creates particle effects and hangs them on a parent node, either straight from a file or through
 * a ParticleSetup layer that waits out a delay.
 */
#include "toolkit/ParticleHelpers.h"

#include "engine/sprites/ParticleSystemQuad.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;

ParticleSystemQuad* AddParticle(Node* parent, const char* file, const Vec2& position, bool stopped,
                                bool removeWhenFinished, int z) {
    ParticleSystemQuad* particles = ParticleSystemQuad::create(file);
    // Leaving before addChild means that a failed load does not change the parent.
    if (!particles) {
        return nullptr;
    }
    particles->setPosition(position);
    parent->addChild(particles, z);
    particles->setAutoRemoveOnFinish(removeWhenFinished);
    if (stopped) {
        particles->stopSystem();
    }
    return particles;
}

// Every call makes its own layer, so bursts requested this way wait side by side, whereas a second
// request on one layer would overwrite the first one's kind and point.
void setParticle(Node* parent, const Vec2& position, float delay, bool phase) {
    ParticleSetup* layer = ParticleSetup::create();
    parent->addChild(layer, 1000);
    layer->ResetParticle(phase, position, delay);
}
