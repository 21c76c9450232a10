/*
 * Checks how frame size, design size and touch positions relate, and what the application object
 * registers and stores. The view maps frame pixels to a 768 x 1024 design by stretching each axis
 * on its own; the director then reports sizes and flips y in design points. The default frame
 * size, the URL opener and the context attributes are static and outlive a test, so the tests that
 * change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

using engine::Application;
using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

struct FrameCase {
    const char* name;
    Size frame;
};

class WinSizeTable : public SceneTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(WinSizeTable, ExactFitDesignIsTheWindowOnEveryDevice) {
    auto* view = GLView::createWithRect("device", engine::Rect(Vec2::ZERO, GetParam().frame));
    director().setOpenGLView(view);
    // With no design size set on the view, the window size is the frame size.
    EXPECT_EQ(director().getWinSize(), GetParam().frame);
    // EXACT_FIT scales x and y separately, so nothing is cut off or padded and the visible origin
    // stays at zero. For 1080 x 1920 the factors are 768 / 1080 and 1024 / 1920.
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director().getWinSize(), Size(768, 1024));
    EXPECT_EQ(director().getVisibleSize(), Size(768, 1024));
    EXPECT_EQ(director().getVisibleOrigin(), Vec2::ZERO);
    // Choosing a design must leave the frame size itself alone.
    EXPECT_EQ(view->getFrameSize(), GetParam().frame);
    // The far corner of the frame is the far corner of the design.
    const Vec2 corner = view->frameToDesign(GetParam().frame.width, GetParam().frame.height);
    EXPECT_NEAR(corner.x, 768, 1e-3);
    EXPECT_NEAR(corner.y, 1024, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Devices, WinSizeTable,
                         ::testing::Values(FrameCase{"Tablet", {768, 1024}},
                                           FrameCase{"TallPhone", {1080, 1920}},
                                           FrameCase{"Retina", {1536, 2048}},
                                           FrameCase{"SmallPhone", {480, 800}}),
                         [](const auto& info) { return std::string(info.param.name); });

using WindowTest = SceneTest;

TEST_F(WindowTest, TouchesInFramePixelsArriveInDesignPoints) {
    setWindow(1080, 1920);
    engine::Scene* scene = runScene();
    std::vector<Vec2> inView;
    std::vector<Vec2> located;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
        // getLocationInView() measures y down from the top, getLocation() up from the bottom.
        inView.push_back(touch->getLocationInView());
        located.push_back(touch->getLocation());
        // Only the start of a touch matters here, so the listener claims none.
        return false;
    };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    view().handleTouchesBegin(1, 108, 192);
    view().handleTouchesBegin(2, 540, 960);
    frame();
    ASSERT_EQ(located.size(), 2u);
    // 108 * 768 / 1080 = 76.8 and 192 * 1024 / 1920 = 102.4; measured from the bottom, y is 1024 -
    // 102.4 = 921.6.
    EXPECT_NEAR(inView[0].x, 76.8f, 1e-3);
    EXPECT_NEAR(inView[0].y, 102.4f, 1e-3);
    EXPECT_NEAR(located[0].x, 76.8f, 1e-3);
    EXPECT_NEAR(located[0].y, 921.6f, 1e-3);
    // The middle of the frame is the middle of the design, and flipping y leaves it there.
    EXPECT_EQ(located[1], Vec2(384, 512));
}

TEST_F(WindowTest, ConvertToGLFlipsYOnTheDesignHeight) {
    setWindow(1080, 1920);
    // 1024 - 24 = 1000: the frame height of 1920 plays no part, and x passes through unchanged.
    EXPECT_EQ(director().convertToGL({10, 24}), Vec2(10, 1000));
    EXPECT_EQ(director().convertToUI({10, 1000}), Vec2(10, 24));
}

TEST_F(WindowTest, NewViewsTakeTheDefaultFrameSize) {
    // Kept so the last line can restore it, since views made later by other tests take the same
    // default.
    const Size saved = GLView::getDefaultFrameSize();
    GLView::setDefaultFrameSize({720, 1280});
    GLView* view = GLView::create("device");
    EXPECT_EQ(view->getFrameSize(), Size(720, 1280));
    EXPECT_EQ(view->getViewName(), "device");
    GLView::setDefaultFrameSize(saved);
}

// Fills in the launch and background hooks with the least they need, so an Application can be
// built in a test.
class TestApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(ApplicationTest, ConstructingTheGameAppRegistersIt) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The inner block ends the object's life, so the last check sees that destruction
        // unregisters it.
        TestApp app;
        EXPECT_EQ(Application::getInstance(), &app);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST(ApplicationTest, OpenURLGoesToTheHostsOpener) {
    TestApp app;
    // No opener is installed yet, so the call reports failure.
    EXPECT_FALSE(app.openURL("https://example.org/app"));
    std::vector<std::string> opened;
    Application::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(app.openURL("https://example.org/app"));
    // The opener holds a reference to the local vector, so it has to go before the test returns.
    Application::setUrlOpener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/app"});
}

TEST(ApplicationTest, KeepsTheContextAttributes) {
    const engine::GLContextAttrs saved = Application::getGLContextAttrs();
    engine::GLContextAttrs attrs;
    attrs.depthBits = 16;
    attrs.stencilBits = 0;
    Application::setGLContextAttrs(attrs);
    EXPECT_EQ(Application::getGLContextAttrs().depthBits, 16);
    EXPECT_EQ(Application::getGLContextAttrs().stencilBits, 0);
    Application::setGLContextAttrs(saved);
}

}  // namespace
}  // namespace scene_test
