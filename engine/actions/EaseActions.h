#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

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

// t to the power of the rate.
class EaseIn : public ParamEase<EaseIn, EaseOut> {
protected:
    float ease(float t) const override;
};

// t to the power of 1 / rate.
class EaseOut : public ParamEase<EaseOut, EaseIn> {
protected:
    float ease(float t) const override;
};

// The rate curve in over the first half, out over the second.
class EaseInOut : public ParamEase<EaseInOut, EaseInOut> {
protected:
    float ease(float t) const override;
};

class EaseSineIn : public SimpleEase<EaseSineIn, EaseSineOut> {
protected:
    float ease(float t) const override;
};

class EaseSineOut : public SimpleEase<EaseSineOut, EaseSineIn> {
protected:
    float ease(float t) const override;
};

class EaseSineInOut : public SimpleEase<EaseSineInOut, EaseSineInOut> {
protected:
    float ease(float t) const override;
};

// Pulls back below 0 before it goes (overshoot 1.70158).
class EaseBackIn : public SimpleEase<EaseBackIn, EaseBackOut> {
protected:
    float ease(float t) const override;
};

// Overshoots past 1 before it settles (overshoot 1.70158).
class EaseBackOut : public SimpleEase<EaseBackOut, EaseBackIn> {
protected:
    float ease(float t) const override;
};

// Both, with the overshoot scaled by 1.525.
class EaseBackInOut : public SimpleEase<EaseBackInOut, EaseBackInOut> {
protected:
    float ease(float t) const override;
};

class EaseBounceIn : public SimpleEase<EaseBounceIn, EaseBounceOut> {
protected:
    float ease(float t) const override;
};

class EaseBounceOut : public SimpleEase<EaseBounceOut, EaseBounceIn> {
protected:
    float ease(float t) const override;
};

class EaseBounceInOut : public SimpleEase<EaseBounceInOut, EaseBounceInOut> {
protected:
    float ease(float t) const override;
};

// Elastic curves swing around their end; the parameter is the period of the swing.
class EaseElasticIn : public ParamEase<EaseElasticIn, EaseElasticOut> {
public:
    static constexpr float kDefaultParam = 0.3f;

protected:
    float ease(float t) const override;
};

class EaseElasticOut : public ParamEase<EaseElasticOut, EaseElasticIn> {
public:
    static constexpr float kDefaultParam = 0.3f;

protected:
    float ease(float t) const override;
};

class EaseElasticInOut : public ParamEase<EaseElasticInOut, EaseElasticInOut> {
public:
    static constexpr float kDefaultParam = 0.3f;

protected:
    float ease(float t) const override;
};

class EaseExponentialIn : public SimpleEase<EaseExponentialIn, EaseExponentialOut> {
protected:
    float ease(float t) const override;
};

class EaseExponentialOut : public SimpleEase<EaseExponentialOut, EaseExponentialIn> {
protected:
    float ease(float t) const override;
};

class EaseExponentialInOut : public SimpleEase<EaseExponentialInOut, EaseExponentialInOut> {
protected:
    float ease(float t) const override;
};

}  // namespace engine
