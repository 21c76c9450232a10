/*
 * Plays level 10 once, from launch to the completion popup, and checks when each step's sounds,
 * offers, pulses and input changes happen. The fixture registers the watches, then walks the game
 * to the level, so the timeline is already recording when the scene opens. The one test repeats a
 * pattern: touch, advance the game past the step's last expected event, then compare the recorded
 * timeline with a table. Table times are in seconds from an anchor, which is either a named event
 * or the time of a tap. The steps share one running game, so each depends on the state the one
 * before it left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/base/Log.h"
#include "tests/levels/eye_surgery/LevelTenRoad.h"
#include "toolkit/HintAnimation.h"

namespace {

using harness::Expect;
using harness::followsTimeline;
using harness::GameHarness;
using harness::scene;
using harness::sound;
using harness::Timeline;
using namespace levelten;

// Level 10 from its tile through the sixteen tools to the popup, every voice line, offer, pulse
// and hand-over of input at its time.
class LevelTenRun : public testing::Test {
protected:
    // The watches go in before the walk to the level, so that events during the opening fade are
    // caught. They hold a reference to the `eye` member, not a copy of it: they report nothing for
    // the level while it is null and start to see the level once the next line sets it.
    void SetUp() override {
        watchLevel(timeline, eye);
        eye = toEyeSurgery(game);
        // A fatal failure in SetUp keeps the test body from running, so the body can use `eye`
        // without checking it.
        ASSERT_NE(eye, nullptr);
    }

    // Anchors the table at a named event. `occurrence` picks which one when the same name is
    // recorded more than once, as for a tool that is used twice.
    testing::AssertionResult follows(const std::string& anchor, const std::vector<Expect>& table,
                                     int occurrence = 1) {
        return followsTimeline(timeline, anchor, table, occurrence);
    }
    // Anchors the table at a moment on the game's clock, for taps, which have no name on the
    // timeline; `tapAt` supplies that moment.
    testing::AssertionResult follows(double at, const std::vector<Expect>& table) {
        return followsTimeline(timeline, at, table);
    }

    // The order of these members matters: `sequence` and `timeline` are built from `game`, so it
    // must be declared before them, and it is then destroyed after them.
    GameHarness game;
    harness::SceneSequence sequence{game};
    Timeline timeline{game};
    Eye* eye = nullptr;
};

TEST_F(LevelTenRun, PlaysEveryToolInOrderOnTheTimesOfItsSteps) {
    EXPECT_EQ(RunningLevel, 10);
    // The fade that brings the scene in switches input on as it ends; the dropper pulses.
    EXPECT_TRUE(follows(scene("Phase9EyeSurgery"), {{0, "input on"}}));
    // Offers come in pairs, so two tools shown is the first offer. The later `offer(n)` entries
    // stand for 2n tools shown.
    EXPECT_EQ(eye->toolsShown(), 2);
    EXPECT_NE(eye->panelTool(Eye::kEyeDropper)->getActionByTag(kScalePulseTag), nullptr);

    // Eye drops: two taps on the dropper over each eye; the second ends that eye 1.5 s later.
    for (int which = 1; which <= 2; ++which) {
        dragTool(game, eye, kDropperOver[which]);
        game.advance(0.3);
        EXPECT_TRUE(eye->dropper(which)->isVisible());
        tap(game, eye, centreIn(eye, eye->dropper(which)));
        game.advance(1.8);
        // Only the second tap's time is kept, because that tap ends the eye and the table below is
        // measured from it.
        const double second = tapAt(game, eye, centreIn(eye, eye->dropper(which)));
        game.advance(1.8);
        std::vector<Expect> end = {{0, sound("eye drop.mp3")}, {1.0, sound("particle 1.mp3")}};
        // After the first eye the dropper pulses again for the second one; only after the second
        // does the voice line call for the towel.
        if (which == 1) {
            end.push_back({1.5, pulses(Eye::kEyeDropper)});
        } else {
            end.push_back({1.5, sound("CLEAN IT.mp3")});
            end.push_back({1.5, pulses(Eye::kTowel)});
        }
        EXPECT_TRUE(follows(second, end)) << "eye " << which;
        EXPECT_FALSE(eye->dropper(which)->isVisible());
    }
    // 1.82 s is 109.2 frames, so the wait ends on frame 110, and the late start adds one more: 111
    // frames, or 1.85 s.
    EXPECT_TRUE(follows(sound("LET'S BEGIN THE SURGERY.mp3"),
                        {{onFrames(1.82) + kLateStart, sound("let's put the eye drops.mp3")}}));
    // These flags are not numbered by tool: thirteen are checked along the way, for sixteen tools.
    EXPECT_TRUE(EyeBallFinish[1]);
    EXPECT_EQ(eye->toolNow(), Eye::kTowel);

    // The towel rubs the redness away from each eye, then the tap on the eye opens the zoom.
    rub(game, eye, 1);
    EXPECT_TRUE(follows(dropped(Eye::kTowel), {{kLateStart, sound("particle 1.mp3")}}));
    // The towel's first pulse came at the end of the eye drops. This second one starts on the very
    // frame the first eye takes the towel, asking for it again.
    EXPECT_TRUE(follows(pulses(Eye::kTowel), {{0, dropped(Eye::kTowel)}}, 2));
    game.advance(0.3);
    rub(game, eye, 2);
    EXPECT_TRUE(follows(dropped(Eye::kTowel), {{0, offer(2)}}, 2));
    // The value the lashes have once both eyes are wiped, before the tap on the eye opens the
    // zoom.
    EXPECT_EQ(eye->lashes()->getOpacity(), 250);
    EXPECT_TRUE(EyeBallFinish[2]);
    game.advance(0.3);
    const double eyeTap = tapAt(game, eye, kEyeTap);
    game.advance(1.2);
    // The view reaches full scale after 0.3 s, but input stays off until 1.0 s, so the tong must
    // not be dragged before then.
    EXPECT_TRUE(follows(eyeTap, {{0, sound("USe the tong.mp3")},
                                 {0, pulses(Eye::kTong)},
                                 {0.3, "zoom open"},
                                 {1.0, "input on"}}));
    EXPECT_TRUE(eye->zoomOpened());

    // Inside the zoomed eye: tong, cutter, gel syringe and inserter.
    dragTool(game, eye, kTongDrop);
    game.advance(2.2);
    // The voice line falls at 0.5 s plus 83 frames (1.38 s rounded up) plus one, which is 1.9 s.
    // The last sound comes at about 2.02 s, within the 2.2 s just played.
    EXPECT_TRUE(follows(dropped(Eye::kTong),
                        {{0.5 + onFrames(1.38) + kLateStart, sound("Make a cut caefuly.mp3")},
                         {0.5 + onFrames(1.38) + kLateStart, pulses(Eye::kCutter)},
                         {0.5 + 1.5 + kLateStart, sound("tong wide.mp3")}}));
    EXPECT_TRUE(EyeBallFinish[3]);
    dragTool(game, eye, kCutterDrop);
    game.advance(3.3);
    // Input returns a full second before the next pair of tools is offered, so the wait has to run
    // to the pulse at 2.9 s and not just to the input.
    EXPECT_TRUE(follows(dropped(Eye::kCutter), {{0, sound("part insert.mp3")},
                                                {1.8, sound("apply some gel.mp3")},
                                                {1.8, "input on"},
                                                {2.8, sound("particle 1.mp3")},
                                                {2.8, offer(3)},
                                                {2.9, pulses(Eye::kGelSyringe)}}));
    dragTool(game, eye, kGelDrop);
    game.advance(4.3);
    EXPECT_TRUE(follows(dropped(Eye::kGelSyringe), {{0, sound("part insert.mp3")},
                                                    {1.0, sound("liquid apply.mp3")},
                                                    {4.0, sound("insert it carefully.mp3")},
                                                    {4.0, "input on"},
                                                    {4.0 + kLateStart, pulses(Eye::kInserter)},
                                                    {4.1, sound("particle 1.mp3")}}));
    dragTool(game, eye, kInserterDrop);
    game.advance(4.9);
    EXPECT_TRUE(follows(dropped(Eye::kInserter), {{1.0, sound("part insert.mp3")},
                                                  {3.5, sound("apply some gel.mp3")},
                                                  {3.5, "input on"},
                                                  {3.6, sound("particle 1.mp3")},
                                                  {4.5, offer(4)},
                                                  {4.6, pulses(Eye::kMarker)}}));
    // Cutter, gel syringe and inserter are checked together here, once all three steps are over.
    for (int step = 4; step <= 6; ++step) {
        EXPECT_TRUE(EyeBallFinish[step]) << step;
    }

    // Marker and rotator: each dropped, then tapped where it stands in the eye.
    dragTool(game, eye, kMarkerDrop);
    game.advance(1.2);
    EXPECT_TRUE(follows(
        dropped(Eye::kMarker),
        {{0, sound("part insert.mp3")}, {1.0, sound("MARK IT PROPERLY.mp3")}, {1.0, "input on"}}));
    // The drop only lays the marker in the eye; the step ends with this tap. Its table therefore
    // starts from the tap and not from the drop.
    const double markerTap = tapAt(game, eye, centreIn(eye, eye->marker()));
    game.advance(2.3);
    EXPECT_TRUE(follows(markerTap, {{0.5, sound("particle 1.mp3")},
                                    {2.0, sound("insert it carefully.mp3")},
                                    {2.0, "input on"},
                                    {2.0, pulses(Eye::kRotator)}}));
    dragTool(game, eye, kRotatorDrop);
    game.advance(2.8);
    EXPECT_TRUE(follows(dropped(Eye::kRotator), {{1.5, sound("part insert.mp3")},
                                                 {2.5, sound("rotate it carefully.mp3")},
                                                 {2.5, "input on"}}));
    const double rotatorTap = tapAt(game, eye, centreIn(eye, eye->rotator()));
    game.advance(3.4);
    // The offer brings the tools shown to ten, and the second gel syringe pulses 0.1 s after it.
    EXPECT_TRUE(follows(rotatorTap, {{2.0, sound("apply some gel.mp3")},
                                     {2.0, "input on"},
                                     {3.0, sound("particle 1.mp3")},
                                     {3.0, offer(5)},
                                     {3.1, pulses(Eye::kSecondGelSyringe)}}));
    EXPECT_TRUE(EyeBallFinish[7] && EyeBallFinish[8]);

    // The second gel syringe works as the first.
    dragTool(game, eye, kGelDrop);
    game.advance(4.3);
    EXPECT_TRUE(follows(dropped(Eye::kSecondGelSyringe),
                        {{1.0, sound("liquid apply.mp3")},
                         {4.0, sound("insert it carefully.mp3")},
                         {4.0 + kLateStart, pulses(Eye::kSecondRotator)}}));

    // The second rotator, turned along 35 dots of the ring.
    dragTool(game, eye, kSecondRotatorDrop);
    game.advance(2.8);
    EXPECT_TRUE(follows(dropped(Eye::kSecondRotator), {{1.5, sound("part insert.mp3")},
                                                       {2.5, sound("rotate it carefully.mp3")},
                                                       {2.5, "input on"}}));
    // Each point is shifted by (-20, -20) so that the box moved by the finger covers the dot.
    // Passing 35 dots makes the next dot 36, which is what "ring done" watches for.
    trace(game, eye, centreIn(eye, eye->secondRotator()), ringPath(eye, 35), Vec2(-20, -20));
    game.advance(5.0);
    // Measured from the end of the ring, since the drop says nothing about how long the turning
    // takes. Input is the last to return, about 4.52 s later, so the wait is 5.0 s.
    EXPECT_TRUE(follows("ring done", {{3.0, sound("particle 1.mp3")},
                                      {2.0 + 1.0 + kLateStart, sound("insert it carefully.mp3")},
                                      {3.0 + kLateStart + 1.0, offer(6)},
                                      {3.0 + kLateStart + 1.1, pulses(Eye::kProbe)},
                                      {3.0 + kLateStart + 1.5, "input on"}}));
    EXPECT_TRUE(EyeBallFinish[9]);

    // The probe's first pass, then the second probe's ring and the probe's second pass.
    dragTool(game, eye, kProbeDrop);
    game.advance(1.8);
    EXPECT_TRUE(follows(
        dropped(Eye::kProbe),
        {{0.5, sound("part insert.mp3")}, {1.5, sound("MARK IT WELL.mp3")}, {1.5, "input on"}}));
    trace(game, eye, kProbeGrip, probePath(eye), Vec2(-10, -10));
    // The first pass ends when the bar's holder appears, and the second probe is asked for on that
    // same frame.
    EXPECT_TRUE(follows("probe pass",
                        {{0, sound("insert it carefully.mp3")}, {0, pulses(Eye::kSecondProbe)}}));
    // The holder is visible but its bar still has no length; the probe's second pass is what fills
    // it.
    EXPECT_EQ(eye->progress()->getScaleX(), 0.0f);
    game.advance(0.5);
    dragTool(game, eye, kSecondProbeDrop);
    game.advance(1.8);
    EXPECT_TRUE(follows(dropped(Eye::kSecondProbe), {{0.5, sound("part insert.mp3")},
                                                     {1.5, sound("rotate it carefully.mp3")},
                                                     {1.5, "input on"}}));
    // The second probe's step has two drags: 16 dots of the ring here, then the same path as the
    // probe's first pass, which brings the bar to full length.
    trace(game, eye, kProbeGrip, ringPath(eye, 16), Vec2(-20, -20));
    EXPECT_TRUE(follows("second probe ring", {{0, sound("MARK IT PROPERLY.mp3")}}));
    EXPECT_FLOAT_EQ(eye->progressHolder()->getRotation(), 37);
    game.advance(1.3);
    trace(game, eye, kProbeGrip, probePath(eye), Vec2(-10, -10));
    game.advance(1.3);
    EXPECT_TRUE(follows("bar full", {{1.0, sound("insert it carefully.mp3")},
                                     {1.0, "input on"},
                                     {1.0, offer(7)},
                                     {1.0, pulses(Eye::kKnife)}}));
    EXPECT_TRUE(EyeBallFinish[10]);

    // The knife and its four cuts.
    dragTool(game, eye, kKnifeDrop);
    game.advance(1.8);
    EXPECT_TRUE(follows(
        dropped(Eye::kKnife),
        {{0.5, sound("part insert.mp3")}, {1.5, sound("apply some gel.mp3")}, {1.5, "input on"}}));
    // The fourth cut also ends the knife's step, so it gets a longer wait: its last event is due
    // at 2.55 s, against about 1.02 s for the others.
    for (int cut = 1; cut <= 4; ++cut) {
        const double at = tapAt(game, eye, kCutMarks[cut]);
        game.advance(cut < 4 ? 1.2 : 2.8);
        std::vector<Expect> made = {{1.0 + kLateStart, sound("make cut.mp3")}};
        if (cut < 4) {
            made.push_back({1.0 + kLateStart, "input on"});
        } else {
            made.push_back({1.2 + kLateStart, sound("particle 1.mp3")});
            // Every hand-over from one action chain to the next costs a frame, hence two late
            // starts here and three for the pulse.
            made.push_back({2.5 + 2 * kLateStart, sound("insert it carefully.mp3")});
            made.push_back({2.5 + 2 * kLateStart, "input on"});
            made.push_back({2.5 + 3 * kLateStart, pulses(Eye::kLensInjector)});
        }
        EXPECT_TRUE(follows(at, made)) << "cut " << cut;
    }
    EXPECT_TRUE(EyeBallFinish[11]);

    // The lens, then the gel tap in the ring that closes the zoomed view.
    dragTool(game, eye, kLensDrop);
    game.advance(3.3);
    EXPECT_TRUE(
        follows(dropped(Eye::kLensInjector), {{0.5, sound("part insert.mp3")}, {3.0, "input on"}}));
    EXPECT_TRUE(EyeBallFinish[12]);
    const double gelTap = tapAt(game, eye, kGelRing);
    game.advance(2.7);
    // The offer waits for 83 frames plus a second, about 2.38 s, and the bottle pulses 0.1 s
    // later, inside the 2.7 s played.
    EXPECT_TRUE(follows(gelTap, {{0, sound("tap button.mp3")},
                                 {0, sound("apply some gel.mp3")},
                                 {1.5, sound("tong wide.mp3")},
                                 {onFrames(1.38) + 1.0, offer(8)},
                                 {onFrames(1.38) + 1.1, pulses(Eye::kDropBottle)}}));

    // The drop bottle twice, then the eye pad; the popup follows.
    for (int phase = 1; phase <= 2; ++phase) {
        // The bottle is dropped at a different point each time. Both drops are recorded under one
        // name, so `phase` also serves as the occurrence to compare.
        dragTool(game, eye, kBottleDrop[phase]);
        game.advance(3.8);
        std::vector<Expect> drop = {{0.5, sound("part insert.mp3")},
                                    {0.5, sound("liquid apply.mp3")}};
        if (phase == 2) {
            drop.push_back({3.5, sound("PUT ON THE BANDADE .mp3")});
        }
        drop.push_back({3.5, "input on"});
        // After the first drop the bottle itself pulses again; after the second the eye pad does.
        drop.push_back({3.5, pulses(phase == 1 ? Eye::kDropBottle : Eye::kEyePad)});
        drop.push_back({3.6, sound("particle 1.mp3")});
        EXPECT_TRUE(follows(dropped(Eye::kDropBottle), drop, phase)) << "phase " << phase;
    }
    // Passes if the zoomed view is hidden or if it has moved to x 768 or beyond; either one is
    // enough.
    EXPECT_FALSE(eye->zoomView()->isVisible() && eye->zoomView()->getPosition().x < 768);
    dragTool(game, eye, kPadDrop);
    welldone* popup = shellroad::waitFor<welldone>(game, 5);
    ASSERT_NE(popup, nullptr);
    // The popup is due at 1.0 s plus 167 frames (2.78 s rounded up) plus one, which is 3.8 s,
    // inside the five seconds allowed above.
    EXPECT_TRUE(follows(dropped(Eye::kEyePad), {{0, sound("cotton put.mp3")},
                                                {0.2, sound("particle 1.mp3")},
                                                {1.0, sound("wow the surgery was successfull.mp3")},
                                                {1.2, sound("PhaseCompleted.mp3")},
                                                {1.0 + onFrames(2.78) + kLateStart, "popup"}}));
    // The popup found by the search must be the one the level holds, and it sits on the level as a
    // child. That is why the list of scenes below ends with the level itself.
    EXPECT_EQ(popup, eye->popup());
    EXPECT_EQ(popup->getParent(), eye);
    EXPECT_TRUE(EyeBallFinish[13]);
    EXPECT_EQ(eye->toolsShown(), 16);
    EXPECT_EQ(RunningLevel, 10);
    const std::vector<std::string> road = {"SplashScreen",       "MainScreen",
                                           "Level_screen",       "LoadingScene",
                                           "IntroductionScreen", "Phase9EyeSurgery"};
    EXPECT_EQ(sequence.scenes(), road);
    // The level's pictures are all in the manifest.
    const double levelOpened = *timeline.timeOf(scene("IntroductionScreen"));
    // Only lines logged after the introduction screen opened count, so a picture missing on an
    // earlier screen does not fail this level's test.
    for (const engine::LogLine& line : engine::Log::lines()) {
        if (line.time > levelOpened) {
            EXPECT_EQ(line.text.find("missing picture"), std::string::npos) << line.text;
        }
    }
}

}  // namespace
