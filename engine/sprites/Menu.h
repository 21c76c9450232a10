#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/MenuItem.h"

namespace engine {

// A window-sized layer standing at the window centre (so item positions are offsets from it)
// that drives its items by touch: a touch is claimed, and swallowed, only when it starts on an
// enabled, visible item; the item is selected while the finger is on it and activated when the
// finger lifts on it. Colour and opacity cascade to the items.
class Menu : public Layer {
public:
    static constexpr float kDefaultPadding = 5.0f;

    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // Items up to the first null: Menu::create(a, b, nullptr).
    template <class... More>
    static Menu* create(MenuItem* item, More... more) {
        std::vector<MenuItem*> items{item, static_cast<MenuItem*>(more)...};
        auto end = std::find(items.begin(), items.end(), nullptr);
        return createWithArray(std::vector<MenuItem*>(items.begin(), end));
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item) { return create(item, nullptr); }

    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    // Whether the menu takes touches at all.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // The front-most enabled, visible item whose box holds the touch, or null.
    MenuItem* getItemForTouch(Touch* touch);
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    void removeChild(Node* child, bool cleanup = true) override;
    // Registers the touch listener again after a cleanup dropped it.
    void onEnter() override;

protected:
    Menu() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }
    // Whether this menu and every ancestor are visible.
    bool isShownWithAncestors() const;

    State state_ = State::WAITING;
    RefPtr<MenuItem> selectedItem_;
    bool enabled_ = true;

private:
    RefPtr<EventListenerTouchOneByOne> touchListener_;
};

}  // namespace engine
