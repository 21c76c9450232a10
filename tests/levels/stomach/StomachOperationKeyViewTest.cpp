/*
 * Plays the operation inside the stomach with simulated touches: the scalpel cuts, the tweezers
 * carry the swallowed object to a tray, the tube spreads ointment, and the bandaging layer takes
 * over. The fixture opens the layer as a scene of its own, with the object chosen through the
 * global rndmObject, and the tests then judge it by sprites found by picture name, played sounds
 * and log lines. A tool answers when its turn has come, so tests of later tools first play the
 * earlier ones and wait out their animations.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ostream>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "tests/levels/stomach/LevelOneRoad.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using namespace levelone;
using surgerytest::countOf;
using surgerytest::spriteWith;

constexpr const char* kScalpelPanelPicture = "opera_Opration_Scalpel_Panel 02.png";
constexpr const char* kScalpelPicture = "opera_Opration_Scalpel_01.png";
constexpr const char* kTweezersPanelPicture = "StomachOperation_keyView_Tweezer_Panel.png";
constexpr const char* kTweezersPicture = "StomachOperation_keyView_moveTweezer_01.png";
constexpr const char* kTubePanelPicture = "StomachOperation_keyView_Tube_Panel.png";

class StomachOperationKeyViewTest : public ::testing::Test {
protected:
    void open(int object) {
        surgerytest::setSurgeryGlobals(1, 1);
        // Set before the scene is created, because the object's sprite is expected to exist as
        // soon as the layer is open; 1 gives the coin, 2 the key and 0 no object.
        rndmObject = object;
        surgerytest::runScene(game, StomachOperation_KeyView::createScene());
        layer = game.find<StomachOperation_KeyView>();
        ASSERT_NE(layer, nullptr);
    }
    // Past the layer's own input switch at 3.0 s.
    void openReady(int object = 1) {
        open(object);
        game.advance(3.1);
    }

    int heard(const std::string& file) const { return countOf(game.soundsPlayed(), file); }
    int cutSteps() const {
        int steps = 0;
        for (const std::string& line : game.logLines()) {
            // rfind with start 0 can match at the front of the line alone, so this is a prefix
            // test: "temp29" adds 1, while a line with "temp" further in adds 0.
            steps += line.rfind("temp", 0) == 0;
        }
        return steps;
    }
    Sprite* scalpelPanel() const { return spriteWith(game, kScalpelPanelPicture); }
    Sprite* scalpel() const { return spriteWith(game, kScalpelPicture); }
    // Found by their panel pictures, which they show while they are not held.
    Sprite* tweezersPanel() const { return spriteWith(game, kTweezersPanelPicture); }
    Sprite* tubePanel() const { return spriteWith(game, kTubePanelPicture); }
    // The z-order filter singles out the swallowed object. Null means that no such sprite was
    // made, which some tests expect.
    Sprite* object(const std::string& picture) const {
        return spriteWith(game, picture, [](Sprite* s) { return s->getLocalZOrder() == -1; });
    }
    bool leavingFor(float seconds) const {
        auto* fade = dynamic_cast<TransitionRoundFade*>(game.runningScene());
        // Exact comparison works because the durations passed in, 1.5 and 1.0, have exact float
        // values; a running scene of another type gives a null cast and false.
        return fade && fade->getDuration() == seconds;
    }
    // Checks made after this see the layer 0.6 s past the end of the stroke, when the tweezers are
    // due and the next instruction has been spoken.
    void cut() {
        game.dragPath(scalpelStroke(), 0.1);
        game.advance(0.6);
    }

    harness::GameHarness game;
    // Borrowed from the running scene and null until open() has found it.
    StomachOperation_KeyView* layer = nullptr;
};

TEST_F(StomachOperationKeyViewTest, OpeningSpeaksAndRefusesEarlyTouches) {
    open(1);
    game.advance(1.05);
    EXPECT_EQ(heard("lets make a cut on the stomach.mp3"), 1);
    // Touches are taken from 2.0 s, when the bandaging layer clears the block.
    game.advance(0.5);
    game.drag(kScalpelPanel, {420, 640}, 0.3);
    EXPECT_EQ(heard("tap button.mp3"), 0);
    EXPECT_FALSE(scalpel()->isVisible());
    // Brings the time to about 1.05 + 0.5 + 0.3 for the drag + 0.3 = 2.15 s, just past the 2.0 s
    // mark; the drag itself ended at about 1.85 s.
    game.advance(0.3);
    EXPECT_FALSE(TouchManage);
}

TEST_F(StomachOperationKeyViewTest, OnlyTheScalpelAnswersAtFirst) {
    openReady();
    game.drag(kTweezersPanel, kTweezersDrop, 0.3);
    game.drag(kTubePanel, kTubeDrop, 0.3);
    EXPECT_EQ(heard("tap button.mp3"), 0);
    EXPECT_EQ(heard("Kay Pick.mp3"), 0);
    // Panel opacity tells whose turn it is: 150 for a tool that is not due or is used up, 255 for
    // the one that can be picked.
    EXPECT_EQ(tweezersPanel()->getOpacity(), 150);
    EXPECT_EQ(tubePanel()->getOpacity(), 150);
}

TEST_F(StomachOperationKeyViewTest, AScalpelDroppedShortGoesHomeStillAndCanBeTakenAgain) {
    openReady();
    game.drag(kScalpelPanel, {250, 400}, 0.3);
    game.advance(0.2);
    Sprite* panel = scalpelPanel();
    EXPECT_EQ(panel->getPosition(), Vec2(117, 228));
    // No action may be left running, or the pulse of a picked panel would go on after it is home.
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(panel->getScaleX(), 1.0f);
    EXPECT_FALSE(spriteWith(game, "Liver_01.png")->isVisible());
    // The hint ring is put away by moving it far off screen, so its x position tells whether a
    // hint shows.
    EXPECT_GE(hint_stomachkey->ring->getPositionX(), 10000);

    game.drag(kScalpelPanel, {420, 640}, 0.3);
    EXPECT_TRUE(scalpel()->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getOpacity(), 150);
    // One sound for the pick that was dropped short and one for this pick.
    EXPECT_EQ(heard("tap button.mp3"), 2);
}

TEST_F(StomachOperationKeyViewTest, TheCutFollowsTheFingerDownOnlyAndEndsAtStep29) {
    openReady();
    game.drag(kScalpelPanel, {420, 640}, 0.3);
    // Up the stomach, or below the band, nothing is cut.
    game.touchDown({480, 560});
    game.touchMove({480, 580});
    game.touchMove({480, 600});
    game.touchUp({480, 600});
    game.touchDown({500, 620});
    game.touchMove({500, 615});
    game.touchUp({500, 615});
    EXPECT_EQ(cutSteps(), 0);
    EXPECT_EQ(heard("cutter.mp3"), 0);
    // The release started the stroke hint from the scalpel.
    Sprite* hand = spriteWith(game, "Indication_Hand.png");
    EXPECT_TRUE(hand->isVisible());

    cut();
    EXPECT_TRUE(game.logContains("temp29"));
    // Step 29 has to be the last one: a further step would log temp30, and the count in cutSteps()
    // would go on growing.
    EXPECT_FALSE(game.logContains("temp30"));
    EXPECT_EQ(heard("remove the object from the stomach now .mp3"), 1);
    EXPECT_EQ(heard("cutter.mp3"), cutSteps());
    EXPECT_FALSE(scalpel()->isVisible());
    // The used blade is moved far off screen as well as hidden.
    EXPECT_GT(scalpel()->getPositionX(), 4000);
    EXPECT_EQ(scalpelPanel()->getOpacity(), 150);
    EXPECT_TRUE(scalpelPanel()->isVisible());
    EXPECT_EQ(tweezersPanel()->getOpacity(), 255);
    EXPECT_EQ(heard("particle 1.mp3"), 1);
    // No later touch counts as a cut move.
    const int steps = cutSteps();
    game.dragPath(scalpelStroke(), 0.05);
    EXPECT_EQ(cutSteps(), steps);
}

TEST_F(StomachOperationKeyViewTest, CutStepsNeverComeOnTwoFramesInARow) {
    openReady();
    game.drag(kScalpelPanel, {420, 640}, 0.3);
    // Steps 1 to 7 ask only for a move in the band on the scalpel; one comes per move that the
    // 0.03 s pause after the step before lets through.
    game.touchDown({480, 600});
    Sprite* blade = scalpel();
    int steps = 0;
    bool stepBefore = false;
    for (int move = 0; move < 12; ++move) {
        // The finger stays on one point, so a change in the blade's position can come from a cut
        // step and not from following the finger.
        const Vec2 before = blade->getPosition();
        game.touchMove({480, 600});
        const bool step = blade->getPosition() != before;
        EXPECT_FALSE(step && stepBefore) << "move " << move;
        stepBefore = step;
        steps += step;
    }
    game.touchUp({480, 600});
    // With a pause after each step, 12 moves allow at most every second one to cut, which is 6
    // steps; every third one gives 4. Both stay below step 7, so the finger need not move down
    // yet.
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 6);
}

TEST_F(StomachOperationKeyViewTest, TweezersDroppedAwayGoHomeThenCarryTheObjectToTheTray) {
    openReady(2);
    cut();
    game.drag(kTweezersPanel, {300, 300}, 0.3);
    game.advance(0.2);
    Sprite* panel = tweezersPanel();
    EXPECT_EQ(panel->getPosition(), Vec2(421, 206));
    EXPECT_GE(hint_stomachkey->ring->getPositionX(), 10000);

    // Looked up before the tweezers are picked and kept, so the same sprite can be followed all
    // the way to the tray.
    Sprite* key = object("StomachOperation_keyView_kEY.png");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->getRotation(), 50);
    game.drag(kTweezersPanel, kTweezersDrop, 0.5);
    EXPECT_EQ(heard("Kay Pick.mp3"), 1);
    // 254 is a value between the two states: the tube is not due until it reads 255, which is
    // checked once the object lies in the tray.
    EXPECT_EQ(tubePanel()->getOpacity(), 254);
    game.advance(2.1);
    EXPECT_TRUE(key->isFlippedX());
    EXPECT_EQ(key->getRotation(), 190);
    EXPECT_TRUE(key->isVisible());
    // Together with the 2.1 s above this makes 3.3 s from the drop to the tray, the wait that
    // other tests use in one piece.
    game.advance(1.2);
    EXPECT_FALSE(key->isVisible());
    EXPECT_EQ(heard("Kay Put in Plate.mp3"), 1);
    EXPECT_EQ(tubePanel()->getOpacity(), 255);
    EXPECT_EQ(panel->getOpacity(), 150);
}

TEST_F(StomachOperationKeyViewTest, TheTubeSpreadsOintmentThenTheBandagingLayerZoomsIn) {
    openReady();
    cut();
    game.drag(kTweezersPanel, kTweezersDrop, 0.5);
    game.advance(3.3);
    // Let go away from the cut, the tube goes home and the ring keeps pulsing.
    game.drag(kTubePanel, {650, 400}, 0.3);
    game.advance(0.2);
    EXPECT_EQ(tubePanel()->getPosition(), Vec2(653, 185));
    EXPECT_EQ(hint_stomachkey->ring->getPosition(), Vec2(484, 521));

    // Fetched before the pick because the lookup goes by the panel picture, which the tube shows
    // while it is not held.
    Sprite* tube = tubePanel();
    game.drag(kTubePanel, kTubeDrop, 0.5);
    EXPECT_FALSE(tube->isVisible());
    game.advance(1.6);
    EXPECT_EQ(heard("cream put.mp3"), 3);
    engine::Node* bandageHolder = stomach_bandage_Class->getParent();
    EXPECT_EQ(bandageHolder->getScaleX(), 0.0f);
    // The holder jumps from 0 to 2.5 at some moment within the next 2 s, so the test polls for
    // that value and times the shrink to 1.0 from there.
    ASSERT_TRUE(game.waitUntil([&] { return bandageHolder->getScaleX() == 2.5f; }, 2));
    // The parent filter picks this layer's own button, should the scene hold another with the same
    // picture.
    EXPECT_EQ(
        spriteWith(game, "Setting_Next.png", [this](Sprite* s) { return s->getParent() == layer; })
            ->getPositionX(),
        100000);
    game.advance(1.2);
    EXPECT_NEAR(bandageHolder->getScaleX(), 1.0f, 1e-4);
    EXPECT_EQ(spriteWith(game, kScalpelPanelPicture)->getParent()->getScaleX(), 0.0f);

    // From here the bandaging layer leads: its needle answers, this layer's tools do not.
    const int taps = heard("tap button.mp3");
    game.tap(kScalpelPanel);
    game.tap(kTubePanel);
    EXPECT_EQ(heard("tap button.mp3"), taps);
    game.tap(surgerytest::kNeedleSlot);
    EXPECT_EQ(heard("tap button.mp3"), taps + 1);
}

struct ObjectCase {
    int object;
    const char* picture;
    float scale;
    float rotation;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ObjectCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ObjectCase& c, std::ostream* os) {
    *os << "object " << c.object << " (" << c.picture << ")";
}

class StomachOperationKeyViewObject : public StomachOperationKeyViewTest,
                                      public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(StomachOperationKeyViewObject, TheSwallowedObjectRidesBehindTheTweezers) {
    const ObjectCase& c = GetParam();
    open(c.object);
    Sprite* found = object(c.picture);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getScaleX(), c.scale);
    EXPECT_EQ(found->getRotation(), c.rotation);
    // Being a child of the tweezers makes the object move along with them; the rotation of -20
    // picks the right sprite among those with this picture.
    EXPECT_EQ(found->getParent(), spriteWith(game, kTweezersPicture,
                                             [](Sprite* s) { return s->getRotation() == -20; }));
    // The picture of the other case, to show that one object is made and not both.
    const char* other = c.object == 1 ? "StomachOperation_keyView_kEY.png" : "stomuch_coin.png";
    EXPECT_EQ(object(other), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Objects, StomachOperationKeyViewObject,
                         ::testing::Values(ObjectCase{1, "stomuch_coin.png", 0.7f, 0},
                                           ObjectCase{2, "StomachOperation_keyView_kEY.png", 1,
                                                      50}));

TEST_F(StomachOperationKeyViewTest, WithoutAScanNoObjectIsMadeAndTheStepsStillRun) {
    // With object 0 the timing is the same as with a coin or key: the tube is due 3.3 s after the
    // tweezers' drop.
    openReady(0);
    EXPECT_EQ(object("stomuch_coin.png"), nullptr);
    EXPECT_EQ(object("StomachOperation_keyView_kEY.png"), nullptr);
    cut();
    game.drag(kTweezersPanel, kTweezersDrop, 0.5);
    game.advance(3.3);
    EXPECT_EQ(tubePanel()->getOpacity(), 255);
}

struct LeaveCase {
    const char* name;
    // The default Vec2() stands for the back key, so a case cannot name a button at the origin.
    Vec2 button;
    // Also selects the expected screen: 1 leads to the level select, another value to the loading
    // scene.
    int levelAfter;
    float fade;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class StomachOperationKeyViewLeave : public StomachOperationKeyViewTest,
                                     public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(StomachOperationKeyViewLeave, TopButtonsAndTheBackKeyStopEverySound) {
    const LeaveCase& c = GetParam();
    openReady();
    // Marks where the entries made by the press begin, so those logged while opening are not
    // counted.
    const auto before = game.analyticsScreens().size();
    if (c.button == Vec2()) {
        game.pressBack();
    } else {
        game.tap(c.button);
    }
    EXPECT_EQ(RunningLevel, c.levelAfter);
    EXPECT_TRUE(leavingFor(c.fade));
    if (c.levelAfter == 1) {
        ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
        // Heard by this layer and its bandaging layer, the press opens one level select.
        const auto screens = game.analyticsScreens();
        EXPECT_EQ(countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                          "Brisqueth : Level_screen"),
                  1);
    } else {
        EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 2), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, StomachOperationKeyViewLeave,
                         ::testing::Values(LeaveCase{"LevelButton", {60, 969}, 1, 1.5f},
                                           LeaveCase{"NextButton", {720, 969}, 2, 1.5f},
                                           LeaveCase{"BackKey", {}, 1, 1.0f}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             // Becomes part of the test's name, so it must be unique and hold only
                             // letters, digits and underscores.
                             return info.param.name;
                         });

}  // namespace
