/*
 * Runs animation entries on numbered tracks and tells listeners when they start, complete a pass
 * and end. A slot of tracks_ owns the track's current entry, which owns the one queued behind it
 * through next_, and so on down the queue. Changing or advancing the tracks only records events;
 * dispatchEvents calls the listeners afterwards, once the tracks are consistent. Dropped entries
 * move to retired_, because recorded events and callers hold raw pointers to them, and freeRetired
 * destroys them at the start of a later call. apply poses the skeleton from the times that update
 * left behind.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/skeleton/Playhead.h"

namespace engine::skeleton {

namespace {

// Track time of `previous` at which an entry queued behind it now starts: the end of a
// non-looping entry (or now, when it has already ended), the end of a looping entry's current
// pass; then the delay. Negative delays count as 0.
double queuedStart(const TrackEntry& previous, double delay) {
    // A looping entry of length 2 at track time 5 has completed two passes, so the next entry
    // starts at (2 + 1) * 2 = 6 plus the delay. The epsilon counts a pass that is a rounding error
    // short of its end as completed.
    double at = previous.getTrackTime();
    double length = previous.getAnimation().getDuration();
    double end = previous.getLoop() && length > 0 ? (completedLoops(at + kTimeEpsilon, length) + 1) * length
                                                  : std::max(at, length);
    return end + std::max(delay, 0.0);
}

// Calls a copy, so that a listener may replace itself.
template <class Listener, class... Args>
void notify(const Listener& listener, Args&&... args) {
    if (listener) {
        Listener call = listener;
        call(std::forward<Args>(args)...);
    }
}

}  // namespace

// The reference holds only until tracks_ grows again. The entries are on the heap, so pointers to
// them survive the resize.
std::unique_ptr<TrackEntry>& AnimationState::trackSlot(int track) {
    if (static_cast<size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<size_t>(track) + 1);
    }
    return tracks_[track];
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation || track < 0) {
        return nullptr;
    }
    freeRetired();
    std::unique_ptr<TrackEntry>& slot = trackSlot(track);
    // Retiring before play puts the old entry's end event ahead of the new entry's start event.
    retire(std::move(slot));
    auto entry = std::make_unique<TrackEntry>(track, *animation, loop);
    TrackEntry* result = entry.get();
    play(slot, std::move(entry));
    dispatchEvents();
    return result;
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop,
                                         double delay) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation || track < 0) {
        return nullptr;
    }
    freeRetired();
    std::unique_ptr<TrackEntry>& slot = trackSlot(track);
    auto entry = std::make_unique<TrackEntry>(track, *animation, loop);
    entry->delay_ = delay;
    TrackEntry* result = entry.get();
    if (!slot) {
        // The start event goes out now even if a wait remains; apply skips the entry until
        // waitLeft_ has run down to 0.
        entry->waitLeft_ = std::max(delay, 0.0);
        play(slot, std::move(entry));
        dispatchEvents();
        return result;
    }
    TrackEntry* last = slot.get();
    while (last->next_) {
        last = last->next_.get();
    }
    entry->startOnPrevious_ = queuedStart(*last, delay);
    last->next_ = std::move(entry);
    return result;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) {
        return;
    }
    freeRetired();
    retire(std::move(tracks_[track]));
    dispatchEvents();
}

void AnimationState::clearTracks() {
    freeRetired();
    for (std::unique_ptr<TrackEntry>& slot : tracks_) {
        retire(std::move(slot));
    }
    dispatchEvents();
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[track].get();
}

bool AnimationState::hasQueued(int track) const {
    const TrackEntry* current = getCurrent(track);
    return current && current->next_;
}

void AnimationState::update(double dt) {
    freeRetired();
    double delta = dt * timeScale_;
    for (std::unique_ptr<TrackEntry>& slot : tracks_) {
        if (slot) {
            advanceTrack(slot, delta);
        }
    }
    // Listeners run after the loop because one that calls setAnimation may resize tracks_, which
    // would invalidate the slot reference in use above.
    dispatchEvents();
}

void AnimationState::apply(Skeleton& skeleton) {
    for (const std::unique_ptr<TrackEntry>& entry : tracks_) {
        if (!entry || entry->waitLeft_ > 0) {
            continue;
        }
        entry->animation_->apply(skeleton, entry->lastApplied_, entry->trackTime_, entry->loop_,
                                 1.0f);
        // Moved on here and not in update, so several updates before one apply still hand the
        // timelines the whole stretch of time since the last pose.
        entry->lastApplied_ = entry->trackTime_;
    }
}

void AnimationState::play(std::unique_ptr<TrackEntry>& slot, std::unique_ptr<TrackEntry> entry) {
    entry->started_ = true;
    events_.push_back({entry.get(), EventType::Start, 0});
    slot = std::move(entry);
}

void AnimationState::retire(std::unique_ptr<TrackEntry> entries) {
    if (!entries) {
        return;
    }
    // Queued entries that never played get no end event.
    for (TrackEntry* entry = entries.get(); entry; entry = entry->next_.get()) {
        if (entry->started_) {
            events_.push_back({entry, EventType::End, 0});
        }
    }
    retired_.push_back(std::move(entries));
}

void AnimationState::advanceTrack(std::unique_ptr<TrackEntry>& slot, double delta) {
    TrackEntry* entry = slot.get();
    if (entry->waitLeft_ > 0) {
        entry->waitLeft_ -= delta;
        if (entry->waitLeft_ > 0) {
            return;
        }
        // The unused part of the step plays the entry: with 0.2 left to wait and a step of 0.5,
        // waitLeft_ becomes -0.3 and the entry advances by 0.3.
        delta = -entry->waitLeft_;
        entry->waitLeft_ = 0;
    }
    advanceEntry(*entry, delta);
    // Time past a queued entry's start belongs to it, so short entries can pass in one step.
    while (entry->next_ && entry->trackTime_ + kTimeEpsilon >= entry->next_->startOnPrevious_) {
        // At track time 1.25 with a start at 1.0, the next entry begins 0.25 in. The epsilon can
        // let the switch happen slightly early, so a negative carry is cut to 0.
        double carry = std::max(0.0, entry->trackTime_ - entry->next_->startOnPrevious_);
        // The next entry must be detached first, since retire takes the whole chain hanging from
        // the slot and would drop it too.
        std::unique_ptr<TrackEntry> next = std::move(entry->next_);
        retire(std::move(slot));
        entry = next.get();
        play(slot, std::move(next));
        advanceEntry(*entry, carry);
    }
    // Reaching trackEnd_ empties the track: entries still queued behind this one are dropped with
    // it.
    if (entry->trackTime_ + kTimeEpsilon >= entry->trackEnd_) {
        retire(std::move(slot));
    }
}

void AnimationState::advanceEntry(TrackEntry& entry, double delta) {
    entry.trackTime_ += delta;
    double length = entry.animation_->getDuration();
    double passes = entry.loop_ && length > 0
                        ? completedLoops(std::max(entry.trackTime_, 0.0) + kTimeEpsilon, length)
                        : (entry.trackTime_ + kTimeEpsilon >= length ? 1 : 0);
    // Capped before the cast, because converting a double too large for int is undefined.
    int loops = static_cast<int>(std::min(passes, static_cast<double>(INT_MAX)));
    // A step over several passes gives one event with the latest count: going from 0.5 to 3.2 with
    // length 1 reports 3 once.
    if (loops > entry.loopsReported_) {
        entry.loopsReported_ = loops;
        events_.push_back({&entry, EventType::Complete, loops});
    }
}

void AnimationState::freeRetired() {
    // During dispatch, events not yet delivered may point at retired entries, so a listener's call
    // into this class must not free them.
    if (!dispatching_) {
        retired_.clear();
    }
}

void AnimationState::dispatchEvents() {
    // A listener may change the tracks; what it causes is queued and dispatched here too.
    if (dispatching_) {
        return;
    }
    dispatching_ = true;
    // Indexing and copying the event are both needed, as a listener can append to events_ and
    // reallocate it.
    for (size_t i = 0; i < events_.size(); ++i) {
        Event event = events_[i];
        TrackEntry& entry = *event.entry;
        switch (event.type) {
            case EventType::Start:
                notify(entry.onStart_, entry);
                notify(onStart_, entry);
                break;
            case EventType::Complete:
                notify(entry.onComplete_, entry, event.loopCount);
                notify(onComplete_, entry, event.loopCount);
                break;
            case EventType::End:
                notify(entry.onEnd_, entry);
                notify(onEnd_, entry);
                break;
        }
    }
    events_.clear();
    dispatching_ = false;
}

}  // namespace engine::skeleton
