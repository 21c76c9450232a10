#include "engine/render/Image.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {

namespace {

uint8_t premultiply(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((c * a + 127) / 255);
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

std::optional<Image> Image::decode(const uint8_t* data, size_t size) {
    if (data == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) {
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4), stbi_image_free);
    if (!decoded || w <= 0 || h <= 0) {
        return std::nullopt;
    }
    Image image(w, h);
    std::memcpy(image.pixels_.data(), decoded.get(), image.pixels_.size());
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
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

Color4B Image::pixel(int x, int y) const {
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B premultiplied) {
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = premultiplied.r;
    p[1] = premultiplied.g;
    p[2] = premultiplied.b;
    p[3] = premultiplied.a;
}

void Image::fill(Color4B premultiplied) {
    const uint8_t texel[4] = {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a};
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        std::memcpy(&pixels_[i], texel, 4);
    }
}

Image Image::flippedVertically() const {
    Image flipped(width_, height_);
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&flipped.pixels_[(height_ - 1 - y) * stride], &pixels_[y * stride], stride);
    }
    return flipped;
}

}  // namespace engine
