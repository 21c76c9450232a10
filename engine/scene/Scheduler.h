#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/FrameClock.h"
#include "engine/base/TargetedList.h"
#include "engine/scene/FrameUpdates.h"
#include "engine/scene/Node.h"

namespace engine {

// Per-frame updates and timed callbacks. Updates run by priority (< 0, 0, > 0; equal priority in
// registration order), then timers in registration order. Time accumulates in double precision
// and only while the target is not paused. A timer is due when its accumulated time is within
// kTimeEpsilon of its interval, so 60 frames of 1/60 s reach 1.0 s on the 60th frame.
// Engine-object targets are kept alive while their callback runs; the scheduler holds no
// reference otherwise, so an owner must unschedule before it dies (Node does).
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Selector timers (identified by target and member function).
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    // Closure timers (identified by target and key). The Ref overload keeps the target alive
    // while the callback runs.
    void schedule(const std::function<void(float)>& callback, void* target, float interval,
                  unsigned int repeat, float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, Ref* target, float interval,
                  unsigned int repeat, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame update calling node->update(dt).
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    // A paused target stays paused until resumed, whatever it schedules meanwhile.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);

private:
    struct Timer;
    using TimerList = TargetedList<std::unique_ptr<Timer>>;

    Timer* findTimer(const void* target, SEL_SCHEDULE selector, const std::string& key) const;
    void scheduleTimer(const void* target, Ref* ref, SEL_SCHEDULE selector, const std::string& key,
                       const std::function<void(float)>& callback, float interval,
                       unsigned int repeat, float delay, bool paused);
    // Marks the taken timers removed; while the scheduler runs they live on to the end of its
    // pass, as one of them may be the callback being called.
    void drop(std::vector<std::unique_ptr<Timer>> taken);
    void removeTimer(Timer* timer);
    void stepTimer(Timer& timer, float dt);
    void fire(Timer& timer, float dt);

    TimerList timers_;
    std::vector<std::unique_ptr<Timer>> retired_;
    FrameUpdates updates_;
    std::unordered_set<const void*> pausedTargets_;
    bool updating_ = false;
    // The frame of the last pass; a timer scheduled in a later frame, before that frame's pass
    // (from input or an action), starts counting in the next frame's pass.
    uint64_t lastPassFrame_;
};

}  // namespace engine
