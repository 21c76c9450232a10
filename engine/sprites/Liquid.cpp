/*
 * Each update offsets the inner vertices by a sine of their own resting position plus a phase that
 * runs with the action's progress, scaled by amplitude times rate.
 */
#include "engine/sprites/Liquid.h"

#include <cmath>

#include "engine/actions/ActionCreate.h"
#include "engine/math/MathUtil.h"

namespace engine {

Liquid* Liquid::create(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
    return createAction<Liquid>(
        [&](Liquid& a) { return a.init(duration, gridSize, waves, amplitude); });
}

bool Liquid::init(float duration, const Size& gridSize, unsigned int waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(duration, gridSize);
}

void Liquid::update(float t) {
    Grid3D* g = grid();
    if (!g) {
        return;
    }
    // As t goes from 0 to 1 the phase makes waves_ full turns: with 4 waves, t = 0.25 gives 2 pi,
    // one whole cycle.
    const float phase = t * kPi * waves_ * 2;
    const float reach = amplitude_ * amplitudeRate_;
    for (int y = 1; y < g->getRows(); ++y) {
        for (int x = 1; x < g->getColumns(); ++x) {
            // Starting from the resting vertex keeps the offsets from piling up over the updates.
            GridVertex v = g->getOriginalVertex(x, y);
            v.x += std::sin(phase + v.x * 0.01f) * reach;
            v.y += std::sin(phase + v.y * 0.01f) * reach;
            g->setVertex(x, y, v);
        }
    }
}

Liquid* Liquid::clone() const {
    Liquid* copy = create(duration_, getGridSize(), waves_, amplitude_);
    // create takes no rate, so it is carried over separately.
    copy->setAmplitudeRate(amplitudeRate_);
    return copy;
}

}  // namespace engine
