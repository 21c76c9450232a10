#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture held for drawing (premultiplied RGBA8). One texel is one point.
class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(Image image);
    bool init(Image image);

    int getPixelsWide() const { return image_.width(); }
    int getPixelsHigh() const { return image_.height(); }
    Size getContentSize() const {
        return {static_cast<float>(image_.width()), static_cast<float>(image_.height())};
    }

    const Image& getImage() const { return image_; }
    // Render textures write their pixels here; the size must not change.
    Image& getImage() { return image_; }

    // Nearest-pixel sampling.
    void setAliasTexParameters() { sampling_ = Sampling::Nearest; }
    // Linear sampling (the default).
    void setAntiAliasTexParameters() { sampling_ = Sampling::Linear; }
    Sampling getSampling() const { return sampling_; }

private:
    Texture2D() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    Image image_;
    Sampling sampling_ = Sampling::Linear;
};

}  // namespace engine
