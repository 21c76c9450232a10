/*
 * Declares a grid action that is set up by create() or init() with the same seven values and keeps
 * the ripple's centre, reach, wave count and height in private fields. The constructor is private,
 * so outside code gets an instance from create() or clone().
 */
#pragma once

#include "engine/math/Vec2.h"
#include "engine/sprites/Grid3DAction.h"

namespace engine {

// Rings of waves spreading from `position` out to `radius`, fading towards the rim.
class Ripple3D : public Grid3DAction {
public:
    static Ripple3D* create(float duration, const Size& gridSize, const Vec2& position,
                            float radius, unsigned int waves, float amplitude);
    bool init(float duration, const Size& gridSize, const Vec2& position, float radius,
              unsigned int waves, float amplitude);

    void update(float t) override;
    Ripple3D* clone() const override;

    void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }
    float getAmplitudeRate() const { return amplitudeRate_; }

private:
    Ripple3D() = default;
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);

    Vec2 position_;
    float radius_ = 0;
    unsigned int waves_ = 0;
    float amplitude_ = 0;
    // Neither create() nor init() takes a rate: it starts at 1 and setAmplitudeRate() can change
    // it later.
    float amplitudeRate_ = 1;
};

}  // namespace engine
