/*
 * Checks the touch and key switches of Layer and the rectangle drawn by LayerColor. For the
 * switches, a HandlerLayer is added to a running scene, input is sent through the view, a frame is
 * stepped and the journal shows which handlers were called. The drawing test reads pixels from the
 * renderer's frame canvas instead.
 */
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/render/Canvas.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

using engine::Color4B;
using engine::Event;
using engine::EventKeyboard;
using engine::Layer;
using engine::LayerColor;
using engine::Touch;

// Writes every built-in handler call; claims touches so moves and ends follow.
class HandlerLayer : public Layer {
public:
    bool onTouchBegan(Touch*, Event*) override {
        journal->add("began");
        return true;
    }
    void onTouchMoved(Touch*, Event*) override { journal->add("moved"); }
    void onTouchEnded(Touch*, Event*) override { journal->add("ended"); }
    void onKeyReleased(EventKeyboard::KeyCode code, Event*) override {
        journal->add("layer:key" + std::to_string(static_cast<int>(code)));
    }
    // Set after creation, and needed before the first handler call, since the handlers use it
    // without a check.
    Journal* journal = nullptr;
};

class LayerTest : public SceneTest {
protected:
    HandlerLayer* addHandlerLayer() {
        auto* layer = engine::createAutoreleased<HandlerLayer>();
        layer->journal = &journal;
        runScene()->addChild(layer);
        return layer;
    }
};

TEST_F(LayerTest, TouchSwitchRoutesTouchesToTheBuiltInHandlers) {
    HandlerLayer* layer = addHandlerLayer();
    // The switch is off at first, so this touch reaches no handler and the journal stays empty.
    view().handleTouchesBegin(1, 10, 10);
    frame();
    EXPECT_EQ(journal.take(), "");
    layer->setTouchEnabled(true);
    EXPECT_TRUE(layer->isTouchEnabled());
    view().handleTouchesBegin(1, 10, 10);
    view().handleTouchesMove(1, 20, 20);
    view().handleTouchesEnd(1, 20, 20);
    frame();
    EXPECT_EQ(journal.take(), "began moved ended");
    layer->setTouchEnabled(false);
    view().handleTouchesBegin(2, 10, 10);
    frame();
    EXPECT_EQ(journal.take(), "");
}

TEST_F(LayerTest, KeypadSwitchAddsARouteAfterEarlierListeners) {
    HandlerLayer* layer = addHandlerLayer();
    auto* own = engine::EventListenerKeyboard::create();
    // Added before the keypad switch is turned on. Both routes belong to the same layer, so the
    // order of adding decides which answers first.
    own->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { journal.add("listener"); };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(own, layer);
    layer->setKeypadEnabled(true);
    EXPECT_TRUE(layer->isKeypadEnabled());
    view().handleKey(EventKeyboard::KeyCode::KEY_BACK, true);
    view().handleKey(EventKeyboard::KeyCode::KEY_BACK, false);
    frame();
    // The key press writes nothing, because only releases are logged. KEY_BACK has the value 6.
    EXPECT_EQ(journal.take(), "listener layer:key6");
    // Turns off the route that setKeypadEnabled() turned on: both setters work on the same route.
    // The listener added by hand is not affected.
    layer->setKeyboardEnabled(false);
    view().handleKey(EventKeyboard::KeyCode::KEY_BACK, false);
    frame();
    EXPECT_EQ(journal.take(), "listener");
}

TEST_F(LayerTest, LayerColorFillsItsRectangle) {
    // The 768 by 1024 design size is drawn at one eighth, so the 384 by 512 layer covers 48 by 64
    // pixels. Pixel (47, 63) is its last corner, and column 48 and row 64 are just outside.
    setWindow(96, 128);
    director().setDrawingEnabled(true);
    LayerColor* layer = LayerColor::create({255, 0, 0, 128}, 384, 512);
    EXPECT_EQ(layer->getOpacity(), 128);
    runScene()->addChild(layer);
    frame();
    const engine::Canvas* frame = director().getRenderer()->getFrameCanvas();
    // Half-opaque red over the black clear, inside the lower-left quarter only.
    EXPECT_EQ(frame->pixel(10, 10), (Color4B{128, 0, 0, 255}));
    EXPECT_EQ(frame->pixel(47, 63), (Color4B{128, 0, 0, 255}));
    EXPECT_EQ(frame->pixel(48, 10), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(frame->pixel(10, 64), (Color4B{0, 0, 0, 255}));
}

TEST_F(LayerTest, LayerColorDefaultsToATransparentWindowSizedLayer) {
    LayerColor* layer = LayerColor::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(768, 1024));
    EXPECT_EQ(layer->getOpacity(), 0);
    // The fourth number is the opacity, so the colour keeps only the first three.
    EXPECT_EQ(LayerColor::create({1, 2, 3, 4})->getColor(), (engine::Color3B{1, 2, 3}));
}

}  // namespace
}  // namespace scene_test
