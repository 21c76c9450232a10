/*
 * Plays the whole pregnancy checkup level through in two task orders and checks when its sounds
 * and state changes happen. A Timeline records from before the level opens, and watchers turn the
 * level's state into named events. Those names then serve as anchors: the expected sounds are
 * listed as seconds after "towel done", "popup" and the like, and are compared only once the run
 * is over. Each run ends by tapping one button of the completion popup and checking the scene and
 * level number it leads to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/LevelGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/pregnancy_checkup/LevelElevenRoad.h"

namespace {

using namespace leveleleven;
using harness::Expect;
using harness::followsTimeline;
using harness::sound;
using harness::Timeline;

// A sequence run from a timer takes its first step a frame later, and a burst asked for with no
// delay comes on the next frame.
constexpr double kAfterTimerPass = 1.0 / 60;
constexpr double kNextFrame = 1.0 / 60;

// The praise line is drawn at random from seven; true when one of them starts `after` seconds
// after the anchor.
bool praisedAt(const Timeline& timeline, const std::string& anchor, double after) {
    static const std::vector<std::string> kPraise = {
        "PERFECT .mp3",   "SUPERB .mp3", "THAT'S AWESOME .mp3", "THAT'S FANTASTIC .mp3",
        "VERY GOOD .mp3", "WOW .mp3",    "THAT'S GREAT .mp3"};
    // An anchor that was never recorded makes this return false, so a task that did not finish
    // fails the praise check instead of reading an empty time.
    const auto at = timeline.timeOf(anchor);
    if (!at)
        return false;
    for (const harness::TimedEvent& e : timeline.events()) {
        for (const std::string& line : kPraise) {
            // The tolerance is half a frame at 60 frames a second, so a line that starts one frame
            // early or late does not match.
            if (e.what == sound(line) && std::fabs(e.time - (*at + after)) < 1.0 / 120)
                return true;
        }
    }
    return false;
}

// Gives names to the level's state changes so they can be used as anchors and expected events. The
// watchers read the level through a raw pointer, so they have to be stopped before a popup button
// replaces the scene.
void watchTheLevel(Timeline& timeline, CheckupView* level) {
    // Indexed by tool number, which starts at 1, hence the empty first entry. The order must
    // follow the numbering of CheckupView's tools, and the texts must match the anchors used in
    // expectTheTasksOnTime.
    static const char* kDone[] = {
        "",          "towel done", "medicine done", "pressure done", "gel done",
        "scan done", "heart done", "mask done",     "tissues done"};
    for (int n = 1; n <= CheckupView::kTools; ++n)
        timeline.watch(kDone[n], [level, n] { return level->isDone(n); });
    // The medicine panel stands for all the panels that grow after the towel.
    timeline.watch("panels grown", [level] { return offered(level, CheckupView::kMedicine); });
    // Marks the popup reaching full scale, not the start of its growth.
    timeline.watch("kitten popup", [level] { return level->kittenPopup()->getScaleX() >= 1.0f; });
    timeline.watch("sweat", [level] { return level->drop(1)->isVisible(); });
    timeline.watch("popup", [level] { return level->popup() != nullptr; });
}

// The tables of the steps' times, from the moment each task is done.
void expectTheTasksOnTime(const Timeline& timeline, bool scannedOverGel) {
    // Each entry pairs an anchor with events in seconds after it. For the pressure cuff, five
    // check sounds come 0.6 s apart, from 0 to 2.4, and the burst follows at 3.0.
    std::vector<std::pair<std::string, std::vector<Expect>>> steps = {
        {"towel done",
         {{0, sound("Face_Idle_Amile.mp3")},
          {0, sound("pills put.mp3")},
          {1.7, sound("particle 1.mp3")},
          {2.7, "panels grown"}}},
        {"medicine done", {{0.3, sound("Face_Idle_Eating.mp3")}, {0.5, sound("particle 1.mp3")}}},
        {"pressure done",
         {{0, sound("Face_Idle_Amile.mp3")},
          {0, sound("blood pressure check.mp3")},
          {0.6, sound("blood pressure check.mp3")},
          {1.2, sound("blood pressure check.mp3")},
          {1.8, sound("blood pressure check.mp3")},
          {2.4, sound("blood pressure check.mp3")},
          {3.0, sound("particle 1.mp3")}}},
        {"gel done", {{0, sound("Face_Idle_Amile.mp3")}, {kNextFrame, sound("particle 1.mp3")}}},
        {"mask done",
         {{0, sound("Face_Idle_Oh.mp3")},
          {0, sound("oxygen mask.mp3")},
          {1.7, sound("particle 1.mp3")}}},
        {"tissues done", {{kNextFrame, sound("particle 1.mp3")}}},
    };
    if (scannedOverGel) {
        steps.push_back({"scan done",
                         {{0, sound("sonography check up.mp3")},
                          {0, sound("CAN YOU SEE THE BABY OH IT'S A BOY .mp3")},
                          {3.0, sound("CONGRATULATIONS IT'S A GIRL .mp3")},
                          {3.5 + kAfterTimerPass, "kitten popup"}}});
    } else {
        // Without gel the scan still counts, but the kitten never shows.
        steps.push_back({"scan done", {{0, sound("sonography check up.mp3")}}});
    }
    for (const auto& [anchor, expected] : steps)
        EXPECT_TRUE(followsTimeline(timeline, anchor, expected)) << anchor;
    // Praise starts with the task's burst, except after the gel and the tissues: there it is due
    // on the very frame the task is done, while the burst comes one frame later. The scan and the
    // stethoscope have no praise to check.
    for (const auto& [anchor, after] :
         std::vector<std::pair<std::string, double>>{{"towel done", 1.7},
                                                     {"medicine done", 0.5},
                                                     {"pressure done", 3.0},
                                                     {"gel done", 0},
                                                     {"mask done", 1.7},
                                                     {"tissues done", 0}}) {
        EXPECT_TRUE(praisedAt(timeline, anchor, after)) << "praise after " << anchor;
    }
    // The poll finds the last task within a second; the burst and the thanks follow it.
    EXPECT_TRUE(
        followsTimeline(timeline, "popup",
                        {{2.0, sound("PhaseCompleted.mp3")},
                         {2.5 + kAfterTimerPass,
                          sound("THAT WAS GREAT THANKS FOR YOUR HELP YOU WERE AWESOME .mp3")}}));
}

enum class PopupButton { kNext, kReplay, kLevel };

struct RunCase {
    const char* name;
    // Else the sweat is wiped right after the towel, the scan is made without gel and the gel
    // comes last.
    bool towelThenOxygenFirst;
    PopupButton button;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RunCase's namespace;
// without it, a failing case would be printed as raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelEleven : public testing::TestWithParam<RunCase> {};

// The eight tasks in two orders, each on the steps' times, to the completion popup and on.
TEST_P(LevelEleven, PlaysTheEightTasksToTheCompletionPopup) {
    const RunCase& c = GetParam();
    GameHarness game;
    // Must exist before the level is reached, because the scene's own opening event is read from
    // it below.
    Timeline timeline(game);
    CheckupView* level = toLevel(game);
    ASSERT_NE(level, nullptr);
    // Only lines logged after this point are searched for missing pictures at the end.
    const size_t logBefore = game.logLines().size();
    EXPECT_EQ(Which_Level, 5);
    watchTheLevel(timeline, level);
    // The scene opens as its 1 s round fade begins.
    const double opened = *timeline.timeOf(harness::scene("CheckupView")) - 1.0;
    // The scene event falls 1.0 s after the opening, so 3.0 s more reaches at least 4.0 s, past
    // the towel line due at 3.84.
    game.advance(3.0);
    EXPECT_TRUE(followsTimeline(timeline, opened,
                                {{0.5, sound("IT'S CHECK UP TIME LET'S HELP HER.mp3")},
                                 {3.84, sound("USE A TOWEL .mp3")}}));
    // Only the towel and the mask can be taken at first.
    for (int n = 1; n <= CheckupView::kTools; ++n) {
        EXPECT_EQ(offered(level, n), n == CheckupView::kTowel || n == CheckupView::kOxygenMask)
            << "panel " << n;
    }

    // A child lets each reaction, burst and praise play out before the next task.
    const auto then = [&game](bool done) {
        // The task, being the argument, has already run when this wait starts. 3.5 s outlasts the
        // longest reaction before a burst, the cuff's 3.0 s.
        game.advance(3.5);
        return done;
    };
    ASSERT_TRUE(then(doTask(game, level, CheckupView::kTowel, kTowelOnForehead)));
    ASSERT_TRUE(offered(level, CheckupView::kMedicine));
    if (c.towelThenOxygenFirst) {
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kOxygenMask, kMaskOnFace)));
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kMedicine, kMedicineToMouth)));
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kPressure, kMeterOnArm)));
        // The gel is finished by its 42nd hitting move and a single sweat drop takes 25 rubs,
        // which is why these two tasks pass the larger counts 60 and 200.
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kGel, kGelOnBelly, 60)));
        ASSERT_TRUE(then(scan(game, level)));
        ASSERT_TRUE(then(listen(game, level)));
        ASSERT_TRUE(waitForSweat(game, level));
        ASSERT_TRUE(doTask(game, level, CheckupView::kTissues, kTissuesOnForehead, 200));
    } else {
        // Here the sweat is awaited while most tasks are still open, so wiping it must not bring
        // the popup.
        ASSERT_TRUE(waitForSweat(game, level));
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kTissues, kTissuesOnForehead, 200)));
        ASSERT_TRUE(then(listen(game, level)));
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kProbe, kProbeOnBelly)));
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kPressure, kMeterOnArm)));
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kMedicine, kMedicineToMouth)));
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kOxygenMask, kMaskOnFace)));
        ASSERT_TRUE(then(doTask(game, level, CheckupView::kGel, kGelOnBelly, 60)));
    }
    ASSERT_TRUE(game.waitUntil([&] { return level->popup() != nullptr; }, 1.0));
    // Long enough for the thanks line, due just over 2.5 s after the popup, to be on the timeline
    // before the checks.
    game.advance(3.0);
    expectTheTasksOnTime(timeline, c.towelThenOxygenFirst);
    // The idle patient asked for a napkin before the sweat was wiped, never after the finish.
    EXPECT_TRUE(
        followsTimeline(timeline, sound("USE A NEPKIN .mp3"), {{kAfterTimerPass, "sweat"}}));
    const auto finish = timeline.timeOf("popup");
    for (const harness::TimedEvent& e : timeline.events())
        EXPECT_FALSE(e.what == sound("USE A NEPKIN .mp3") && e.time > *finish) << e.time;

    // The buttons below leave the level, and the watchers would otherwise go on reading it through
    // their pointer.
    timeline.stopWatching();
    welldone* popup = level->popup();
    EXPECT_EQ(popup->getParent(), level);
    switch (c.button) {
        case PopupButton::kNext:
            shellroad::tapIn(game, popup, shellroad::kPopupNext);
            EXPECT_EQ(RunningLevel, 12);
            EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
            break;
        // Replay keeps level 11 but passes through the introduction again, whose OK button must
        // lead to a fresh checkup scene.
        case PopupButton::kReplay: {
            shellroad::tapIn(game, popup, shellroad::kPopupReplay);
            EXPECT_EQ(RunningLevel, 11);
            IntroductionScreen* intro = shellroad::waitFor<IntroductionScreen>(game, 12);
            ASSERT_NE(intro, nullptr);
            EXPECT_NE(shellroad::okToLevel<CheckupView>(game, intro), nullptr);
            break;
        }
        case PopupButton::kLevel:
            shellroad::tapIn(game, popup, shellroad::kPopupLevel);
            EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
            EXPECT_EQ(RunningLevel, 11);
            break;
    }
    // One scene on the stack shows that the level was replaced, not left underneath a pushed
    // scene.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
    const std::vector<std::string> lines = game.logLines();
    for (size_t i = logBefore; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find("missing picture"), std::string::npos) << lines[i];
}

// Three of the six combinations of order and button are run: each button once, and each order at
// least once. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Orders, LevelEleven,
    testing::Values(RunCase{"TowelOxygenFirstThenNext", true, PopupButton::kNext},
                    RunCase{"SweatFirstThenReplay", false, PopupButton::kReplay},
                    RunCase{"TowelOxygenFirstThenLevelSelect", true, PopupButton::kLevel}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
