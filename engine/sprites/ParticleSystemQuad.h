#pragma once

#include <string>

#include "engine/sprites/ParticleSystem.h"

namespace engine {

// Draws each particle as its texture on a square of the particle's size, centred on the
// particle, turned by its rotation (clockwise degrees) and tinted by its colour.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int count);

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    ParticleSystemQuad() = default;
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);

    bool init() override { return initWithTotalParticles(0); }
};

}  // namespace engine
