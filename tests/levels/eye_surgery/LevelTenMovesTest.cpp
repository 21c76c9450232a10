/*
 * Checks that wrong moves in level ten change nothing, and that its counted or timed steps end
 * exactly at their limits. The to... helpers build on one another, each playing the level further
 * from a scene that toEyeSurgery has already made ready, so they must run after it and in step
 * order. The wrong-move table pairs such a road with one bad move and a check that tool, sound and
 * hint state stayed put. The limit tests stop one hit, frame or pixel short, check that nothing
 * has ended, then go over the edge.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelShape.h"
#include "tests/levels/eye_surgery/LevelTenRoad.h"
#include "toolkit/HintAnimation.h"

namespace {

using harness::GameHarness;
using namespace levelten;

int timesPlayed(const GameHarness& game, const char* file) {
    return harness::countOf(game.soundsPlayed(), file);
}

// The hint ring is put away by moving it far off the stage, so its position tells whether it is in
// use.
bool ringParked(Eye* eye) {
    return eye->hints()->ring->getPosition().x > 5000;
}

void toZoom(GameHarness& game) {
    Eye* eye = game.find<Eye>();
    dropsInBothEyes(game, eye);
    wipeAndZoom(game, eye);
}

void toCutter(GameHarness& game) {
    toZoom(game);
    dragTool(game, game.find<Eye>(), kTongDrop);
    game.advance(2.2);
}

void toSecondRotator(GameHarness& game) {
    toZoom(game);
    Eye* eye = game.find<Eye>();
    tongToInserter(game, eye);
    markerToSecondGel(game, eye);
}

// Ends with the knife in place and its marks ready for taps; the 1.8 s let the drop's animation
// finish first.
void toKnifeInTheEye(GameHarness& game) {
    toSecondRotator(game);
    Eye* eye = game.find<Eye>();
    rotatorAndProbes(game, eye);
    dragTool(game, eye, kKnifeDrop);
    game.advance(1.8);
}

// The finger, already down, moved once onto each point (moved by `lead`): one move a dot.
void moveOnto(GameHarness& game, Eye* eye, const std::vector<Vec2>& points, Vec2 lead) {
    for (const Vec2& point : points) {
        // Sends no touch down or up: the caller must already hold the tool, and the finger stays
        // down afterwards.
        game.touchMove(shellroad::onScreen(eye, point + lead));
    }
}

// A move that is not the step's: nothing is done, and the step stays open.
struct WrongMove {
    const char* name;
    std::function<void(GameHarness&)> reach;  // from the scene ready for play
    std::function<void(GameHarness&, Eye*)> play;
    std::function<bool(GameHarness&, Eye*)> nothingDone;
};

const WrongMove kWrongMoves[] = {
    {"TowelBeforeItsTurn", [](GameHarness&) {},
     [](GameHarness& g, Eye* eye) {
         // dragTool is not told which tool to take, so picking one out of turn needs a plain drag
         // from that tool's own slot.
         harness::dragIn(g, eye, eye->panelSlot(Eye::kTowel), kTowelOn[1]);
     },
     [](GameHarness& g, Eye* eye) {
         return eye->panelTool(Eye::kTowel)->getTag() == 0 &&
                eye->panelTool(Eye::kTowel)->getPosition() == eye->panelSlot(Eye::kTowel) &&
                timesPlayed(g, "towel clean.mp3") == 0 && eye->toolNow() == Eye::kEyeDropper;
     }},
    {"DropperShortOfTheEye", [](GameHarness&) {},
     [](GameHarness& g, Eye* eye) { dragTool(g, eye, kDropperOver[1] - Vec2(0, 250)); },
     [](GameHarness&, Eye* eye) {
         engine::Sprite* icon = eye->panelTool(Eye::kEyeDropper);
         // The pulse still running on the icon shows that the hint to use the dropper is still on,
         // so the step really is open.
         return icon->getTag() == 0 && icon->getPosition() == eye->panelSlot(Eye::kEyeDropper) &&
                icon->getActionByTag(kScalePulseTag) != nullptr && !eye->dropper(1)->isVisible() &&
                ringParked(eye);
     }},
    {"CutterShortOfItsCut", toCutter,
     [](GameHarness& g, Eye* eye) { dragTool(g, eye, kCutterDrop - Vec2(0, 150)); },
     [](GameHarness& g, Eye* eye) {
         return eye->panelTool(Eye::kCutter)->getPosition() == eye->panelSlot(Eye::kCutter) &&
                timesPlayed(g, "part insert.mp3") == 0 && eye->toolNow() == Eye::kCutter &&
                ringParked(eye);
     }},
    {"CutMarkOutOfOrder", toKnifeInTheEye,
     [](GameHarness& g, Eye* eye) { tap(g, eye, kCutMarks[2]); },
     [](GameHarness& g, Eye* eye) {
         // Marks are cut in order from 1, so a tap on mark 2 must neither show it nor move nextCut
         // on.
         return eye->nextCut() == 1 && !eye->cutMark(2)->isVisible() &&
                timesPlayed(g, "make cut.mp3") == 0;
     }},
    {"DimmedLensInjectorAgain",
     [](GameHarness& g) {
         toKnifeInTheEye(g);
         Eye* eye = g.find<Eye>();
         for (int cut = 1; cut <= 4; ++cut) {
             tap(g, eye, kCutMarks[cut]);
             // The wait after the fourth cut is longer because the knife has to leave before the
             // lens injector becomes the tool.
             g.advance(cut < 4 ? 1.2 : 2.8);
         }
         dragTool(g, eye, kLensDrop);
         g.advance(3.3);
     },
     [](GameHarness& g, Eye* eye) { dragTool(g, eye, kLensDrop); },
     [](GameHarness& g, Eye* eye) {
         return eye->panelTool(Eye::kLensInjector)->getTag() == 0 &&
                eye->panelTool(Eye::kLensInjector)->getOpacity() == 250 &&
                eye->toolNow() == Eye::kLensInjector &&
                timesPlayed(g, "part insert.mp3") == 11;  // one a drop, cutter to lens
     }},
};

class LevelTenWrongMoves : public testing::TestWithParam<WrongMove> {};

TEST_P(LevelTenWrongMoves, DoNothingAndLeaveTheStepOpen) {
    const WrongMove& move = GetParam();
    GameHarness game;
    ASSERT_NE(toEyeSurgery(game), nullptr);
    move.reach(game);
    Eye* eye = game.find<Eye>();
    move.play(game, eye);
    // Gives a wrongly started animation or sound a second to show before the state is judged.
    game.advance(1.0);
    EXPECT_TRUE(move.nothingDone(game, eye));
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(engine::Director::getInstance()->isSceneChangePending());
}

INSTANTIATE_TEST_SUITE_P(Moves, LevelTenWrongMoves, testing::ValuesIn(kWrongMoves),
                         [](const testing::TestParamInfo<WrongMove>& info) {
                             return info.param.name;
                         });

// The dropper takes no tap while its squeeze runs (1.7 s); the first frame after, it does.
TEST(LevelTenLimits, TheDropperRefusesATapUntilItsSqueezeIsOver) {
    GameHarness game;
    Eye* eye = toEyeSurgery(game);
    ASSERT_NE(eye, nullptr);
    dragTool(game, eye, kDropperOver[1]);
    game.advance(0.3);
    const Vec2 dropper = shellroad::onScreen(eye, centreIn(eye, eye->dropper(1)));
    game.touchDown(dropper);
    // At 60 frames a second 1.7 s is 102 frames, so the tap at 101 is refused and the one at 103
    // is taken.
    game.frames(100);
    game.touchUp(dropper);
    game.tap(dropper);  // down 101 frames after the first: one frame short
    EXPECT_EQ(timesPlayed(game, "eye drop.mp3"), 1);
    game.step();
    game.tap(dropper);  // 103 frames after
    EXPECT_EQ(timesPlayed(game, "eye drop.mp3"), 2);
}

// The tap that opens the zoomed view counts only inside its area, which starts at x 146.
TEST(LevelTenLimits, TheEyeTapCountsOnlyInsideItsArea) {
    GameHarness game;
    Eye* eye = toEyeSurgery(game);
    ASSERT_NE(eye, nullptr);
    dropsInBothEyes(game, eye);
    // The eyes are rubbed one by one here because wipeAndZoom would also open the zoomed view,
    // which is what this test has to do itself.
    rub(game, eye, 1);
    game.advance(0.3);
    rub(game, eye, 2);
    game.advance(0.3);
    tap(game, eye, {145, 700});
    EXPECT_FALSE(eye->zoomOpened());
    tap(game, eye, {147, 700});
    EXPECT_TRUE(eye->zoomOpened());
}

// Fifty hitting movements of the towel clear an eye: forty-nine leave it red.
TEST(LevelTenLimits, TheTowelClearsAnEyeOnTheFiftiethHittingMove) {
    GameHarness game;
    Eye* eye = toEyeSurgery(game);
    ASSERT_NE(eye, nullptr);
    dropsInBothEyes(game, eye);
    game.touchDown(shellroad::onScreen(eye, eye->panelSlot(Eye::kTowel)));
    for (int move = 1; move <= 49; ++move) {
        // The x offset switches between 1 and 0, so consecutive moves never repeat a point; move
        // 49 ends on 1 and the fiftieth, below, goes back to 0.
        game.touchMove(shellroad::onScreen(eye, kTowelOn[1] + Vec2(move % 2, 0)));
    }
    // The numbers fit 5 off per hit from a full 255: 255 - 49 * 5 = 10, and the fiftieth hit
    // leaves 5, not 0.
    EXPECT_EQ(eye->redness(1)->getOpacity(), 10);
    EXPECT_EQ(eye->eyeInTreatment(), 1);
    EXPECT_EQ(eye->panelTool(Eye::kTowel)->getTag(), 1);
    game.touchMove(shellroad::onScreen(eye, kTowelOn[1]));
    EXPECT_EQ(eye->redness(1)->getOpacity(), 5);
    EXPECT_EQ(eye->eyeInTreatment(), 2);
    // The towel is let go by the last hit itself, with the finger still down.
    EXPECT_EQ(eye->panelTool(Eye::kTowel)->getTag(), 0);
}

// The second rotator's ring ends on the 35th dot, the probe's pass on the 16th.
TEST(LevelTenLimits, TheRingDragEndsOnItsThirtyFifthHit) {
    GameHarness game;
    ASSERT_NE(toEyeSurgery(game), nullptr);
    toSecondRotator(game);
    Eye* eye = game.find<Eye>();
    dragTool(game, eye, kSecondRotatorDrop);
    game.advance(2.8);
    const Vec2 grip = centreIn(eye, eye->secondRotator());
    game.touchDown(shellroad::onScreen(eye, grip));
    std::vector<Vec2> dots = ringPath(eye, 35);
    // A copy, not a reference, since pop_back destroys the element it came from.
    const Vec2 last = dots.back();
    dots.pop_back();
    // The finger is held 20 short of each dot in x and y, and the hits count at that offset from
    // the tool's grip.
    moveOnto(game, eye, dots, Vec2(-20, -20));
    // nextDot starts at 1, so 34 hits leave it at 35 with the drag still open.
    EXPECT_EQ(eye->nextDot(), 35);
    EXPECT_TRUE(inputOn());
    moveOnto(game, eye, {last}, Vec2(-20, -20));
    // The count is not reset at once here: it stands at 36 while input is off, unlike the probe's,
    // which is back at 1 straight after its last hit.
    EXPECT_EQ(eye->nextDot(), 36);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(eye->secondRotator()->getTag(), 0);
}

TEST(LevelTenLimits, TheProbePassEndsOnItsSixteenthHit) {
    GameHarness game;
    ASSERT_NE(toEyeSurgery(game), nullptr);
    toSecondRotator(game);
    Eye* eye = game.find<Eye>();
    turnSecondRotator(game, eye);
    dragTool(game, eye, kProbeDrop);
    game.advance(1.8);
    game.touchDown(shellroad::onScreen(eye, kProbeGrip));
    std::vector<Vec2> dots = probePath(eye);
    const Vec2 last = dots.back();
    dots.pop_back();
    moveOnto(game, eye, dots, Vec2(-10, -10));
    EXPECT_EQ(eye->nextDot(), 16);
    // Fifteen hits at 0.065 each make 0.975; the sixteenth ends the pass and sets the bar back to
    // 0 instead of growing it past 1.
    EXPECT_FLOAT_EQ(eye->progress()->getScaleX(), 0.975f);
    EXPECT_FALSE(eye->progressHolder()->isVisible());
    moveOnto(game, eye, {last}, Vec2(-10, -10));
    EXPECT_EQ(eye->nextDot(), 1);
    EXPECT_TRUE(eye->progressHolder()->isVisible());
    EXPECT_EQ(eye->progress()->getScaleX(), 0.0f);
    EXPECT_EQ(eye->toolNow(), Eye::kSecondProbe);
}

// Between the fourth cut and the knife's leaving there is no fifth mark: should input come on
// meanwhile, a tap on the marks finds nothing to cut, and the knife still leaves as it should.
TEST(LevelTenLimits, NoFifthCutMarkIsLookedFor) {
    GameHarness game;
    ASSERT_NE(toEyeSurgery(game), nullptr);
    toKnifeInTheEye(game);
    Eye* eye = game.find<Eye>();
    for (int cut = 1; cut <= 4; ++cut) {
        tap(game, eye, kCutMarks[cut]);
        game.advance(1.1);
    }
    // Stops the test if the knife has already left, since the taps below only mean something while
    // nextCut is past the last mark.
    ASSERT_EQ(eye->nextCut(), 5);
    // Forces input on in the middle of the wait, so that the taps reach the marks instead of being
    // held back.
    shape::setWholeDispatch(true);
    for (int cut = 1; cut <= 4; ++cut) {
        tap(game, eye, kCutMarks[cut]);
    }
    EXPECT_EQ(eye->nextCut(), 5);
    EXPECT_EQ(timesPlayed(game, "make cut.mp3"), 4);
    // With the 1.1 s already waited after the fourth cut this makes about 2.6 s, enough for the
    // knife to leave and nextCut to return to 1.
    game.advance(1.5);
    EXPECT_EQ(eye->nextCut(), 1);
    EXPECT_EQ(eye->toolNow(), Eye::kLensInjector);
}

}  // namespace
