/*
 * Declares the flat-colour layer, whose look is held entirely in the inherited colour, opacity and
 * content size.
 */
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    // The factory needs friendship because the constructor is protected and the three-argument
    // init is private.
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    LayerColor() = default;

private:
    // For create(colour, ...) through createAutoreleased.
    bool init(const Color4B& color, float width, float height) {
        // Forwarding gives sized creation the same set-up path as init().
        return initWithColor(color, width, height);
    }
};

}  // namespace engine
