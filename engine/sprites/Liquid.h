#pragma once

#include "engine/sprites/Grid3DAction.h"

namespace engine {

// Sways the inner grid vertices in sine waves, as if seen through water; the border stays.
class Liquid : public Grid3DAction {
public:
    static Liquid* create(float duration, const Size& gridSize, unsigned int waves,
                          float amplitude);
    bool init(float duration, const Size& gridSize, unsigned int waves, float amplitude);

    void update(float t) override;
    Liquid* clone() const override;

    void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }
    float getAmplitudeRate() const { return amplitudeRate_; }

private:
    Liquid() = default;
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);

    unsigned int waves_ = 0;
    float amplitude_ = 0;
    float amplitudeRate_ = 1;
};

}  // namespace engine
