/*
 * Runs two kinds of work per pass: the updates in updates_, then the timers, which collect time
 * until a delay or interval is reached. The schedule overloads end in scheduleTimer, which keeps
 * one timer per target and callback; update() walks the list through stepTimer and fire. A
 * callback can change the list in mid-pass: while updating_ is set, a removed timer leaves an
 * empty slot and waits in retired_. Slots are closed up and retired timers destroyed at the end of
 * the pass.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/FrameClock.h"
#include "engine/base/RefPtr.h"

namespace engine {

struct Scheduler::Timer {
    TimerList::Id id = 0;
    // Set for engine-object targets: retained while the callback runs.
    Ref* ref = nullptr;
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    std::function<void(float)> callback;
    // Never negative; 0 asks for one call in each pass that steps the timer.
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = 0;
    uint64_t calls = 0;
    bool waitingForDelay = false;
    // Time since scheduling or since the last call.
    double elapsed = 0.0;
    // Scheduled in this frame before its pass: not counted in that pass.
    bool heldThisFrame = false;
    uint64_t scheduledFrame = 0;
    // Taken out of the list; a callback may drop its own timer.
    bool removed = false;
};

Scheduler::Scheduler() : lastPassFrame_(FrameClock::frame()) {}

// Defaulted here rather than in the header, where Timer is incomplete and unique_ptr could not
// destroy it.
Scheduler::~Scheduler() = default;

// Matches by selector if one is given, else by key among the target's closure timers, so a target
// can hold both kinds side by side.
Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector,
                                       const std::string& key) const {
    if (const TimerList::IdList* ids = timers_.idsOf(target)) {
        for (TimerList::Id id : *ids) {
            Timer& timer = *timers_.at(id);
            if (timer.selector == selector && (selector != nullptr || timer.key == key)) {
                return &timer;
            }
        }
    }
    return nullptr;
}

// For a callback already scheduled, the new repeat, delay and closure are ignored. The paused flag
// can only add a pause: false does not resume a target.
void Scheduler::scheduleTimer(const void* target, Ref* ref, SEL_SCHEDULE selector,
                              const std::string& key, const std::function<void(float)>& callback,
                              float interval, unsigned int repeat, float delay, bool paused) {
    if (paused) {
        pausedTargets_.insert(target);
    }
    if (Timer* existing = findTimer(target, selector, key)) {
        // One timer per callback: only the interval changes; the elapsed time stays.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->ref = ref;
    timer->selector = selector;
    timer->key = key;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = timer->delay > 0.0;
    timer->repeat = repeat;
    timer->scheduledFrame = FrameClock::frame();
    // With the last pass in frame 7, a timer added in frame 8 before its pass is held: that pass
    // sets lastPassFrame_ to 8 and skips it, and frame 9 starts counting. One added after the pass
    // of frame 8 is not held.
    timer->heldThisFrame = timer->scheduledFrame != lastPassFrame_;
    Timer& added = *timer;
    added.id = timers_.add(target, std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (selector != nullptr && target != nullptr) {
        scheduleTimer(target, target, selector, {}, nullptr, interval, repeat, delay, paused);
    }
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    if (callback && target != nullptr) {
        scheduleTimer(target, nullptr, nullptr, key, callback, interval, repeat, delay, paused);
    }
}

void Scheduler::schedule(const std::function<void(float)>& callback, Ref* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    if (callback && target != nullptr) {
        scheduleTimer(target, target, nullptr, key, callback, interval, repeat, delay, paused);
    }
}

void Scheduler::drop(std::vector<std::unique_ptr<Timer>> taken) {
    for (auto& timer : taken) {
        timer->removed = true;
    }
    if (updating_) {
        // The slots stay empty until update() compacts them; closing them now would shift the
        // indices its loop walks.
        std::move(taken.begin(), taken.end(), std::back_inserter(retired_));
        return;
    }
    timers_.compact();
    // The timers, and whatever their callbacks hold, go only now that the lists are in order.
}

void Scheduler::removeTimer(Timer* timer) {
    if (timer != nullptr) {
        std::vector<std::unique_ptr<Timer>> taken;
        taken.push_back(timers_.take(timer->id));
        drop(std::move(taken));
    }
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    // A null selector would turn the search into a key lookup and could remove a closure timer.
    if (selector != nullptr) {
        removeTimer(findTimer(target, selector, {}));
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return selector != nullptr && findTimer(target, selector, {}) != nullptr;
}

void Scheduler::unschedule(const std::string& key, void* target) {
    removeTimer(findTimer(target, nullptr, key));
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (target == nullptr) {
        return;
    }
    if (paused) {
        pausedTargets_.insert(target);
    }
    updates_.schedule(target, priority, updating_);
}

void Scheduler::unscheduleUpdate(Node* target) {
    updates_.remove(target);
}

void Scheduler::unscheduleAllForTarget(void* target) {
    drop(timers_.takeTarget(target));
    updates_.remove(target);
}

void Scheduler::unscheduleAll() {
    drop(timers_.takeAll());
    updates_.removeAll();
}

void Scheduler::pauseTarget(void* target) {
    if (target != nullptr) {
        pausedTargets_.insert(target);
    }
}

void Scheduler::resumeTarget(void* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.contains(target);
}

void Scheduler::fire(Timer& timer, float dt) {
    ++timer.calls;
    // With repeat 2 the third call makes calls 3 and is the last; kRepeatForever skips the limit.
    if (timer.repeat < kRepeatForever && timer.calls > timer.repeat) {
        // Dropped before the call, so the callback may schedule itself afresh.
        removeTimer(&timer);
    }
    // Holds the target through a callback that may release it; for a plain pointer target ref is
    // null.
    RefPtr<Ref> keepAlive(timer.ref);
    if (timer.selector != nullptr) {
        (timer.ref->*timer.selector)(dt);
    } else {
        timer.callback(dt);
    }
}

// dt is the whole frame's step, passed unchanged to each call, also when one frame fires several.
// With delay 1, interval 0.5 and dt 1.6, the first call leaves 0.6 and a second leaves 0.1 for the
// next pass.
void Scheduler::stepTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) {
            return;
        }
        // Time beyond the delay is kept and counts towards the first interval.
        timer.elapsed -= timer.delay;
        timer.waitingForDelay = false;
        fire(timer, dt);
        // The callback may have dropped this timer; the object is still readable, since drop()
        // parks it in retired_ during the pass.
        if (timer.removed || timer.interval <= 0.0) {
            timer.elapsed = 0.0;
            return;
        }
    }
    if (timer.interval <= 0.0) {
        timer.elapsed = 0.0;
        fire(timer, dt);
        return;
    }
    // A long frame catches up on every interval it covered.
    while (!timer.removed && timer.elapsed + kTimeEpsilon >= timer.interval) {
        timer.elapsed -= timer.interval;
        fire(timer, dt);
    }
}

void Scheduler::update(float dt) {
    updating_ = true;
    updates_.run(dt, pausedTargets_);
    // Timers scheduled during this pass, or earlier in this frame, start counting next frame, so
    // each comes its full delay after it was scheduled.
    lastPassFrame_ = FrameClock::frame();
    // Timers added by callbacks land past count and wait for the next pass.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        // The list may grow during a call; the timer itself stays put.
        Timer* timer = timers_[i].entry.get();
        if (timer == nullptr || isTargetPaused(timers_[i].target) ||
            (timer->heldThisFrame && timer->scheduledFrame == lastPassFrame_)) {
            continue;
        }
        stepTimer(*timer, dt);
    }
    updating_ = false;
    timers_.compact();
    updates_.joinPending();
    // Moved out first: destroying a closure can run code that calls back into the scheduler, which
    // must find retired_ empty and the lists in order.
    std::vector<std::unique_ptr<Timer>> retired = std::move(retired_);
    retired_.clear();
}

}  // namespace engine
