#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One call made to AudioEngine. For the volume calls `gain` carries the volume.
struct AudioCall {
    double time = 0.0;  // FrameClock::now()
    std::string op;     // the AudioEngine method name, e.g. "playEffect"
    std::string file;
    unsigned id = 0;  // the effect id, 0 for calls that name none
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

// The headless audio device: logs every AudioEngine call and keeps the state that those calls
// imply, for tests and the host's trace. It runs whatever playback backend is installed.
//
// Lengths are unknown here, so an effect (or music) that does not loop plays until it is stopped,
// unless a duration provider gives its length in seconds (a negative answer means unknown).
// Effects with an empty name play nothing; a missing file still counts as playing, since the
// sound files themselves are optional.
class AudioRecorder {
public:
    struct EffectState {
        unsigned id = 0;
        std::string file;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        bool paused = false;
    };
    struct MusicState {
        std::string file;  // empty when no music is on
        bool loop = false;
        bool playing = false;  // on and not paused
        bool paused = false;
    };

    void record(const AudioCall& call);
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    int addObserver(std::function<void(const AudioCall&)> observer);
    void removeObserver(int id);

    void setDurationProvider(std::function<double(const std::string&)> provider);

    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    bool isEffectLooping(unsigned id) const;
    // Effects that are on, playing or paused, by id.
    std::vector<EffectState> playingEffects() const;
    MusicState music() const;
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    // Seconds heard so far, not counting pauses; finished once past a known duration.
    struct Playback {
        double duration = -1.0;
        double heardBeforePause = 0.0;
        double resumedAt = 0.0;
        bool paused = false;

        void start(double now, double length);
        void pause(double now);
        void resume(double now);
        bool finished(double now, bool loop) const;
    };
    struct Effect {
        EffectState state;
        Playback playback;
    };

    void apply(const AudioCall& call);
    void dropFinished();
    const Effect* liveEffect(unsigned id) const;
    double durationOf(const std::string& file) const;

    std::vector<AudioCall> calls_;
    std::map<int, std::function<void(const AudioCall&)>> observers_;
    int nextObserverId_ = 1;
    std::function<double(const std::string&)> durationProvider_;

    std::map<unsigned, Effect> effects_;
    MusicState music_;
    Playback musicPlayback_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
