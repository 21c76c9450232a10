#pragma once

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"

// Every effect of the eye surgery plays once, at pitch 1, pan 0 and gain 1.
namespace eyesounds {

inline void play(const char* file) {
    engine::AudioEngine::getInstance()->playEffect(file);
}

// The effect as a step of an action sequence.
inline engine::CallFunc* playing(const char* file) {
    return engine::CallFunc::create([file] { play(file); });
}

// The effect `delay` seconds after the sequence starts.
inline engine::Sequence* playingAfter(float delay, const char* file) {
    return engine::Sequence::create(engine::DelayTime::create(delay), playing(file), nullptr);
}

}  // namespace eyesounds
