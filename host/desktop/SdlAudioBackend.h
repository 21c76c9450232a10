#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

typedef struct Mix_Chunk Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace host {

// Real playback for the desktop window through SDL2_mixer. Sound files that exist play; missing
// ones stay silent (the engine's recorder still logs every call).
class SdlAudioBackend : public engine::AudioBackend {
public:
    // Opens the audio device and hands a backend to the engine; without a device the game stays
    // on the silent recorder and this answers false.
    static bool install();
    static void uninstall();

    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    void playEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;
    void preloadBackgroundMusic(const std::string& file) override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;

private:
    Mix_Chunk* chunk(const std::string& file);
    int channelOf(unsigned id) const;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    std::map<unsigned, int> channels_;
    float effectsVolume_ = 1.0f;
};

}  // namespace host
