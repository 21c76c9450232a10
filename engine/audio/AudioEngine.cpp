/*
 * Takes the game's sound requests, logs each one in the recorder and then forwards it to the
 * playback backend if there is one. Questions about state are answered from the recorder alone, so
 * they work the same without a backend. Because logging a call also updates the recorder's state,
 * methods that need the earlier state read it before they log.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/base/FrameClock.h"

namespace engine {

std::unique_ptr<AudioEngine> AudioEngine::instance_;

AudioEngine* AudioEngine::getInstance() {
    if (!instance_) {
        // The constructor is private, so std::make_unique could not reach it.
        instance_.reset(new AudioEngine());
    }
    return instance_.get();
}

// Drops the log, observers, volumes and backend together. Pointers from getInstance() dangle
// afterwards; the next call builds a new engine whose effect ids start at 1 again.
void AudioEngine::destroyInstance() {
    instance_.reset();
}

void AudioEngine::record(const char* op, const std::string& file, unsigned id) {
    AudioCall call;
    call.time = FrameClock::now();
    call.op = op;
    call.file = file;
    call.id = id;
    recorder_.record(call);
}

// The volume travels in the gain field, where the recorder looks for it when it applies a volume
// call.
void AudioEngine::recordVolume(const char* op, float volume) {
    AudioCall call;
    call.time = FrameClock::now();
    call.op = op;
    call.gain = volume;
    recorder_.record(call);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Filled in by hand because record() has no parameter for the loop flag.
    AudioCall call;
    call.time = FrameClock::now();
    call.op = "playBackgroundMusic";
    call.file = file;
    call.loop = loop;
    recorder_.record(call);
    // A call with an empty name is still logged, but neither the recorder's music state nor the
    // backend changes, so the current music goes on.
    if (backend_ && !file.empty()) {
        backend_->playBackgroundMusic(file, loop);
    }
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    // The file name is fetched before record() runs, which clears the music state; the log thus
    // tells which music was stopped, or holds an empty name if none was on.
    record("stopBackgroundMusic", recorder_.music().file);
    if (backend_) {
        backend_->stopBackgroundMusic(releaseData);
    }
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (backend_) {
        backend_->pauseBackgroundMusic();
    }
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (backend_) {
        backend_->resumeBackgroundMusic();
    }
}

void AudioEngine::rewindBackgroundMusic() {
    record("rewindBackgroundMusic");
    if (backend_) {
        backend_->rewindBackgroundMusic();
    }
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return recorder_.music().playing;
}

float AudioEngine::getBackgroundMusicVolume() const {
    return recorder_.musicVolume();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Clamped before logging, so the recorder and the backend get the same value: 1.5 is stored
    // and passed on as 1.
    volume = std::clamp(volume, 0.0f, 1.0f);
    recordVolume("setBackgroundMusicVolume", volume);
    if (backend_) {
        backend_->setBackgroundMusicVolume(volume);
    }
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
    const unsigned id = nextEffectId_++;
    // The unsigned counter wraps to 0 after its largest value; 0 means "no effect", so it is
    // skipped.
    if (nextEffectId_ == 0) {
        nextEffectId_ = 1;
    }
    // Positional initialisation: the values must stay in the order of AudioCall's fields.
    AudioCall call{FrameClock::now(), "playEffect", file, id, loop, pitch, pan, gain};
    recorder_.record(call);
    if (backend_ && !file.empty()) {
        backend_->playEffect(id, file, loop, pitch, pan, gain);
    }
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    record("stopEffect", {}, id);
    if (backend_) {
        backend_->stopEffect(id);
    }
}

void AudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect", {}, id);
    if (backend_) {
        backend_->pauseEffect(id);
    }
}

void AudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect", {}, id);
    if (backend_) {
        backend_->resumeEffect(id);
    }
}

void AudioEngine::pauseAllEffects() {
    // Taken before logging, since record() marks every effect as paused and the test below would
    // then skip them all.
    const auto effects = recorder_.playingEffects();
    record("pauseAllEffects");
    if (backend_) {
        for (const auto& effect : effects) {
            if (!effect.paused) {
                backend_->pauseEffect(effect.id);
            }
        }
    }
}

void AudioEngine::resumeAllEffects() {
    // As in pauseAllEffects(), the list must show which effects were paused before the call is
    // applied.
    const auto effects = recorder_.playingEffects();
    record("resumeAllEffects");
    if (backend_) {
        for (const auto& effect : effects) {
            if (effect.paused) {
                backend_->resumeEffect(effect.id);
            }
        }
    }
}

void AudioEngine::stopAllEffects() {
    // Logging the call empties the recorder's effects, so the ids to stop are collected first.
    const auto effects = recorder_.playingEffects();
    record("stopAllEffects");
    if (backend_) {
        for (const auto& effect : effects) {
            backend_->stopEffect(effect.id);
        }
    }
}

float AudioEngine::getEffectsVolume() const {
    return recorder_.effectsVolume();
}

void AudioEngine::setEffectsVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    recordVolume("setEffectsVolume", volume);
    if (backend_) {
        backend_->setEffectsVolume(volume);
    }
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record("preloadBackgroundMusic", file);
    if (backend_ && !file.empty()) {
        backend_->preloadBackgroundMusic(file);
    }
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect", file);
    if (backend_ && !file.empty()) {
        backend_->preloadEffect(file);
    }
}

void AudioEngine::unloadEffect(const std::string& file) {
    record("unloadEffect", file);
    if (backend_ && !file.empty()) {
        backend_->unloadEffect(file);
    }
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The former backend is destroyed here. The new one receives the volumes, but sounds the
    // recorder holds as playing are not started on it.
    backend_ = std::move(backend);
    if (backend_) {
        backend_->setBackgroundMusicVolume(recorder_.musicVolume());
        backend_->setEffectsVolume(recorder_.effectsVolume());
    }
}

}  // namespace engine
