/*
 * Plays the engine's music and effects through SDL2_mixer. install() opens the device and gives
 * the engine a backend, and uninstall() undoes this in reverse. An effect is looked up by file
 * name in a chunk cache, started on a free mixer channel and remembered by its id, so that later
 * stop, pause and resume calls can find the channel. Music uses one separate slot.
 */
#include "host/desktop/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"

namespace host {
namespace {

int toMixVolume(float volume) {
    // Scales to the mixer's range of 0 to 128 and drops the fraction: 0.5 becomes 64.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

std::string pathOf(const std::string& file) {
    return file.empty() ? std::string()
                        : engine::FileUtils::getInstance()->fullPathForFilename(file);
}

}  // namespace

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}
void SdlAudioBackend::MusicDeleter::operator()(Mix_Music* m) const {
    Mix_FreeMusic(m);
}

bool SdlAudioBackend::install() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    engine::AudioEngine::getInstance()->setBackend(std::make_unique<SdlAudioBackend>());
    return true;
}

void SdlAudioBackend::uninstall() {
    if (!SDL_WasInit(SDL_INIT_AUDIO))
        return;
    // The backend goes first, because its destructor and deleters call SDL_mixer, which must still
    // be open then.
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops here, before the members are destroyed and their deleters free the sound
    // data.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

void SdlAudioBackend::playBackgroundMusic(const std::string& file, bool loop) {
    Mix_HaltMusic();
    music_.reset();
    std::string path = pathOf(file);
    if (path.empty())
        return;
    music_.reset(Mix_LoadMUS(path.c_str()));
    // Music counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there 0 means once.
    // In both, -1 loops for ever.
    if (music_)
        Mix_PlayMusic(music_.get(), loop ? -1 : 1);
}

void SdlAudioBackend::stopBackgroundMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData)
        music_.reset();
}

void SdlAudioBackend::pauseBackgroundMusic() {
    Mix_PauseMusic();
}
void SdlAudioBackend::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}
void SdlAudioBackend::rewindBackgroundMusic() {
    Mix_RewindMusic();
}
void SdlAudioBackend::setBackgroundMusicVolume(float volume) {
    Mix_VolumeMusic(toMixVolume(volume));
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end())
        return found->second.get();
    std::string path = pathOf(file);
    Mix_Chunk* loaded = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    // A failed load is cached as null too, so a missing file is not searched for again until
    // unloadEffect() drops the entry.
    chunks_[file].reset(loaded);
    return loaded;
}

int SdlAudioBackend::channelOf(unsigned id) const {
    auto found = channels_.find(id);
    // Callers must test for -1 before using it, since the mixer takes channel -1 to mean all
    // channels.
    return found == channels_.end() ? -1 : found->second;
}

void SdlAudioBackend::playEffect(unsigned id, const std::string& file, bool loop, float, float pan,
                                 float gain) {
    Mix_Chunk* sound = chunk(file);
    if (!sound)
        return;
    // The mixer picks a free channel; with all 32 busy it answers -1 and the effect is dropped.
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0)
        return;
    // A channel reused by a newer effect no longer belongs to the older id.
    std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
    channels_[id] = channel;
    Mix_Volume(channel, toMixVolume(effectsVolume_ * gain));
    // Left and right add up to 254: pan 0 gives 127 and 127, pan 1 gives 0 and 254. Pan must stay
    // within -1 to 1 to fit a Uint8.
    const auto right = static_cast<Uint8>(127 + pan * 127);
    Mix_SetPanning(channel, static_cast<Uint8>(254 - right), right);
}

void SdlAudioBackend::stopEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0)
        Mix_HaltChannel(channel);
    channels_.erase(id);
}

void SdlAudioBackend::pauseEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0)
        Mix_Pause(channel);
}

void SdlAudioBackend::resumeEffect(unsigned id) {
    if (int channel = channelOf(id); channel >= 0)
        Mix_Resume(channel);
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    Mix_Volume(-1, toMixVolume(volume));
}

void SdlAudioBackend::preloadBackgroundMusic(const std::string&) {}
void SdlAudioBackend::preloadEffect(const std::string& file) {
    chunk(file);
}

void SdlAudioBackend::unloadEffect(const std::string& file) {
    auto found = chunks_.find(file);
    if (found == chunks_.end())
        return;
    // Asking for -1 channels changes nothing and returns the current count.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_GetChunk(channel) == found->second.get())
            Mix_HaltChannel(channel);
    }
    chunks_.erase(found);
}

}  // namespace host
