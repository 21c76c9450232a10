#pragma once

#include <memory>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Size.h"
#include "engine/render/Affine2D.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"

namespace engine {

class Canvas;
class Scene;

// Owns the frame and a stack of render targets; nodes draw into the target on top. Drawing into
// a pushed target is immediate: every draw call changes its pixels before it returns. The frame
// keeps its draws until the scene has been visited (see Canvas::deferDraws).
class Renderer {
public:
    Renderer();
    ~Renderer();

    // The frame is `pixels` big and shows the design size stretched over it.
    void setFrameSize(const Size& pixels, const Size& designSize);
    Canvas* getFrameCanvas() const { return frame_.get(); }
    // Draws the scene into the frame (clears it first to opaque black).
    void renderFrame(Scene* scene);
    // A copy of the frame's pixels, upright (empty before the frame exists).
    Image captureFrame() const;
    // Design points to frame pixels.
    AffineTransform getDesignToPixelTransform() const;
    // Nothing is queued for the game to run (the frame's own draws are made with it); kept for
    // the game's calls.
    void render() {}

    void pushTarget(Canvas* target);
    void popTarget();
    // The frame when nothing is pushed; null before the frame exists.
    Canvas* currentTarget() const;

    // Channels every draw may write (all by default); a sprite's own mask narrows it further.
    void setColorMask(const ColorMask& mask) { colorMask_ = mask; }
    const ColorMask& getColorMask() const { return colorMask_; }

private:
    Image frameImage_;
    std::unique_ptr<Canvas> frame_;
    std::vector<Canvas*> targets_;
    Size frameSize_;
    Size designSize_;
    ColorMask colorMask_ = ColorMask::ALL;
};

// The drawing layer's form of a node transform.
constexpr Affine2D toAffine2D(const AffineTransform& t) {
    return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}

}  // namespace engine
