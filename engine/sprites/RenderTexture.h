#pragma once

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/Texture2D.h"

namespace engine {

class Canvas;

// An off-screen picture of a fixed pixel size that is also a node. Between begin() and end()
// a node's no-argument visit() draws into it with the node's own transform only, design point
// (x, y) landing on pixel (x, y) from the bottom-left. Drawing is immediate.
//
// Like a GL render target, the texture holds the picture bottom row first; the render texture's
// own sprite is flipped in y so it shows the picture upright, and a sprite made from the
// texture needs setFlippedY(true) to do the same. newImage() and saveToFile() give it upright.
// The node's size is the texture's, anchored at its centre, with the sprite filling it.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);
    ~RenderTexture() override;

    void begin();
    // begin() and a clear to (r, g, b, a), each 0..1, written as given.
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    void end();

    Sprite* getSprite() const { return sprite_.get(); }
    // The picture, upright.
    Image newImage() const;
    // Writes an upright PNG into the writable folder; without RGBA the alpha is dropped
    // (the picture as if over black). False when the file cannot be written.
    bool saveToFile(const std::string& fileName, bool isRGBA = true) const;

private:
    RenderTexture();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    // Copies the upright picture into the texture, bottom row first.
    void publish();

    Image picture_;
    std::unique_ptr<Canvas> canvas_;
    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    bool drawing_ = false;
};

}  // namespace engine
