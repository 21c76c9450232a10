/*
 * Evaluates the easing curves as plain functions of the time fraction, with no state between
 * calls. Shared helpers hold the overshoot, bounce and swing formulas in double, and the public
 * functions scale or join them and narrow the result to float. In-out curves stretch time to twice
 * its speed and switch formula at the halfway point, where both sides meet at 0.5.
 */
#include "engine/actions/EaseCurves.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

double overshootIn(double t, double s) {
    return t * t * ((s + 1) * t - s);
}

// Equal to 1 - overshootIn(1 - t, s), so it passes 1 by as much as the other dips below 0: at t =
// 0.5 with s = 1.70158, about 1.088.
double overshootOut(double t, double s) {
    const double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

double bounceOutAt(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) {
        return k * t * t;
    }
    if (t < 2 / 2.75) {
        // Moves t to the middle of this bounce, where the parabola is lowest at 0.75; at both
        // edges it adds 0.25 and touches 1. The later pieces do the same with shallower dips.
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

double bounceInAt(double t) {
    // Bounce-out run backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375.
    return 1 - bounceOutAt(1 - t);
}

// sin of the swing at `u` for the given period, shifted so that the swing starts at its end.
double swing(double u, double period) {
    return std::sin((u - period / 4) * 2 * kPi / period);
}

}  // namespace

namespace ease {

float rateIn(float t, float rate) {
    return static_cast<float>(std::pow(t, rate));
}

float rateOut(float t, float rate) {
    // The rate must not be zero. A rate of 2 turns 0.25 into 0.5, the inverse of rateIn.
    return static_cast<float>(std::pow(t, 1.0 / rate));
}

float rateInOut(float t, float rate) {
    const double u = 2.0 * t;
    if (u < 1) {
        return static_cast<float>(0.5 * std::pow(u, rate));
    }
    return static_cast<float>(1.0 - 0.5 * std::pow(2.0 - u, rate));
}

float sineIn(float t) {
    return static_cast<float>(1 - std::cos(t * kPi / 2));
}

float sineOut(float t) {
    return static_cast<float>(std::sin(t * kPi / 2));
}

float sineInOut(float t) {
    return static_cast<float>(-0.5 * (std::cos(kPi * t) - 1));
}

float backIn(float t) {
    return static_cast<float>(overshootIn(t, kBackOvershoot));
}

float backOut(float t) {
    return static_cast<float>(overshootOut(t, kBackOvershoot));
}

float backInOut(float t) {
    const double u = 2.0 * t;
    if (u < 1) {
        return static_cast<float>(0.5 * overshootIn(u, kBackInOutOvershoot));
    }
    // At t = 0.5 overshootOut(0) is 0, so this half picks up at 0.5.
    return static_cast<float>(0.5 * (overshootOut(u - 1, kBackInOutOvershoot) + 1));
}

float bounceIn(float t) {
    return static_cast<float>(bounceInAt(t));
}

float bounceOut(float t) {
    return static_cast<float>(bounceOutAt(t));
}

float bounceInOut(float t) {
    if (t < 0.5f) {
        return static_cast<float>(0.5 * bounceInAt(2.0 * t));
    }
    return static_cast<float>(0.5 * bounceOutAt(2.0 * t - 1) + 0.5);
}

float elasticIn(float t, float period) {
    const double u = t - 1.0;
    // The power grows to 1 as u reaches 0, where the swing is -1; the leading minus makes the
    // curve end at 1.
    return static_cast<float>(-std::pow(2.0, 10 * u) * swing(u, period));
}

float elasticOut(float t, float period) {
    return static_cast<float>(std::pow(2.0, -10.0 * t) * swing(t, period) + 1);
}

float elasticInOut(float t, float period) {
    const double u = 2.0 * t - 1;
    if (u < 0) {
        return static_cast<float>(-0.5 * std::pow(2.0, 10 * u) * swing(u, period));
    }
    return static_cast<float>(0.5 * std::pow(2.0, -10 * u) * swing(u, period) + 1);
}

float exponentialIn(float t) {
    return static_cast<float>(std::pow(2.0, 10 * (t - 1.0)));
}

float exponentialOut(float t) {
    return static_cast<float>(1 - std::pow(2.0, -10.0 * t));
}

float exponentialInOut(float t) {
    const double u = 2.0 * t - 1;
    if (u < 0) {
        return static_cast<float>(0.5 * std::pow(2.0, 10 * u));
    }
    // Mirrors the first half: t = 0.25 gives 0.015625 and t = 0.75 gives 0.984375.
    return static_cast<float>(1 - 0.5 * std::pow(2.0, -10 * u));
}

}  // namespace ease
}  // namespace engine
