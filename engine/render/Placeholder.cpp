/*
 * Hashes a name to a hue, fills an image with that tint inside a darker frame, then writes the
 * name over it. The box is painted straight into the pixels first, because the canvas made
 * afterwards blends the text onto what is already there. Where there is no default font, or no
 * room within the margins, the box is returned without writing.
 */
#include "engine/render/Placeholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Canvas.h"
#include "engine/render/TextRenderer.h"

namespace engine {

namespace {

constexpr int kBorder = 2;
constexpr int kTextMargin = 4;
constexpr float kLargestText = 28.0f;

uint32_t fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    // Read as unsigned char so that bytes above 127 hash alike whether or not plain char is
    // signed.
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// A soft colour of that hue, light enough for dark writing on it.
Color4B tintFor(uint32_t hash) {
    // Position on the colour wheel in sixths, from 0 up to but not including 6. A remainder of 210
    // gives 3.5, so case 3 applies with x at half of c, and the result is (119, 168, 217).
    const float hue = static_cast<float>(hash % 360) / 60.0f;
    const float s = 0.45f, v = 0.85f;
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = v - c;
    auto byte = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

void drawName(Canvas& canvas, const std::string& name, int width, int height) {
    const auto font = Font::defaultFont();
    const int boxW = width - 2 * kTextMargin;
    const int boxH = height - 2 * kTextMargin;
    if (!font || name.empty() || boxW <= 0 || boxH <= 0) {
        return;
    }
    TextLayout layout;
    layout.boxWidth = static_cast<float>(boxW);
    layout.boxHeight = static_cast<float>(boxH);
    layout.hAlign = HAlign::CENTER;
    layout.vAlign = VAlign::CENTER;
    layout.shrinkToFit = true;
    // Only a starting size: the layout wraps the name and shrinks it from here until it fits.
    const float size = std::min(kLargestText, static_cast<float>(boxH));
    const RenderedText text = TextRenderer::render(*font, name, size, layout);
    // A whole-pixel offset and the picture's own size map each texel to one pixel, so nearest
    // sampling loses nothing.
    canvas.drawTexturedQuad(text.image, TexRect::whole(text.image),
                            Affine2D::translation(kTextMargin, kTextMargin),
                            static_cast<float>(text.image.width()),
                            static_cast<float>(text.image.height()), {0.1f, 0.1f, 0.12f, 1.0f},
                            BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL, Sampling::Nearest);
}

}  // namespace

Image Placeholder::makePlaceholder(const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const Color4B fill = tintFor(fnv1a(name));
    // Integer arithmetic, rounding down: 217 becomes 130.
    const Color4B border{static_cast<uint8_t>(fill.r * 3 / 5), static_cast<uint8_t>(fill.g * 3 / 5),
                         static_cast<uint8_t>(fill.b * 3 / 5), 255};
    Image image(width, height);
    image.fill(border);
    // With a side of 4 or less this covers no pixels and the picture is all border.
    for (int y = kBorder; y < height - kBorder; ++y) {
        for (int x = kBorder; x < width - kBorder; ++x) {
            image.setPixel(x, y, fill);
        }
    }
    Canvas canvas(image);
    drawName(canvas, name, width, height);
    return image;
}

}  // namespace engine
