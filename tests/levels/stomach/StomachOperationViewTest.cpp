/*
 * Drives the examination at the start of the stomach level: syringe, blood pressure cuff and pump,
 * saline, mouth tool with its scan, then the light that leads on to the incision. The fixture
 * opens a new layer for each test, and toBloodPressure, toSaline and toMouthTool build on each
 * other to play the steps before the one under test, as a tool cannot be picked before its turn.
 * Points are given in layer coordinates and converted through exam, so exam has to be alive for
 * each drag or tap.
 */
#include <string>

#include <gtest/gtest.h>

#include <ostream>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "tests/levels/stomach/LevelOneRoad.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using namespace levelone;
using shellroad::onScreen;
using surgerytest::countOf;
using surgerytest::spriteWith;

// 2.6 * 44 = 114.4 layer units; a saline icon that is sent back rests at y 8 + 114.4 = 122.4.
constexpr float kRaise = 2.6f * 44;

class StomachOperationViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        surgerytest::setSurgeryGlobals(1, 0);
        // Globals outlive a test, so both are cleared before the scene is created; the opening
        // test can then see that the layer itself sets them to 1.
        whichlevel = 0;
        BTN_ScaleY = 0;
        surgerytest::runScene(game, Stomach_Operation_View::createScene());
        exam = game.find<Stomach_Operation_View>();
        ASSERT_NE(exam, nullptr);
    }

    int heard(const std::string& file) const { return countOf(game.soundsPlayed(), file); }
    void drag(Vec2 from, Vec2 to, double seconds = 0.5) { dragIn(game, exam, from, to, seconds); }
    void tap(Vec2 point) { shellroad::tapIn(game, exam, point); }
    // The panel sprite of a tool, told apart from the probe and the light's pick area by place.
    Sprite* syringe() const {
        // A hidden match is passed over, so the result is null while the panel sprite is not
        // showing.
        return spriteWith(game, "SOV_Panel1.png",
                          [](Sprite* s) { return s->getLocalZOrder() == 7 && s->isVisible(); });
    }
    Sprite* picture(const std::string& file) const { return spriteWith(game, file); }
    bool leavingFor(float seconds) const {
        auto* fade = dynamic_cast<TransitionRoundFade*>(game.runningScene());
        // A scene that is not a round fade gives a null cast, and the duration is then not read.
        return fade && fade->getDuration() == seconds;
    }

    void toBloodPressure() {
        // The spoken line is the cue that the syringe can be dragged; a drag begun too early would
        // be refused and the later steps would fail with it.
        ASSERT_TRUE(waitForSound(game, "give an injection.mp3", 5));
        drag(kSyringe, kSyringeDrop);
        game.advance(0.2);
        tap(kPlacedSyringe);
        // The cuff is due within 0.85 s of the push, so 1.0 s leaves a margin.
        game.advance(1.0);
    }
    void toSaline() {
        toBloodPressure();
        drag(kCuff, kCuffDrop);
        game.advance(0.3);
        // Three pumps take the gauge to 30, 70 and 100 percent; the full gauge is what makes the
        // saline due.
        for (int pump = 0; pump < 3; ++pump) {
            tap(kPump);
            game.advance(0.3);
        }
        game.advance(1.0);
    }
    void toMouthTool() {
        toSaline();
        drag(kSaline, kSalineDrop);
        // The mouth tool's panel reaches full opacity within 3.05 s of the bag being hung, so the
        // wait must not be cut below that.
        game.advance(3.2);
    }

    harness::GameHarness game;
    // Borrowed from the scene and set in SetUp; it stays usable during the scan, which is pushed
    // on top of this scene and does not replace it.
    Stomach_Operation_View* exam = nullptr;
};

