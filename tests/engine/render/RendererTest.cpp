/*
 * Draws white 100 by 100 sprites through the director's renderer and checks single pixels of the
 * result. The frame tests put nodes under scene_, call drawFrame() to run a step and take the
 * picture, then look pixels up from the bottom-left corner. The mask test visits a sprite straight
 * into a RenderTexture instead, and the last test pushes a canvas onto the target stack by hand.
 * Mask and target stack belong to the one renderer the director hands out, so a test that changes
 * them puts them back.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Canvas.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Sprite;
using engine::Vec2;

constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// The device frame is half the design size in each direction.
class RendererTest : public sprites_test::SpritesTest {
protected:
    float frameWidth() const override { return 384; }
    float frameHeight() const override { return 512; }

    void SetUp() override {
        SpritesTest::SetUp();
        writePicture("white.png", 100, 100, kWhite);
        engine::Director::getInstance()->setDrawingEnabled(true);
    }

    // The step has to come first: the capture reads the picture that step has just drawn.
    Image drawFrame() {
        step();
        return engine::Director::getInstance()->getRenderer()->captureFrame();
    }
};

TEST_F(RendererTest, TheDesignSizeIsStretchedOverTheFramePixels) {
    struct Case {
        Vec2 position;  // design point of the sprite's lower-left corner
        int x0, y0;     // first frame pixel it covers, from the bottom-left
    };
    // Positions and the sprite's 100 design units are both halved, so it covers 50 by 50 frame
    // pixels. The last case starts at 668 / 2 = 334 and ends at pixel 383, flush with the right
    // edge.
    const Case cases[] = {{{0, 0}, 0, 0}, {{200, 400}, 100, 200}, {{668, 924}, 334, 462}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
        // Drops the sprite of the case before, so white pixels can come only from this one.
        scene_->removeAllChildren();
        Sprite* sprite = Sprite::create("white.png");
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(c.position);
        scene_->addChild(sprite);

        const Image frame = drawFrame();
        ASSERT_EQ(frame.width(), 384);
        ASSERT_EQ(frame.height(), 512);
        EXPECT_EQ(sprites_test::coveredPixels(frame), 384 * 512);  // cleared to opaque black
        EXPECT_EQ(sprites_test::pixelFromBottom(frame, c.x0, c.y0), kWhite);
        EXPECT_EQ(sprites_test::pixelFromBottom(frame, c.x0 + 49, c.y0 + 49), kWhite);
        // For x0 = 334 the next column would be 384, outside the frame, so there is no neighbour
        // to check.
        if (c.x0 + 50 < 384) {
            EXPECT_EQ(sprites_test::pixelFromBottom(frame, c.x0 + 50, c.y0), kBlack);
        }
        if (c.x0 > 0) {
            EXPECT_EQ(sprites_test::pixelFromBottom(frame, c.x0 - 1, c.y0), kBlack);
        }
    }
}

TEST_F(RendererTest, EachFrameStartsFromAClearedCanvas) {
    Sprite* sprite = Sprite::create("white.png");
    sprite->setAnchorPoint(Vec2::ZERO);
    scene_->addChild(sprite);
    EXPECT_EQ(sprites_test::pixelFromBottom(drawFrame(), 10, 10), kWhite);
    sprite->setVisible(false);
    EXPECT_EQ(sprites_test::pixelFromBottom(drawFrame(), 10, 10), kBlack);
}

TEST_F(RendererTest, TheRenderersColourMaskAppliesToEveryDraw) {
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    Sprite* sprite = Sprite::create("white.png");
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setOpacity(128);
    engine::RenderTexture* target = engine::RenderTexture::create(10, 10);

    // White at opacity 128 writes (128, 128, 128, 128), colour already multiplied by alpha. Under
    // this mask only the alpha reaches the cleared target; the second half repeats the draw with
    // the mask restored.
    renderer->setColorMask(engine::ColorMask::ALPHA_ONLY);
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    renderer->setColorMask(engine::ColorMask::ALL);
    EXPECT_EQ(target->newImage().pixel(5, 5), (Color4B{0, 0, 0, 128}));

    target->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    target->end();
    EXPECT_EQ(target->newImage().pixel(5, 5), (Color4B{128, 128, 128, 128}));
}

TEST_F(RendererTest, RenderTargetsStackOverTheFrame) {
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // One frame is drawn first so that the renderer has a frame canvas to compare with.
    drawFrame();
    engine::Canvas* frame = renderer->getFrameCanvas();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(renderer->currentTarget(), frame);
    Image image(2, 2);
    engine::Canvas canvas(image);
    renderer->pushTarget(&canvas);
    EXPECT_EQ(renderer->currentTarget(), &canvas);
    renderer->popTarget();
    EXPECT_EQ(renderer->currentTarget(), frame);
}

}  // namespace
