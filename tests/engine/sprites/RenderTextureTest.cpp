/*
 * Draws nodes into off-screen textures and checks where each pixel lands, both in the texture and
 * in images, files and frames made from it. Drawing happens between a begin and an end call, with
 * nodes visited in between, and the result is then read back as an image. One-pixel sprites serve
 * as markers, so a shift or a flip by a single pixel shows up. Images store their top row first
 * while positions count from the bottom, so many checks read pixels from the bottom.
 */
#include "engine/sprites/RenderTexture.h"

#include "engine/sprites/Sprite.h"
#include "engine/sprites/Texture2D.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kClear{0, 0, 0, 0};

class RenderTextureTest : public sprites_test::SpritesTest {
protected:
    // A one-pixel sprite placed by its lower-left corner.
    static Sprite* dot(Vec2 at, Color4B color = kRed) {
        // The sprite's texture is a single pixel, so at scale 1 and a whole-number position it
        // fills exactly one pixel of the target.
        Image picture(1, 1);
        picture.fill(color);
        Sprite* sprite = Sprite::createWithTexture(engine::Texture2D::createWithImage(picture));
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(at);
        return sprite;
    }
};

TEST_F(RenderTextureTest, DesignPointLandsOnTexturePixelCountedFromBottomLeft) {
    // The points cover all four corners of the 64 x 32 target and two places inside it, so an
    // error of one pixel at any edge is caught.
    const Vec2 cases[] = {{0, 0}, {5, 2}, {63, 0}, {0, 31}, {63, 31}, {20, 17}};
    for (const Vec2& at : cases) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        const Image out = sprites_test::drawAlone(dot(at), 64, 32);
        EXPECT_EQ(sprites_test::pixelFromBottom(out, int(at.x), int(at.y)), kRed);
        EXPECT_EQ(sprites_test::coveredPixels(out), 1);
    }
}

TEST_F(RenderTextureTest, VisitUsesTheNodesOwnTransformButNotItsParents) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(10, 10);
    parent->setScale(3);
    Sprite* child = dot({3, 4});
    child->setScale(2);
    parent->addChild(child);

    const Image out = sprites_test::drawAlone(child, 32, 32);
    // The child's own scale of 2 makes the dot 2 x 2 pixels from (3, 4). If the parent counted,
    // the dot would start at (10 + 3 * 3, 10 + 3 * 4) = (19, 22) and be larger.
    EXPECT_EQ(sprites_test::coveredPixels(out), 4);
    for (int y = 4; y < 6; ++y) {
        for (int x = 3; x < 5; ++x) {
            EXPECT_EQ(sprites_test::pixelFromBottom(out, x, y), kRed) << x << "," << y;
        }
    }
}

TEST_F(RenderTextureTest, ClearWritesTheGivenValuesAtOnce) {
    RenderTexture* target = RenderTexture::create(4, 4);
    // This works without a begin and end pair, and the picture can be read straight afterwards.
    // Channels run from 0 to 1, so a blue of 1 is read back as 255.
    target->clear(0, 0, 1, 1);
    EXPECT_EQ(target->newImage().pixel(2, 2), kBlue);
    // Nothing is visited between begin and end, so the clear alone has to replace the blue with
    // transparent pixels.
    target->beginWithClear(0, 0, 0, 0);
    target->end();
    EXPECT_EQ(target->newImage().pixel(2, 2), kClear);
}

TEST_F(RenderTextureTest, SavedPngIsUprightAndReadsBackTheSamePixels) {
    RenderTexture* target = RenderTexture::create(8, 4);
    target->beginWithClear(0, 0, 0, 0);
    // In a target 4 pixels high, y 3 from the bottom is the top row, which becomes row 0 of the
    // image and the file.
    dot({0, 3})->visit();         // top-left corner
    dot({7, 0}, kBlue)->visit();  // bottom-right corner
    target->end();
    ASSERT_TRUE(target->saveToFile("round-trip.png"));

    const std::vector<uint8_t> bytes =
        engine::FileUtils::getInstance()->getDataFromFile(path("round-trip.png"));
    const std::optional<Image> loaded = Image::decode(bytes.data(), bytes.size());
    // The decoded image is optional, so this must stop the test before the value is used below.
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->width(), 8);
    ASSERT_EQ(loaded->height(), 4);
    EXPECT_EQ(loaded->pixel(0, 0), kRed);  // first row of the file is the top
    EXPECT_EQ(loaded->pixel(7, 3), kBlue);
    EXPECT_EQ(loaded->pixels(), target->newImage().pixels());
}

