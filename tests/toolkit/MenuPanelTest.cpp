/*
 * Sends touches to a menu panel with two items and checks which item is selected, which is
 * activated and what the layer beneath still receives. The panel is a child of a layer that counts
 * its own touches, so a touch the panel handles can be seen to reach the scene as well. Items are
 * activated when the finger goes down, while selection follows the finger until it lifts.
 */
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/MenuItemImage.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/MenuPanel.h"

using namespace engine;

namespace toolkit_test {
namespace {

// A scene layer that counts the touches its own handlers see.
class CountingLayer : public Layer {
public:
    static CountingLayer* create() { return createAutoreleased<CountingLayer>(); }
    bool init() override {
        if (!Layer::init())
            return false;
        // Layer::init has to succeed before touches are switched on.
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(Touch*, Event*) override {
        ++began;
        // Claiming the touch is what lets the matching end arrive here too.
        return true;
    }
    void onTouchEnded(Touch*, Event*) override { ++ended; }
    int began = 0;
    int ended = 0;
};

class MenuPanelTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The counting layer takes the place of the fixture's layer, so the tests here go through
        // sceneLayer_ and not layer_.
        scene_->removeChild(layer_);
        sceneLayer_ = CountingLayer::create();
        scene_->addChild(sceneLayer_);
        // Items are 64 x 64, placed relative to the window centre (384, 512).
        a_ = MenuItemImage::create("toolkit_test_a.png", "toolkit_test_a.png",
                                   [this](Ref*) { ++activatedA_; });
        b_ = MenuItemImage::create("toolkit_test_b.png", "toolkit_test_b.png",
                                   [this](Ref*) { ++activatedB_; });
        a_->setPosition(-200, 0);
        b_->setPosition(200, 0);
        // The item list is variadic and must end with nullptr.
        panel_ = MenuPanel::create(a_, b_, nullptr);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use panel_
        // unchecked.
        ASSERT_NE(panel_, nullptr);
        sceneLayer_->addChild(panel_, 10);
    }
    static const Vec2 kOnA;
    static const Vec2 kOnB;
    CountingLayer* sceneLayer_ = nullptr;
    MenuPanel* panel_ = nullptr;
    MenuItemImage* a_ = nullptr;
    MenuItemImage* b_ = nullptr;
    int activatedA_ = 0;
    int activatedB_ = 0;
};

// Window centre plus the item's offset: 384 - 200 = 184. A 64-point item then covers x 152 to 216.
const Vec2 MenuPanelTest::kOnA(184, 512);
const Vec2 MenuPanelTest::kOnB(584, 512);

TEST_F(MenuPanelTest, StandsAtTheWindowCentreWithItemsInOrder) {
    EXPECT_EQ(panel_->getPosition(), Vec2(384, 512));
    EXPECT_EQ(a_->getLocalZOrder(), 0);
    EXPECT_EQ(b_->getLocalZOrder(), 1);
    EXPECT_TRUE(panel_->isCascadeOpacityEnabled());
}

TEST_F(MenuPanelTest, ATapActivatesOnceAndTheSceneStillSeesTheTouch) {
    harness().touchDown(kOnA);
    EXPECT_TRUE(a_->isSelected());
    // Already activated before the finger lifts; the release below must not count a second time.
    EXPECT_EQ(activatedA_, 1);
    harness().touchUp(kOnA);
    EXPECT_FALSE(a_->isSelected());
    EXPECT_EQ(activatedA_, 1);
    EXPECT_EQ(sceneLayer_->began, 1);
    EXPECT_EQ(sceneLayer_->ended, 1);
    EXPECT_EQ(panel_->getStartX(), 184);
    EXPECT_EQ(panel_->getEndX(), 184);
}

TEST_F(MenuPanelTest, TouchOutsideEveryItemIsNotThePanels) {
    harness().tap(Vec2(384, 100));
    EXPECT_EQ(activatedA_ + activatedB_, 0);
    EXPECT_FALSE(a_->isSelected());
    EXPECT_EQ(panel_->getState(), Menu::State::WAITING);
    EXPECT_EQ(sceneLayer_->began, 1);
}

TEST_F(MenuPanelTest, MovingOntoAnotherItemSelectsItAndTheEndUnselectsIt) {
    harness().touchDown(kOnA);
    harness().touchMove(kOnB);
    EXPECT_FALSE(a_->isSelected());
    EXPECT_TRUE(b_->isSelected());
    harness().touchUp(kOnB);
    EXPECT_FALSE(b_->isSelected());
    // Activation belongs to the item first touched, so sliding onto the other one and releasing
    // there activates nothing more.
    EXPECT_EQ(activatedA_, 1);
    EXPECT_EQ(activatedB_, 0);
    EXPECT_EQ(panel_->getEndX(), 584);
}

// Each obstacle is undone before the next is set, so a single cause blocks each tap. The scene
// layer counts all three, even the one made while it is hidden itself. The last tap, with nothing
// in the way, shows that the point does hit the item.
TEST_F(MenuPanelTest, HiddenOrDisabledPanelsAndHiddenAncestorsIgnoreTouches) {
    panel_->setEnabled(false);
    harness().tap(kOnA);
    panel_->setEnabled(true);
    sceneLayer_->setVisible(false);
    harness().tap(kOnA);
    sceneLayer_->setVisible(true);
    a_->setVisible(false);
    harness().tap(kOnA);
    EXPECT_EQ(activatedA_, 0);
    EXPECT_EQ(sceneLayer_->began, 3);
    a_->setVisible(true);
    harness().tap(kOnA);
    EXPECT_EQ(activatedA_, 1);
}

}  // namespace
}  // namespace toolkit_test