TEST_F(StomachOperationViewTest, OpeningHoldsInputBackAndSpeaksOnTime) {
    EXPECT_EQ(whichlevel, 1);
    EXPECT_EQ(BTN_ScaleY, 1.0f);
    game.advance(0.55);
    EXPECT_EQ(heard("hey lets perform a stomach surgery.mp3"), 1);
    // The back key's listener comes 1 s after opening.
    game.pressBack();
    game.advance(0.1);
    EXPECT_EQ(game.find<Stomach_Operation_View>(), exam);
    EXPECT_FALSE(engine::Director::getInstance()->isSceneChangePending());
    // A touch that begins before 3 s is refused, even when its moves go on after.
    game.advance(1.9);
    // The time is now about 0.55 + 0.1 + 1.9 = 2.55 s, so the touch begins before input opens and
    // its 60 moves carry on beyond that point.
    const Vec2 from = onScreen(exam, kSyringe);
    const Vec2 to = onScreen(exam, kSyringeDrop);
    game.touchDown(from);
    for (int i = 1; i <= 60; ++i) {
        game.touchMove(from.lerp(to, i / 60.0f));
    }
    game.touchUp(to);
    EXPECT_EQ(heard("tap button.mp3"), 0);
    EXPECT_EQ(heard("Cat baby front_Surgery_Pain_Down.mp3"), 0);
    ASSERT_NE(syringe(), nullptr);
    // Still at its home place, although the finger went the whole way to the drop point.
    EXPECT_EQ(syringe()->getPosition(), Vec2(118, 232));
    EXPECT_EQ(heard("give an injection.mp3"), 1);
}

TEST_F(StomachOperationViewTest, ToolsThatAreNotDueCannotBePicked) {
    ASSERT_TRUE(waitForSound(game, "give an injection.mp3", 5));
    for (auto [from, to] : {std::pair{kCuff, kCuffDrop},
                            {kSaline, kSalineDrop},
                            {kMouthTool, kMouthDrop},
                            {kLightPick, kLightDrop}}) {
        // Each drag runs from the tool's own pick point to its own drop point, so a tool that did
        // answer would be placed and show up in the checks below.
        drag(from, to, 0.3);
    }
    EXPECT_EQ(heard("tap button.mp3"), 0);
    EXPECT_EQ(heard("light on.mp3"), 0);
    EXPECT_FALSE(picture("SOVBlood-_presure1.png")->isVisible());
    EXPECT_FALSE(picture("SOV_Panel3Move.png")->isVisible());
    EXPECT_FALSE(picture("SOV_mouth-tools.png")->isVisible());
    EXPECT_EQ(picture("SOV_light.png")->getPosition(), Vec2(805, 900));
    // A tap where the syringe will be placed does nothing before it is there.
    tap(kPlacedSyringe);
    EXPECT_EQ(heard("Injection push.mp3"), 0);
}

TEST_F(StomachOperationViewTest, ASyringeLetGoShortJumpsHomeAndASecondPushDoesNothing) {
    ASSERT_TRUE(waitForSound(game, "give an injection.mp3", 5));
    // The top buttons hide while a tool is dragged.
    Sprite* levelButton = picture("Setting_Level.png");
    game.touchDown(onScreen(exam, kSyringe));
    game.touchMove(onScreen(exam, {150, 260}));
    EXPECT_FALSE(levelButton->isVisible());
    game.touchMove(onScreen(exam, {200, 300}));
    game.touchUp(onScreen(exam, {200, 300}));
    EXPECT_TRUE(levelButton->isVisible());
    // One frame is enough because the syringe jumps back and does not glide.
    game.step();
    EXPECT_EQ(syringe()->getPosition(), Vec2(118, 232));
    EXPECT_TRUE(picture("SOV_Tool1_shedow.png")->isVisible());
    EXPECT_FALSE(picture("Stomach_Hint_01.png")->isVisible());
    EXPECT_EQ(heard("tap button.mp3"), 1);

    drag(kSyringe, kSyringeDrop);
    EXPECT_TRUE(picture("Injection_01.png")->isVisible());
    EXPECT_EQ(heard("Cat baby front_Surgery_Pain_Down.mp3"), 1);
    tap(kPlacedSyringe);
    // The second tap comes at once, while the first push is still under way, and must not play the
    // sound again.
    tap(kPlacedSyringe);
    EXPECT_EQ(heard("Injection push.mp3"), 1);
    game.advance(0.85);
    EXPECT_EQ(heard("lets check the blood prressure.mp3"), 1);
    EXPECT_EQ(syringe()->getOpacity(), 150) << "the used syringe is dimmed";
    EXPECT_EQ(picture("SOV_panel2.png")->getOpacity(), 255);
}

