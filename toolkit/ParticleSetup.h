#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The celebration layer: a burst of sparkles with a sound, a tool's at a point or a phase's
// across the top of the window, after a delay. It holds one pending burst: a request while one
// waits changes its kind and point but keeps its time.
class ParticleSetup : public engine::Layer {
public:
    static ParticleSetup* create();
    static engine::Scene* createScene();

    void ResetParticle(bool phase, const engine::Vec2& point, float delay);
    void ResetParticle1(bool phase, const engine::Vec2& point, float delay);
    // Timer callbacks: the burst for the stored kind and point.
    void ResetTimer(float dt = 0);
    void ResetTimer1(float dt = 0);

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    ParticleSetup() = default;

private:
    void phaseBurst();
    void addBurst(const char* file, const engine::Vec2& position, int z);

    bool phase_ = false;
    engine::Vec2 point_;
};
