/*
 * Holds a frame image with a canvas over it, and hands drawing code whichever canvas was pushed
 * last. A frame is cleared, pushed, visited by the scene and popped, all while its draws are
 * deferred. Until setFrameSize has run there is no canvas and renderFrame does nothing.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::setFrameSize(const Size& pixels, const Size& designSize) {
    frameSize_ = pixels;
    designSize_ = designSize;
    frameImage_ = Image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // Made anew with the image, since the canvas draws into frameImage_.
    frame_ = std::make_unique<Canvas>(frameImage_);
}

AffineTransform Renderer::getDesignToPixelTransform() const {
    // 1280 pixels over 640 design points give 2; a design side of zero falls back to 1 instead of
    // dividing by it.
    float sx = designSize_.width > 0 ? frameSize_.width / designSize_.width : 1.0f;
    float sy = designSize_.height > 0 ? frameSize_.height / designSize_.height : 1.0f;
    return AffineTransform::scaling(sx, sy);
}

void Renderer::renderFrame(Scene* scene) {
    if (!frame_) {
        return;
    }
    // Kept and made at the end, leaving out what later opaque draws cover.
    frame_->deferDraws(true);
    frame_->clear(0, 0, 0, 1);
    if (scene) {
        pushTarget(frame_.get());
        scene->visit(*this, getDesignToPixelTransform());
        popTarget();
    }
    frame_->deferDraws(false);
}

Image Renderer::captureFrame() const {
    return frameImage_;
}

void Renderer::pushTarget(Canvas* target) {
    targets_.push_back(target);
}

void Renderer::popTarget() {
    if (!targets_.empty()) {
        targets_.pop_back();
    }
}

Canvas* Renderer::currentTarget() const {
    return targets_.empty() ? frame_.get() : targets_.back();
}

}  // namespace engine