TEST_F(RenderTextureTest, SavingWithoutAlphaMakesEveryPixelOpaque) {
    RenderTexture* target = RenderTexture::create(2, 2);
    target->clear(0, 0, 0, 0);
    // The second argument leaves out alpha. The target was cleared to fully transparent, yet the
    // file must read back as opaque black.
    ASSERT_TRUE(target->saveToFile("rgb.png", false));
    const std::vector<uint8_t> bytes =
        engine::FileUtils::getInstance()->getDataFromFile(path("rgb.png"));
    const std::optional<Image> loaded = Image::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->pixel(1, 1), (Color4B{0, 0, 0, 255}));
}

// The texture is stored bottom row first, as GL targets are: the render texture's own sprite
// and a sprite flipped in y show it upright, an unflipped sprite shows it upside down.
TEST_F(RenderTextureTest, ItsSpriteShowsThePictureUpright) {
    RenderTexture* target = RenderTexture::create(4, 4);
    target->beginWithClear(0, 0, 0, 0);
    dot({0, 0})->visit();
    target->end();

    const Image own = sprites_test::drawAlone(target->getSprite(), 4, 4);
    EXPECT_EQ(sprites_test::pixelFromBottom(own, 0, 0), kRed);

    // The new sprite shares the render texture's own texture, so the difference between the two
    // drawings comes from the flip setting alone.
    Sprite* flipped = Sprite::createWithTexture(target->getSprite()->getTexture());
    flipped->setAnchorPoint(Vec2::ZERO);
    flipped->setFlippedY(true);
    EXPECT_EQ(sprites_test::pixelFromBottom(sprites_test::drawAlone(flipped, 4, 4), 0, 0), kRed);

    Sprite* plain = Sprite::createWithTexture(target->getSprite()->getTexture());
    plain->setAnchorPoint(Vec2::ZERO);
    // The marker was drawn in the bottom row, and without a flip it appears in row 3, the top one
    // of four.
    EXPECT_EQ(sprites_test::pixelFromBottom(sprites_test::drawAlone(plain, 4, 4), 0, 3), kRed);
}

TEST_F(RenderTextureTest, PlacedInTheSceneItCoversItsSizeAroundItsPosition) {
    RenderTexture* target = RenderTexture::create(64, 32);
    target->beginWithClear(0, 1, 0, 1);
    dot({0, 0})->visit();
    target->end();
    // The position is the centre of the picture, so the 64 x 32 box starts at 384 - 32 = 352 and
    // 512 - 16 = 496.
    target->setPosition(384, 512);
    scene_->addChild(target);
    EXPECT_EQ(target->getBoundingBox(), engine::Rect(352, 496, 64, 32));

    // Drawing has to be enabled before the step so that this step produces the frame captured
    // below.
    engine::Director::getInstance()->setDrawingEnabled(true);
    step();
    const Image frame = engine::Director::getInstance()->getRenderer()->captureFrame();
    // The picture fills columns 352 to 415 and rows 496 to 527. The checks test both sides of its
    // left and right borders, where the pixels just outside show the frame's opaque black.
    EXPECT_EQ(sprites_test::pixelFromBottom(frame, 352, 496), kRed);
    EXPECT_EQ(sprites_test::pixelFromBottom(frame, 353, 496), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(sprites_test::pixelFromBottom(frame, 351, 496), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(sprites_test::pixelFromBottom(frame, 415, 527), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(sprites_test::pixelFromBottom(frame, 416, 527), (Color4B{0, 0, 0, 255}));
}

}  // namespace
