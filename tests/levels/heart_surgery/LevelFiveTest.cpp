/*
 * Plays level five as a player would and compares when things happen with a written schedule.
 * Named watches are registered on one Timeline before the steps begin; those that hold sprites or
 * the scene have to wait until the surgery scene is up. Each block then performs a step, waits for
 * the cue of the next one, lets later events come due and checks their times against a "done"
 * watch or a sound. The steps share one test because each starts from the state the step before it
 * left.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/base/FrameClock.h"
#include "engine/sprites/ProgressTimer.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/heart_surgery/LevelFiveRoad.h"

namespace {

using harness::Expect;
using harness::followsTimeline;
using harness::GameHarness;
using harness::sound;
using harness::Timeline;
using harness::waitForSound;
using namespace levelfive;

// Expected in the schedule after steps 1 to 9 and 11 to 14; step 10 leads to taps on the spreader
// and lists no panel sound.
const char* const kPanel = "panel Entry & Exit.mp3";
constexpr double kFrame = 1.0 / 60;
// The engine's frame rules shift the steps' times by a frame: a chain of actions started from an
// action or timer callback takes its first step a frame later (that step counts no time), and a
// timer started from a touch counts the frame of that touch.
constexpr double late(double seconds) {
    // For action chains started from a callback: late(2.0) is 120 + 1 = 121 frames.
    return seconds + kFrame;
}
constexpr double early(double seconds) {
    // For timers started by a touch, whose own frame already counts: early(3.0) is 180 - 1 = 179
    // frames.
    return seconds - kFrame;
}
// A 0.41 s "liquid drop.mp3" ends on the frame that reaches it: 25 frames.
constexpr double kDrop = 25 * kFrame;

// The `nth` (from 0) sprite of the running scene showing `file` whose parent is `parent`.
engine::Sprite* spriteIn(GameHarness& game, const std::string& file, const engine::Node* parent,
                         int nth = 0) {
    return surgerytest::spriteWith(game, file, [parent, nth](engine::Sprite* s) mutable {
        // The parent test comes first so that nth counts down on matching children alone. With nth
        // = 1 the first match compares 1 and lowers it to 0, and the second is taken; after that
        // nth is negative and nothing else matches.
        return s->getParent() == parent && nth-- == 0;
    });
}

// Watches, by name, the things a child notices: the input switch, the panel back in place and
// each step's tool standing in its slot.
struct Watches {
    GameHarness& game;
    Timeline& timeline;
    // Has to be set before offered(), which searches among this node's children.
    engine::Node* panel = nullptr;

    // Finds the tool once, at the call, so the sprite has to exist by then and outlive the watch.
    // ASSERT_NE returns from this method alone: a missing sprite fails the test, but the caller
    // goes on to its next watch.
    void offered(const std::string& name, const std::string& file, Vec2 slot, int nth = 0) {
        engine::Sprite* tool = spriteIn(game, file, panel, nth);
        ASSERT_NE(tool, nullptr) << file;
        // The comparison is exact, so a tool still moving towards its slot does not count as
        // offered.
        timeline.watch(name, [tool, slot] { return tool->getPosition() == slot; });
    }
};

// From the level select's fifth tile through all fifteen steps to the completion popup, whose
// next button opens level 6: the voice lines, tool offers, panel changes and input switches come
// at the times the steps give, counted from the touch that finished each step.
TEST(LevelFive, PlaysFromTheFifthTileThroughFifteenStepsToLevelSix) {
    GameHarness game;
    Timeline timeline(game);
    // Made before the walk to the surgery so that it records the scenes on the way, which the end
    // of the test compares.
    harness::SceneSequence sequence(game);
    // This watch holds no pointer into the surgery scene, so it can be registered before that
    // scene exists and catch the opening's switch.
    timeline.watch("input on", inputOn);
    Phase5_HeartSurgery* surgery = toSurgery(game);
    ASSERT_NE(surgery, nullptr);
    EXPECT_EQ(RunningLevel, 5);
    Layers l = layersOf(game);
    engine::Sprite* plate = surgerytest::spriteWith(game, "Panel_plate.png");
    ASSERT_NE(plate, nullptr);
    engine::Node* panel = plate->getParent();
    timeline.watch("panel in", [panel] { return panel->getPositionX() == 0; });
    Watches w{game, timeline, panel};
    w.offered("iodine offered", "Panel_Red_Bottal.png", {403, 120});
    w.offered("cotton offered", "Cotton_scissor.png", {350, 123});
    w.offered("marker offered", "Panel_Marker.png", {480, 384});
    w.offered("cutter offered", "Use_Cutter_10.png", {485, 347});
    w.offered("connector offered", "connector.png", {381, 123});
    w.offered("scissors offered", "Panel_Scissor.png", {384, 135});
    w.offered("new heart offered", "Heart1.png", {390, 120});
    w.offered("paddles offered", "P5_Electric_Tool_L.png", {464, 138});
    w.offered("stapler offered", "Stepler_Close.png", {241, 317});
    w.offered("gel offered", "Panel_Green_Bottal.png", {403, 120});
    // Both cotton tools share a picture and a slot; index 1 takes the second one under the panel,
    // the iodine's cotton being index 0.
    w.offered("gel cotton offered", "Cotton_scissor.png", {350, 123}, 1);
    // Step 8 brings no tool in from the panel, so its readiness is read from the tool-in-hand
    // state; the closing taps of step 11 are handled the same way.
    timeline.watch("old heart waiting", [surgery] {
        return surgery->getToolInHand() == Phase5_HeartSurgery::kOldHeartWaiting;
    });
    timeline.watch("closing taps", [surgery] {
        return surgery->getToolInHand() == Phase5_HeartSurgery::kClosingTaps;
    });
    // The popup does not exist yet, so the watch searches for it anew at each check instead of
    // holding a pointer.
    timeline.watch("popup shown", [&game] { return game.find<welldone>() != nullptr; });

    // A step is done when the current step reads one higher, so step 3 is done at 4. Step 15 is
    // the popup and has its own watch.
    for (int step = 1; step <= 14; ++step) {
        timeline.watch("step " + std::to_string(step) + " done",
                       [surgery, step] { return surgery->getCurrentStep() == step + 1; });
    }

    // The opening: the two voice lines and the syringe offered; the introduction's fade switches
    // input on when it ends, before the opening zoom would.
    game.advance(2.0);
    EXPECT_TRUE(followsTimeline(timeline, sound("LET'S PERFORM A HEART SURGERY.mp3"),
                                {{1.0, harness::scene("Phase5_HeartSurgery")},
                                 {1.0, "input on"},
                                 {1.95, sound("lets give anesthesia.mp3")}}));

    // 1: the syringe, design 2 from its picker, the injection tap.
    giveInjection(game, 2);
    EXPECT_EQ(surgery->getInjectionDesign(), 2);
    EXPECT_NE(spriteIn(game, "InjectionOnBody2_1.png", l.body), nullptr);
    ASSERT_TRUE(waitForSound(game, "apply the iodine.mp3", 4));
    game.advance(1.6);
    // Input returns on frame 179 and the voice line follows on frame 181: the timer runs a frame
    // short, the action chain a frame long.
    EXPECT_TRUE(followsTimeline(timeline, "step 1 done",
                                {{0, sound("injection.mp3")},
                                 {late(2.0), sound(kPanel)},
                                 {early(3.0), "input on"},
                                 {late(3.0), sound("apply the iodine.mp3")},
                                 {late(3.0), "iodine offered"},
                                 {late(3.3), sound(kPanel)},
                                 {late(3.5), "panel in"}}));

    // 2: the iodine poured.
    pourIodine(game);
    ASSERT_TRUE(waitForSound(game, "rub the iodine now.mp3", 5));
    game.advance(1.1);
    // The three drops start on frames 31, 56 and 81, each as the one before it ends.
    EXPECT_TRUE(followsTimeline(timeline, "step 2 done",
                                {{late(0.5), sound("liquid drop.mp3")},
                                 {late(0.5) + kDrop, sound("liquid drop.mp3")},
                                 {late(0.5) + 2 * kDrop, sound("liquid drop.mp3")},
                                 {late(3.0), sound(kPanel)},
                                 {late(4.0), sound("rub the iodine now.mp3")},
                                 {late(4.0), "cotton offered"},
                                 {late(4.5), "panel in"},
                                 {early(5.0), "input on"}}));

    // 3: the pool rubbed in: 88 rubs take it from 255 to 79, the next contact ends the step.
    rubIodine(game, 88);
    game.advance(1.1);
    // No step is reported finished even 1.1 s after the 88th rub. Each rub took 2, since 255 - 88
    // * 2 = 79.
    EXPECT_EQ(surgery->getCurrentStep(), 0);
    rubIodine(game, 1);
    ASSERT_TRUE(waitForSound(game, "MAKE A MARK .mp3", 3));
    game.advance(1.6);
    // Input is expected twice, on frames 59 and 211, so it has to go off in between, while the
    // panel changes.
    EXPECT_TRUE(followsTimeline(timeline, "step 3 done",
                                {{early(1.0), "input on"},
                                 {late(1.0), sound(kPanel)},
                                 {late(2.0), sound("MAKE A MARK .mp3")},
                                 {late(2.0), "marker offered"},
                                 {late(2.5), "panel in"},
                                 {late(3.5), "input on"}}));

    // 4: the line drawn; 5: the cutter picker and the cut.
    drawLine(game);
    ASSERT_TRUE(waitForSound(game, "lets make an incision.mp3", 3));
    game.advance(1.6);
    EXPECT_TRUE(followsTimeline(timeline, "step 4 done",
                                {{early(1.0), "input on"},
                                 {late(1.0), sound(kPanel)},
                                 {late(2.0), sound("lets make an incision.mp3")},
                                 {late(2.0), "cutter offered"},
                                 {late(2.5), "panel in"},
                                 {late(3.5), "input on"}}));
    cutterToLine(game);
    game.advance(0.6);
    ASSERT_EQ(surgery->getPickerOpen(), 2);
    game.tap(pickerItem(game, 3));
    game.advance(0.5);
    game.tap(pickerItem(game, 40));
    EXPECT_EQ(surgery->getCutterDesign(), 3);
    EXPECT_NE(spriteIn(game, "Use_Cutter_3.png", panel), nullptr);
    game.advance(0.6);
    cutChest(game);
    // No voice line announces the connector, so the wait is on its watch.
    ASSERT_TRUE(
        game.waitUntil([&] { return timeline.timeOf("connector offered").has_value(); }, 3));
    game.advance(1.6);
    EXPECT_TRUE(followsTimeline(timeline, "step 5 done",
                                {{early(1.0), "input on"},
                                 {late(1.0), sound(kPanel)},
                                 {late(2.0), "connector offered"},
                                 {late(2.5), "panel in"},
                                 {late(3.5), "input on"}}));

    // 6: the spreader placed and opened with four taps.
    placeConnector(game);
    game.advance(0.6);
    tapSpreader(game, 4);
    // Each tap counts one up; the closing taps in step 11 bring the same counter back to 0.
    EXPECT_EQ(surgery->getConnecterCount(), 4);
    ASSERT_TRUE(waitForSound(game, "MAKE A CUT CAREFULLY TO PULL THE HEART OUT .mp3", 3));
    game.advance(1.6);
    // These times carry no late(): the panel sounds on the frame of the fourth tap and the rest
    // counts from there.
    EXPECT_TRUE(followsTimeline(timeline, "step 6 done",
                                {{0, sound(kPanel)},
                                 {1.0, sound("MAKE A CUT CAREFULLY TO PULL THE HEART OUT .mp3")},
                                 {1.0, "scissors offered"},
                                 {1.5, "panel in"},
                                 {2.5, "input on"}}));

    // 7: the scissors' three cuts; 8: the old heart onto the plate.
    placeScissors(game);
    game.advance(0.6);
    cutThreeTimes(game);
    EXPECT_EQ(surgery->getCutCount(), 3);
    // The old heart is ready on frame 133 but input returns on frame 179, so both are awaited
    // before the move to the plate. As input is the last event listed, no further advance is
    // needed.
    ASSERT_TRUE(
        game.waitUntil([&] { return inputOn() && timeline.timeOf("old heart waiting"); }, 4));
    EXPECT_TRUE(followsTimeline(timeline, "step 7 done",
                                {{0, sound("scissor cut.mp3")},
                                 {late(1.2), sound(kPanel)},
                                 {late(2.2), "old heart waiting"},
                                 {early(3.0), "input on"}}));
    oldHeartToPlate(game);
    ASSERT_TRUE(waitForSound(game, "PLACE THE NEW HEART .mp3", 3));
    game.advance(1.6);
    EXPECT_TRUE(followsTimeline(timeline, "step 8 done",
                                {{0, sound("put in plate.mp3")},
                                 {late(1.0), sound(kPanel)},
                                 {late(2.0), sound("PLACE THE NEW HEART .mp3")},
                                 {late(2.0), "new heart offered"},
                                 {late(2.5), "panel in"},
                                 {early(3.0), "input on"}}));

    // 9: the new heart into the chest, the popup and its three wires.
    newHeartIn(game);
    Phase5_SubView* popup = popupOf(game);
    ASSERT_NE(popup, nullptr);
    // The global flag follows the popup: true while it is open, false again once the wires are
    // joined and it is gone.
    EXPECT_TRUE(wire_pop);
    game.advance(1.1);
    // Counted from the heart's sound because step 9 is not done until the wires are joined.
    EXPECT_TRUE(followsTimeline(timeline, sound("New heart put.mp3"),
                                {{0, sound("MATCH THE COLOR .mp3")}, {early(1.0), "input on"}}));
    joinWires(game);
    EXPECT_EQ(popup->getJoinedCount(), 3);
    ASSERT_TRUE(waitForSound(game, "NOW LET'S CHECK IF THE HEART FUNCTIONING WELL.mp3", 3));
    EXPECT_EQ(popupOf(game), nullptr);
    EXPECT_FALSE(wire_pop);
    game.advance(1.6);
    // The same chain as after step 6, each time one frame later because a callback starts it.
    EXPECT_TRUE(
        followsTimeline(timeline, "step 9 done",
                        {{late(0), sound(kPanel)},
                         {late(1.0), sound("NOW LET'S CHECK IF THE HEART FUNCTIONING WELL.mp3")},
                         {late(1.0), "paddles offered"},
                         {late(1.5), "panel in"},
                         {late(2.5), "input on"}}));

    // 10: the shock; 11: four closing taps.
    shockHeart(game);
    ASSERT_TRUE(game.waitUntil([&] { return timeline.timeOf("closing taps").has_value(); }, 6));
    // The heart beat, the voice line and the closing taps share one moment, 4.5 s, so the wait for
    // the taps has already covered the whole list.
    EXPECT_TRUE(followsTimeline(timeline, "step 10 done",
                                {{early(1.0), "input on"},
                                 {2.0, sound("Electric Shock.mp3")},
                                 {4.5, sound("heart beat.mp3")},
                                 {4.5, sound("close them up properly  and you are done.mp3")},
                                 {4.5, "closing taps"}}));
    game.advance(0.6);
    tapSpreader(game, 4);
    EXPECT_EQ(surgery->getConnecterCount(), 0);
    ASSERT_TRUE(game.waitUntil([&] { return timeline.timeOf("stapler offered").has_value(); }, 4));
    game.advance(1.6);
    EXPECT_TRUE(followsTimeline(timeline, "step 11 done",
                                {{0, sound("Skin pull With Claw.mp3")},
                                 {late(1.5), sound(kPanel)},
                                 {late(2.5), "stapler offered"},
                                 {late(3.0), "panel in"},
                                 {late(4.0), "input on"}}));

    // 12: eight pins; 13: the gel; 14: the gel rubbed in; 15: the popup.
    staple(game);
    ASSERT_TRUE(waitForSound(game, "APPLY SOME GEL .mp3", 3));
    game.advance(1.6);
    EXPECT_TRUE(followsTimeline(timeline, "step 12 done",
                                {{late(1.0), sound(kPanel)},
                                 {early(2.0), "input on"},
                                 {late(2.0), sound("APPLY SOME GEL .mp3")},
                                 {late(2.0), "gel offered"},
                                 {late(2.5), "panel in"}}));
    pourGel(game);
    ASSERT_TRUE(waitForSound(game, "USE SOME COTTON .mp3", 4));
    game.advance(1.6);
    EXPECT_TRUE(followsTimeline(timeline, "step 13 done",
                                {{late(0.5), sound("liquid drop.mp3")},
                                 {late(2.5), sound(kPanel)},
                                 {late(3.5), sound("USE SOME COTTON .mp3")},
                                 {late(3.5), "gel cotton offered"},
                                 {late(4.0), "panel in"},
                                 {early(5.0), "input on"}}));
    rubGel(game, 88);
    game.advance(1.1);
    EXPECT_EQ(surgery->getCurrentStep(), 0);
    rubGel(game, 1);
    ASSERT_TRUE(waitForSound(game, "THE HEART SURGERY IS DONE YOU DONE A FANTASTIC JOB .mp3", 3));
    game.advance(1.6);
    // The last input switch counts from the popup, not from the rub: frame 121 + 59 = 180, exactly
    // 3.0 s.
    EXPECT_TRUE(followsTimeline(
        timeline, "step 14 done",
        {{late(1.0), sound(kPanel)},
         {early(2.0), "input on"},
         {late(2.0), sound("THE HEART SURGERY IS DONE YOU DONE A FANTASTIC JOB .mp3")},
         {late(2.0), sound("PhaseCompleted.mp3")},
         {late(2.0), "popup shown"},
         {late(2.0) + early(1.0), "input on"}}));
    welldone* done = game.find<welldone>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->getParent(), surgery);
    EXPECT_EQ(done->getLocalZOrder(), 10000);
    EXPECT_EQ(panel->getPosition(), Vec2(10000, 100000));

    const std::vector<std::string> road = {"Level_screen", "LoadingScene", "IntroductionScreen",
                                           "Phase5_HeartSurgery"};
    const auto& seen = sequence.scenes();
    // Guards the iterator subtraction below, which would step before the first element if fewer
    // than four scenes were recorded.
    ASSERT_GE(seen.size(), road.size());
    // Just the last four scenes are compared, so scenes shown before the level select do not
    // matter.
    EXPECT_EQ(std::vector<std::string>(seen.end() - road.size(), seen.end()), road);
    game.advance(1.0);
    shellroad::tapIn(game, done, shellroad::kPopupNext);
    EXPECT_EQ(RunningLevel, 6);
    EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
}

}  // namespace
