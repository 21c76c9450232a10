/*
 * Turns the stream of audio calls into a picture of what would be heard. Each recorded call first
 * clears out sounds that have run their length, then is logged, applied to the state and shown to
 * the observers. Elapsed time is computed from clock readings and nothing ticks, so the const
 * queries check for finished sounds themselves instead of relying on the last cleanup.
 */
#include "engine/audio/AudioRecorder.h"

#include <iterator>
#include <utility>

#include "engine/base/FrameClock.h"

namespace engine {

void AudioRecorder::Playback::start(double now, double length) {
    duration = length;
    heardBeforePause = 0.0;
    resumedAt = now;
    paused = false;
}

void AudioRecorder::Playback::pause(double now) {
    // A second pause must not count the same stretch again, as resumedAt still holds the old time.
    if (!paused) {
        heardBeforePause += now - resumedAt;
        paused = true;
    }
}

void AudioRecorder::Playback::resume(double now) {
    // Without this check, resuming a running sound would move resumedAt forward and lose the time
    // heard since.
    if (paused) {
        resumedAt = now;
        paused = false;
    }
}

bool AudioRecorder::Playback::finished(double now, bool loop) const {
    if (loop || duration < 0.0) {
        return false;
    }
    // Length 3, started at 10, paused at 12 and resumed at 20: 2 s were heard before the pause, so
    // it finishes at 21. A length of 0 is finished at once.
    const double heard = heardBeforePause + (paused ? 0.0 : now - resumedAt);
    return heard >= duration;
}

void AudioRecorder::record(const AudioCall& call) {
    // Must precede apply(): otherwise a rewind would bring back music that had already ended.
    dropFinished();
    calls_.push_back(call);
    apply(call);
    // A copy, so an observer may remove itself.
    const auto observers = observers_;
    // Observers run in the order they were added, after the state has changed. One removed during
    // this loop is still called from the copy; one added now first hears the next call.
    for (const auto& [id, observer] : observers) {
        observer(call);
    }
}

// Matches on the method name, so a renamed or new AudioEngine method needs its branch here; an
// unknown name is logged without effect.
void AudioRecorder::apply(const AudioCall& call) {
    const double now = call.time;
    const std::string& op = call.op;
    if (op == "playBackgroundMusic") {
        if (!call.file.empty()) {
            // The paused flag stored here is not kept up to date; music() derives it from
            // musicPlayback_.
            music_ = MusicState{call.file, call.loop, true, false};
            musicPlayback_.start(now, durationOf(call.file));
        }
    } else if (op == "stopBackgroundMusic") {
        music_ = MusicState{};
    } else if (op == "pauseBackgroundMusic") {
        musicPlayback_.pause(now);
    } else if (op == "resumeBackgroundMusic") {
        musicPlayback_.resume(now);
    } else if (op == "rewindBackgroundMusic") {
        if (!music_.file.empty()) {
            // Keeps the known length but resets the time heard, and also ends a pause.
            musicPlayback_.start(now, musicPlayback_.duration);
        }
    } else if (op == "setBackgroundMusicVolume") {
        musicVolume_ = call.gain;
    } else if (op == "playEffect") {
        if (!call.file.empty()) {
            // An entry already under this id is overwritten.
            Effect& effect = effects_[call.id];
            effect.state =
                EffectState{call.id, call.file, call.loop, call.pitch, call.pan, call.gain, false};
            effect.playback.start(now, durationOf(call.file));
        }
    } else if (op == "stopEffect") {
        effects_.erase(call.id);
    } else if (op == "pauseEffect") {
        // Ids of stopped, finished or unknown effects are not in the map and are ignored.
        if (const auto it = effects_.find(call.id); it != effects_.end()) {
            it->second.playback.pause(now);
        }
    } else if (op == "resumeEffect") {
        if (const auto it = effects_.find(call.id); it != effects_.end()) {
            it->second.playback.resume(now);
        }
    } else if (op == "pauseAllEffects") {
        for (auto& [id, effect] : effects_) {
            effect.playback.pause(now);
        }
    } else if (op == "resumeAllEffects") {
        for (auto& [id, effect] : effects_) {
            effect.playback.resume(now);
        }
    } else if (op == "stopAllEffects") {
        effects_.clear();
    } else if (op == "setEffectsVolume") {
        effectsVolume_ = call.gain;
    } else if (op == "unloadEffect") {
        std::erase_if(effects_,
                      [&](const auto& entry) { return entry.second.state.file == call.file; });
    }
    // The preload calls change nothing that can be heard.
}

// Erases what has ended by now; looping sounds and those of unknown length stay until a call
// removes them.
void AudioRecorder::dropFinished() {
    const double now = FrameClock::now();
    std::erase_if(effects_, [now](const auto& entry) {
        return entry.second.playback.finished(now, entry.second.state.loop);
    });
    if (!music_.file.empty() && musicPlayback_.finished(now, music_.loop)) {
        music_ = MusicState{};
    }
}

int AudioRecorder::addObserver(std::function<void(const AudioCall&)> observer) {
    const int id = nextObserverId_++;
    observers_.emplace(id, std::move(observer));
    return id;
}

void AudioRecorder::removeObserver(int id) {
    observers_.erase(id);
}

void AudioRecorder::setDurationProvider(std::function<double(const std::string&)> provider) {
    durationProvider_ = std::move(provider);
}

double AudioRecorder::durationOf(const std::string& file) const {
    // Asked once when a sound starts; a provider set later does not change sounds already on.
    return durationProvider_ ? durationProvider_(file) : -1.0;
}

// A finished effect can remain in the map until the next record(), so being found is not enough.
// The pointer is valid only until the map entry is erased.
const AudioRecorder::Effect* AudioRecorder::liveEffect(unsigned id) const {
    const auto it = effects_.find(id);
    if (it == effects_.end() ||
        it->second.playback.finished(FrameClock::now(), it->second.state.loop)) {
        return nullptr;
    }
    return &it->second;
}

bool AudioRecorder::isEffectPlaying(unsigned id) const {
    const Effect* effect = liveEffect(id);
    return effect && !effect->playback.paused;
}

bool AudioRecorder::isEffectPaused(unsigned id) const {
    const Effect* effect = liveEffect(id);
    return effect && effect->playback.paused;
}

bool AudioRecorder::isEffectLooping(unsigned id) const {
    const Effect* effect = liveEffect(id);
    return effect && effect->state.loop;
}

std::vector<AudioRecorder::EffectState> AudioRecorder::playingEffects() const {
    std::vector<EffectState> result;
    for (const auto& [id, effect] : effects_) {
        if (liveEffect(id)) {
            EffectState state = effect.state;
            // The stored state keeps paused at false, so the copy takes the flag from the playback
            // clock.
            state.paused = effect.playback.paused;
            result.push_back(std::move(state));
        }
    }
    return result;
}

AudioRecorder::MusicState AudioRecorder::music() const {
    // Ended music reads as an empty state even before dropFinished() has cleared it.
    if (music_.file.empty() || musicPlayback_.finished(FrameClock::now(), music_.loop)) {
        return {};
    }
    MusicState state = music_;
    state.paused = musicPlayback_.paused;
    state.playing = !state.paused;
    return state;
}

}  // namespace engine
