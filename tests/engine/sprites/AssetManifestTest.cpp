/*
 * Checks the sizes given to sprites whose picture file does not exist. Lines of manifest.txt hold
 * a name, a width and a height separated by tabs, and a name found there yields a placeholder of
 * that size, while an unlisted one gets 64 x 64 and a log entry. A real picture file takes
 * precedence over both.
 */
#include "engine/sprites/AssetManifest.h"

#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Size;
using engine::Sprite;

class AssetManifestTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        // The lines cover a comment, an empty line, names containing spaces, a Windows line ending
        // and a line without tabs. "big.png" comes last to show that reading goes on after the bad
        // line.
        writeFile("manifest.txt",
                  "# pictures without files\n"
                  "tool tray.png\t300\t120\n"
                  "\n"
                  "Cat Face's eye.png\t40\t32\r\n"
                  "not a line\n"
                  "big.png\t1024\t768\n");
    }
};

TEST_F(AssetManifestTest, PlaceholdersTakeTheListedSize) {
    struct Case {
        const char* name;
        Size size;
    };
    const Case cases[] = {{"tool tray.png", {300, 120}},
                          {"Cat Face's eye.png", {40, 32}},
                          {"big.png", {1024, 768}},
                          {"unlisted.png", {64, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::create(c.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->getTexture()->getPixelsWide(), int(c.size.width));
        EXPECT_EQ(sprite->getTexture()->getPixelsHigh(), int(c.size.height));
    }
}

TEST_F(AssetManifestTest, ABadLineIsLoggedAndSkipped) {
    EXPECT_FALSE(engine::AssetManifest::getInstance().find("not a line").has_value());
    EXPECT_EQ(logLinesContaining("not a line"), 1);
    EXPECT_EQ(engine::AssetManifest::getInstance().find("big.png"), Size(1024, 768));
}

TEST_F(AssetManifestTest, EachMissingNameIsLoggedOnce) {
    Sprite::create("ghost.png");
    Sprite::create("ghost.png");
    Sprite::create("other ghost.png");
    // Emptying the texture cache forces the next create to look for the file again, yet the name
    // must not be logged a second time.
    engine::Director::getInstance()->getTextureCache()->removeAllTextures();
    Sprite::create("ghost.png");
    Sprite::create("tool tray.png");

    EXPECT_EQ(logLinesContaining("missing picture: ghost.png"), 1);
    EXPECT_EQ(logLinesContaining("missing picture: other ghost.png"), 1);
    EXPECT_EQ(logLinesContaining("tool tray.png"), 0);
}

TEST_F(AssetManifestTest, APictureFileWinsOverTheManifest) {
    writePicture("tool tray.png", 5, 7, {1, 2, 3, 255});
    EXPECT_EQ(Sprite::create("tool tray.png")->getContentSize(), Size(5, 7));
}

TEST_F(AssetManifestTest, ManifestsOfLaterSearchPathsAddNamesButDoNotOverride) {
    engine::testing::TempFolder second;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before its folder joins the search paths.
    std::ofstream(second.str() + "manifest.txt") << "big.png\t1\t1\nextra.png\t8\t9\n";
    engine::FileUtils::getInstance()->addSearchPath(second.str());
    EXPECT_EQ(Sprite::create("extra.png")->getContentSize(), Size(8, 9));
    // The first manifest to list a name keeps it, so 1024 x 768 stands against the later 1 x 1.
    EXPECT_EQ(Sprite::create("big.png")->getContentSize(), Size(1024, 768));
}

}  // namespace
