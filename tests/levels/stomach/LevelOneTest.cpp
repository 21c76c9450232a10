#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ostream>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "levels/ear_treatment/phase_3.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/stomach/LevelOneRoad.h"

namespace {

using harness::GameHarness;
using harness::kFrame;
using harness::scene;
using harness::sound;
using namespace levelone;

// A tool offered: its picture at full opacity while its layer runs.
template <class Layer>
std::function<bool()> offered(GameHarness& game, const std::string& picture) {
    return [&game, picture] {
        if (!game.find<Layer>()) {
            return false;
        }
        // A panel picture is changed while its tool is dragged.
        engine::Sprite* tool = surgerytest::spriteWith(game, picture);
        return tool && tool->getOpacity() == 255;
    };
}

// What a run of the level must show when: its voice lines, tool offers and scene changes.
void watchLevelOne(harness::Timeline& timeline, GameHarness& game) {
    timeline.watch("cuff offered", offered<Stomach_Operation_View>(game, "SOV_panel2.png"));
    timeline.watch("saline offered", offered<Stomach_Operation_View>(game, "SOV_Panel3.png"));
    timeline.watch("mouth tool offered", offered<Stomach_Operation_View>(game, "SOV_Panel4.png"));
    timeline.watch("tweezers offered", offered<StomachOperation_KeyView>(
                                           game, "StomachOperation_keyView_Tweezer_Panel.png"));
    timeline.watch("tube offered", offered<StomachOperation_KeyView>(
                                       game, "StomachOperation_keyView_Tube_Panel.png"));
    timeline.watch("touches taken", [] {
        return !TouchManage && engine::Director::getInstance()->getEventDispatcher()->isEnabled();
    });
    timeline.watch("stomach layer", [&game] { return game.find<StomachOperation_KeyView>(); });
    // The global outlives the layer: it is read only while the stomach layer runs.
    timeline.watch("bandaging zoomed in", [&game] {
        return game.find<StomachOperation_KeyView>() &&
               stomach_bandage_Class->getParent()->getScale() == 1.0f;
    });
}

void expectLevelOneTimes(const harness::Timeline& timeline) {
    // The examination: its first line at 0.5 s, touches at 3.0 s, the injection asked for at
    // 3.5 s; each step's completion and the tool it offers, the scan 1.0 s after the mouth tool
    // (whose completion waits out the scan), the incision scene's fade 1.0 s after the light.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("hey lets perform a stomach surgery.mp3"),
                                         {{0.5 + kFrame, scene("Stomach_Operation_View")},
                                          {2.5, "touches taken"},
                                          {3.0, sound("give an injection.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Injection push.mp3"),
                                         {{0.8, sound("particle 1.mp3")},
                                          {0.8, sound("lets check the blood prressure.mp3")},
                                          {0.8, "cuff offered"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("blood pressure check.mp3"),
                                         {{1.0, sound("particle 1.mp3")},
                                          {1.0, sound("time to give a saline.mp3")},
                                          {1.0, "saline offered"}},
                                         3));
    EXPECT_TRUE(
        harness::followsTimeline(timeline, sound("saline.mp3"),
                                 {{3.0, sound("particle 1.mp3")}, {3.0, "mouth tool offered"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("suction put.mp3"),
                                         {{1.0, scene("Blood_Bacteria11")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, scene("Stomach_Operation_View"),
                                         {{1.0, sound("give some light.mp3")}}, 2));
    // The engine's plain fade, unlike the round one, ends on its length.
    EXPECT_TRUE(
        harness::followsTimeline(timeline, sound("light put.mp3"),
                                 {{0, sound("particle 1.mp3")}, {2.0, scene("Cutting_common")}}));
    // The stomach layer: its line at 1.0 s, touches at 2.0 s; the cut's burst 0.5 s after it;
    // the object in the plate 2.5 s after the grab and the tube offered at 3.1 s; the hand-over
    // 3.0 s after the tube reaches the cut, the bandaging layer in 1.1 s later.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "stomach layer",
        {{1.0, sound("lets make a cut on the stomach.mp3")}, {2.0, "touches taken"}}));
    EXPECT_TRUE(
        harness::followsTimeline(timeline, sound("remove the object from the stomach now .mp3"),
                                 {{0, "tweezers offered"}, {0.5, sound("particle 1.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Kay Pick.mp3"),
                                         {{2.5 + kFrame, sound("Kay Put in Plate.mp3")},
                                          {3.0, sound("particle 1.mp3")},
                                          {3.1 + kFrame, "tube offered"}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, sound("cream put.mp3"),
        {{3.0, sound("particle 1.mp3")}, {4.1 + kFrame, "bandaging zoomed in"}}));
}

enum class PopupButton { kNext, kReplay, kLevel };

struct RunCase {
    const char* name;
    uint32_t seed;
    int object;  // 1 coin, 2 key
    PopupButton button;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name << ", seed " << c.seed << ", object " << c.object;
}

class LevelOne : public testing::TestWithParam<RunCase> {};

// From the level select's first tile to the completion popup and on through one of its buttons.
TEST_P(LevelOne, PlaysFromTheFirstTileToTheCompletionPopup) {
    const RunCase& c = GetParam();
    GameHarness::Options options;
    options.seed = c.seed;
    GameHarness game(options);
    SceneSequence sequence(game);
    harness::Timeline timeline(game);
    watchLevelOne(timeline, game);

    Stomach_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(RunningLevel, 1);
    EXPECT_FALSE(lvl_next[1] || lvl_next[2] || lvl_next[3]);
    EXPECT_EQ(whichlevel, 1);

    examineToMouthTool(game, exam);
    ASSERT_TRUE(findObject(game));
    EXPECT_EQ(rndmObject, c.object);
    EXPECT_EQ(coin_set, 2);
    ASSERT_NE(lightToIncision(game), nullptr);

    StomachOperation_KeyView* stomach = incisionToStomach(game);
    ASSERT_NE(stomach, nullptr);
    const std::string objectPicture =
        c.object == 1 ? "stomuch_coin.png" : "StomachOperation_keyView_kEY.png";
    engine::Sprite* object = surgerytest::spriteWith(
        game, objectPicture, [](engine::Sprite* s) { return s->getLocalZOrder() == -1; });
    ASSERT_NE(object, nullptr);
    operateStomach(game);
    EXPECT_FALSE(object->isVisible());
    EXPECT_EQ(object->getRotation(), 190);

    welldone* popup = surgerytest::stitchAndBandage(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(RunningLevel, 1);
    EXPECT_EQ(firstVoiceLines(game), voiceLines());
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
    const std::vector<std::string> road = {"SplashScreen",       "MainScreen",
                                           "Level_screen",       "LoadingScene",
                                           "IntroductionScreen", "Stomach_Operation_View",
                                           "Blood_Bacteria11",   "Stomach_Operation_View",
                                           "Cutting_common"};
    EXPECT_EQ(sequence.scenes(), road);
    // The stomach layer and the bandaging layer came into the incision scene.
    EXPECT_EQ(stomach_StartView, stomach);
    EXPECT_EQ(popup->getParent(), stomach_bandage_Class);
    expectLevelOneTimes(timeline);

    game.advance(1.5);
    switch (c.button) {
        case PopupButton::kNext: {
            shellroad::tapIn(game, popup, shellroad::kPopupNext);
            EXPECT_EQ(RunningLevel, 2);
            ASSERT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
            IntroductionScreen* intro = shellroad::waitFor<IntroductionScreen>(game, 9);
            ASSERT_NE(intro, nullptr);
            EXPECT_NE(shellroad::okToLevel<phase_3>(game, intro), nullptr);
            break;
        }
        case PopupButton::kReplay: {
            shellroad::tapIn(game, popup, shellroad::kPopupReplay);
            EXPECT_EQ(RunningLevel, 1);
            ASSERT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
            IntroductionScreen* intro = shellroad::waitFor<IntroductionScreen>(game, 9);
            ASSERT_NE(intro, nullptr);
            EXPECT_NE(shellroad::okToLevel<Stomach_Operation_View>(game, intro), nullptr);
            break;
        }
        case PopupButton::kLevel:
            shellroad::tapIn(game, popup, shellroad::kPopupLevel);
            EXPECT_EQ(RunningLevel, 1);
            EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LevelOne,
                         testing::Values(RunCase{"CoinThenNext", 2, 1, PopupButton::kNext},
                                         RunCase{"KeyThenReplay", 3, 2, PopupButton::kReplay},
                                         RunCase{"KeyThenLevelSelect", 1, 2, PopupButton::kLevel}),
                         [](const testing::TestParamInfo<RunCase>& info) {
                             return info.param.name;
                         });

// The incision scene, the stomach layer and the bandaging layer all hear one back press; the
// level select opens once.
TEST(LevelOneBackKey, OnePressInsideTheIncisionSceneOpensOneLevelSelect) {
    GameHarness game;
    Stomach_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    examineToMouthTool(game, exam);
    ASSERT_TRUE(findObject(game));
    ASSERT_NE(lightToIncision(game), nullptr);
    ASSERT_NE(incisionToStomach(game), nullptr);
    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(shellroad::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                                 "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

}  // namespace
