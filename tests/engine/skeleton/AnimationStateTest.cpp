/*
 * Checks the track queue of AnimationState: when entries start, complete and end, and which
 * listener calls that brings. A test sets an entry, may queue others with a delay, and then moves
 * time on, often in eighths of a second through runUntil() or timeWhenPlaying(), which keep now_
 * in step with the updates. recordEvents() turns listener calls into strings, so a whole history
 * can be compared at once. In the fixture data "fade" lasts 1 s and "wave" 2 s, and the expected
 * times are built on these two lengths.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/skeleton/SkeletonFixture.h"

namespace engine::skeleton {
namespace {

// Steps of 1/8 s add up exactly, so start times can be compared exactly.
constexpr double kStep = 0.125;

class AnimationStateTest : public ::testing::Test {
protected:
    // Advances in steps until `seconds` have passed; listeners see the time after the step.
    void runUntil(double seconds) {
        // Takes no step if now_ is already there, so runUntil(0) does nothing. now_ is raised
        // before the update because listeners read it from inside.
        while (now_ < seconds) {
            now_ += kStep;
            state_.update(kStep);
        }
    }
    // Steps until the current entry of track 0 plays `name`; the time it took, or -1.
    double timeWhenPlaying(const std::string& name, double limit = 20) {
        // The limit is a point on the clock of now_, not a span from the call. A step is taken
        // before the first look, so an entry that is already playing is reported one step later.
        while (now_ < limit) {
            now_ += kStep;
            state_.update(kStep);
            if (currentName() == name) {
                return now_;
            }
        }
        return -1;
    }
    std::string currentName(int track = 0) const {
        const TrackEntry* current = state_.getCurrent(track);
        // An empty track reads as an empty string, so callers need no null check.
        return current ? current->getAnimation().getName() : "";
    }
    // The listeners sit on the state and not on an entry, so they hear the entries of all tracks
    // in the order of the calls.
    void recordEvents() {
        state_.setStartListener([this](TrackEntry& e) { events_.push_back("start " + nameOf(e)); });
        state_.setCompleteListener([this](TrackEntry& e, int loops) {
            events_.push_back("complete " + nameOf(e) + " " + std::to_string(loops));
        });
        state_.setEndListener([this](TrackEntry& e) { events_.push_back("end " + nameOf(e)); });
    }
    static std::string nameOf(const TrackEntry& e) { return e.getAnimation().getName(); }

    std::shared_ptr<SkeletonData> data_ = test::loadFixture();
    // Built from data_, so data_ has to stay declared above it.
    AnimationState state_{data_};
    double now_ = 0;
    std::vector<std::string> events_;
};

TEST_F(AnimationStateTest, SetAnimationReplacesAndDropsTheQueue) {
    recordEvents();
    ASSERT_NE(state_.setAnimation(0, "fade", true), nullptr);
    ASSERT_NE(state_.addAnimation(0, "blink", false, 0), nullptr);
    ASSERT_NE(state_.addAnimation(0, "wave", false, 0), nullptr);
    EXPECT_TRUE(state_.hasQueued(0));
    EXPECT_EQ(currentName(), "fade");
    EXPECT_EQ(state_.getCurrent(0)->getNext()->getNext()->getAnimation().getName(), "wave");

    // Half of the first pass of "fade": it is cut off here, so it ends without completing.
    runUntil(0.5);
    TrackEntry* grow = state_.setAnimation(0, "grow", false);
    ASSERT_NE(grow, nullptr);
    EXPECT_EQ(state_.getCurrent(0), grow);
    EXPECT_FALSE(state_.hasQueued(0));
    EXPECT_EQ(grow->getTrackTime(), 0);
    // Nothing follows "grow", so it stays current long after its only completion.
    runUntil(10);
    EXPECT_EQ(currentName(), "grow");
    EXPECT_FALSE(state_.hasQueued(0));
    // The dropped entries never started, so they never end either.
    const std::vector<std::string> expected = {"start fade", "end fade", "start grow",
                                               "complete grow 1"};
    EXPECT_EQ(events_, expected);
}

TEST_F(AnimationStateTest, AddAnimationQueuesAfterTheLoopingEntrysCurrentPass) {
    // "fade" loops with a 1 s pass.
    struct Case {
        double queuedAt, delay, startsAt;
    };
    const Case cases[] = {{0, 0, 1}, {0.25, 0, 1}, {0.25, -3, 1},     {0.25, 0.5, 1.5},
                          {1, 0, 2}, {2.25, 0, 3}, {2.25, 1.25, 4.25}};
    // An entry starts at the end of the pass that is running when it is queued, plus its delay:
    // queued at 2.25 with 1.25 it starts at 3 + 1.25 = 4.25. Queued exactly at 1, the pass that
    // has just begun counts, which gives 2. A negative delay does not pull the start forward.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "queued at " << c.queuedAt << " delay " << c.delay);
        // The next line puts a fresh entry on the track, so the clock can start from 0 for each
        // case.
        now_ = 0;
        state_.setAnimation(0, "fade", true);
        runUntil(c.queuedAt);
        TrackEntry* queued = state_.addAnimation(0, "blink", false, c.delay);
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(state_.getCurrent(0)->getNext(), queued);
        EXPECT_TRUE(state_.hasQueued(0));
        // The delay reads back as it was given, even -3.
        EXPECT_EQ(queued->getDelay(), c.delay);
        EXPECT_EQ(timeWhenPlaying("blink"), c.startsAt);
        EXPECT_EQ(state_.getCurrent(0), queued);
        EXPECT_EQ(queued->getTrackTime(), 0);
        EXPECT_FALSE(state_.hasQueued(0));
    }
}

TEST_F(AnimationStateTest, AddAnimationQueuesAfterANonLoopingEntry) {
    // "wave" lasts 2 s. Queued after it has ended, an entry starts at the next update, and the
    // time past its start is its own.
    struct Case {
        double queuedAt, delay, startsAt, trackTimeThen;
    };
    const Case cases[] = {{0, 0, 2, 0},
                          {0.5, 0.5, 2.5, 0},
                          {1.75, 0.375, 2.375, 0},
                          {3, 0, 3.125, 0.125},
                          {3, 0.25, 3.25, 0}};
    // Queued before the end, an entry starts at 2 plus its delay: 2 + 0.375 = 2.375. Queued after
    // the end, the delay runs from the moment of queuing: 3 + 0.25 = 3.25. With no delay at 3, the
    // whole step to 3.125 already belongs to the new entry, hence its track time of 0.125.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "queued at " << c.queuedAt << " delay " << c.delay);
        now_ = 0;
        state_.setAnimation(0, "wave", false);
        runUntil(c.queuedAt);
        ASSERT_NE(state_.addAnimation(0, "fade", false, c.delay), nullptr);
        EXPECT_EQ(timeWhenPlaying("fade"), c.startsAt);
        EXPECT_EQ(state_.getCurrent(0)->getTrackTime(), c.trackTimeThen);
    }
}

TEST_F(AnimationStateTest, FrameStepsReachTheEndOnTheLastFrame) {
    // 120 frames of 1/60 s fall a hair short of 2.0 in double; "wave" (2 s) still ends on the
    // 120th frame, as actions and timers of the same length do.
    recordEvents();
    state_.setAnimation(0, "wave", false);
    ASSERT_NE(state_.addAnimation(0, "fade", false, 0), nullptr);
    // Calls update() directly, because runUntil() moves in eighths of a second. After these 119
    // frames "wave" must still be current.
    for (int frame = 1; frame < 120; ++frame) state_.update(1.0 / 60.0);
    EXPECT_EQ(currentName(), "wave");
    state_.update(1.0 / 60.0);
    EXPECT_EQ(currentName(), "fade");
    EXPECT_NE(std::find(events_.begin(), events_.end(), "complete wave 1"), events_.end());
}

TEST_F(AnimationStateTest, QueuedEntriesStartInTurnBehindEachOther) {
    recordEvents();
    state_.setAnimation(0, "wave", false);
    state_.addAnimation(0, "fade", true, 0);
    // Waits for the pass of "fade" from 2 to 3 and then 0.5 s more, so it starts at 3.5. By then
    // "fade" is in its second pass, which is cut off and adds no completion.
    state_.addAnimation(0, "grow", false, 0.5);
    EXPECT_EQ(timeWhenPlaying("fade"), 2);
    // Queued behind a looping entry that had not started: after its first pass.
    EXPECT_EQ(timeWhenPlaying("grow"), 3.5);
    const std::vector<std::string> expected = {"start wave", "complete wave 1", "end wave",
                                               "start fade", "complete fade 1", "end fade",
                                               "start grow"};
    EXPECT_EQ(events_, expected);
}

TEST_F(AnimationStateTest, OneLongUpdatePassesShortEntries) {
    recordEvents();
    state_.setAnimation(0, "fade", false);
    state_.addAnimation(0, "empty", false, 0);
    state_.addAnimation(0, "blink", false, 0);
    // 1.3 s covers the 1 s of "fade" and the "empty" entry, which takes no time but still gets its
    // start, complete and end, and leaves 0.3 s for "blink".
    state_.update(1.3);
    EXPECT_EQ(currentName(), "blink");
    // 1.3 and 0.3 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(state_.getCurrent(0)->getTrackTime(), 0.3, 1e-9);
    const std::vector<std::string> expected = {"start fade",  "complete fade 1",  "end fade",
                                               "start empty", "complete empty 1", "end empty",
                                               "start blink"};
    EXPECT_EQ(events_, expected);
}

TEST_F(AnimationStateTest, AddAnimationOnAnEmptyTrackStartsAtOnceAfterItsDelay) {
    Skeleton skeleton(data_);
    // With nothing to wait behind, the entry becomes current at once and does not count as queued;
    // the delay only holds its track time at 0.
    TrackEntry* entry = state_.addAnimation(2, "fade", false, 0.5);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(state_.getCurrent(2), entry);
    EXPECT_FALSE(state_.hasQueued(2));
    EXPECT_EQ(state_.getCurrent(0), nullptr);
    // 0.125 s before the delay runs out, apply() must leave the pose alone.
    runUntil(0.375);
    state_.apply(skeleton);
    EXPECT_EQ(entry->getTrackTime(), 0);
    EXPECT_FLOAT_EQ(skeleton.findSlot("hand")->getColor().g, 0);  // still the setup red
    // 0.75 - 0.5 = 0.25 s of the entry's own time.
    runUntil(0.75);
    state_.apply(skeleton);
    EXPECT_EQ(entry->getTrackTime(), 0.25);
    EXPECT_NEAR(skeleton.findSlot("hand")->getColor().g, 0.75f, 1e-5);
}

TEST_F(AnimationStateTest, CompleteFiresEveryPassOfALoopAndOnceOtherwise) {
    std::vector<std::pair<double, int>> completions;
    TrackEntry* loop = state_.setAnimation(0, "fade", true);
    // Set on the entry itself; the count is the number of passes finished so far.
    loop->setCompleteListener([&](TrackEntry&, int count) {
        completions.push_back({now_, count});
    });
    runUntil(3.5);
    const std::vector<std::pair<double, int>> looped = {{1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(completions, looped);

    completions.clear();
    now_ = 0;
    // Replaces the loop, so the loop's listener adds nothing to the cleared list.
    TrackEntry* once = state_.setAnimation(0, "wave", false);
    once->setCompleteListener([&](TrackEntry&, int count) {
        completions.push_back({now_, count});
    });
    runUntil(6);
    const std::vector<std::pair<double, int>> single = {{2, 1}};
    EXPECT_EQ(completions, single);
    EXPECT_EQ(currentName(), "wave");
    // Six seconds in, the animation time still stands at the 2 s where "wave" ends, so its last
    // pose is held.
    EXPECT_EQ(state_.getCurrent(0)->getAnimationTime(), 2);
}

TEST_F(AnimationStateTest, ListenersMayChangeTheTracks) {
    state_.setCompleteListener([this](TrackEntry& e, int) {
        if (nameOf(e) == "fade") {
            // Runs from within update() and replaces the very entry being reported, which ends
            // "fade" on the spot.
            state_.setAnimation(0, "blink", false);
            state_.addAnimation(0, "wave", false, 0);
        }
    });
    int ends = 0;
    state_.setEndListener([&](TrackEntry& e) {
        ++ends;
        // clearTracks() ends "wave" and so calls this listener again from inside itself; the name
        // check stops the chain there.
        if (nameOf(e) == "blink") {
            state_.clearTracks();
        }
    });
    state_.setAnimation(0, "fade", true);
    runUntil(1);
    EXPECT_EQ(currentName(), "blink");
    EXPECT_TRUE(state_.hasQueued(0));
    runUntil(2);
    // blink ended when wave started, and its end listener cleared wave too.
    EXPECT_EQ(state_.getCurrent(0), nullptr);
    // One end each for "fade", "blink" and "wave".
    EXPECT_EQ(ends, 3);
}

TEST_F(AnimationStateTest, ClearingEndsEveryStartedEntry) {
    recordEvents();
    state_.setAnimation(0, "fade", true);
    state_.setAnimation(1, "wave", false);
    // Never gets to start, so clearing the track drops it without an event.
    state_.addAnimation(1, "grow", false, 0);
    state_.clearTrack(1);
    EXPECT_EQ(state_.getCurrent(1), nullptr);
    EXPECT_FALSE(state_.hasQueued(1));
    EXPECT_EQ(currentName(0), "fade");
    // Nothing was ever put on track 7, and clearing it must do nothing.
    state_.clearTrack(7);
    state_.clearTracks();
    EXPECT_EQ(state_.getCurrent(0), nullptr);
    const std::vector<std::string> expected = {"start fade", "start wave", "end wave", "end fade"};
    EXPECT_EQ(events_, expected);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksChangeNothing) {
    TrackEntry* fade = state_.setAnimation(0, "fade", true);
    // Names are case-sensitive. A failed call gives null and leaves the playing entry and its
    // queue as they were.
    EXPECT_EQ(state_.setAnimation(0, "Fade", true), nullptr);
    EXPECT_EQ(state_.addAnimation(0, "nothing", true, 0), nullptr);
    EXPECT_EQ(state_.setAnimation(-1, "fade", true), nullptr);
    EXPECT_EQ(state_.addAnimation(-1, "fade", true, 0), nullptr);
    EXPECT_EQ(state_.getCurrent(0), fade);
    EXPECT_FALSE(state_.hasQueued(0));
    // Reading is allowed for track numbers that were never used, below zero as well as past the
    // last, and gives null or false.
    EXPECT_EQ(state_.getCurrent(-1), nullptr);
    EXPECT_EQ(state_.getCurrent(100), nullptr);
    EXPECT_FALSE(state_.hasQueued(100));
}

TEST_F(AnimationStateTest, TimeScaleAndTrackEnd) {
    // Doubles time: each update of 0.25 s adds 0.5 s to the track.
    state_.setTimeScale(2);
    TrackEntry* entry = state_.setAnimation(0, "fade", true);
    state_.update(0.25);
    EXPECT_EQ(entry->getTrackTime(), 0.5);
    // Measured in scaled track time. The next update comes to 1.0 and the one after it to 1.5,
    // which empties the track although "fade" loops.
    entry->setTrackEnd(1.5);
    state_.update(0.25);
    EXPECT_NE(state_.getCurrent(0), nullptr);
    state_.update(0.25);
    EXPECT_EQ(state_.getCurrent(0), nullptr);
}

}  // namespace
}  // namespace engine::skeleton
