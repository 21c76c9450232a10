#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/FrameClock.h"
#include "engine/base/RefPtr.h"

namespace engine {

struct Scheduler::Timer {
    const void* target = nullptr;
    // Set for engine-object targets: retained while the callback runs.
    Ref* ref = nullptr;
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    std::function<void(float)> callback;
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = 0;
    uint64_t calls = 0;
    bool waitingForDelay = false;
    // Time since scheduling or since the last call.
    double elapsed = 0.0;
    // The frame it was scheduled in: that frame's time had already passed, so it does not count.
    uint64_t scheduledFrame = 0;
    // Marked rather than erased while the scheduler runs, so a callback may drop its own timer.
    bool removed = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector,
                                       const std::string& key) const {
    for (const auto& timer : timers_) {
        if (!timer->removed && timer->target == target && timer->selector == selector &&
            (selector != nullptr || timer->key == key)) {
            return timer.get();
        }
    }
    return nullptr;
}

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
    timer->target = target;
    timer->ref = ref;
    timer->selector = selector;
    timer->key = key;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = timer->delay > 0.0;
    timer->repeat = repeat;
    timer->scheduledFrame = FrameClock::frame();
    timers_.push_back(std::move(timer));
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

void Scheduler::removeTimer(Timer& timer) {
    timer.removed = true;
    if (!updating_) {
        purge();
    }
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* timer = findTimer(target, selector, {}); timer && selector) {
        removeTimer(*timer);
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return selector != nullptr && findTimer(target, selector, {}) != nullptr;
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* timer = findTimer(target, nullptr, key)) {
        removeTimer(*timer);
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::insertUpdate(const UpdateEntry& entry) {
    // After every entry of the same priority, so equal priorities keep registration order.
    auto at = std::upper_bound(
        updates_.begin(), updates_.end(), entry.priority,
        [](int priority, const UpdateEntry& other) { return priority < other.priority; });
    updates_.insert(at, entry);
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (target == nullptr) {
        return;
    }
    if (paused) {
        pausedTargets_.insert(target);
    }
    auto live = [target](const UpdateEntry& e) { return !e.removed && e.target == target; };
    auto current = std::find_if(updates_.begin(), updates_.end(), live);
    if (current == updates_.end()) {
        current = std::find_if(pendingUpdates_.begin(), pendingUpdates_.end(), live);
        if (current != pendingUpdates_.end() && current->priority == priority) {
            return;
        }
    } else if (current->priority == priority) {
        return;
    }
    unscheduleUpdate(target);
    UpdateEntry entry{target, priority, nextSequence_++, false};
    if (updating_) {
        pendingUpdates_.push_back(entry);
    } else {
        insertUpdate(entry);
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    removeUpdate(target);
}

void Scheduler::removeUpdate(const void* target) {
    std::erase_if(pendingUpdates_, [target](const UpdateEntry& e) { return e.target == target; });
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target) {
            entry.removed = true;
        }
    }
    if (!updating_) {
        purge();
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->removed = true;
        }
    }
    // removeUpdate purges the marked timers too when the scheduler is not running.
    removeUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) {
        timer->removed = true;
    }
    for (UpdateEntry& entry : updates_) {
        entry.removed = true;
    }
    pendingUpdates_.clear();
    if (!updating_) {
        purge();
    }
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
    if (timer.repeat < kRepeatForever && timer.calls > timer.repeat) {
        // Dropped before the call, so the callback may schedule itself afresh.
        timer.removed = true;
    }
    RefPtr<Ref> keepAlive(timer.ref);
    if (timer.selector != nullptr) {
        (timer.ref->*timer.selector)(dt);
    } else {
        timer.callback(dt);
    }
}

void Scheduler::stepTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) {
            return;
        }
        timer.elapsed -= timer.delay;
        timer.waitingForDelay = false;
        fire(timer, dt);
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
    for (size_t i = 0; i < updates_.size(); ++i) {
        const UpdateEntry entry = updates_[i];
        if (entry.removed || isTargetPaused(entry.target)) {
            continue;
        }
        RefPtr<Node> keepAlive(entry.target);
        entry.target->update(dt);
    }
    // Timers scheduled during this frame, before or during this pass, start counting next frame.
    const size_t count = timers_.size();
    const uint64_t frame = FrameClock::frame();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.removed || isTargetPaused(timer.target) || timer.scheduledFrame == frame) {
            continue;
        }
        stepTimer(timer, dt);
    }
    updating_ = false;
    purge();
}

void Scheduler::purge() {
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->removed; });
    std::erase_if(updates_, [](const UpdateEntry& e) { return e.removed; });
    std::vector<UpdateEntry> pending;
    pending.swap(pendingUpdates_);
    for (const UpdateEntry& entry : pending) {
        insertUpdate(entry);
    }
}

}  // namespace engine
