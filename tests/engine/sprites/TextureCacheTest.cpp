/*
 * Checks how the texture cache shares, finds and drops textures. The tests ask the director's
 * cache by file name or key and mostly compare pointers, since getting the very same texture back
 * is what matters. The removal tests hold a sprite in a RefPtr and drain the autorelease pool
 * before removing, so that lasting references decide what survives.
 */
#include "engine/sprites/TextureCache.h"

#include "engine/base/RefPtr.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::RefPtr;
using engine::Sprite;
using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        writePicture("ball.png", 6, 4, {10, 20, 30, 255});
    }
    // Lets go of the frame's autoreleased objects, as the end of a frame does.
    static void drain() { engine::AutoreleasePool::getInstance().clear(); }
    TextureCache& cache() { return *engine::Director::getInstance()->getTextureCache(); }
};

TEST_F(TextureCacheTest, GivesOneTexturePerNameForFilesAndPlaceholders) {
    const char* names[] = {"ball.png", "no such picture.png"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Texture2D* first = cache().addImage(name);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(cache().addImage(name), first);
        EXPECT_EQ(cache().getTextureForKey(name), first);
        // Sprites load through the same cache, so this must find the texture already there,
        // placeholder included.
        EXPECT_EQ(Sprite::create(name)->getTexture(), first);
    }
    EXPECT_NE(cache().addImage("ball.png"), cache().addImage("no such picture.png"));
    EXPECT_EQ(cache().addImage("ball.png")->getPixelsWide(), 6);
    EXPECT_EQ(cache().addImage("ball.png")->getImage().pixel(0, 0),
              (engine::Color4B{10, 20, 30, 255}));
}

TEST_F(TextureCacheTest, AnImageAddedUnderAKeyIsFoundByThatKey) {
    engine::Image image(3, 2);
    Texture2D* texture = cache().addImage(image, "made in code");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache().getTextureForKey("made in code"), texture);
    // The key is already taken, so the 9 x 9 image is ignored and the 3 x 2 texture comes back.
    EXPECT_EQ(cache().addImage(engine::Image(9, 9), "made in code"), texture);
    EXPECT_EQ(cache().getTextureForKey("never added"), nullptr);
    cache().removeTextureForKey("made in code");
    EXPECT_EQ(cache().getTextureForKey("made in code"), nullptr);
}

TEST_F(TextureCacheTest, RemoveUnusedTexturesKeepsTheOnesSpritesShow) {
    // Without this reference, drain() would release the autoreleased sprite and with it the
    // sprite's hold on the texture.
    RefPtr<Sprite> sprite = Sprite::create("ball.png");
    Texture2D* shown = sprite->getTexture();
    Texture2D* unused = cache().addImage("no such picture.png");
    ASSERT_NE(unused, nullptr);
    // Pending autoreleases could still hold a reference and make the placeholder look used.
    drain();

    cache().removeUnusedTextures();
    EXPECT_EQ(cache().getTextureForKey("ball.png"), shown);
    EXPECT_EQ(cache().getTextureForKey("no such picture.png"), nullptr);
}

TEST_F(TextureCacheTest, RemoveAllTexturesLeavesSpritesTheirPictures) {
    RefPtr<Sprite> sprite = Sprite::create("ball.png");
    // Keeps the old texture alive, so its address cannot be reused and the last comparison surely
    // tells two textures apart.
    RefPtr<Texture2D> before = sprite->getTexture();
    drain();

    cache().removeAllTextures();
    EXPECT_EQ(cache().getTextureForKey("ball.png"), nullptr);
    EXPECT_EQ(sprite->getTexture(), before.get());
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 6);
    // The name loads afresh into a new texture.
    EXPECT_NE(cache().addImage("ball.png"), before.get());
}

}  // namespace