TEST_F(StomachOperationViewTest, ThreePumpsFillTheGauge) {
    toBloodPressure();
    // Let go short, the cuff jumps back to the panel.
    drag(kCuff, {400, 300});
    game.step();
    EXPECT_EQ(picture("SOV_panel2.png")->getPosition(), Vec2(313, 233));
    EXPECT_FALSE(picture("SOVBlood-_presure1.png")->isVisible());

    drag(kCuff, kCuffDrop);
    game.advance(0.3);
    auto* gauge = game.find<engine::ProgressTimer>();
    ASSERT_NE(gauge, nullptr);
    // The steps are uneven: the first pump gives 30, the second adds 40 and the third adds 30.
    const float expected[] = {30, 70, 100};
    for (float percent : expected) {
        tap(kPump);
        EXPECT_EQ(gauge->getPercentage(), percent);
        game.advance(0.3);
    }
    // A fourth tap on a full gauge must change nothing, so the sound count below stays at 3.
    tap(kPump);
    EXPECT_EQ(heard("blood pressure check.mp3"), 3);
    // The cat's reaction comes with the first pump and not again within its 3 s.
    EXPECT_EQ(heard("Cat baby front_Surgery_Ohh_Right.mp3"), 1);
    game.advance(1.0);
    EXPECT_EQ(heard("time to give a saline.mp3"), 1);
    EXPECT_FALSE(gauge->isVisible());
}

TEST_F(StomachOperationViewTest, SalineTakenTooHighGoesBackRaisedAndStillsTheCat) {
    toSaline();
    const Vec2 from = onScreen(exam, kSaline);
    game.touchDown(from);
    game.touchMove(onScreen(exam, {456, 300}));
    // Rising to y 620 ends the drag with the finger still down; the 0.4 s after it covers the
    // icon's way back.
    game.touchMove(onScreen(exam, {456, 620}));
    game.advance(0.4);
    Sprite* icon = picture("SOV_Panel3.png");
    EXPECT_TRUE(icon->isVisible());
    EXPECT_NEAR(icon->getPositionY(), 8 + kRaise, 0.01);
    // The drag has ended: further moves leave the bag alone.
    game.touchMove(onScreen(exam, {300, 300}));
    EXPECT_NEAR(icon->getPositionY(), 8 + kRaise, 0.01);
    game.touchUp(onScreen(exam, {300, 300}));
    // The sad animation is a scheduled callback of the layer, so a drag that ends early has to
    // unschedule it too, or the cat would go on with it.
    EXPECT_FALSE(exam->isScheduled(schedule_selector(Stomach_Operation_View::SadAnimation)));

    // Picked again where the icon now stands, it hangs on the drip stand.
    drag({456, 8 + kRaise}, kSalineDrop);
    EXPECT_TRUE(picture("SOV_strip.png")->isVisible());
    EXPECT_EQ(heard("saline.mp3"), 1);
    EXPECT_EQ(heard("Cat baby front_Surgery_Pain.mp3"), 1);
    // The mouth tool's panel turning to 255 shows that the next step is due.
    game.advance(3.05);
    EXPECT_EQ(picture("SOV_Panel4.png")->getOpacity(), 255);
}

