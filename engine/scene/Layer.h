#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

// Window-sized node placed by its lower-left corner. Its built-in touch and keypad switches route
// input to the virtual handlers below, which do nothing unless a subclass overrides them.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    void setSwallowsTouches(bool swallows);
    void setKeypadEnabled(bool enabled);
    void setKeyboardEnabled(bool enabled) { setKeypadEnabled(enabled); }
    bool isKeypadEnabled() const { return keyboardListener_ != nullptr; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(EventKeyboard::KeyCode keyCode, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    Layer();
    ~Layer() override;

    // A new, unregistered listener that routes touches to the handlers above.
    EventListenerTouchOneByOne* createTouchRoute(bool swallows);

private:
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    RefPtr<EventListenerKeyboard> keyboardListener_;
    bool swallowsTouches_ = false;
};

}  // namespace engine
