/*
 * Builds sprites from files, textures or frames and turns them into canvas calls. The factories
 * that take a source go through makeSprite() to an initialiser, and those initialisers all end in
 * initWithTexture(texture, rect). The texture, its rect and the content size are shared state:
 * setTextureRect() keeps the last two in step, so code that swaps the picture sets texture_ first
 * and then calls it. Drawing goes from draw() to drawPart(), which fills a flat box when there is
 * no texture and draws a textured quad otherwise.
 */
#include "engine/sprites/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

namespace engine {
namespace {

// A null texture gives a zero rect, so setTexture(nullptr) leaves a sprite of zero size that draws
// nothing until it is given a rect.
Rect wholeRect(const Texture2D* texture) {
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

ColorMask combine(const ColorMask& a, const ColorMask& b) {
    return {a.r && b.r, a.g && b.g, a.b && b.b, a.a && b.a};
}

// An autoreleased sprite after one of its initialisers; null when that fails.
template <class Initialiser>
Sprite* makeSprite(Initialiser initialise) {
    // A sprite whose initialiser fails is not deleted here; it is autoreleased, so the pool lets
    // go of it.
    Sprite* sprite = Sprite::create();
    return sprite && initialise(*sprite) ? sprite : nullptr;
}

}  // namespace

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite& s) { return s.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(Director::getInstance()->getTextureCache()->addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(Director::getInstance()->getTextureCache()->addImage(file), rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    return initWithTexture(texture, wholeRect(texture));
}

// Sprite::init is called by name so a subclass whose init() calls these does not recurse.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    // The texture is tested first, so a null one fails before the node is set up.
    if (!texture || !Sprite::init()) {
        return false;
    }
    texture_ = texture;
    // This call is virtual: a subclass override runs during initialisation and can already read
    // texture_.
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return frame && initWithTexture(frame->getTexture(), frame->getRect());
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setTexture(const std::string& file) {
    setTexture(Director::getInstance()->getTextureCache()->addImage(file));
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    setTextureRect(wholeRect(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame keeps the current picture, so setting a frame by an unknown name changes
    // nothing.
    if (!frame) {
        return;
    }
    // Assigned directly, because setTexture() would first reset the rect and content size to the
    // whole picture.
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(texture_.get(), rect_);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // The texture is compared by pointer and the rect by value, so a different frame object with
    // the same picture and rect also counts as displayed.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    drawPart(renderer, transform, Rect(0, 0, 1, 1), displayedColor_, displayedOpacity_);
}

void Sprite::drawPart(Renderer& renderer, const AffineTransform& transform, const Rect& unit,
                      const Color3B& color, uint8_t opacity) const {
    Canvas* target = renderer.currentTarget();
    const float width = contentSize_.width * unit.size.width;
    const float height = contentSize_.height * unit.size.height;
    // With no target, or a part without area, there is nothing to draw.
    if (!target || width <= 0 || height <= 0) {
        return;
    }
    // Moves the origin to the part's bottom-left corner, so the corners below run from 0 to width
    // and height. For a 200 by 100 sprite, the right half (0.5, 0, 0.5, 1) moves by (100, 0) and
    // is 100 by 100.
    const AffineTransform local = transform.after(AffineTransform::translation(
        unit.getMinX() * contentSize_.width, unit.getMinY() * contentSize_.height));
    const ColorMask mask = combine(renderer.getColorMask(), colorMask_);
    const Color4F modulate(color, opacity / 255.0f);

    if (!texture_) {
        // An empty sprite given a rect shows a flat box of its colour.
        const Quad corners{local.apply({0, 0}), local.apply({width, 0}),
                           local.apply({width, height}), local.apply({0, height})};
        // The fill is given a premultiplied colour: red at half opacity becomes (0.5, 0, 0, 0.5).
        // The textured path passes modulate without this step.
        const Color4F premultiplied(modulate.r * modulate.a, modulate.g * modulate.a,
                                    modulate.b * modulate.a, modulate.a);
        target->fillRect(corners, premultiplied, blendFunc_, mask);
        return;
    }

    // Texture rows count from the top, the unit rect from the bottom; flips mirror the part.
    const float left = flippedX_ ? 1.0f - unit.getMaxX() : unit.getMinX();
    // For the bottom quarter (y from 0 to 0.25) top is 0.75, the last quarter of the rows; flipped
    // it is 0, the first quarter.
    const float top = flippedY_ ? unit.getMinY() : 1.0f - unit.getMaxY();
    // Scales the fractions into the texture rect. With a rect at y 20 and 40 high, the unflipped
    // bottom quarter starts at row 20 + 0.75 * 40 = 50 and is 10 rows high. The flips are passed
    // on as well, since choosing the mirrored part does not mirror the pixels inside it.
    const TexRect part{rect_.origin.x + left * rect_.size.width,
                       rect_.origin.y + top * rect_.size.height,
                       unit.size.width * rect_.size.width,
                       unit.size.height * rect_.size.height,
                       flippedX_,
                       flippedY_};
    target->drawTexturedQuad(texture_->getImage(), part, toAffine2D(local), width, height, modulate,
                             blendFunc_, mask, texture_->getSampling());
}

}  // namespace engine
