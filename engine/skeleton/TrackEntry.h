#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/skeleton/Animation.h"

namespace engine::skeleton {

// One animation played, or queued, on a track of an AnimationState. Track time is in seconds
// since the entry started playing, loops included.
class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry&)>;
    // `loopCount`: passes completed so far (1 for the first).
    using CompleteListener = std::function<void(TrackEntry&, int loopCount)>;

    TrackEntry(int trackIndex, const Animation& animation, bool loop)
        : trackIndex_(trackIndex), animation_(&animation), loop_(loop) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;
    ~TrackEntry();

    int getTrackIndex() const { return trackIndex_; }
    const Animation& getAnimation() const { return *animation_; }
    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // As given to addAnimation.
    double getDelay() const { return delay_; }
    double getTrackTime() const { return trackTime_; }
    void setTrackTime(double time) { trackTime_ = time; }
    // Once track time reaches it, the track is cleared. Infinite by default.
    double getTrackEnd() const { return trackEnd_; }
    void setTrackEnd(double time) { trackEnd_ = time; }
    // Kept for callers; animations switch at once, without blending.
    float getMixDuration() const { return mixDuration_; }
    void setMixDuration(float seconds) { mixDuration_ = seconds; }
    // The entry queued behind this one, or null.
    TrackEntry* getNext() const { return next_.get(); }
    // Track time inside the animation: wrapped when looping, held at the end otherwise.
    double getAnimationTime() const;

    // Called before the AnimationState's own listeners.
    void setStartListener(Listener listener) { onStart_ = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { onComplete_ = std::move(listener); }
    void setEndListener(Listener listener) { onEnd_ = std::move(listener); }

private:
    friend class AnimationState;

    int trackIndex_;
    const Animation* animation_;
    bool loop_;
    double delay_ = 0;
    double trackTime_ = 0;
    double trackEnd_ = std::numeric_limits<double>::infinity();
    float mixDuration_ = 0;
    std::unique_ptr<TrackEntry> next_;
    // Delay still to wait before playing (an entry added to an empty track).
    double waitLeft_ = 0;
    // A queued entry starts once the entry before it reaches this track time.
    double startOnPrevious_ = 0;
    // Track time of the last apply, negative before the first.
    double lastApplied_ = -1;
    int loopsReported_ = 0;
    bool started_ = false;
    Listener onStart_;
    CompleteListener onComplete_;
    Listener onEnd_;
};

}  // namespace engine::skeleton
