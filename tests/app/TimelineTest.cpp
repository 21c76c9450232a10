/*
 * Checks the harness's timeline against a stretch of the game whose timing is known. The fixture
 * taps tile 1 and plays through the loading scene into the introduction while the timeline records
 * scenes, sounds and one watched condition. The tests then compare that finished record with
 * tables of expected events, timed in seconds from an anchor, both right ones and wrong ones.
 */
#include <gtest/gtest.h>

#include "app/IntroductionScreen.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/Timeline.h"

namespace {

using harness::Expect;
using harness::GameHarness;
using harness::scene;
using harness::sound;
using harness::Timeline;

// The road from a tile through the 7.2 s loading scene, timed by the harness's timeline.
class TimelineOnTheShellRoad : public testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can rely on a
    // completed road.
    void SetUp() override {
        Level_screen* levels = shellroad::toLevelSelect(game);
        ASSERT_NE(levels, nullptr);
        // Registered before the tap, while the condition is still false, so that its turning true
        // is recorded.
        timeline.watch("intro label",
                       [this] { return game.find<IntroductionScreen>() != nullptr; });
        shellroad::tapIn(game, levels, shellroad::tilePosition(1));
        ASSERT_NE(shellroad::waitFor<IntroductionScreen>(game, 10), nullptr);
        game.advance(0.5);
    }

    // Declared before the timeline, which is built on it; members are destroyed in reverse, so the
    // game also outlives the timeline.
    GameHarness game;
    Timeline timeline{game};
};

TEST_F(TimelineOnTheShellRoad, MatchesTheRoadToTheFrame) {
    // The loading scene's 7.2 s, then the introduction's first line as it opens.
    const std::vector<Expect> road = {{0, scene("LoadingScene")},
                                      {7.2, sound("VIEW 1 STOMACH SURGERY_INTRO_1.mp3")},
                                      {7.2, scene("IntroductionScreen")}};
    EXPECT_TRUE(harness::followsTimeline(timeline, scene("LoadingScene"), road));
}

TEST_F(TimelineOnTheShellRoad, RefusesAWrongTimeAMissingEventAndAWrongOrder) {
    const std::string anchor = scene("LoadingScene");
    // Each table breaks one thing only. The first two put the introduction at about 7.217 and
    // 7.183 s, so a tolerance as wide as one frame would let them pass.
    const std::vector<std::vector<Expect>> wrong = {
        {{7.2 + 1.0 / 60, scene("IntroductionScreen")}},                    // one frame late
        {{7.2 - 1.0 / 60, scene("IntroductionScreen")}},                    // one frame early
        {{7.2, scene("MainScreen")}},                                       // not after it
        {{7.2, scene("IntroductionScreen")}, {0, scene("LoadingScene")}}};  // out of order
    for (const auto& table : wrong)
        EXPECT_FALSE(harness::followsTimeline(timeline, anchor, table)) << table.front().what;
    // An anchor that never happened must fail even with an empty table, which has nothing else to
    // miss.
    EXPECT_FALSE(harness::followsTimeline(timeline, sound("never.mp3"), {}));
}

TEST_F(TimelineOnTheShellRoad, WatchesRecordTheFrameAConditionTurnsTrue) {
    const auto shown = timeline.timeOf("intro label");
    ASSERT_TRUE(shown.has_value());
    EXPECT_FALSE(timeline.timeOf("intro label", 2).has_value());
    // Here the anchor is a time instead of an event's name, so the watched event lies at offset 0
    // from itself.
    EXPECT_TRUE(harness::followsTimeline(timeline, *shown, {{0, "intro label"}}));
}

}  // namespace
