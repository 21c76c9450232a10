/*
 * Checks how a node's size, anchor, position, scale and rotation turn into a parent-space box and
 * into world and local coordinates. Table rows feed one parameterised test that sets the inputs on
 * a detached node and compares its box, while the other tests build nodes and small trees by hand.
 * Where world space matters, the tree hangs under a scene started by the fixture, since a
 * conversion goes through the whole parent chain. The last two tests pin what a conversion returns
 * when a scale of 0 leaves the transform without an inverse.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

using engine::Layer;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

constexpr float kTolerance = 1e-3f;

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// Compares origin and size separately, so a shifted box and a stretched one fail on different
// expectations.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), kTolerance);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), kTolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, kTolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, kTolerance);
}

using NodeGeometryTest = SceneTest;

// One table row: the inputs of a node and the box they must give. Rows are filled by position, so
// reordering the fields means reordering the values in the rows too.
struct BoxCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // just letters, digits and underscores.
    const char* name;
    Size size;
    Vec2 anchor;
    Vec2 position;
    float scaleX;
    float scaleY;
    float rotation;
    // When true, the position places the lower-left corner of the unscaled content instead of the
    // anchor, but scaling still pivots about the anchor.
    bool ignoreAnchor;
    Rect expected;
};

class BoundingBoxTable : public SceneTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTable, IsTheParentSpaceBoxOfTheTransformedContent) {
    const BoxCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    expectNear(node->getBoundingBox(), c.expected);
    // Hidden nodes keep their box.
    node->setVisible(false);
    expectNear(node->getBoundingBox(), c.expected);
}

// With the anchor in use, the box starts at the position minus the scaled anchor offset.
// FarAnchorUnevenScale has its anchor at (100, 50), scaled to (50, 100), so the corner is (10 -
// 50, 20 - 100) = (-40, -80). When the anchor is ignored, the pivot itself moves to position plus
// unscaled offset: ScaleZeroIgnoringAnchor collapses onto (30 + 25, 40 + 37.5) = (55, 77.5). A
// rotated box is the upright rectangle around the turned corners, so EighthTurn reaches half the
// diagonal, 70.7107, each way.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoundingBoxTable,
    ::testing::Values(
        BoxCase{"CentredAnchor",
                {100, 50},
                {0.5f, 0.5f},
                {200, 300},
                1,
                1,
                0,
                false,
                {150, 275, 100, 50}},
        BoxCase{
            "CornerAnchorScaled", {100, 50}, {0, 0}, {10, 20}, 2, 2, 0, false, {10, 20, 200, 100}},
        BoxCase{"FarAnchorUnevenScale",
                {100, 50},
                {1, 1},
                {10, 20},
                0.5f,
                2,
                0,
                false,
                {-40, -80, 50, 100}},
        BoxCase{"MirroredKeepsTheBox",
                {100, 50},
                {0.5f, 0.5f},
                {200, 300},
                -1,
                1,
                0,
                false,
                {150, 275, 100, 50}},
        BoxCase{"QuarterTurnAboutCentre",
                {100, 50},
                {0.5f, 0.5f},
                {200, 300},
                1,
                1,
                90,
                false,
                {175, 250, 50, 100}},
        // Positive rotation is clockwise: the +x edge swings down.
        BoxCase{
            "ClockwiseQuarterTurn", {100, 50}, {0, 0}, {0, 0}, 1, 1, 90, false, {0, -100, 50, 100}},
        BoxCase{"CounterClockwiseQuarterTurn",
                {100, 50},
                {0, 0},
                {0, 0},
                1,
                1,
                -90,
                false,
                {-50, 0, 50, 100}},
        BoxCase{"EighthTurn",
                {100, 100},
                {0.5f, 0.5f},
                {0, 0},
                1,
                1,
                45,
                false,
                {-70.7107f, -70.7107f, 141.4214f, 141.4214f}},
        BoxCase{"ScaleZeroIsAPointAtTheAnchor",
                {100, 50},
                {0.25f, 0.75f},
                {30, 40},
                0,
                0,
                30,
                false,
                {30, 40, 0, 0}},
        BoxCase{"ScaleZeroIgnoringAnchor",
                {100, 50},
                {0.25f, 0.75f},
                {30, 40},
                0,
                0,
                0,
                true,
                {55, 77.5f, 0, 0}},
        // A window-sized layer squeezed to 0.8: y maps to 0.8 y + 102.4.
        BoxCase{"SqueezedWindowLayer",
                {768, 1024},
                {0.5f, 0.5f},
                {0, 0},
                1,
                0.8f,
                0,
                true,
                {0, 102.4f, 768, 819.2f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeGeometryTest, BoxEdgesCountForHitsAndOverlaps) {
    RefPtr<Node> node = Node::create();
    node->setContentSize({100, 50});
    node->setPosition({200, 300});
    node->setAnchorPoint({0.5f, 0.5f});
    const Rect box = node->getBoundingBox();
    // The box spans (150, 275) to (250, 325). Both extreme corners count as inside, so containment
    // includes the maximum edges as well as the minimum ones.
    EXPECT_TRUE(box.containsPoint({250, 325}));
    EXPECT_TRUE(box.containsPoint({150, 275}));
    EXPECT_FALSE(box.containsPoint({250.01f, 300}));

    // A node at scale 0 still meets a box that contains its anchor point.
    node->setScale(0);
    // An empty rectangle at (200, 300), which must still take part in overlap tests.
    const Rect point = node->getBoundingBox();
    EXPECT_TRUE(point.intersectsRect(Rect(200, 300, 10, 10)));
    // Here the point is the upper-right corner of the other box, and above it was the lower-left
    // one; touching at either corner is an overlap.
    EXPECT_TRUE(point.intersectsRect(Rect(190, 290, 10, 10)));
    EXPECT_FALSE(point.intersectsRect(Rect(201, 301, 10, 10)));
}

TEST_F(NodeGeometryTest, SqueezedLayerMapsDesignYToPointEightYPlusOneHundredTwoPointFour) {
    Layer* layer = Layer::create();
    runScene()->addChild(layer);
    // The test relies on these layer defaults: window size, centred anchor, and a position that
    // ignores the anchor. Together they make a vertical squeeze pivot about y = 512, which gives
    // the offset 512 * (1 - 0.8) = 102.4.
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    layer->setScaleY(0.8f);
    // The samples include both ends and the fixed point: 0 maps to 102.4, 512 stays at 512, and
    // 1024 maps to 921.6.
    for (float y : {0.0f, 102.0f, 512.0f, 969.0f, 1024.0f}) {
        expectNear(layer->convertToWorldSpace({300, y}), {300, 0.8f * y + 102.4f});
        expectNear(layer->convertToNodeSpace({300, 0.8f * y + 102.4f}), {300, y});
    }
    // A button inside the layer lands where the game computes it.
    Node* button = Node::create();
    button->setPosition({720, 969});
    layer->addChild(button);
    // Converting the node's own anchor point gives its position as seen from the world, whatever
    // its size: 0.8 * 969 + 102.4 = 877.6.
    expectNear(button->convertToWorldSpace(button->getAnchorPointInPoints()), {720, 877.6f});
}

TEST_F(NodeGeometryTest, ConversionsUseTheWholeChain) {
    Node* outer = Node::create();
    outer->setPosition({100, 200});
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize({40, 20});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setPosition({10, 10});
    inner->setRotation(90);
    outer->addChild(inner);
    runScene()->addChild(outer);

    // inner local (40, 10) is 20 right of its anchor; turned clockwise that is 20 down, doubled.
    expectNear(inner->convertToWorldSpace({40, 10}), {120, 180});
    // The inverse has to undo the outer transform first and the inner one last; the wrong order
    // would still pass for a single node but not for this pair.
    expectNear(inner->convertToNodeSpace({120, 180}), {40, 10});
    // The AR variants measure from the anchor, here (20, 10) in points, so local (40, 10) becomes
    // (20, 0).
    expectNear(inner->convertToWorldSpaceAR({20, 0}), {120, 180});
    expectNear(inner->convertToNodeSpaceAR({120, 180}), {20, 0});
    // Round trips also have to hold for points outside the content, including negative ones.
    for (const Vec2& p : {Vec2(0, 0), Vec2(33, -7), Vec2(-500, 900)}) {
        expectNear(inner->convertToNodeSpace(inner->convertToWorldSpace(p)), p);
    }
}

TEST_F(NodeGeometryTest, PointsConvertedUnderAScaleZeroAncestorLandOnTheAnchorPosition) {
    // The game's hidden holder: a layer at scale 0 holding a layer with buttons.
    Layer* holder = Layer::create();
    holder->setScale(0);
    Layer* inner = Layer::create();
    Node* button = Node::create();
    button->setContentSize({80, 40});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition({720, 969});
    inner->addChild(button);
    holder->addChild(inner);
    runScene()->addChild(holder);

    // Every point of the inner layer is drawn at the holder's anchor, the window centre.
    const Vec2 anchorPosition(384, 512);
    // The forward direction needs no inverse, so this result comes straight from the transforms;
    // the loop below then expects the inverse direction to give the same point.
    expectNear(inner->convertToWorldSpace(inner->getAnchorPointInPoints()), anchorPosition);
    for (const Vec2& touch : {Vec2(720, 969), Vec2(0, 0), Vec2(384, 512), Vec2(1e4f, -3)}) {
        expectNear(inner->convertToNodeSpace(touch), anchorPosition);
        expectNear(button->convertToNodeSpace(touch), anchorPosition);
        expectNear(inner->convertToWorldSpace(touch), anchorPosition);
        // The button's box covers x 680 to 760 and y 949 to 989, so (384, 512) misses it. The
        // touch at (720, 969) is the telling one: returned unchanged, it would press a button that
        // is not visible.
        EXPECT_FALSE(button->getBoundingBox().containsPoint(inner->convertToNodeSpace(touch)));
    }
}

TEST_F(NodeGeometryTest, AMapCollapsedOnOneAxisAlsoSendsEveryPointToTheAnchorPosition) {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({200, 300});
    // Collapsing x alone is enough to lose the inverse, even though y could still be recovered.
    node->setScaleX(0);
    runScene()->addChild(node);
    for (const Vec2& p : {Vec2(0, 0), Vec2(200, 300), Vec2(-40, 77)}) {
        // The answer is the anchor's place in the world, (200, 300), and not the node's local
        // anchor point, which would be (50, 25).
        expectNear(node->convertToNodeSpace(p), {200, 300});
    }
}

}  // namespace
}  // namespace scene_test
