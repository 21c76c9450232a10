/*
 * Checks how an image converts between straight-alpha PNG data and the premultiplied colours it
 * holds, how it flips its rows, and what it derives from alpha through isOpaque and opaqueBox.
 * Decoding is tested on files written by stb, which knows nothing of premultiplying, and then
 * against the class's own encodePng and savePng. The tests of derived answers ask, change pixels
 * by another route and ask again, because an answer kept from before the change would be wrong.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace engine;

namespace {

// Write callback for stb, which hands context back unchanged; here it is the output vector.
// Appending gives the right bytes however many pieces the file arrives in.
void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// A PNG as an image file holds it: straight alpha.
std::vector<uint8_t> straightPng(int w, int h, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png;
    stbi_write_png_to_func(append, &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

TEST(Image, DecodePremultiplies) {
    // Red 200 at alpha 128 becomes 200 * 128 / 255 = 100.4, held as 100, and green 100 becomes 50.
    // The second pixel is opaque, so its colours must pass unchanged.
    const std::vector<uint8_t> png = straightPng(2, 1, {200, 100, 0, 128, 10, 20, 30, 255});
    const auto image = Image::decode(png.data(), png.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 1);
    EXPECT_EQ(image->pixel(0, 0), Color4B(100, 50, 0, 128));
    EXPECT_EQ(image->pixel(1, 0), Color4B(10, 20, 30, 255));
}

TEST(Image, DecodeRejectsGarbage) {
    // The first four bytes agree with a PNG signature, so a reader that stopped checking there
    // would be caught.
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Image::decode(junk, sizeof junk));
    EXPECT_FALSE(Image::decode(nullptr, 0));
}

// Every premultiplied value survives save and load within one step where alpha is not zero.
TEST(Image, PngRoundTripKeepsPremultipliedColours) {
    Image image(64, 16);
    int i = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, ++i) {
            // 37 is odd, so a takes each of the 256 alpha values once in every 256 pixels, four
            // times over the 1024 here.
            const auto a = static_cast<uint8_t>((i * 37) % 256);
            // The modulus keeps each channel at or below alpha. For i = 1, alpha is 37 and red 7:
            // the straight red, 48.2, is stored as 48, and 48 * 37 / 255 = 6.96 rounds back to 7.
            auto c = [&](int k) { return static_cast<uint8_t>(a == 0 ? 0 : (i * k) % (a + 1)); };
            image.setPixel(x, y, {c(7), c(13), c(29), a});
        }
    }
    const std::vector<uint8_t> png = image.encodePng();
    const auto back = Image::decode(png.data(), png.size());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), image.width());
    ASSERT_EQ(back->height(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color4B want = image.pixel(x, y);
            const Color4B got = back->pixel(x, y);
            ASSERT_EQ(got.a, want.a);
            // A clear texel has no straight colour to recover, so it is compared with plain zeros.
            if (want.a == 0) {
                ASSERT_EQ(got, Color4B(0, 0, 0, 0));
                continue;
            }
            ASSERT_NEAR(got.r, want.r, 1) << x << "," << y;
            ASSERT_NEAR(got.g, want.g, 1) << x << "," << y;
            ASSERT_NEAR(got.b, want.b, 1) << x << "," << y;
        }
    }
}

TEST(Image, SavePngWritesAReadableFile) {
    Image image = render_test::solidImage(3, 2, {0, 60, 120, 120});
    image.setPixel(2, 1, {255, 0, 0, 255});
    const std::string path = ::testing::TempDir() + "image_test_save.png";
    ASSERT_TRUE(image.savePng(path));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first iterator keep this line from being read as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    // Deleted before the checks, so a failing one leaves no file behind.
    std::remove(path.c_str());
    const auto back = Image::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixel(0, 0), Color4B(0, 60, 120, 120));
    EXPECT_EQ(back->pixel(2, 1), Color4B(255, 0, 0, 255));
    // A missing folder is not created; the save reports false.
    EXPECT_FALSE(image.savePng(::testing::TempDir() + "no/such/folder/x.png"));
}

TEST(Image, FlippedVerticallyReversesRows) {
    // Row y moves to row 2 - y and x stays. Pixels that were not set begin as zeros, which the
    // last check relies on.
    Image image(2, 3);
    image.setPixel(1, 0, {1, 2, 3, 4});
    image.setPixel(0, 2, {5, 6, 7, 8});
    const Image flipped = image.flippedVertically();
    EXPECT_EQ(flipped.pixel(1, 2), Color4B(1, 2, 3, 4));
    EXPECT_EQ(flipped.pixel(0, 0), Color4B(5, 6, 7, 8));
    EXPECT_EQ(flipped.pixel(1, 0), Color4B(0, 0, 0, 0));
}

// The answer is kept between askings, so every way of changing a pixel must be seen.
TEST(Image, OpaqueFollowsEveryChange) {
    // An image without pixels counts as not opaque, although no texel of it is clear.
    EXPECT_FALSE(Image().isOpaque());
    EXPECT_FALSE(Image(3, 2).isOpaque());

    Image image(3, 2);
    image.fill({9, 9, 9, 255});
    EXPECT_TRUE(image.isOpaque());
    image.setPixel(2, 1, {0, 0, 0, 254});
    EXPECT_FALSE(image.isOpaque());
    image.setPixel(2, 1, {0, 0, 0, 255});
    EXPECT_TRUE(image.isOpaque());
    // Byte 3 is the alpha of pixel (0, 0). The write goes through the reference that pixels()
    // returns, not through setPixel, so handing out that reference has to discard the kept answer.
    image.pixels()[3] = 0;
    EXPECT_FALSE(image.isOpaque());
    image.fill({0, 0, 0, 0});
    EXPECT_FALSE(image.isOpaque());

    Image opaque(2, 2);
    opaque.fill({1, 2, 3, 255});
    // Just before this, image has answered false; assignment must replace that answer along with
    // the pixels.
    image = opaque;
    EXPECT_TRUE(image.isOpaque());
    const std::vector<uint8_t> png = opaque.encodePng();
    const std::optional<Image> decoded = Image::decode(png.data(), png.size());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->isOpaque());
}

// A picture drawn from rows of text: '#' opaque, '+' nearly so, '.' clear.
Image drawn(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[y][x];
            image.setPixel(x, y,
                           c == '#'   ? Color4B{9, 9, 9, 255}
                           : c == '+' ? Color4B{9, 9, 9, 254}
                                      : Color4B{0, 0, 0, 0});
        }
    }
    return image;
}

TEST(Image, OpaqueBoxHoldsTheMostOpaqueTexels) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Image::TexelBox box;
    };
    // Boxes are half-open: {1, 1, 5, 4} holds columns 1 to 4 and rows 1 to 3. In WideOverTall the
    // left column has 5 texels and the 4 x 2 block 8, so the block wins. In AHoleSplitsTheMiddle
    // the top two rows give 14, against 12 for the three columns beside the hole.
    const Case cases[] = {
        {"NothingOpaque", {"...", "+++"}, {}},
        {"AllOpaque", {"####", "####"}, {0, 0, 4, 2}},
        {"OneTexel", {"...", ".#.", "..."}, {1, 1, 2, 2}},
        {"SoftRimRoundAMiddle", {"++++++", "+####+", "+####+", "+####+", "++++++"}, {1, 1, 5, 4}},
        // Wider beats taller when it holds more texels.
        {"WideOverTall", {"#.....", "#.....", "#.####", "#.####", "#....."}, {2, 2, 6, 4}},
        {"TallAtTheRightEdge", {"..##", ".###", "..##", "..##"}, {2, 0, 4, 4}},
        {"AHoleSplitsTheMiddle", {"#######", "#######", "###.###", "#######"}, {0, 0, 7, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image::TexelBox box = drawn(c.rows).opaqueBox();
        // Only emptiness is asked for, which leaves the corners of an empty box free.
        if (c.box.empty()) {
            EXPECT_TRUE(box.empty());
        } else {
            EXPECT_EQ(box, c.box) << box.x0 << "," << box.y0 << " " << box.x1 << "," << box.y1;
        }
    }
}

TEST(Image, OpaqueBoxFollowsEveryChange) {
    Image image = drawn({"....", ".##.", ".##.", "...."});
    EXPECT_EQ(image.opaqueBox(), (Image::TexelBox{1, 1, 3, 3}));
    image.setPixel(1, 1, {0, 0, 0, 0});
    // Three texels remain in an L, so the right column and the lower row tie at two each. The
    // column is expected: a change in how ties are settled fails here.
    EXPECT_EQ(image.opaqueBox(), (Image::TexelBox{2, 1, 3, 3}));
    // Alpha of texel (2, 1) in rows of four: (1 * 4 + 2) * 4 + 3 = 27. Only the lower row is left
    // after it.
    image.pixels()[(1 * 4 + 2) * 4 + 3] = 0;
    EXPECT_EQ(image.opaqueBox(), (Image::TexelBox{1, 2, 3, 3}));
    image.fill({1, 1, 1, 255});
    EXPECT_EQ(image.opaqueBox(), (Image::TexelBox{0, 0, 4, 4}));
    image.fill({1, 1, 1, 128});
    EXPECT_TRUE(image.opaqueBox().empty());
}

}  // namespace
