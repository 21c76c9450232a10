#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

using MenuCallback = std::function<void(Ref* sender)>;

// A button of a Menu: the menu selects it while a finger is on it and activates it when the
// finger lifts on it. Activation of an enabled item calls its callback with the item.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const MenuCallback& callback);
    bool init() override;
    bool initWithCallback(const MenuCallback& callback);

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(const MenuCallback& callback) { callback_ = callback; }

    // The area a touch must hit, in the menu's coordinates.
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
