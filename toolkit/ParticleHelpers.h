#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class Node;
class ParticleSystemQuad;
}  // namespace engine

// A particle system from a property list, added to the parent without design scale; a stopped
// one can be started later. Null when the file holds no emitter.
engine::ParticleSystemQuad* AddParticle(engine::Node* parent, const char* file,
                                        const engine::Vec2& position, bool stopped,
                                        bool removeWhenFinished, int z);
// A new burst layer on the parent (z 1000) asked for one burst.
void setParticle(engine::Node* parent, const engine::Vec2& position, float delay, bool phase);
