/*
 * Stores pictures as tightly packed premultiplied RGBA bytes, filled from a PNG or texel by texel.
 * Two answers about alpha, whether all of it is opaque and which opaque box is largest, are
 * computed on demand and cached. Code that changes pixels must drop those caches first, and the
 * box search reuses the opacity answer.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Adding 127 rounds to the nearest value: c = 100, a = 128 gives 12927 / 255 = 50. The product is
// computed as int, so it cannot overflow.
uint8_t premultiply(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((c * a + 127) / 255);
}

}  // namespace

// Negative sizes become 0. The buffer's size is computed from the clamped members, which works
// because they are declared before pixels_.
Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

std::optional<Image> Image::decode(const uint8_t* data, size_t size) {
    constexpr size_t kSignatureBytes = 8;
    // The size test comes first because png_sig_cmp reads eight bytes.
    if (data == nullptr || size < kSignatureBytes || png_sig_cmp(data, 0, kSignatureBytes) != 0) {
        return std::nullopt;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Frees libpng's state on every way out; harmless after libpng freed it itself.
    const std::unique_ptr<png_image, void (*)(png_imagep)> release(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, data, size) == 0) {
        return std::nullopt;
    }
    // The header alone decides what is allocated, so it is checked before anything is decoded.
    if (png.width == 0 || png.height == 0 || png.width > static_cast<unsigned>(kMaxSide) ||
        png.height > static_cast<unsigned>(kMaxSide)) {
        return std::nullopt;
    }
    // Must be set between the two read calls: it makes libpng convert grey, palette and RGB
    // pictures to the four bytes per texel the buffer holds.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means tightly packed rows, as in pixels_.
    if (png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    for (size_t i = 0; i < image.pixels_.size(); i += 4) {
        uint8_t a = image.pixels_[i + 3];
        if (a != 255) {
            for (size_t k = 0; k < 3; ++k) {
                image.pixels_[i + k] = premultiply(image.pixels_[i + k], a);
            }
        }
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    std::vector<uint8_t> png = encodePng();
    if (png.empty()) {
        return false;
    }
    return FileUtils::getInstance()->writeDataToFile(png, path);
}

Color4B Image::pixel(int x, int y) const {
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool Image::isOpaque() const {
    if (!opaque_) {
        // An empty picture starts as false, which also skips the scan.
        bool opaque = !empty();
        for (size_t i = 3; opaque && i < pixels_.size(); i += 4) {
            opaque = pixels_[i] == 255;
        }
        opaque_ = opaque;
    }
    return *opaque_;
}

Image::TexelBox Image::opaqueBox() const {
    if (opaqueBox_) {
        return *opaqueBox_;
    }
    if (isOpaque()) {
        opaqueBox_ = TexelBox{0, 0, width_, height_};
        return *opaqueBox_;
    }
    // Row by row, each column's run of opaque texels ending at the row; the largest box ending
    // there spans the columns whose runs are at least as tall. A stack of ever taller runs finds
    // each column's widest such span in one pass.
    TexelBox best;
    // Only a strictly larger area replaces the best, so the first of equal boxes wins, and with no
    // opaque texel the box stays empty.
    long bestArea = 0;
    std::vector<int> tall(static_cast<size_t>(width_) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = &pixels_[static_cast<size_t>(y) * width_ * 4];
        for (int x = 0; x < width_; ++x) {
            tall[x] = row[x * 4 + 3] == 255 ? tall[x] + 1 : 0;
        }
        rising.clear();
        // The zero past the last column closes every span still open.
        for (int x = 0; x <= width_; ++x) {
            // With runs 2, 3, 1, reaching x = 2 closes column 1 (3 x 1 = 3), then column 0 (2 x 2
            // = 4), so the best box spans columns 0 and 1 and two rows. Equal runs close too; the
            // last of them gets the full span.
            while (!rising.empty() && tall[rising.back()] >= tall[x]) {
                const int height = tall[rising.back()];
                rising.pop_back();
                // The column left on the stack has a shorter run, so the span starts just right of
                // it.
                const int from = rising.empty() ? 0 : rising.back() + 1;
                const long area = static_cast<long>(height) * (x - from);
                if (area > bestArea) {
                    bestArea = area;
                    best = {from, y + 1 - height, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    opaqueBox_ = best;
    return best;
}

void Image::setPixel(int x, int y, Color4B premultiplied) {
    forgetAlpha();
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = premultiplied.r;
    p[1] = premultiplied.g;
    p[2] = premultiplied.b;
    p[3] = premultiplied.a;
}

void Image::fill(Color4B premultiplied) {
    forgetAlpha();
    // Set after forgetAlpha, which would erase it. One colour settles the answer without a scan.
    opaque_ = !empty() && premultiplied.a == 255;
    const uint8_t texel[4] = {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a};
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        std::memcpy(&pixels_[i], texel, 4);
    }
}

Image Image::flippedVertically() const {
    Image flipped(width_, height_);
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        // Row y goes to height - 1 - y: of three rows, 0 and 2 swap and 1 stays.
        std::memcpy(&flipped.pixels_[(height_ - 1 - y) * stride], &pixels_[y * stride], stride);
    }
    return flipped;
}

}  // namespace engine
