/*
 * Encodes pictures as PNG and checks the bytes in two ways: by decoding them again and by walking
 * the chunks with zlib's checksum as an independent judge. The pictures cover a drawn frame, noise
 * that barely compresses, and sizes down to one pixel. Exact comparison needs alpha 255
 * throughout, because only then does changing between premultiplied and straight colour lose
 * nothing.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

// PNG stores its numbers with the highest byte first. Widening to uint32_t before the shift
// matters: a byte of 128 or more shifted by 24 as an int would not fit. Four bytes must be
// available from at.
uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 |
           uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// A frame as the game leaves it: an opaque clear, then rotated, tinted, half-clear sprites.
Image drawnFrame(int w, int h) {
    Image sprite(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // At x = 0 the product is 256, which would wrap to 0 in a byte without the limit of
            // 255. Alpha falls to 0 at x = 32 and rises again to 248 at x = 63.
            const auto a = static_cast<uint8_t>(std::min(255, std::abs(32 - x) * 8));
            sprite.setPixel(x, y, {static_cast<uint8_t>(a * y / 64), 0, a, a});
        }
    }
    Image frame(w, h);
    Canvas canvas(frame);
    canvas.clear(0.2f, 0.3f, 0.4f, 1.0f);
    for (int i = 0; i < 40; ++i) {
        const float angle = i * 0.7f, scale = 0.5f + i % 5;
        const float c = std::cos(angle) * scale, s = std::sin(angle) * scale;
        canvas.drawTexturedQuad(sprite, TexRect::whole(sprite),
                                {c, -s, s, c, float(i * 37 % w), float(i * 53 % h)}, 64, 64,
                                {1, 0.8f, 0.6f, i % 3 ? 1.0f : 0.5f},
                                BlendFunc::ALPHA_PREMULTIPLIED, ColorMask::ALL, Sampling::Linear);
    }
    return frame;
}

// Opaque noise: nothing for the compressor to find, so its output outgrows every buffer.
Image noise(int w, int h) {
    std::mt19937 rng(9);
    Image image(w, h);
    for (uint8_t& byte : image.pixels()) {
        byte = static_cast<uint8_t>(rng());
    }
    // Puts 255 over each random alpha, at bytes 3, 7, 11 and so on.
    for (size_t i = 3; i < image.pixels().size(); i += 4) {
        image.pixels()[i] = 255;
    }
    return image;
}

// A screenshot is checked against the frame it was taken of, so it must read back exactly.
TEST(PngEncode, OpaquePicturesReadBackExactly) {
    for (const Image& image :
         {drawnFrame(768, 1024), noise(300, 200), render_test::solidImage(1, 1, {10, 20, 30, 255}),
          noise(1, 300), noise(300, 1)}) {
        SCOPED_TRACE(std::to_string(image.width()) + "x" + std::to_string(image.height()));
        const std::vector<uint8_t> png = image.encodePng();
        const auto back = Image::decode(png.data(), png.size());
        ASSERT_TRUE(back);
        ASSERT_EQ(back->width(), image.width());
        ASSERT_EQ(back->height(), image.height());
        EXPECT_TRUE(back->pixels() == image.pixels());
    }
}

// Stricter readers than ours check what ours skips: chunk order, lengths and checksums.
TEST(PngEncode, ChunksAreWellFormed) {
    const std::vector<uint8_t> png = drawnFrame(97, 61).encodePng();
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GE(png.size(), sizeof signature);
    ASSERT_EQ(std::memcmp(png.data(), signature, sizeof signature), 0);
    std::vector<std::string> types;
    size_t at = sizeof signature;
    // A chunk takes 12 bytes besides its data: 4 for the length, 4 for the type and 4 for the
    // checksum. IEND, with no data, is exactly that long.
    while (at + 12 <= png.size()) {
        const uint32_t length = wordAt(png, at);
        ASSERT_LE(at + 12 + length, png.size());
        types.emplace_back(png.begin() + at + 4, png.begin() + at + 8);
        // The checksum covers the type and the data but not the length field, hence the start at
        // at + 4 and the size length + 4.
        const auto crc = crc32(crc32(0, nullptr, 0), &png[at + 4], length + 4);
        EXPECT_EQ(wordAt(png, at + 8 + length), crc) << types.back();
        if (types.back() == "IHDR") {
            ASSERT_EQ(length, 13u);
            EXPECT_EQ(wordAt(png, at + 8), 97u);
            EXPECT_EQ(wordAt(png, at + 12), 61u);
        }
        at += 12 + length;
    }
    // Nothing may follow the last chunk. The list below also demands a single IDAT, so an encoder
    // that split its data would fail here.
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

TEST(PngEncode, EmptyPictureGivesNoFile) {
    EXPECT_TRUE(Image().encodePng().empty());
    // One zero side is enough to leave nothing to encode.
    EXPECT_TRUE(Image(0, 5).encodePng().empty());
}

}  // namespace
