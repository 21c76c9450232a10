/*
 * Declares a menu button built from picture files, whose pictures can later be swapped for sprite
 * frames one state at a time. State changes and drawing order come from the base class.
 */
#pragma once

#include <string>

#include "engine/sprites/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

// A MenuItemSprite whose pictures are sprites made from picture files; an empty name means
// no picture for that state.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const MenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile,
                                 const MenuCallback& callback = nullptr);
    // Returns false when no normal sprite results, as the item takes its size from it.
    bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                             const std::string& disabledFile, const MenuCallback& callback);

    // Unlike the other two frame setters, this one also resizes the item.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

private:
    // The private constructor leaves creation to the befriended helpers, through the create
    // functions.
    MenuItemImage() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);
};

}  // namespace engine
