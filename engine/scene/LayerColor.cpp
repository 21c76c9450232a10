/*
 * Paints a node's content rectangle in one flat colour. Every public way of building it ends in
 * the sized initWithColor, which splits the RGBA value into the node's colour and opacity. The
 * draw step reads the displayed values, so a tint or fade cascaded from a parent shows in the
 * fill.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return createAutoreleased<LayerColor>(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init() {
    return initWithColor(Color4B::TRANSPARENT_BLACK);
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The base init goes first, so the colour and size set below are the ones that stay.
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    Canvas* target = renderer.currentTarget();
    const float width = contentSize_.width;
    const float height = contentSize_.height;
    if (!target || width <= 0 || height <= 0 || displayedOpacity_ == 0) {
        return;
    }
    // Each corner is mapped separately, so a turned layer fills a turned quad and not its bounding
    // box.
    const Quad corners{transform.apply({0, 0}), transform.apply({width, 0}),
                       transform.apply({width, height}), transform.apply({0, height})};
    // Red 255 at opacity 128 gives alpha 0.502 and the fill (0.502, 0, 0, 0.502).
    const float alpha = displayedOpacity_ / 255.0f;
    const Color4F premultiplied(displayedColor_.r / 255.0f * alpha,
                                displayedColor_.g / 255.0f * alpha,
                                displayedColor_.b / 255.0f * alpha, alpha);
    target->fillRect(corners, premultiplied, BlendFunc::ALPHA_PREMULTIPLIED,
                     renderer.getColorMask());
}

}  // namespace engine
