#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/math/Color.h"

namespace engine {

// Tints the node from its colour at the start to a colour, writing the absolute colour each step;
// in-between values truncate towards the start.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue);

    TintTo* clone() const override;
    // Not reversible: logs and yields null.
    TintTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B from_;
    // The channels to reach, taken when the action starts; TintBy's may leave 0..255 (the
    // written colour is clamped).
    int endR_ = 0;
    int endG_ = 0;
    int endB_ = 0;

private:
    Color3B to_;
};

// Shifts the node's colour channels by signed amounts (clamped to 0..255); the end colour is
// taken when the action starts.
class TintBy : public TintTo {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    int16_t deltaR_ = 0;
    int16_t deltaG_ = 0;
    int16_t deltaB_ = 0;
};

}  // namespace engine
