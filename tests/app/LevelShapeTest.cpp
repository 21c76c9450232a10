#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/TransitionFade.h"
#include "engine/sprites/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

namespace {

// A level layer with the usual row of top buttons, on a running scene, at level 5.
class TopBarTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        RunningLevel = 5;
        buttons_ = shape::addTopButtons(layer_, 969, true);
        layer_->scheduleOnce([this](float) { timerFired_ = true; }, 5.0f, "later");
        step();
    }

    bool press(const Vec2& point, const shape::TopBarWays& ways = {}) {
        return shape::pressTopBar(layer_, point, buttons_, ways);
    }
    static Scene* running() { return Director::getInstance()->getRunningScene(); }
    static bool dispatchOn() { return Director::getInstance()->getEventDispatcher()->isEnabled(); }

    shape::TopButtons buttons_;
    bool timerFired_ = false;
};

struct PressCase {
    const char* name;
    Vec2 point;
    shape::TopBarWays ways;
    int levelAfter;
    bool roundFade;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class TopBarPress : public TopBarTest, public testing::WithParamInterface<PressCase> {};

// The press: the button pulses, input goes off, the layer's timers go, every effect stops before
// the tap, `RunningLevel` is set and the scene is replaced through the button's fade.
TEST_P(TopBarPress, LeavesThroughItsFadeAfterTheStandardPress) {
    const PressCase& c = GetParam();
    const size_t first = recorder().calls().size();
    ASSERT_TRUE(press(c.point, c.ways));
    EXPECT_EQ(RunningLevel, c.levelAfter);
    EXPECT_FALSE(dispatchOn());
    std::vector<std::string> effectCalls;
    const auto& calls = recorder().calls();
    for (size_t i = first; i < calls.size(); ++i) {
        if (calls[i].op != "playBackgroundMusic") {
            effectCalls.push_back(calls[i].op + " " + calls[i].file);
        }
    }
    EXPECT_EQ(effectCalls,
              (std::vector<std::string>{"stopAllEffects ", "playEffect tap button.mp3"}));
    step();
    if (c.roundFade) {
        EXPECT_NE(dynamic_cast<TransitionRoundFade*>(running()), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<TransitionFade*>(running()), nullptr);
    }
    advance(5.0);
    EXPECT_FALSE(timerFired_);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TopBarPress,
    testing::Values(PressCase{"Level", {60, 969}, {}, 5, true},
                    PressCase{"NextByOne", {720, 969}, {}, 6, true},
                    PressCase{"PrevByOne", {159, 969}, {}, 4, true},
                    PressCase{"NamedNextPlain",
                              {720, 969},
                              {.nextLevel = 7, .nextFade = shape::TopFade::kPlain},
                              7,
                              false},
                    PressCase{"NamedPrevPlain",
                              {159, 969},
                              {.prevLevel = 2, .prevFade = shape::TopFade::kPlain},
                              2,
                              false},
                    // The level select always comes through the round fade.
                    PressCase{
                        "LevelWithPlainNeighbours",
                        {60, 969},
                        {.prevFade = shape::TopFade::kPlain, .nextFade = shape::TopFade::kPlain},
                        5,
                        true}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST_F(TopBarTest, AMissLeavesEverythingAsItWas) {
    const size_t calls = recorder().calls().size();
    for (const Vec2& point : {Vec2(384, 512), Vec2(110, 969), Vec2(720, 900)}) {
        EXPECT_FALSE(press(point)) << point.x << ", " << point.y;
    }
    EXPECT_EQ(recorder().calls().size(), calls);
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_TRUE(dispatchOn());
    EXPECT_FALSE(Director::getInstance()->isSceneChangePending());
    EXPECT_EQ(buttons_.level->getNumberOfRunningActions(), 0u);
}

TEST_F(TopBarTest, ALeftOutButtonIsNeverPressed) {
    EXPECT_FALSE(shape::pressTopBar(layer_, {159, 969}, {buttons_.level, nullptr, buttons_.next}));
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_TRUE(dispatchOn());
}

// Where the level button's box reaches over the previous button's, the level button wins.
TEST_F(TopBarTest, OverlappingBoxesGoToTheLevelButtonFirst) {
    buttons_.prev->setPosition(buttons_.level->getPosition() + Vec2(10, 0));
    ASSERT_TRUE(press(buttons_.level->getPosition() + Vec2(5, 0)));
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_GT(buttons_.level->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(buttons_.prev->getNumberOfRunningActions(), 0u);
}

// A layer behind the one that left on this touch lets it be: no second press, no second tap.
TEST_F(TopBarTest, ALayerBehindLetsATouchThatLeftBe) {
    Director::getInstance()->replaceScene(Scene::create());
    const size_t calls = recorder().calls().size();
    EXPECT_TRUE(press({720, 969}));
    EXPECT_TRUE(press({384, 512}));
    EXPECT_EQ(recorder().calls().size(), calls);
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_EQ(buttons_.next->getNumberOfRunningActions(), 0u);
}

// The scene's own silencing comes before the press: before its stop-all and tap, and before the
// pulse, which it would otherwise stop.
TEST_F(TopBarTest, TheScenesOwnSilencingComesBeforeThePress) {
    const size_t before = recorder().calls().size();
    size_t atSilencing = 0;
    ASSERT_TRUE(press({60, 969}, {.stopFirst = [&] {
                          buttons_.level->stopAllActions();
                          atSilencing = recorder().calls().size();
                      }}));
    EXPECT_EQ(atSilencing, before);
    EXPECT_EQ(buttons_.level->getNumberOfRunningActions(), 1u);
}

// A pushed scene leaves with the scenes it covers: the stack holds only the new one.
TEST_F(TopBarTest, APushedSceneCanTakeTheCoveredScenesWithIt) {
    Scene* pushed = Scene::create();
    Layer* scanLayer = Layer::create();
    pushed->addChild(scanLayer);
    Director::getInstance()->pushScene(pushed);
    step();
    const shape::TopButtons scanButtons = shape::addTopButtons(scanLayer, 969, false);
    ASSERT_EQ(Director::getInstance()->getSceneStackSize(), 2u);
    ASSERT_TRUE(
        shape::pressTopBar(scanLayer, {720, 969}, scanButtons, {.withCoveredScenes = true}));
    advance(2.0);
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_EQ(RunningLevel, 6);
}

}  // namespace
