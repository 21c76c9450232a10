/*
 * Keeps two copies of one picture: an upright one that the canvas draws into, and a flipped one in
 * the texture that the child sprite shows. Drawing between begin and end reaches the texture when
 * end publishes it, while clear publishes at once. A successful init must come first, since it
 * creates the canvas and the texture.
 */
#include "engine/sprites/RenderTexture.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

// Both are defined here because the header only declares Canvas, and unique_ptr needs the full
// type to delete it.
RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0 || !Node::init()) {
        return false;
    }
    picture_ = Image(width, height);
    canvas_ = std::make_unique<Canvas>(picture_);
    texture_ = Texture2D::createWithImage(Image(width, height));
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setFlippedY(true);
    sprite_->setAnchorPoint(Vec2::ZERO);
    addChild(sprite_.get());
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void RenderTexture::begin() {
    // A repeated begin pushes nothing, so a single end restores the previous target.
    if (!drawing_) {
        Director::getInstance()->getRenderer()->pushTarget(canvas_.get());
        drawing_ = true;
    }
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Goes straight to this node's canvas, so it also works outside begin and end.
    canvas_->clear(r, g, b, a);
    publish();
}

void RenderTexture::end() {
    if (drawing_) {
        Director::getInstance()->getRenderer()->popTarget();
        drawing_ = false;
        publish();
    }
}

void RenderTexture::publish() {
    texture_->getImage() = picture_.flippedVertically();
}

Image RenderTexture::newImage() const {
    return picture_;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA) const {
    Image out = picture_;
    if (!isRGBA) {
        std::vector<uint8_t>& px = out.pixels();
        // Alpha is the fourth byte of each pixel. Only the local copy changes, so the picture
        // keeps its transparency.
        for (size_t i = 3; i < px.size(); i += 4) {
            px[i] = 255;
        }
    }
    return out.savePng(FileUtils::getInstance()->getWritablePath() + fileName);
}

}  // namespace engine
