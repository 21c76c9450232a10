/*
 * Checks that a sprite's size, visible region, hit box and drawn pixels follow the texture, frame
 * and drawing state given to it. The fixture writes three small PNGs into the temporary folder,
 * and the tests load them by bare name because that folder is the only search path. Geometry is
 * read from the sprite's getters, while drawing is checked by visiting the sprite into a render
 * texture and reading pixels back. The pictures differ in size, so a stale size or rectangle shows
 * up as a wrong number.
 */
#include "engine/sprites/Sprite.h"

#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

class SpriteTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        writePicture("wide.png", 20, 10, kRed);
        writePicture("small.png", 4, 6, kGreen);
        // Left half red, right half green: 4 x 2.
        Image halves(4, 2);
        halves.fill(kRed);
        for (int y = 0; y < 2; ++y) {
            halves.setPixel(2, y, kGreen);
            halves.setPixel(3, y, kGreen);
        }
        // A fatal failure here makes googletest skip the test body, so no test runs without
        // halves.png.
        ASSERT_TRUE(halves.savePng(path("halves.png")));
    }
};

TEST_F(SpriteTest, SetTextureResetsRectAndSizeSoHitTestsUseTheNewPicture) {
    struct Case {
        const char* swapTo;
        Size size;
    };
    // A name that cannot be loaded still gives the sprite a picture, expected to be 64 x 64. The
    // last case swaps wide.png for itself, so the reset must happen even when the texture stays
    // the same.
    const Case cases[] = {{"small.png", {4, 6}}, {"missing.png", {64, 64}}, {"wide.png", {20, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swapTo);
        Sprite* sprite = Sprite::create("wide.png");
        // Shrinks the shown part first, so the checks below pass only if setTexture drops this
        // rectangle.
        sprite->setTextureRect(Rect(0, 0, 5, 5));
        sprite->setPosition(100, 100);
        sprite->setTexture(c.swapTo);
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->getTextureRect(), Rect(Vec2::ZERO, c.size));
        // The default anchor is the middle, so the box starts half a size before the position: for
        // small.png at 100 - 2 = 98 and 100 - 3 = 97.
        EXPECT_EQ(sprite->getBoundingBox(), Rect(100 - c.size.width / 2, 100 - c.size.height / 2,
                                                 c.size.width, c.size.height));
    }
}

TEST_F(SpriteTest, SetTextureWithATextureAlsoResets) {
    Sprite* sprite = Sprite::create("wide.png");
    sprite->setTexture(engine::Director::getInstance()->getTextureCache()->addImage("small.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 6));
    // Around the default position of zero, the centred 4 x 6 box spans -2 to 2 across and -3 to 3
    // up. The old 20 x 10 box would still contain x = 2.1.
    EXPECT_TRUE(sprite->getBoundingBox().containsPoint(Vec2(1.9f, 2.9f)));
    EXPECT_FALSE(sprite->getBoundingBox().containsPoint(Vec2(2.1f, 0)));
}

TEST_F(SpriteTest, EmptySpriteHasNoTextureAndNoSize) {
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Sprite::create(""), nullptr);
}

TEST_F(SpriteTest, TextureRectShowsThatPartOnly) {
    Sprite* sprite = Sprite::create("halves.png", Rect(2, 0, 2, 2));
    // Puts the bottom left corner on the target's origin; with the middle anchor, part of the
    // picture would fall outside the target.
    sprite->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    const Image out = sprites_test::drawAlone(sprite, 4, 2);
    EXPECT_EQ(sprites_test::pixelFromBottom(out, 0, 0), kGreen);
    EXPECT_EQ(sprites_test::pixelFromBottom(out, 1, 1), kGreen);
    // 2 x 2 covered pixels out of 4 x 2 show that the red half was not drawn beside the green one.
    EXPECT_EQ(sprites_test::coveredPixels(out), 4);
}

TEST_F(SpriteTest, FlipXMirrorsThePicture) {
    Sprite* sprite = Sprite::create("halves.png");
    // Nearest-neighbour sampling keeps red and green from mixing at their border, so exact colour
    // comparisons hold.
    sprite->getTexture()->setAliasTexParameters();
    sprite->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(sprites_test::pixelFromBottom(sprites_test::drawAlone(sprite, 4, 2), 0, 0), kRed);
    sprite->setFlippedX(true);
    const Image flipped = sprites_test::drawAlone(sprite, 4, 2);
    EXPECT_EQ(sprites_test::pixelFromBottom(flipped, 0, 0), kGreen);
    EXPECT_EQ(sprites_test::pixelFromBottom(flipped, 3, 0), kRed);
}

TEST_F(SpriteTest, DrawsWithItsOpacityColourAndBlend) {
    Sprite* sprite = Sprite::create("wide.png");
    sprite->setAnchorPoint(Vec2::ZERO);
    EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);

    sprite->setOpacity(0);
    EXPECT_EQ(sprites_test::coveredPixels(sprites_test::drawAlone(sprite, 20, 10)), 0);

    sprite->setOpacity(255);
    // The tint multiplies the colour channels only: red 255 times 0 gives 0, while alpha stays
    // 255.
    sprite->setColor(engine::Color3B{0, 0, 0});
    EXPECT_EQ(sprites_test::pixelFromBottom(sprites_test::drawAlone(sprite, 20, 10), 5, 5),
              (Color4B{0, 0, 0, 255}));

    // ONE, ZERO copies the source even where it is transparent.
    sprite->setColor(engine::Color3B::WHITE);
    sprite->setOpacity(0);
    sprite->setBlendFunc(engine::BlendFunc::DISABLE);
    engine::RenderTexture* target = engine::RenderTexture::create(20, 10);
    // Starts from opaque green, so a sprite that was blended or not drawn at all would leave green
    // behind instead of the expected zeros.
    target->beginWithClear(0, 1, 0, 1);
    sprite->visit();
    target->end();
    EXPECT_EQ(target->newImage().pixel(5, 5), (Color4B{0, 0, 0, 0}));
}

TEST_F(SpriteTest, ColourMaskKeepsTheMaskedChannels) {
    Sprite* sprite = Sprite::create("wide.png");
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setColorMask(engine::ColorMask::ALPHA_ONLY);
    sprite->setBlendFunc(engine::BlendFunc::DISABLE);
    engine::RenderTexture* target = engine::RenderTexture::create(20, 10);
    // The opaque red picture may change alpha alone: blue stays 255, red stays 0, and alpha rises
    // from about half to 255.
    target->beginWithClear(0, 0, 1, 0.5f);
    sprite->visit();
    target->end();
    EXPECT_EQ(target->newImage().pixel(3, 3), (Color4B{0, 0, 255, 255}));
}

TEST_F(SpriteTest, SpriteFramesByNameCarryTextureAndRect) {
    engine::SpriteFrame* frame = engine::SpriteFrame::create("halves.png", Rect(0, 0, 2, 2));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "left half");
    Sprite* sprite = Sprite::createWithSpriteFrameName("left half");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));

    // A frame made from a file name alone covers the whole picture, and it brings its own texture,
    // so the earlier frame no longer counts as displayed.
    sprite->setSpriteFrame(engine::SpriteFrame::create("wide.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_FALSE(sprite->isFrameDisplayed(frame));
    // An unknown frame name gives null, unlike a missing picture file, which gets a placeholder.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no frame"), nullptr);
}

}  // namespace
