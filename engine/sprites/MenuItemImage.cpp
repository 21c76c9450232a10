/*
 * Turns file names and sprite frames into sprites and hands them to MenuItemSprite, which owns the
 * switching between pictures. The create calls funnel into initWithNormalImage, while the frame
 * setters replace one picture of a finished item.
 */
#include "engine/sprites/MenuItemImage.h"

#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

// Null stands for a picture that was not asked for, so Sprite::create is not called with an empty
// name.
Sprite* spriteOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

}  // namespace

MenuItemImage* MenuItemImage::create() {
    return createAutoreleased<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const MenuCallback& callback) {
    return create(normalFile, selectedFile, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile,
                                     const MenuCallback& callback) {
    return createAutoreleasedWith<MenuItemImage>([&](MenuItemImage& item) {
        return item.initWithNormalImage(normalFile, selectedFile, disabledFile, callback);
    });
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile,
                                        const std::string& selectedFile,
                                        const std::string& disabledFile,
                                        const MenuCallback& callback) {
    // Initialisation fails when the normal sprite is null; a null selected or disabled sprite is
    // accepted.
    return initWithNormalSprite(spriteOrNull(normalFile), spriteOrNull(selectedFile),
                                spriteOrNull(disabledFile), callback);
}

// The item's size, and with it the touch area, follows the new sprite.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    setNormalImage(Sprite::createWithSpriteFrame(frame));
}

// A new sprite is made on each call, and the previous one is removed from the item.
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace engine
