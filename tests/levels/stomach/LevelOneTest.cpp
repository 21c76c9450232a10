#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ostream>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/scene/Director.h"
#include "levels/ear_treatment/phase_3.h"
#include "tests/levels/stomach/LevelOneRoad.h"

namespace {

using harness::GameHarness;
using namespace levelone;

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
