/*
 * Exercises a zoom controller on a board twice the size of its window in both directions: limits,
 * clamping, centring and timed zooms. The controller moves and scales the board itself, so results
 * are read from the board as well as from the controller, after advancing time where the zoom is
 * animated.
 */
#include "engine/base/RefPtr.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/EXZoomController1.h"

using namespace engine;

namespace toolkit_test {
namespace {

class EXZoomControllerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        board_ = Node::create();
        board_->setContentSize(Size(1536, 2048));
        layer_->addChild(board_);
        // Nothing in the tree holds a controller, so the test does.
        controller_ = EXZoomController1::controllerWithNode(board_);
        ASSERT_NE(controller_, nullptr);
        controller_->setWindowRect(Rect(0, 0, 768, 1024));
    }
    Node* board_ = nullptr;
    RefPtr<EXZoomController1> controller_;
};

TEST_F(EXZoomControllerTest, StartsWithTheNodesBoundsAndTheGivenWindow) {
    EXPECT_EQ(controller_->getBoundingRect().size, Size(1536, 2048));
    EXPECT_EQ(controller_->getWindowRect().size, Size(768, 1024));
    // Window over board gives this limit: 768 / 1536 and 1024 / 2048 are both 0.5.
    EXPECT_FLOAT_EQ(controller_->getOptimalZoomOutLimit(), 0.5f);
    EXPECT_FLOAT_EQ(controller_->zoomInLimit, 1.5f);
    EXPECT_FLOAT_EQ(controller_->zoomOutLimit, 1.0f);
}

TEST_F(EXZoomControllerTest, PositionsAreKeptInsideTheBounds) {
    EXPECT_EQ(controller_->boundPos(Vec2(50, 50)), Vec2(0, 0));
    // Each axis is held between window minus board and zero, here -768 to 0 and -1024 to 0.
    EXPECT_EQ(controller_->boundPos(Vec2(-5000, -5000)), Vec2(-768, -1024));
    EXPECT_EQ(controller_->boundPos(Vec2(-100, -200)), Vec2(-100, -200));
    controller_->updatePosition(Vec2(-900, 10));
    EXPECT_EQ(board_->getPosition(), Vec2(-768, 0));
}

TEST_F(EXZoomControllerTest, CentringMovesThePointToTheWindowCentre) {
    controller_->centerOnPoint(Vec2(600, 700));
    EXPECT_EQ(board_->getPosition(), Vec2(384 - 600, 512 - 700));
}

TEST_F(EXZoomControllerTest, AnimatedZoomEndsAtItsScale) {
    controller_->zoomInOnPoint(Vec2(600, 700), 0.2f);
    advance(0.3);
    EXPECT_FLOAT_EQ(board_->getScaleX(), 1.5f);
    // A double tap while zoomed in returns the board to scale 1.
    controller_->handleDoubleTapAt(Vec2(600, 700));
    advance(0.3);
    EXPECT_FLOAT_EQ(board_->getScaleX(), 1.0f);
}

}  // namespace
}  // namespace toolkit_test
