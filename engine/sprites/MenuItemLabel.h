#pragma once

#include "engine/math/Color.h"
#include "engine/sprites/MenuItem.h"

namespace engine {

// A button made of a label (any node): it grows by a fifth while pressed and greys out while
// disabled.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kSelectedZoom = 1.2f;

    static MenuItemLabel* create(Node* label, const MenuCallback& callback = nullptr);
    bool initWithLabel(Node* label, const MenuCallback& callback);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
    const Color3B& getDisabledColor() const { return disabledColor_; }
    void setString(const std::string& text);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    MenuItemLabel() = default;
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);

    Node* label_ = nullptr;
    Color3B disabledColor_{126, 126, 126};
    Color3B enabledColor_ = Color3B::WHITE;
    float originalScale_ = 1.0f;
};

}  // namespace engine
