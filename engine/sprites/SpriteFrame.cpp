/*
 * Makes frames that pair a texture with a rect. The file versions fetch the texture from the
 * texture cache, and all the factories end in createWithTexture(texture, rect), which hands both
 * to init().
 */
#include "engine/sprites/SpriteFrame.h"

#include "engine/scene/Director.h"
#include "engine/sprites/Texture2D.h"
#include "engine/sprites/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(file), rect);
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(file));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createAutoreleased<SpriteFrame>(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    // Checked here because the next step reads the texture's size.
    if (!texture) {
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect) {
    texture_ = texture;
    rect_ = rect;
    // A frame without a texture counts as a failed initialisation.
    return texture != nullptr;
}

}  // namespace engine
