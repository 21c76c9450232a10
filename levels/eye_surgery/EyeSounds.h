#pragma once

#include "engine/actions/CallFunc.h"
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

}  // namespace eyesounds
