#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine::skeleton {

// Plays animations on numbered tracks; higher tracks are applied later, so they win where
// both key the same value. Each track has a current entry and a queue behind it. Rules in
// FORMAT.md ("Tracks").
//
// A TrackEntry pointer stays valid until the entry has been dropped and a later call of
// update, setAnimation, addAnimation or clearTrack(s) has begun.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& getData() const { return *data_; }

    // Plays the animation on the track at once, replacing its entry and dropping its queue.
    // Null (nothing changed) for an unknown name or a negative track.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues the animation behind the track's last entry, or plays it at once on an empty
    // track (after `delay`). Null (nothing changed) for an unknown name or a negative track.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, double delay);
    void clearTrack(int track);
    void clearTracks();

    // Null when the track plays nothing.
    TrackEntry* getCurrent(int track) const;
    // Whether an entry waits behind the track's current one.
    bool hasQueued(int track) const;

    // Advances every track by dt x time scale, starting queued entries whose time has come.
    void update(double dt);
    // Poses the skeleton for the current track times (world transforms are not updated).
    void apply(Skeleton& skeleton);

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Called for every entry, after the entry's own listener.
    void setStartListener(TrackEntry::Listener listener) { onStart_ = std::move(listener); }
    void setCompleteListener(TrackEntry::CompleteListener listener) {
        onComplete_ = std::move(listener);
    }
    void setEndListener(TrackEntry::Listener listener) { onEnd_ = std::move(listener); }

private:
    enum class EventType { Start, Complete, End };
    struct Event {
        TrackEntry* entry;
        EventType type;
        int loopCount;
    };

    // The track's slot, made on first use; track >= 0.
    std::unique_ptr<TrackEntry>& trackSlot(int track);
    void play(std::unique_ptr<TrackEntry>& slot, std::unique_ptr<TrackEntry> entry);
    void retire(std::unique_ptr<TrackEntry> entries);
    void advanceTrack(std::unique_ptr<TrackEntry>& slot, double delta);
    void advanceEntry(TrackEntry& entry, double delta);
    void freeRetired();
    void dispatchEvents();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    // Dropped entries, kept alive for pending events and for callers' pointers.
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    std::vector<Event> events_;
    bool dispatching_ = false;
    float timeScale_ = 1;
    TrackEntry::Listener onStart_;
    TrackEntry::CompleteListener onComplete_;
    TrackEntry::Listener onEnd_;
};

}  // namespace engine::skeleton
