#pragma once

#include <type_traits>
#include <vector>

#include "engine/sprites/Menu.h"

// The tool panels' menu. Unlike the engine's menu it does not swallow touches, so the scene's
// own handlers see every touch that starts on an item; it notes the x at which a touch started
// and ended; and it activates an item once per touch, as the touch begins on it.
class MenuPanel : public engine::Menu {
public:
    static MenuPanel* create();
    // The items up to the first null: MenuPanel::create(a, b, nullptr).
    template <class... More>
    static MenuPanel* create(engine::MenuItem* item, More... more) {
        return createWithItems(item, more...);
    }
    template <class... More>
    static MenuPanel* createWithItems(engine::MenuItem* first, More... more) {
        static_assert((std::is_convertible_v<More, engine::MenuItem*> && ...),
                      "a panel holds menu items");
        std::vector<engine::MenuItem*> items;
        for (engine::MenuItem* item : {first, static_cast<engine::MenuItem*>(more)...}) {
            if (!item)
                break;
            items.push_back(item);
        }
        return createWithArray(items);
    }
    static MenuPanel* createWithArray(const std::vector<engine::MenuItem*>& items);
    bool initWithArray(const std::vector<engine::MenuItem*>& items);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    int getStartX() const { return startX_; }
    int getEndX() const { return endX_; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    MenuPanel() = default;

private:
    int startX_ = 0;
    int endX_ = 0;
};
