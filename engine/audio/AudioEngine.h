#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioRecorder.h"

namespace engine {

// The game's one audio engine: background music and effects. Every call goes to the recorder
// (always on) and then to the playback backend, if the host installed one.
//
// `playEffect` always returns a fresh id, never 0, even for an empty name (which plays nothing).
// Stale and zero ids are harmless everywhere. Volumes are clamped to 0..1.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    void preloadBackgroundMusic(const std::string& file);
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    // Real playback; the current volumes are passed on at once. Null goes back to headless.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioRecorder& recorder() { return recorder_; }
    const AudioRecorder& recorder() const { return recorder_; }

private:
    AudioEngine() = default;

    void record(const char* op, const std::string& file = std::string(), unsigned id = 0);
    void recordVolume(const char* op, float volume);

    AudioRecorder recorder_;
    std::unique_ptr<AudioBackend> backend_;
    unsigned nextEffectId_ = 1;

    static std::unique_ptr<AudioEngine> instance_;
};

}  // namespace engine
