#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A picture and the rectangle of it that a sprite shows (in points, origin at the picture's
// top-left, as atlas tools write them).
class SpriteFrame : public Ref {
public:
    // Loads `file` through the texture cache; a missing file gives its placeholder.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    // The whole picture.
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture);

    bool init(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    // The size a sprite takes when it shows this frame.
    const Size& getOriginalSize() const { return rect_.size; }

private:
    SpriteFrame() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    RefPtr<Texture2D> texture_;
    Rect rect_;
};

}  // namespace engine
