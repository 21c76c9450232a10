/*
 * Moves the vertices of a 3D grid up and down in z as a wave around a centre point, strongest
 * there and fading to nothing at the radius. Each update computes the whole grid from its original
 * vertices and the time alone, so no displacement builds up between frames.
 */
#include "engine/sprites/Ripple3D.h"

#include <cmath>

#include "engine/actions/ActionCreate.h"
#include "engine/math/MathUtil.h"

namespace engine {

Ripple3D* Ripple3D::create(float duration, const Size& gridSize, const Vec2& position, float radius,
                           unsigned int waves, float amplitude) {
    return createAction<Ripple3D>([&](Ripple3D& a) {
        return a.init(duration, gridSize, position, radius, waves, amplitude);
    });
}

bool Ripple3D::init(float duration, const Size& gridSize, const Vec2& position, float radius,
                    unsigned int waves, float amplitude) {
    position_ = position;
    radius_ = radius;
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(duration, gridSize);
}

void Ripple3D::update(float t) {
    Grid3D* g = grid();
    if (!g || radius_ <= 0) {
        return;
    }
    // The bounds are inclusive because n cells in a row have n + 1 vertices.
    for (int y = 0; y <= g->getRows(); ++y) {
        for (int x = 0; x <= g->getColumns(); ++x) {
            GridVertex v = g->getOriginalVertex(x, y);
            const float distance = std::hypot(position_.x - v.x, position_.y - v.y);
            if (distance < radius_) {
                const float fromRim = radius_ - distance;
                // With radius 100, a vertex 50 from the centre gets 0.5 squared, or 0.25 of the
                // amplitude.
                const float fade = (fromRim / radius_) * (fromRim / radius_);
                v.z += std::sin(t * kPi * waves_ * 2 + fromRim * 0.1f) * amplitude_ *
                       amplitudeRate_ * fade;
            }
            g->setVertex(x, y, v);
        }
    }
}

Ripple3D* Ripple3D::clone() const {
    Ripple3D* copy = create(duration_, getGridSize(), position_, radius_, waves_, amplitude_);
    // The rate is not among create's arguments, so it is carried over separately.
    copy->setAmplitudeRate(amplitudeRate_);
    return copy;
}

}  // namespace engine
