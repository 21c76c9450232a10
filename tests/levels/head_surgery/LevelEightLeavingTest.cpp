#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/scene/Director.h"
#include "tests/levels/head_surgery/LevelEightInnerRoad.h"

namespace {

using namespace leveleight;
using harness::GameHarness;

constexpr const char* kLevelSelectScreen = "Brisqueth : Level_screen";
constexpr const char* kLoadingScreen = "Quellmarch : LoadingScene";
constexpr const char* kResumeLine = "USE HE SCISSOR AND REMOVE THE LAYOR IN THE HEAD .mp3";

// Each scene built reports itself once: the count of a screen is the count of scenes made.
int screensSince(const GameHarness& game, size_t before, const char* screen) {
    const std::vector<std::string> screens = game.analyticsScreens();
    return harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                            screen);
}

int levelSelectsSince(const GameHarness& game, size_t before) {
    return screensSince(game, before, kLevelSelectScreen);
}

int soundsSince(const GameHarness& game, size_t before, const std::string& file) {
    const std::vector<std::string> sounds = game.soundsPlayed();
    return harness::countOf(std::vector<std::string>(sounds.begin() + before, sounds.end()), file);
}

// The back key of the outer scene is dead for 1.0 s; from then on one press leaves once, also
// after 1.5 s when the layer's own key handling hears it too.
TEST(LevelEightBackKey, OuterSceneLeavesOnceFromOneSecondOn) {
    for (double wait : {0.95, 1.05, 2.0}) {
        GameHarness game;
        RunningLevel = 8;
        surgerytest::runScene(game, headSurgery2::scene());
        headSurgery2* outer = game.find<headSurgery2>();
        ASSERT_NE(outer, nullptr);
        game.advance(wait - 1.0 / 60);
        const size_t screens = game.analyticsScreens().size();
        isOpenZoomView = true;
        game.pressBack();
        game.advance(2.0);
        if (wait < 1.0) {
            EXPECT_EQ(game.find<headSurgery2>(), outer) << wait;
            EXPECT_TRUE(isOpenZoomView);
            continue;
        }
        EXPECT_NE(game.find<Level_screen>(), nullptr) << wait;
        EXPECT_EQ(levelSelectsSince(game, screens), 1) << wait;
        EXPECT_FALSE(isOpenZoomView);
        EXPECT_EQ(RunningLevel, 8);
    }
}

struct TopButtonCase {
    const char* name;
    Vec2 button;
    int runningLevel;  // 8: the level select
};

void PrintTo(const TopButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelEightTopButtons : public testing::TestWithParam<TopButtonCase> {};

TEST_P(LevelEightTopButtons, OuterSceneButtonsLeaveOnce) {
    const TopButtonCase& c = GetParam();
    GameHarness game;
    harness::SceneSequence sequence(game);
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    const size_t screens = game.analyticsScreens().size();
    shellroad::tapIn(game, outer, c.button);
    EXPECT_EQ(RunningLevel, c.runningLevel);
    game.advance(2.0);
    if (c.runningLevel == 8) {
        EXPECT_NE(game.find<Level_screen>(), nullptr);
        EXPECT_EQ(sequence.scenes().back(), "Level_screen");
    } else {
        EXPECT_NE(game.find<LoadingScene>(), nullptr);
        EXPECT_EQ(sequence.scenes().back(), "LoadingScene");
    }
    EXPECT_EQ(
        screensSince(game, screens, c.runningLevel == 8 ? kLevelSelectScreen : kLoadingScreen), 1);
    EXPECT_EQ(harness::countOf(sequence.scenes(), "headSurgery2"), 1);
}

// The same buttons of the inner layer: one scene change, the flag cleared, and the outer scene
// on its way out plays no line, shows no button and starts no idle.
TEST_P(LevelEightTopButtons, InnerLayerButtonsLeaveOnceAndNothingResumes) {
    const TopButtonCase& c = GetParam();
    GameHarness game;
    harness::SceneSequence sequence(game);
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    outerStepsToMagnifier(game, outer);
    headSurgery* inner = openInnerView(game, outer);
    ASSERT_NE(inner, nullptr);
    Sprite* outerLevelButton = spriteAt(game, "Setting_Level.png", Vec2(60, 969 + 2.5f * 44));
    ASSERT_NE(outerLevelButton, nullptr);
    game.advance(1.0);
    const size_t sounds = game.soundsPlayed().size();
    const size_t screens = game.analyticsScreens().size();
    // The outer scene's hidden button lies under the inner one: the touch reaches both layers.
    shellroad::tapIn(game, inner, c.button + Vec2(0, -0.5f * 44));
    EXPECT_FALSE(isOpenZoomView);
    EXPECT_EQ(RunningLevel, c.runningLevel);
    game.advance(0.6);
    EXPECT_FALSE(outerLevelButton->isVisible());
    game.advance(1.4);
    EXPECT_EQ(soundsSince(game, sounds, kResumeLine), 0);
    // Once on the road in, once on the way out.
    const std::string next = c.runningLevel == 8 ? "Level_screen" : "LoadingScene";
    EXPECT_EQ(sequence.scenes().back(), next);
    EXPECT_EQ(harness::countOf(sequence.scenes(), next), 2);
    EXPECT_EQ(
        screensSince(game, screens, c.runningLevel == 8 ? kLevelSelectScreen : kLoadingScreen), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelEightTopButtons,
                         testing::Values(TopButtonCase{"Level", shellroad::kTopLevel, 8},
                                         TopButtonCase{"Next", shellroad::kTopNext, 9},
                                         TopButtonCase{"Previous", shellroad::kTopPrev, 7}),
                         [](const testing::TestParamInfo<TopButtonCase>& info) {
                             return info.param.name;
                         });

// With the inner layer open, both layers hear the back key: one level select opens, and the
// outer scene on its way out neither speaks its next line nor shows its buttons.
TEST(LevelEightBackKey, WithTheInnerLayerOpenOnePressLeavesOnce) {
    GameHarness game;
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    outerStepsToMagnifier(game, outer);
    headSurgery* inner = openInnerView(game, outer);
    ASSERT_NE(inner, nullptr);
    Sprite* outerLevelButton = spriteAt(game, "Setting_Level.png", Vec2(60, 969 + 2.5f * 44));
    ASSERT_NE(outerLevelButton, nullptr);
    game.advance(1.0);
    const size_t screens = game.analyticsScreens().size();
    const size_t sounds = game.soundsPlayed().size();
    game.pressBack();
    EXPECT_FALSE(isOpenZoomView);
    game.advance(0.5);
    EXPECT_FALSE(outerLevelButton->isVisible());
    game.advance(2.0);
    EXPECT_NE(game.find<Level_screen>(), nullptr);
    EXPECT_EQ(levelSelectsSince(game, screens), 1);
    EXPECT_EQ(soundsSince(game, sounds, kResumeLine), 0);
    EXPECT_EQ(RunningLevel, 8);
}

}  // namespace
