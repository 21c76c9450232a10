#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventKeyboard.h"

namespace engine {

class Event;
class EventListener;
class Node;
class Touch;

// Routes touches and keys to listeners. Touches go front-most node first (drawing order
// reversed); a claimed touch's later events go only to its claimers. Keys reach every enabled
// listener; nothing swallows them.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    std::vector<EventListener*> getListenersForTarget(const Node* target) const;

    // The whole-dispatch switch: events arriving while it is off are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // How many touches a listener has claimed since the dispatcher was made.
    uint64_t getClaimedTouchCount() const { return claimedTouches_; }

    // Entry points used by the director's input step. Locations are view coordinates in design
    // points (origin top left).
    void dispatchTouchBegan(int id, float viewX, float viewY);
    void dispatchTouchMoved(int id, float viewX, float viewY);
    void dispatchTouchEnded(int id, float viewX, float viewY);
    void dispatchTouchCancelled(int id, float viewX, float viewY);
    void dispatchKey(EventKeyboard::KeyCode code, bool pressed);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool enabled_ = true;
    uint64_t claimedTouches_ = 0;
};

}  // namespace engine
