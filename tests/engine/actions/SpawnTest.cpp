/*
 * Checks that members of a spawn start together, end at their own times and hold the spawn open
 * until the longest is done. Frames last 1/60 s and the first counts no time, so 0.25 s falls on
 * frame 16 and 0.5 s on frame 31. Probes, marks and node properties show what happened by a given
 * frame.
 */
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

TEST_F(ActionTest, CallFuncInASpawnFiresWhenTheSpawnStarts) {
    Log log;
    Node* node = runningNode();
    node->runAction(Spawn::create(MoveBy::create(1, Vec2(60, 0)), mark(log, "a"), nullptr));
    frame();
    EXPECT_EQ(log, (Log{"1:a"}));
    frames(60);
    EXPECT_EQ(log, (Log{"1:a"}));
    EXPECT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestMember) {
    Log log;
    Node* node = runningNode();
    node->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.25f, 2), MoveBy::create(0.5f, Vec2(30, 0)), nullptr),
        mark(log, "after"), nullptr));
    // The scale is finished at frame 16, but the log stays empty because the move has 15 frames
    // left.
    frames(16);
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_TRUE(log.empty());
    frames(15);
    EXPECT_EQ(log, (Log{"31:after"}));
    EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(ActionTest, SpawnStopsEachMemberWhenItsOwnTimeRunsOut) {
    Probe* instant = keep(Probe::create(0));
    Probe* shorter = keep(Probe::create(0.25f));
    Probe* longest = keep(Probe::create(0.5f));
    Node* node = runningNode();
    node->runAction(Spawn::create(instant, shorter, longest, nullptr));
    // Checked before any frame is stepped: starting happens within runAction, while the
    // zero-length member gets its update and stop in frame 1.
    EXPECT_EQ(instant->starts + shorter->starts + longest->starts, 3) << "all start with the spawn";
    frame();
    EXPECT_EQ(instant->updates, 1);
    EXPECT_EQ(instant->stops, 1);
    frames(14);
    EXPECT_EQ(shorter->stops, 0);
    frame();
    EXPECT_EQ(shorter->stops, 1);
    EXPECT_EQ(shorter->lastT, 1.0f);
    EXPECT_EQ(longest->stops, 0);
    frames(15);
    EXPECT_EQ(longest->stops, 1);
    EXPECT_EQ(longest->lastT, 1.0f);
    EXPECT_EQ(instant->updates, 1);
}

// Reversal mirrors the spawn in time. The scale filled the first half of the forward spawn, so it
// fills the second half of the reverse, from frame 46 to 61.
TEST_F(ActionTest, ReversedSpawnEndsAllMembersTogether) {
    Spawn* spawn =
        Spawn::create(MoveBy::create(0.5f, Vec2(40, 0)), ScaleBy::create(0.25f, 2), nullptr);
    Node* node = runningNode();
    node->runAction(Sequence::create(spawn, spawn->reverse(), nullptr));
    frames(31);
    EXPECT_EQ(node->getScaleX(), 2.0f);
    frames(8);  // the reversed scale waits for the first quarter second of the reverse
    EXPECT_EQ(node->getScaleX(), 2.0f);
    frames(23);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-4);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::test
