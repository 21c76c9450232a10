#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Affine2D.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"

namespace engine {

enum class Sampling { Nearest, Linear };

// A sub-rectangle of a texture in texel units, measured like the Image: x from the left, y from
// the top row. Sampling never reads outside it (edges are clamped), so atlas neighbours stay out.
struct TexRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool flipX = false;
    bool flipY = false;

    static TexRect whole(const Image& texture) {
        return {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    }
};

// Four corners of a convex quadrilateral in canvas pixel space, in order around it.
struct Quad {
    Vec2 bottomLeft, bottomRight, topRight, topLeft;
};

// Software render target over an Image (the frame or a render texture).
//
// Canvas pixel space has its origin at the BOTTOM-LEFT corner, y up: pixel (x, y) covers
// [x, x+1) x [y, y+1) and lives in storage row (height - 1 - y) of the top-to-bottom Image.
// A pixel is drawn when its centre (x + 0.5, y + 0.5) is inside the shape; on a shared edge
// exactly one of two neighbouring shapes gets the pixel, so seams neither gap nor double-blend.
class Canvas {
public:
    // The image must outlive the canvas and keep its size while the canvas is used.
    explicit Canvas(Image& target);
    ~Canvas();

    int width() const { return target_.width(); }
    int height() const { return target_.height(); }
    Image& target() { return target_; }

    static int storageRow(int canvasHeight, int y) { return canvasHeight - 1 - y; }
    // Premultiplied value of canvas pixel (x, y), y from the bottom. Draws still kept (see
    // deferDraws) are not in it yet.
    Color4B pixel(int x, int y) const { return target_.pixel(x, storageRow(height(), y)); }

    // Writes the values as given (0..1 each), like a GL clear: no premultiplication, no mask.
    void clear(float r, float g, float b, float a);

    // A flat colour, already premultiplied.
    void fillRect(const Quad& corners, Color4F premultiplied, BlendFunc blend,
                  ColorMask mask = ColorMask::ALL);

    // Maps the local rectangle (0,0)-(width,height), y up, through localToPixel into canvas
    // pixels and fills it with the texture's sub-rectangle: local (0,0) shows the bottom-left
    // of `rect` (the last texel row), unless flipped. The texel, premultiplied, is multiplied by
    // `modulate` given straight (r, g, b times a first), then blended with `blend`.
    void drawTexturedQuad(const Image& texture, const TexRect& rect, const Affine2D& localToPixel,
                          float width, float height, Color4F modulate, BlendFunc blend,
                          ColorMask mask, Sampling sampling);

    // While deferring, draws are kept and made only at the next flush(), which leaves out every
    // pixel that a later draw paints over whatever lies below it (an opaque picture or fill). In a
    // scene, most of what is drawn first lies under what comes after. The pictures drawn must stay
    // alive and unchanged until the flush. Ending deferral flushes.
    void deferDraws(bool defer);
    // Makes the kept draws, in their order.
    void flush();

private:
    struct Draw;
    struct PendingDraws;
    // Made now, or kept while deferring.
    void submit(const Draw& draw);

    Image& target_;
    std::unique_ptr<PendingDraws> pending_;
};

}  // namespace engine
