/*
 * Ties each easing class to a curve function and to its reverse through template arguments,
 * leaving the class bodies empty. In and out forms name each other, and in-out forms name
 * themselves. Curves with an adjustable number go through ParamEase or ElasticEase, the rest
 * through SimpleEase.
 */
#pragma once

#include "engine/actions/ActionEase.h"
#include "engine/actions/EaseCurves.h"

namespace engine {

// Declared ahead because paired classes name each other as template arguments, whichever is
// defined first.
class EaseIn;
class EaseOut;
class EaseInOut;
class EaseSineIn;
class EaseSineOut;
class EaseSineInOut;
class EaseBackIn;
class EaseBackOut;
class EaseBackInOut;
class EaseBounceIn;
class EaseBounceOut;
class EaseBounceInOut;
class EaseElasticIn;
class EaseElasticOut;
class EaseElasticInOut;
class EaseExponentialIn;
class EaseExponentialOut;
class EaseExponentialInOut;

// Each easing names its curve (EaseCurves.h) and the easing that undoes it.
class EaseIn : public ParamEase<EaseIn, EaseOut, ease::rateIn> {};
class EaseOut : public ParamEase<EaseOut, EaseIn, ease::rateOut> {};
// Its own reverse, since the curve is symmetric about its midpoint: the value at 1 - t is 1 minus
// the value at t.
class EaseInOut : public ParamEase<EaseInOut, EaseInOut, ease::rateInOut> {};

class EaseSineIn : public SimpleEase<EaseSineIn, EaseSineOut, ease::sineIn> {};
class EaseSineOut : public SimpleEase<EaseSineOut, EaseSineIn, ease::sineOut> {};
class EaseSineInOut : public SimpleEase<EaseSineInOut, EaseSineInOut, ease::sineInOut> {};

class EaseBackIn : public SimpleEase<EaseBackIn, EaseBackOut, ease::backIn> {};
class EaseBackOut : public SimpleEase<EaseBackOut, EaseBackIn, ease::backOut> {};
class EaseBackInOut : public SimpleEase<EaseBackInOut, EaseBackInOut, ease::backInOut> {};

class EaseBounceIn : public SimpleEase<EaseBounceIn, EaseBounceOut, ease::bounceIn> {};
class EaseBounceOut : public SimpleEase<EaseBounceOut, EaseBounceIn, ease::bounceOut> {};
class EaseBounceInOut : public SimpleEase<EaseBounceInOut, EaseBounceInOut, ease::bounceInOut> {};

// The period of the swing may be left out.
template <class Self, class Reversed, float (*Curve)(float, float)>
class ElasticEase : public ParamEase<Self, Reversed, Curve> {
public:
    // For the in and out curves, one full swing takes 0.3 of the run. The in-out curve works on
    // doubled time, so there the same period covers 0.15 of it.
    static constexpr float kDefaultParam = 0.3f;
};

class EaseElasticIn : public ElasticEase<EaseElasticIn, EaseElasticOut, ease::elasticIn> {};
class EaseElasticOut : public ElasticEase<EaseElasticOut, EaseElasticIn, ease::elasticOut> {};
class EaseElasticInOut
    : public ElasticEase<EaseElasticInOut, EaseElasticInOut, ease::elasticInOut> {};

class EaseExponentialIn
    : public SimpleEase<EaseExponentialIn, EaseExponentialOut, ease::exponentialIn> {};
class EaseExponentialOut
    : public SimpleEase<EaseExponentialOut, EaseExponentialIn, ease::exponentialOut> {};
class EaseExponentialInOut
    : public SimpleEase<EaseExponentialInOut, EaseExponentialInOut, ease::exponentialInOut> {};

}  // namespace engine
