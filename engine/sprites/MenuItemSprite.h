#pragma once

#include "engine/base/RefPtr.h"
#include "engine/sprites/MenuItem.h"

namespace engine {

// A button showing one of three pictures (any nodes, usually sprites): the normal one, the
// selected one while pressed, the disabled one while disabled. A missing selected or disabled
// picture falls back to the normal one. The item's size is the normal picture's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected,
                                  const MenuCallback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  const MenuCallback& callback = nullptr);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                              const MenuCallback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);

    // Shows the picture that matches the state.
    void updateImagesVisibility();

private:
    void replaceImage(Node*& slot, Node* image);

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

}  // namespace engine
