#pragma once

#include <string>

namespace engine {

// What AudioEngine asks of a playback device. Effect ids come from AudioEngine and are never 0;
// a backend ignores ids it does not know (stale ones, or effects it could not start). Volumes are
// already clamped to 0..1.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void rewindBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    // Effects of that file that still play are stopped first.
    virtual void unloadEffect(const std::string& file) = 0;
};

}  // namespace engine
