/*
 * Cuts one sprite out of another through a mask node and reads the resulting picture back pixel by
 * pixel. Flat sprites with known edges stand in for artwork, so the expected number of visible
 * pixels can be worked out by hand. Each picture has the size of the whole window, with sprites
 * placed in window coordinates. A node joins the layer first, then masks, and only then is its
 * picture read.
 */
#include <cstdint>
#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/MaskNode.h"

using namespace engine;

namespace toolkit_test {
namespace {

class MaskNodeTest : public ToolkitTest {
protected:
    // A sprite of one flat premultiplied colour.
    Sprite* flat(const std::string& key, int width, int height, Color4B colour,
                 const Vec2& position) {
        Image image(width, height);
        image.fill(colour);
        Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(image, key);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        // The sprite gets no parent here, so this reference keeps it alive until the test ends.
        kept_.emplace_back(sprite);
        return sprite;
    }
    Image maskOnce(Sprite* object, Sprite* mask) {
        MaskNode* node = MaskNode::createMaskForObject(object, mask);
        layer_->addChild(node);
        // Creating the node only sets it up; the picture is drawn by this call, so reading the
        // image must come after it.
        node->mask();
        return node->getMasked()->newImage();
    }
    static int countAlphaAbove(const Image& image, int alpha) {
        int count = 0;
        // Pixels are four bytes with alpha last, so the walk starts at byte 3. With a threshold of
        // 0 it counts each pixel that is not fully transparent.
        for (size_t i = 3; i < image.pixels().size(); i += 4) {
            if (image.pixels()[i] > alpha)
                ++count;
        }
        return count;
    }
    std::vector<RefPtr<Sprite>> kept_;
};

const Color4B kRed(200, 0, 0, 255);

TEST_F(MaskNodeTest, OpaqueMaskOverTheWholeObjectLeavesNothing) {
    // The object covers x 250 to 350 and y 360 to 440; the mask reaches 20 points further on each
    // side, so no edge pixel can survive.
    Image result = maskOnce(flat("object", 100, 80, kRed, Vec2(300, 400)),
                            flat("mask", 140, 120, Color4B(0, 0, 0, 255), Vec2(300, 400)));
    EXPECT_EQ(countAlphaAbove(result, 0), 0);
}

TEST_F(MaskNodeTest, TransparentMaskLeavesTheObjectAsItWas) {
    Sprite* object = flat("object", 100, 80, kRed, Vec2(300, 400));
    Image result = maskOnce(object, flat("mask", 140, 120, Color4B(0, 0, 0, 0), Vec2(300, 400)));
    EXPECT_EQ(result.width(), 768);
    EXPECT_EQ(result.height(), 1024);
    EXPECT_EQ(countAlphaAbove(result, 0), 100 * 80);
    // Rows of the picture run top to bottom: design y 400 is row 1024 - 400.
    EXPECT_EQ(result.pixel(300, 1024 - 400), kRed);
    // Design y 370 is inside the object's lower edge at 360, while x 360 on the next line is 10
    // points beyond its right edge at 350.
    EXPECT_EQ(result.pixel(260, 1024 - 370), kRed);
    EXPECT_EQ(result.pixel(360, 1024 - 400).a, 0);
}

TEST_F(MaskNodeTest, MaskCutsAHoleOnlyWhereItIsOpaque) {
    // The mask spans x 250 to 300, the left half of the object. So x 270 is cut, x 330 keeps its
    // colour, and 50 columns of 100 rows remain.
    Image result = maskOnce(flat("object", 100, 100, kRed, Vec2(300, 400)),
                            flat("mask", 50, 100, Color4B(0, 0, 0, 255), Vec2(275, 400)));
    EXPECT_EQ(result.pixel(270, 1024 - 400).a, 0);
    EXPECT_EQ(result.pixel(330, 1024 - 400), kRed);
    EXPECT_EQ(countAlphaAbove(result, 0), 50 * 100);
}

TEST_F(MaskNodeTest, SceneYScaleDoesNotChangeTheResultAndIsRestored) {
    const Image plain = maskOnce(flat("object", 100, 100, kRed, Vec2(300, 400)),
                                 flat("mask", 50, 100, Color4B(0, 0, 0, 255), Vec2(275, 400)));
    scene_->setScaleY(0.6f);
    // The keys repeat with the same size and colour, so it makes no difference whether the cache
    // hands back the earlier textures.
    const Image squeezed = maskOnce(flat("object", 100, 100, kRed, Vec2(300, 400)),
                                    flat("mask", 50, 100, Color4B(0, 0, 0, 255), Vec2(275, 400)));
    EXPECT_FLOAT_EQ(scene_->getScaleY(), 0.6f);
    EXPECT_TRUE(plain.pixels() == squeezed.pixels());
}

TEST_F(MaskNodeTest, MaskingTwiceEqualsMaskingOnce) {
    Sprite* object = flat("object", 100, 100, kRed, Vec2(300, 400));
    // Half-transparent on purpose: a second pass drawn over the first result would take the alpha
    // from about 127 to about 63, whereas an opaque mask gives 0 both times and would hide the
    // difference.
    Sprite* mask = flat("mask", 60, 60, Color4B(0, 0, 0, 128), Vec2(280, 420));
    MaskNode* node = MaskNode::createMaskForObject(object, mask);
    layer_->addChild(node);
    node->mask();
    const Image once = node->getMasked()->newImage();
    node->mask();
    EXPECT_TRUE(once.pixels() == node->getMasked()->newImage().pixels());
    // Two empty pictures would also be equal, so this makes sure something was drawn.
    EXPECT_GT(countAlphaAbove(once, 0), 0);
}

TEST_F(MaskNodeTest, SetsUpBlendsAndPlacesTheTextureAtTheWindowCentre) {
    Sprite* mask = flat("mask", 10, 10, Color4B(0, 0, 0, 255), Vec2());
    MaskNode* node = MaskNode::createMaskForObject(flat("object", 10, 10, kRed, Vec2()), mask);
    // The mask adds no colour of its own and multiplies what is already drawn by one minus its
    // alpha: 255 erases, 0 leaves it alone. The blend is in place right after creation, before any
    // masking.
    EXPECT_EQ(mask->getBlendFunc(), (BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA}));
    RenderTexture* texture = node->getMasked();
    EXPECT_EQ(texture->getParent(), node);
    // Only the texture becomes a child; the object and the mask stay outside the node's tree.
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(texture->getPosition(), Vec2(384, 512));
    EXPECT_EQ(texture->getSprite()->getBlendFunc(),
              (BlendFunc{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(node->maskSprite(), mask);
}

}  // namespace
}  // namespace toolkit_test
