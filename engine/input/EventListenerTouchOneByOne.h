/*
 * Listener for single touches, made of four callbacks, a swallow switch and a list of claimed
 * touches. The list is handed out by mutable reference, so claims are added and dropped from
 * outside this class.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    // Only onTouchBegan is required, since without it no touch could be claimed.
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    // Touches this listener has claimed (by returning true from onTouchBegan).
    std::vector<Touch*>& claimedTouches() { return claimed_; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool swallow_ = false;
    // Plain pointers: the list itself does not keep a touch alive.
    std::vector<Touch*> claimed_;
};

}  // namespace engine
