/*
 * Builds the transform that carries a region's page rectangle into bone space, as a chain of small
 * steps from turning it upright to its final placement.
 */
#include "engine/skeleton/RegionAttachment.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine::skeleton {

namespace {

AffineTransform rotationBy(float degrees) {
    float radians = degreesToRadians(degrees);
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

}  // namespace

AffineTransform RegionAttachment::regionToBone() const {
    if (!region) {
        return AffineTransform::identity();
    }
    const AtlasRegion& r = *region;
    // A region stored turned clockwise is turned back upright first.
    AffineTransform upright = r.rotate
                                  ? AffineTransform{0, 1, -1, 0, static_cast<float>(r.width), 0}
                                  : AffineTransform::identity();
    // Blank borders stripped by the packer are put back, so the attachment size is the original's.
    float originalWidth = r.originalWidth > 0 ? static_cast<float>(r.originalWidth) : 1.0f;
    // A size of 0 counts as 1, so the division in toSize stays finite.
    float originalHeight = r.originalHeight > 0 ? static_cast<float>(r.originalHeight) : 1.0f;
    AffineTransform intoOriginal =
        AffineTransform::translation(static_cast<float>(r.offsetX), static_cast<float>(r.offsetY));
    AffineTransform toSize =
        AffineTransform::scaling(width / originalWidth, height / originalHeight);
    // The original picture now spans 0 to width, so a width of 40 is shifted to -20 .. 20; the
    // scale and turn in place then act about its centre.
    AffineTransform centred = AffineTransform::translation(-width / 2, -height / 2);
    AffineTransform place = AffineTransform::translation(x, y)
                                .after(rotationBy(rotation))
                                .after(AffineTransform::scaling(scaleX, scaleY));
    // Reads right to left: upright acts first and place last.
    return place.after(centred).after(toSize).after(intoOriginal).after(upright);
}

}  // namespace engine::skeleton