TEST_F(StomachOperationViewTest, MouthToolTakenTooHighEndsTheDragAndTheScanIsPushed) {
    toMouthTool();
    // Up past the mouth to the right of it: the drag ends before the finger is lifted.
    drag(kMouthTool, {700, 800});
    EXPECT_TRUE(picture("SOV_Panel4.png")->isVisible());
    EXPECT_FALSE(picture("SOV_mouth-tools.png")->isVisible());
    EXPECT_EQ(heard("suction put.mp3"), 0);

    // Set to true first, so that the false below can be traced to the placing of the mouth tool.
    check_scale_stomach = true;
    drag(kMouthTool, kMouthDrop);
    EXPECT_FALSE(check_scale_stomach);
    EXPECT_EQ(heard("suction put.mp3"), 1);
    game.advance(1.05);
    EXPECT_NE(game.find<Blood_Bacteria11>(), nullptr);
    // Two scenes: the scan on top and the examination kept beneath it, to be returned to
    // afterwards.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 2u);
}

TEST_F(StomachOperationViewTest, TheLightStaysRightOfItsRailAndSoundsOncePerDrag) {
    toMouthTool();
    drag(kMouthTool, kMouthDrop);
    ASSERT_TRUE(findObject(game));
    // The scan has to be closed and the examination running again before the light's instruction
    // can be spoken.
    ASSERT_NE(shellroad::waitFor<Stomach_Operation_View>(game, 3), nullptr);
    ASSERT_TRUE(waitForSound(game, "give some light.mp3", 3));

    const Vec2 from = onScreen(exam, kLightPick);
    game.touchDown(from);
    // Home is at x 805; the last two moves ask for 400 and 200, both left of the rail, and the
    // light must stop at 575.
    for (float x : {700.0f, 600.0f, 400.0f, 200.0f}) {
        game.touchMove(onScreen(exam, {x, 900}));
    }
    Sprite* light = picture("SOV_light.png");
    EXPECT_EQ(light->getPositionX(), 575);
    game.touchUp(onScreen(exam, {200, 900}));
    // Four moves but one sound, as it belongs to the drag and not to each move.
    EXPECT_EQ(heard("light on.mp3"), 1);
    EXPECT_EQ(heard("light off.mp3"), 1);
    game.advance(0.35);
    EXPECT_EQ(light->getPosition(), Vec2(805, 900));

    drag(kLightPick, kLightDrop);
    // Counts run over the whole test: one from the drag that was let go and one from this drag.
    EXPECT_EQ(heard("light on.mp3"), 2);
    EXPECT_EQ(heard("light put.mp3"), 1);
    game.advance(1.05);
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(game.runningScene()), nullptr);
    EXPECT_NE(shellroad::waitFor<Cutting_common>(game, 2), nullptr);
}

struct TopButtonCase {
    const char* name;
    Vec2 button;  // layer point
    int levelAfter;
    // Selects which scene has to follow the fade: true for the loading scene, false for the level
    // select.
    bool toLoading;
};

void PrintTo(const TopButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class StomachOperationViewTopButton : public StomachOperationViewTest,
                                      public ::testing::WithParamInterface<TopButtonCase> {};

TEST_P(StomachOperationViewTopButton, LeavesWithTheRoundFade) {
    const TopButtonCase& c = GetParam();
    // Just past the 3 s during which touches are refused.
    game.advance(3.1);
    tap(c.button);
    EXPECT_EQ(RunningLevel, c.levelAfter);
    EXPECT_TRUE(leavingFor(1.5f));
    EXPECT_EQ(heard("tap button.mp3"), 1);
    if (c.toLoading) {
        EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 2), nullptr);
    } else {
        EXPECT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, StomachOperationViewTopButton,
                         ::testing::Values(TopButtonCase{"Level", {60, 969 + 2.5f * 44}, 1, false},
                                           TopButtonCase{"Next", {177, 969 + 2.5f * 44}, 2, true}),
                         [](const ::testing::TestParamInfo<TopButtonCase>& info) {
                             return info.param.name;
                         });

TEST_F(StomachOperationViewTest, ABackPressDuringPlayOpensTheLevelSelectOnce) {
    toBloodPressure();
    // The log already holds earlier screens; counting from this index leaves only what the press
    // adds.
    const auto before = game.analyticsScreens().size();
    game.pressBack();
    EXPECT_TRUE(leavingFor(1.0f));
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                      "Brisqueth : Level_screen"),
              1);
}

}  // namespace
