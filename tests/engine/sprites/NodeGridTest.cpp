/*
 * Checks that a node drawn through a vertex grid looks right and that grid actions move the right
 * vertices. A flat grid must reproduce the plain drawing pixel for pixel, both in an image of its
 * own and in a full frame. The action tests put the node in the scene, run some frames, and then
 * read the grid that the action installed. They compare each vertex with its original place or its
 * distance from the centre.
 */
#include "engine/sprites/NodeGrid.h"

#include <memory>

#include "engine/sprites/Liquid.h"
#include "engine/sprites/Ripple3D.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Grid3D;
using engine::NodeGrid;
using engine::Size;
using engine::Vec2;

class NodeGridTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        // A picture with a different colour in each quarter, so misplaced cells show.
        engine::Image quarters(40, 40);
        // The quarters are yellow at the top left, green at the top right, red at the bottom left
        // and opaque black at the bottom right. A swapped or flipped cell therefore changes some
        // pixels.
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                quarters.setPixel(x, y,
                                  {uint8_t(x < 20 ? 255 : 0), uint8_t(y < 20 ? 255 : 0), 0, 255});
            }
        }
        ASSERT_TRUE(quarters.savePng(path("quarters.png")));
    }

    NodeGrid* gridWithPicture() {
        NodeGrid* node = NodeGrid::create();
        engine::Sprite* sprite = engine::Sprite::create("quarters.png");
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(10, 10);
        // Nearest-pixel sampling keeps the borders between the quarters sharp, which the exact
        // pixel comparisons rely on.
        sprite->getTexture()->setAliasTexParameters();
        node->addChild(sprite);
        return node;
    }
};

TEST_F(NodeGridTest, AFlatGridDrawsLikeNoGrid) {
    NodeGrid* node = gridWithPicture();
    node->setPosition(3, 5);
    const engine::Image plain = sprites_test::drawAlone(node, 64, 64);
    // Ownership of the grid passes to the node. Its cells are 64 / 4 = 16 units wide, so the 40
    // pixel picture spreads over several cells and the seams between them are tested as well.
    node->setGrid(std::make_unique<Grid3D>(4, 4, Size(64, 64)));
    const engine::Image gridded = sprites_test::drawAlone(node, 64, 64);
    // The black quarter is opaque and counts as covered, so the total is the full 1600 pixels.
    // This also rules out two blank images comparing equal.
    EXPECT_EQ(sprites_test::coveredPixels(plain), 40 * 40);
    EXPECT_EQ(gridded.pixels(), plain.pixels());
}

// The frame makes its draws only after the scene is visited, when the grid's own picture is
// gone unless the grid had them made first.
TEST_F(NodeGridTest, AFlatGridDrawsIntoTheFrameLikeNoGrid) {
    // The object stays in scope for the whole test, so the plain and the gridded frame are drawn
    // at the same level.
    const render_test::AtVectorLevel perPixel(engine::pixel::VectorLevel::None);
    engine::Director* director = engine::Director::getInstance();
    director->setDrawingEnabled(true);
    NodeGrid* node = gridWithPicture();
    scene_->addChild(node);
    step();
    // The black quarter is the cleared frame's colour.
    EXPECT_EQ(render_test::changedPixels(*director->getRenderer()->getFrameCanvas(),
                                         engine::Color4B{0, 0, 0, 255}),
              3 * 20 * 20);
    // The plain frame is kept as an image before the grid is set, since the next step draws a new
    // frame.
    const engine::Image plain = director->getRenderer()->captureFrame();
    node->setGrid(std::make_unique<Grid3D>(4, 4, Size(64, 64)));
    step();
    const engine::Image gridded = director->getRenderer()->captureFrame();
    EXPECT_EQ(gridded.pixels(), plain.pixels());
}

TEST_F(NodeGridTest, LiquidSwaysTheInnerVerticesAndKeepsTheBorder) {
    NodeGrid* node = gridWithPicture();
    scene_->addChild(node);
    node->runAction(engine::Liquid::create(2.0f, Size(4, 3), 2, 10.0f));
    // At 60 frames a second this is a third of a second into a two second action, so the grid is
    // still in place and bent.
    frames(20);
    Grid3D* grid = node->getGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getColumns(), 4);
    EXPECT_EQ(grid->getRows(), 3);
    int moved = 0;
    for (int y = 0; y <= 3; ++y) {
        for (int x = 0; x <= 4; ++x) {
            const auto& v = grid->getVertex(x, y);
            const auto& o = grid->getOriginalVertex(x, y);
            const bool border = x == 0 || y == 0 || x == 4 || y == 3;
            if (border) {
                EXPECT_EQ(v.x, o.x);
                EXPECT_EQ(v.y, o.y);
            } else {
                moved += (v.x != o.x || v.y != o.y) ? 1 : 0;
            }
        }
    }
    // A 4 x 3 grid has 5 x 4 vertices. Without the border 3 x 2 remain, and all six must have
    // moved.
    EXPECT_EQ(moved, 3 * 2);
}

TEST_F(NodeGridTest, RippleRaisesOnlyVerticesInsideItsRadius) {
    NodeGrid* node = gridWithPicture();
    scene_->addChild(node);
    node->runAction(engine::Ripple3D::create(1.0f, Size(8, 8), Vec2(384, 512), 200, 4, 80));
    frames(10);
    Grid3D* grid = node->getGrid();
    ASSERT_NE(grid, nullptr);
    int raised = 0;
    for (int y = 0; y <= 8; ++y) {
        for (int x = 0; x <= 8; ++x) {
            const auto& v = grid->getVertex(x, y);
            // Distance is taken from the ripple's centre (384, 512), and a vertex exactly 200 away
            // counts as outside.
            if (std::hypot(v.x - 384, v.y - 512) >= 200) {
                EXPECT_EQ(v.z, 0) << x << "," << y;
            } else {
                raised += v.z != 0 ? 1 : 0;
            }
        }
    }
    // A vertex inside the radius may happen to sit at height 0 at this moment, so the test asks
    // for some raised ones and not for all.
    EXPECT_GT(raised, 0);
}

}  // namespace
