/*
 * Drives both scenes of level 9 with touches and pins down when a step counts as done and when it
 * must not. The first tests stop a line tool, or the rub, just short of its threshold, check that
 * the next tool is still dimmed, then add the last bit. A table of wrong moves then checks that a
 * tool let go elsewhere, or taken too early, changes nothing. Each test builds its own harness and
 * plays the earlier steps first, because a tool only works once it is offered. Progress is read
 * from the sprites and from the process-wide Eye_Finish_Tool flags, which toEyelid clears on the
 * way in.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/eyelid/Main_Character.h"
#include "tests/levels/eyelid/LevelNineRoad.h"
#include "toolkit/HintAnimation.h"

namespace {

using harness::GameHarness;
using namespace levelnine;

// Counts over the harness's whole run, so an expected 0 also covers the steps played on the way to
// the scene.
int timesPlayed(const GameHarness& game, const std::string& sound) {
    return harness::countOf(game.soundsPlayed(), sound);
}

// The finger must already be down: this only sends moves, and the caller lifts it afterwards.
// Tests that depend on an exact number of moves use it instead of stroke, whose move count follows
// from its duration.
void movesAt(GameHarness& game, engine::Node* layer, Vec2 point, int count) {
    for (int i = 0; i < count; ++i) {
        // Alternating by a point, so every move really moves.
        game.touchMove(shellroad::onScreen(layer, point + Vec2(static_cast<float>(i % 2), 0)));
    }
}

// The pencil line ends at 80 %: 79 % one point short keeps the pencil on the line; lifted, the
// pencil stays and is taken up again where it lies, and the next point finishes the line.
TEST(LevelNineSteps, PencilLineEndsAtEightyPercent) {
    GameHarness game;
    phase1Eyeview1* eyelid = toEyelid(game);
    ASSERT_NE(eyelid, nullptr);
    eyelidThrough(game, eyelid, 2);
    // Finger x 638 gives 79 %, and 639 would give the 80 % that ends the line; the helper's
    // default of 645 runs past it.
    drawPencilLine(game, eyelid, 638);
    EXPECT_EQ(eyelid->pencilLine()->getPercentage(), 79);
    // Opacity 150 is a tool still dimmed, 255 one on offer, so the cloth must not light up before
    // the line is finished.
    EXPECT_EQ(eyelid->towel()->getOpacity(), 150);
    EXPECT_FALSE(Eye_Finish_Tool[3]);
    // From 65 % on it rides higher.
    EXPECT_EQ(eyelid->pencil()->getPosition(), Vec2(640, 715));
    // A move to the left of the line's end does nothing at all.
    stroke(game, eyelid, {{640, 712}, {600, 700}}, 1.0 / 60);
    EXPECT_EQ(eyelid->pencilLine()->getPercentage(), 79);
    // The pencil still lies at (640, 715), so the same press takes it up again. A leg of one frame
    // makes a single move straight to x 639, with no points in between.
    stroke(game, eyelid, {{640, 712}, {639, 700}}, 1.0 / 60);
    // Reaching 80 % fills the rest of the line at once, hence 100 and not 80.
    EXPECT_EQ(eyelid->pencilLine()->getPercentage(), 100);
    EXPECT_EQ(eyelid->towel()->getOpacity(), 255);
    EXPECT_EQ(eyelid->pencil()->getOpacity(), 150);
    EXPECT_TRUE(Eye_Finish_Tool[3]);
}

// The laser line ends at 85 % (x 651); lifted at 84 % the pen stays on the lid with its sound,
// and its unseen tray box 50 below the finger takes it up again.
TEST(LevelNineSteps, LaserLineEndsAtEightyFivePercent) {
    GameHarness game;
    phase1Eye_view2* eyelash = toEyelash(game);
    ASSERT_NE(eyelash, nullptr);
    eyelashThrough(game, eyelash, 1);
    runLaser(game, eyelash, 650);
    EXPECT_EQ(eyelash->laserLine()->getPercentage(), 84);
    EXPECT_EQ(eyelash->cream()->getOpacity(), 150);
    // The finger is already up here; past the start of the line, lifting does not silence the pen.
    EXPECT_TRUE(playing("marker machine.mp3"));
    stroke(game, eyelash, {{650, 404}, {651, 454}}, 1.0 / 60);
    EXPECT_EQ(eyelash->laserLine()->getPercentage(), 100);
    EXPECT_EQ(eyelash->cream()->getOpacity(), 255);
    EXPECT_EQ(eyelash->laserIcon()->getOpacity(), 155);
    EXPECT_FALSE(playing("marker machine.mp3"));
    EXPECT_TRUE(Eye_Finish_Tool[6]);
}

// The ointment line ends at 100 % (x 620); at 99 % the applied tube stays where it lies.
TEST(LevelNineSteps, OintmentLineEndsAtAHundredPercent) {
    GameHarness game;
    phase1Eye_view2* eyelash = toEyelash(game);
    ASSERT_NE(eyelash, nullptr);
    eyelashThrough(game, eyelash, 2);
    // The tube lies 10 left of and 70 above the finger: a lift at (619, 700) leaves it at (609,
    // 770), which is where the next stroke has to press.
    spreadCream(game, eyelash, 619);
    EXPECT_EQ(eyelash->creamLine()->getPercentage(), 99);
    EXPECT_EQ(eyelash->scissorsIcon()->getOpacity(), 150);
    EXPECT_EQ(eyelash->cream()->getPosition(), Vec2(609, 770));
    stroke(game, eyelash, {{609, 770}, {620, 700}}, 1.0 / 60);
    EXPECT_EQ(eyelash->creamLine()->getPercentage(), 100);
    EXPECT_EQ(eyelash->scissorsIcon()->getOpacity(), 255);
    EXPECT_EQ(eyelash->cream()->getOpacity(), 155);
    EXPECT_TRUE(Eye_Finish_Tool[7]);
}

// 121 moves inside the rub zone clean the line: 120 steps of 2 to 240, then the jump to 255.
TEST(LevelNineSteps, CottonCleansTheLineOnTheHundredAndTwentyFirstRub) {
    GameHarness game;
    phase1Eye_view2* eyelash = toEyelash(game);
    ASSERT_NE(eyelash, nullptr);
    game.touchDown(shellroad::onScreen(eyelash, kCotton));
    movesAt(game, eyelash, {300, 600}, 5);  // above the zone: nothing
    EXPECT_EQ(eyelash->cottonLine()->getOpacity(), 0);
    movesAt(game, eyelash, {300, 555}, 120);
    // The line is at 240 after 120 moves and the laser is still dimmed, so the step hangs on the
    // one move that follows.
    EXPECT_EQ(eyelash->cottonLine()->getOpacity(), 240);
    EXPECT_EQ(eyelash->laserIcon()->getOpacity(), 150);
    // One more step of 2 would give 242; the move goes to 255 instead and offers the laser while
    // the finger is still down.
    movesAt(game, eyelash, {300, 555}, 1);
    EXPECT_EQ(eyelash->cottonLine()->getOpacity(), 255);
    EXPECT_EQ(eyelash->laserIcon()->getOpacity(), 255);
    EXPECT_EQ(eyelash->cotton()->getOpacity(), 150);
    EXPECT_TRUE(Eye_Finish_Tool[5]);
    game.touchUp(shellroad::onScreen(eyelash, {300, 555}));
}

// The rub sound plays in slices of 0.5 s; a slice's end stops its own effect only, so the
// laser's loop, taken up while the last rub slice is still running, goes on.
TEST(LevelNineSteps, ARubSliceEndingLeavesTheLaserSoundOn) {
    GameHarness game;
    phase1Eye_view2* eyelash = toEyelash(game);
    ASSERT_NE(eyelash, nullptr);
    game.touchDown(shellroad::onScreen(eyelash, kCotton));
    // Leaves ten of the 121 moves for after the pause, so the step finishes with a newly started
    // slice still playing.
    movesAt(game, eyelash, {300, 555}, 111);
    game.advance(0.7);  // the running slice ends: the next move starts a fresh one
    EXPECT_FALSE(playing("cotton rub.mp3"));
    movesAt(game, eyelash, {300, 555}, 10);
    ASSERT_TRUE(Eye_Finish_Tool[5]);
    game.touchUp(shellroad::onScreen(eyelash, {300, 555}));
    game.touchDown(shellroad::onScreen(eyelash, kLaserIcon));
    // Longer than the 0.5 s slice, so its end falls while the laser is held.
    game.advance(1.0);
    EXPECT_TRUE(playing("marker machine.mp3"));
    game.touchUp(shellroad::onScreen(eyelash, kLaserIcon));
    // Let go at the tray, before its line was begun, the laser does fall silent, unlike a pen
    // lifted partway along the line.
    EXPECT_FALSE(playing("marker machine.mp3"));
}

// A move that is not the step's: nothing is done and the tool is back where it was offered,
// with its pointer showing again.
struct WrongMove {
    // One row of the table. Both callbacks take a plain Node so that rows for either scene fit in
    // one array; inEyelash tells which scene they get.
    const char* name;
    bool inEyelash;
    // Counted within the row's own scene: 4 means up to the cloth in the eyelid scene, but up to
    // the scissors in the eyelash scene.
    int stepsDone;
    std::function<void(GameHarness&, engine::Node*)> play;
    std::function<bool(GameHarness&, engine::Node*)> nothingDone;
};

// The cast is unchecked, so use it only in rows with inEyelash false, and lash only in rows with
// it true.
phase1Eyeview1* lid(engine::Node* layer) {
    return static_cast<phase1Eyeview1*>(layer);
}
phase1Eye_view2* lash(engine::Node* layer) {
    return static_cast<phase1Eye_view2*>(layer);
}
// Both tests are needed: a hand faded to opacity 0 can still be flagged visible.
bool handShown(EyeSceneLayer* scene) {
    return scene->handHint()->isVisible() && scene->handHint()->getOpacity() > 0;
}

// The two Dimmed rows use a tool before its turn, on a path that would otherwise be right. The
// other rows take the tool that is due after stepsDone steps and let go away from its target.
const WrongMove kWrongMoves[] = {
    {"DimmedSyringeOnTheEye", false, 0,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kSyringeIcon, kSyringeDrop});
     },
     [](GameHarness& g, engine::Node* s) {
         return lid(s)->syringeInHand()->getPosition() == shape::kParked &&
                timesPlayed(g, "injection put on eye.mp3") == 0 &&
                lid(s)->syringeIcon()->getOpacity() == 150;
     }},
    {"TissueShortOfTheEye", false, 0,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kTissueBox, {300, 400}});
     },
     [](GameHarness& g, engine::Node* s) {
         // The tissue box is at y 162 and the drop point at y 581, so a hand at 280 or lower is
         // pointing at the tray again.
         phase1Eyeview1* e = lid(s);
         // The patient sleeps on; the box is offered again.
         return e->tissueInHand()->getPosition() == shape::kParked && handShown(e) &&
                e->handHint()->getPositionY() <= 280 && !e->hintPicture(1)->isVisible() &&
                e->levelButton()->isVisible() && e->face()->isSleeping() &&
                e->face()->closedLids()->isVisible() && timesPlayed(g, "tissue rub.mp3") == 0;
     }},
    {"SyringeShortOfTheRing", false, 1,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kSyringeIcon, {300, 400}});
     },
     [](GameHarness& g, engine::Node* s) {
         // The tray icon and the syringe in the hand are separate sprites: one must be showing
         // again and the other parked.
         phase1Eyeview1* e = lid(s);
         return e->syringeInHand()->getPosition() == shape::kParked &&
                e->syringeIcon()->isVisible() && e->syringeIcon()->getOpacity() == 255 &&
                handShown(e) && !e->hintPicture(2)->isVisible() &&
                timesPlayed(g, "injection put on eye.mp3") == 0;
     }},
    {"PencilDroppedBeforeTheLine", false, 2,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kPencilIcon, {300, 400}});
     },
     [](GameHarness& g, engine::Node* s) {
         // The pencil is a single sprite that travels itself, so it must be back at its exact tray
         // position.
         phase1Eyeview1* e = lid(s);
         return e->pencil()->getPosition() == Vec2(445, 119) && handShown(e) &&
                e->pencilLine()->getPercentage() == 0 && !e->hintPicture(3)->isVisible();
     }},
    {"ClothShortOfTheFace", false, 3,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kTowelIcon, {300, 400}});
     },
     [](GameHarness& g, engine::Node* s) {
         phase1Eyeview1* e = lid(s);
         return e->towel()->getPosition() == Vec2(642, 119) && handShown(e) && !e->towelPlaced() &&
                timesPlayed(g, "cloth put on face.mp3") == 0;
     }},
    {"LampShortOfTheEye", false, 4,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kLamp, {650, 400}});
     },
     [](GameHarness& g, engine::Node* s) {
         // The lamp's resting position differs from the press point kLamp. A lamp that hits the
         // eye changes the scene only after a delay, so a pending change is ruled out as well as a
         // finished one.
         phase1Eyeview1* e = lid(s);
         return e->lamp()->getPosition() == Vec2(743, 623) && handShown(e) &&
                !engine::Director::getInstance()->isSceneChangePending() &&
                g.find<phase1Eyeview1>() == e;
     }},
    {"DimmedLaserOnTheLid", true, 0,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kLaserIcon, kLaserStart, {500, 454}});
     },
     [](GameHarness& g, engine::Node* s) {
         return lash(s)->laserLine()->getPercentage() == 0 &&
                timesPlayed(g, "marker machine.mp3") == 0 &&
                lash(s)->laserIcon()->getPosition() == Vec2(213, -59);
     }},
    {"CottonAwayFromTheLine", true, 0,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kCotton, {300, 400}});
     },
     [](GameHarness& g, engine::Node* s) {
         phase1Eye_view2* e = lash(s);
         return e->cotton()->getPosition() == Vec2(98, 144) && handShown(e) &&
                e->cottonLine()->getOpacity() == 0 && timesPlayed(g, "cotton rub.mp3") == 0;
     }},
    {"LaserLetGoBeforeTheLine", true, 1,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kLaserIcon, {400, 200}});
     },
     [](GameHarness& g, engine::Node* s) {
         // The laser sounds from the moment it is picked up, so a play count of 0 would be wrong
         // here; what matters is that it is silent now.
         phase1Eye_view2* e = lash(s);
         return e->laserIcon()->getPosition() == Vec2(213, -59) && e->laserIcon()->isVisible() &&
                handShown(e) && !playing("marker machine.mp3") &&
                e->laserLine()->getPercentage() == 0;
     }},
    {"ScissorsAwayFromTheLash", true, 3,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kScissors, {300, 300}});
     },
     [](GameHarness& g, engine::Node* s) {
         phase1Eye_view2* e = lash(s);
         return e->scissorsIcon()->getPosition() == Vec2(513, 116) &&
                e->scissorsIcon()->isVisible() && handShown(e) &&
                timesPlayed(g, "scissor.mp3") == 0;
     }},
    {"EyelashAwayFromTheLid", true, 4,
     [](GameHarness& g, engine::Node* s) {
         stroke(g, s, {kLashBox, {600, 300}});
     },
     [](GameHarness& g, engine::Node* s) {
         return lash(s)->lashBox()->getOpacity() == 255 && handShown(lash(s)) &&
                timesPlayed(g, "eye lash select.mp3") == 0 && !Eye_Finish_Tool[9];
     }},
};

// GoogleTest finds this through the argument's namespace and prints the row's name in place of its
// raw bytes.
void PrintTo(const WrongMove& move, std::ostream* os) {
    *os << move.name;
}

class LevelNineWrongMoves : public testing::TestWithParam<WrongMove> {};

TEST_P(LevelNineWrongMoves, DoNothingAndOfferTheToolAgain) {
    const WrongMove& move = GetParam();
    GameHarness game;
    engine::Node* scene = nullptr;
    if (move.inEyelash) {
        phase1Eye_view2* eyelash = toEyelash(game);
        ASSERT_NE(eyelash, nullptr);
        eyelashThrough(game, eyelash, move.stepsDone);
        scene = eyelash;
    } else {
        phase1Eyeview1* eyelid = toEyelid(game);
        ASSERT_NE(eyelid, nullptr);
        eyelidThrough(game, eyelid, move.stepsDone);
        scene = eyelid;
    }
    move.play(game, scene);
    // Gives the tool time to return and the hand time to show again before the row is judged.
    game.advance(1.0);
    EXPECT_TRUE(move.nothingDone(game, scene));
    // A wrong move must not leave touch input switched off, or the child could not try again.
    EXPECT_TRUE(inputOn());
}

INSTANTIATE_TEST_SUITE_P(Moves, LevelNineWrongMoves, testing::ValuesIn(kWrongMoves),
                         [](const testing::TestParamInfo<WrongMove>& info) {
                             // Row names become part of the test names, so they must be unique and
                             // made of letters and digits only.
                             return info.param.name;
                         });

}  // namespace
