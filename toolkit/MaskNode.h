#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

// Cuts a picture out of another: the object is drawn into a window-sized render texture, then
// the mask is drawn over it so that the result's alpha is multiplied by (1 - mask alpha). The
// render texture is the node's only child, so adding the node shows the cut-out.
class MaskNode : public engine::Node {
public:
    static MaskNode* createMaskForObject(engine::Node* object, engine::Sprite* mask);
    bool initWithObject(engine::Node* object, engine::Sprite* mask);

    // Redraws the result on a transparent texture.
    void mask();
    void maskWithClear(float red, float green, float blue, float alpha);
    void maskWithoutClear();
    // Draws only the mask again onto what the texture holds.
    void reDrawMask();

    virtual engine::RenderTexture* getMasked() const { return masked_.get(); }
    virtual void setMasked(engine::RenderTexture* masked) { masked_ = masked; }
    void setObject(engine::Node* object) { object_ = object; }
    void setMask(engine::Sprite* mask);
    engine::Sprite* maskSprite() const { return mask_.get(); }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    MaskNode() = default;

private:
    struct Clear {
        float red, green, blue, alpha;
    };
    // Draws into the texture with the running scene at y scale 1, as the texture expects.
    void redraw(const Clear* clear, bool drawObject);

    engine::RefPtr<engine::Sprite> mask_;
    engine::RefPtr<engine::Node> object_;
    engine::RefPtr<engine::RenderTexture> masked_;
};
