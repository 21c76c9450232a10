/*
 * Maps a linear time fraction to an eased one, with one ease() per easing class. The work is done
 * in double and narrowed to float on return. The back and bounce helpers are shared by their in,
 * out and in-out forms, and in-out forms squeeze two half curves into one run. param_ is the
 * exponent of the power curves and the swing's period in the elastic ones.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

// Negative while t is below s / (s + 1): with s = 1.70158, t = 0.5 gives about -0.088.
double backIn(double t, double s) {
    return t * t * ((s + 1) * t - s);
}

double backOut(double t, double s) {
    const double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

// Four parabolas of the same steepness. As k is 2.75 squared, the first reaches 1 at t = 1 / 2.75,
// and each offset makes the next piece start and end at 1. For t = 0.5 the second piece gives
// 0.015625 + 0.75 = 0.765625.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) {
        return k * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}

// sin of the swing at `u` for the given period, shifted so that the swing starts at its end.
double swing(double u, double period) {
    // At u = 0 this is sin(-pi / 2) = -1, which the elastic curves rely on to meet their end
    // values. The period is a divisor and must not be zero.
    return std::sin((u - period / 4) * 2 * kPi / period);
}

}  // namespace

float EaseIn::ease(float t) const {
    return static_cast<float>(std::pow(t, param_));
}

float EaseOut::ease(float t) const {
    return static_cast<float>(std::pow(t, 1.0 / param_));
}

float EaseInOut::ease(float t) const {
    const double u = 2.0 * t;
    if (u < 1) {
        return static_cast<float>(0.5 * std::pow(u, param_));
    }
    // The first half mirrored: with param_ = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return static_cast<float>(1.0 - 0.5 * std::pow(2.0 - u, param_));
}

float EaseSineIn::ease(float t) const {
    return static_cast<float>(1 - std::cos(t * kPi / 2));
}

float EaseSineOut::ease(float t) const {
    return static_cast<float>(std::sin(t * kPi / 2));
}

float EaseSineInOut::ease(float t) const {
    return static_cast<float>(-0.5 * (std::cos(kPi * t) - 1));
}

float EaseBackIn::ease(float t) const {
    return static_cast<float>(backIn(t, kBackOvershoot));
}

float EaseBackOut::ease(float t) const {
    return static_cast<float>(backOut(t, kBackOvershoot));
}

float EaseBackInOut::ease(float t) const {
    const double u = 2.0 * t;
    if (u < 1) {
        return static_cast<float>(0.5 * backIn(u, kBackInOutOvershoot));
    }
    return static_cast<float>(0.5 * (backOut(u - 1, kBackInOutOvershoot) + 1));
}

float EaseBounceIn::ease(float t) const {
    return static_cast<float>(bounceIn(t));
}

float EaseBounceOut::ease(float t) const {
    return static_cast<float>(bounceOut(t));
}

float EaseBounceInOut::ease(float t) const {
    if (t < 0.5f) {
        return static_cast<float>(0.5 * bounceIn(2.0 * t));
    }
    // The second bounce is halved and lifted by 0.5, so both halves meet at 0.5.
    return static_cast<float>(0.5 * bounceOut(2.0 * t - 1) + 0.5);
}

float EaseElasticIn::ease(float t) const {
    const double u = t - 1.0;
    return static_cast<float>(-std::pow(2.0, 10 * u) * swing(u, param_));
}

float EaseElasticOut::ease(float t) const {
    return static_cast<float>(std::pow(2.0, -10.0 * t) * swing(t, param_) + 1);
}

float EaseElasticInOut::ease(float t) const {
    const double u = 2.0 * t - 1;
    if (u < 0) {
        return static_cast<float>(-0.5 * std::pow(2.0, 10 * u) * swing(u, param_));
    }
    // At u = 0 the swing is -1, so this half starts at 0.5 and settles on 1 as the power shrinks.
    return static_cast<float>(0.5 * std::pow(2.0, -10 * u) * swing(u, param_) + 1);
}

float EaseExponentialIn::ease(float t) const {
    return static_cast<float>(std::pow(2.0, 10 * (t - 1.0)));
}

float EaseExponentialOut::ease(float t) const {
    return static_cast<float>(1 - std::pow(2.0, -10.0 * t));
}

float EaseExponentialInOut::ease(float t) const {
    const double u = 2.0 * t - 1;
    if (u < 0) {
        return static_cast<float>(0.5 * std::pow(2.0, 10 * u));
    }
    return static_cast<float>(1 - 0.5 * std::pow(2.0, -10 * u));
}

}  // namespace engine
