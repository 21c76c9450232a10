#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// An RGBA8 picture with premultiplied alpha. Rows are stored top to bottom, so (x, y) here
// counts y from the top row; Canvas is the place that speaks in bottom-left pixel coordinates.
class Image {
public:
    Image() = default;
    // Transparent black.
    Image(int width, int height);

    // The largest width and height a picture may have: 64 MiB of pixels. The game's largest
    // picture is 1600 x 2100 and its frame 768 x 1024.
    static constexpr int kMaxSide = 4096;

    // PNG bytes, the game's one picture format, decoded by libpng; colours are premultiplied on
    // load. Empty when the bytes are not a PNG, do not decode, or the header's size is above
    // kMaxSide, which is checked before any pixel memory is taken.
    static std::optional<Image> decode(const uint8_t* data, size_t size);

    // PNG with straight (un-premultiplied) alpha, as image files usually are.
    std::vector<uint8_t> encodePng() const;
    bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // For changing pixels. A reference kept from it must not be written through once
    // isOpaque() or opaqueBox() has been asked again.
    std::vector<uint8_t>& pixels() {
        forgetAlpha();
        return pixels_;
    }

    // Every alpha is 255 (false for an empty picture). Worked out when first asked, and kept
    // until a pixel may change: a canvas asks it of the same textures every frame.
    bool isOpaque() const;

    // Texels [x0, x1) x [y0, y1), rows counted from the top.
    struct TexelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
        friend bool operator==(const TexelBox&, const TexelBox&) = default;
    };
    // The box of opaque texels with the most texels in it, empty when there is none: the middle
    // that a picture with clear or soft margins paints over whatever lies below. Kept like
    // isOpaque.
    TexelBox opaqueBox() const;

    // Premultiplied values; (x, y) must lie inside the picture.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B premultiplied);
    void fill(Color4B premultiplied);

    Image flippedVertically() const;

private:
    void forgetAlpha() {
        opaque_.reset();
        opaqueBox_.reset();
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    mutable std::optional<bool> opaque_;
    mutable std::optional<TexelBox> opaqueBox_;
};

}  // namespace engine
