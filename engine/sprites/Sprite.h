#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/Texture2D.h"

namespace engine {

// A node that shows a rectangle of a texture (the texture rect, in points with the origin at
// the picture's top-left). Its content size follows the rect; the picture is stretched over the
// content size.
class Sprite : public Node {
public:
    // Empty: no texture, zero size.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Swaps the picture and resets the rect and content size to the whole new picture.
    virtual void setTexture(const std::string& file);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }

    // Shows this part of the texture; the content size becomes the rect's size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    // Shows the frame's texture and rect (content size follows).
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // A new frame of the current texture and rect.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    // Channels this sprite writes, within the renderer's mask (all by default).
    void setColorMask(const ColorMask& mask) { colorMask_ = mask; }
    const ColorMask& getColorMask() const { return colorMask_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    // Draws the part `unit` of the sprite (fractions of the content size, from the bottom-left)
    // in the space `transform` maps from, tinted by `color` and `opacity` (used by bars).
    void drawPart(Renderer& renderer, const AffineTransform& transform, const Rect& unit,
                  const Color3B& color, uint8_t opacity) const;

protected:
    Sprite() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    ColorMask colorMask_ = ColorMask::ALL;
};

}  // namespace engine
