/*
 * Builds the cut-out in an off-screen texture and redraws it only on request. Creation stores the
 * object and mask and adds the texture as a child, but draws nothing, so one of the mask calls has
 * to follow. These calls all end in redraw(), differing in whether the texture is cleared first
 * and whether the object is drawn before the mask.
 */
#include "toolkit/MaskNode.h"

#include "engine/base/Log.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// Keeps the destination's alpha where the mask is clear and removes it where the mask is opaque.
constexpr BlendFunc kMaskBlend{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA};
// The mask pass lowers alpha and leaves the colour as it was, so the colour still has to be
// multiplied by alpha when the texture is shown.
constexpr BlendFunc kResultBlend{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA};

}  // namespace

MaskNode* MaskNode::createMaskForObject(Node* object, Sprite* mask) {
    MaskNode* node = createAutoreleased<MaskNode>();
    if (node) {
        node->initWithObject(object, mask);
    }
    return node;
}

bool MaskNode::initWithObject(Node* object, Sprite* mask) {
    ENGINE_ASSERT(object != nullptr, "Invalid sprite for object");
    ENGINE_ASSERT(mask != nullptr, "Invalid sprite for mask");
    object_ = object;
    // This changes the blend function of the caller's own sprite, and nothing here puts it back;
    // the same sprite drawn elsewhere would erase instead of paint.
    setMask(mask);
    const Size win = Director::getInstance()->getWinSize();
    masked_ = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    masked_->getSprite()->setBlendFunc(kResultBlend);
    masked_->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(masked_.get());
    return true;
}

void MaskNode::setMask(Sprite* mask) {
    mask_ = mask;
    if (mask_) {
        mask_->setBlendFunc(kMaskBlend);
    }
}

void MaskNode::mask() {
    maskWithClear(0, 0, 0, 0);
}

void MaskNode::maskWithClear(float red, float green, float blue, float alpha) {
    const Clear clear{red, green, blue, alpha};
    redraw(&clear, true);
}

void MaskNode::maskWithoutClear() {
    redraw(nullptr, true);
}

// The object is not drawn and nothing is cleared, so repeated calls add up: where the mask's alpha
// is 0.75, an alpha of 1 becomes 0.25, then 0.0625.
void MaskNode::reDrawMask() {
    redraw(nullptr, false);
}

void MaskNode::redraw(const Clear* clear, bool drawObject) {
    // The texture is null before initWithObject() or after setMasked(nullptr); leaving here keeps
    // the scene's scale untouched.
    if (!masked_) {
        return;
    }
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    const float sceneScaleY = scene ? scene->getScaleY() : 1.0f;
    if (scene) {
        scene->setScaleY(1.0f);
    }
    if (clear) {
        masked_->beginWithClear(clear->red, clear->green, clear->blue, clear->alpha);
    } else {
        masked_->begin();
    }
    // The object must come first, because the mask's blend only scales the alpha already in the
    // texture.
    if (drawObject && object_) {
        object_->visit();
    }
    if (mask_) {
        Renderer* renderer = director->getRenderer();
        // Limits the mask to the alpha channel; with its zero source factor, it would otherwise
        // darken the colours too. The full colour mask has to return before anything else is
        // drawn.
        renderer->setColorMask(ColorMask::ALPHA_ONLY);
        mask_->visit();
        renderer->setColorMask(ColorMask::ALL);
    }
    masked_->end();
    if (scene) {
        scene->setScaleY(sceneScaleY);
    }
    director->getRenderer()->render();
}
