/*
 * Checks when timers and per-frame updates run, in what order, and what happens when callbacks
 * change the schedule while it is being processed. Most tests put a node in a running scene,
 * schedule closures that store the current frame number, step the director a fixed number of
 * frames and compare the stored numbers. At 60 frames a second, 0.5 s is 30 frames, which is how
 * the expected values are derived. Where order between nodes matters, probes write to the
 * fixture's journal instead.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/base/RefPtr.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

using engine::kRepeatForever;
using engine::Node;
using engine::RefPtr;

class SchedulerTest : public SceneTest {
protected:
    // A node in the running scene.
    Node* runningNode() {
        // Later calls reuse the first scene, so nodes made by one test share it and run together.
        if (!scene_)
            scene_ = runScene();
        Node* node = Node::create();
        scene_->addChild(node);
        return node;
    }

    // Schedules a closure that writes the frame number of every call.
    void record(Node* node, const std::string& key, float interval, unsigned repeat, float delay) {
        // The fixture raises its count after the main loop returns, so during a callback it is one
        // behind; adding 1 makes the first stepped frame number 1.
        node->schedule([this](float) { calls_.push_back(frameCount() + 1); }, interval, repeat,
                       delay, key);
    }

    // Frame numbers of the recorded calls, in call order. A number appears twice when a timer
    // fires twice in one frame.
    std::vector<int> calls_;
    engine::Scene* scene_ = nullptr;
};

// One timer and the frames it must fire on. Times are in seconds, and the repeat count is the
// number of calls after the first one.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    // How long to run. Rows that end early run well past their last expected call, so a surplus
    // call would be caught.
    int frames;
    std::vector<int> expected;
};

class TimerTable : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTable, FiresOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    // Scheduled before the first frame is stepped, so delay and interval are measured from frame
    // 0.
    record(runningNode(), "t", c.interval, c.repeat, c.delay);
    frames(c.frames);
    EXPECT_EQ(calls_, c.expected);
}

// A delay replaces the first interval instead of adding to it: DelayThenInterval fires at 1 s,
// frame 60, and 0.25 s or 15 frames later at 75. Without a delay the first call waits one
// interval. In ShortIntervalCatchesUp, frame 1 ends at 16.7 ms and covers one 10 ms interval,
// frame 2 ends at 33.3 ms and covers those at 20 and 30, and frame 3 reaches 50 ms and covers two
// more.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerTable,
    ::testing::Values(
        TimerCase{"EveryFrameFromTheNextFrame", 0, kRepeatForever, 0, 4, {1, 2, 3, 4}},
        TimerCase{"OnceAtDelayZeroIsNextFrame", 0, 0, 0, 5, {1}},
        TimerCase{"OnceAfterOneSecondIsFrameSixty", 0, 0, 1.0f, 120, {60}},
        TimerCase{
            "FirstCallOneIntervalAfterScheduling", 0.5f, kRepeatForever, 0, 125, {30, 60, 90, 120}},
        TimerCase{"RepeatCountsExtraCalls", 0.5f, 2, 0, 300, {30, 60, 90}},
        TimerCase{"DelayThenInterval", 0.25f, 1, 1.0f, 300, {60, 75}},
        TimerCase{"EveryFrameAfterDelay", 0, 2, 0.1f, 30, {6, 7, 8}},
        // An interval shorter than a frame catches up on every interval the frame covered.
        TimerCase{"ShortIntervalCatchesUp", 0.01f, kRepeatForever, 0, 3, {1, 2, 2, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// A timer scheduled by an action step (as by a touch handler) runs before the frame's timer pass;
// it still comes its whole delay later, not a frame early.
TEST_F(SchedulerTest, TimersScheduledEarlierInAFrameCountFromTheNextFrame) {
    Node* node = runningNode();
    node->runAction(engine::CallFunc::create([&] {
        record(node, "once", 0, 0, 0);
        record(node, "half", 0, 0, 0.5f);
    }));
    // The half-second timer starts counting in frame 2, so its thirtieth frame is 31.
    frames(40);
    // Run in frame 0, the action steps in frame 1 and schedules both there.
    EXPECT_EQ(calls_, (std::vector<int>{2, 31}));
}

TEST_F(SchedulerTest, DueTimeComparisonAllowsRoundingOfSummedFrames) {
    // Three float steps of 0.1 sum to just below the float 0.3; the epsilon makes it due.
    engine::Scheduler scheduler;
    // This scheduler is stepped by hand and has no link to the director. The node serves as the
    // target that the timer is registered under.
    RefPtr<Node> node = Node::create();
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, node.get(), 0.3f, 0, 0.0f, false, "t");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    // Two steps make 0.2, well short of the interval, so the tolerance must not fire the timer
    // here.
    EXPECT_EQ(calls, 0);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ForeverTimerKeepsItsPaceOverALongRun) {
    // Ten minutes of frames: a double accumulator neither drifts nor stalls.
    record(runningNode(), "t", 0.5f, kRepeatForever, 0);
    // 36000 frames are 600 s, which holds 1200 intervals of 0.5 s.
    frames(36000);
    // Must stop the test on failure, since reading the last element of an empty vector below would
    // be undefined.
    ASSERT_EQ(calls_.size(), 1200u);
    EXPECT_EQ(calls_.back(), 36000);
}

TEST_F(SchedulerTest, SchedulingAgainKeepsThePendingOneShotsFirstTime) {
    Node* node = runningNode();
    record(node, "once", 0, 0, 1.0f);
    frames(30);
    // The same key with a full second again: a restarted timer would fire at frame 90 instead of
    // 60.
    record(node, "once", 0, 0, 1.0f);
    EXPECT_TRUE(node->isScheduled("once"));
    // Runs on to frame 120, so both a restart and a second call would be seen.
    frames(90);
    EXPECT_EQ(calls_, std::vector<int>{60});
}

TEST_F(SchedulerTest, SchedulingAgainOnlyChangesTheInterval) {
    Node* node = runningNode();
    record(node, "t", 1.0f, kRepeatForever, 0);
    frames(30);
    // Half a second is already counted towards the new 0.75 s interval.
    record(node, "t", 0.75f, kRepeatForever, 0);
    frames(100);
    // 0.75 s is 45 frames counted from the original start, then 45 more. The run ends at frame
    // 130, ahead of the next call at 135.
    EXPECT_EQ(calls_, (std::vector<int>{45, 90}));
}

TEST_F(SchedulerTest, SelectorTimersFollowTheSameRules) {
    auto* probe = Probe::create(journal, "p");
    runningNode()->addChild(probe);
    probe->scheduleOnce(schedule_selector(Probe::tick), 0.5f);
    frames(20);
    // Scheduling again at frame 20 must not push the call back: it still comes at 20 + 9 + 1 = 30.
    probe->scheduleOnce(schedule_selector(Probe::tick), 0.5f);
    EXPECT_TRUE(probe->isScheduled(schedule_selector(Probe::tick)));
    frames(9);
    EXPECT_EQ(journal.take(), "");
    frame();
    EXPECT_EQ(journal.take(), "p:tick");
    // A one-shot is gone once it has fired, so the same selector can be scheduled afresh.
    EXPECT_FALSE(probe->isScheduled(schedule_selector(Probe::tick)));
    frames(60);
    EXPECT_EQ(journal.take(), "");
}

TEST_F(SchedulerTest, UnscheduleIsHarmlessWhenNothingIsScheduled) {
    Node* node = runningNode();
    // Covers a node that has never had a timer, by key, by selector, for the update and for
    // everything at once.
    node->unschedule("absent");
    node->unschedule(schedule_selector(Probe::tick));
    node->unscheduleUpdate();
    node->unscheduleAllCallbacks();
    record(node, "t", 0, kRepeatForever, 0);
    node->unschedule("t");
    // The second call finds the key already gone and must change nothing.
    node->unschedule("t");
    frames(3);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(SchedulerTest, UnscheduleAllCallbacksAlsoStopsTheUpdate) {
    auto* probe = Probe::create(journal, "p");
    runningNode()->addChild(probe);
    probe->scheduleUpdate();
    probe->schedule(schedule_selector(Probe::tick), 0);
    frame();
    // Both run in the same frame, with the update ahead of the timer. This also proves that both
    // were active before they are dropped.
    EXPECT_EQ(journal.take(), "p:update p:tick");
    probe->unscheduleAllCallbacks();
    frames(3);
    EXPECT_EQ(journal.take(), "");
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistrationThenTimersInRegistrationOrder) {
    Node* parent = runningNode();
    auto add = [&](const std::string& label) {
        auto* probe = Probe::create(journal, label);
        parent->addChild(probe);
        return probe;
    };
    Probe* timerFirst = add("timerA");
    Probe* late = add("late");
    Probe* early = add("early");
    Probe* zero1 = add("zero1");
    Probe* zero2 = add("zero2");
    Probe* timerSecond = add("timerB");
    // Registered ahead of the updates, yet expected after them: the update pass comes first in a
    // frame, whatever the registration order.
    timerFirst->schedule(schedule_selector(Probe::tick), 0);
    late->scheduleUpdateWithPriority(5);
    zero1->scheduleUpdate();
    // A lower priority number runs earlier. Registering -3 after 0 shows that priority outweighs
    // registration order, which decides just between zero1 and zero2.
    early->scheduleUpdateWithPriority(-3);
    zero2->scheduleUpdate();
    timerSecond->schedule(schedule_selector(Probe::tick), 0);
    frame();
    EXPECT_EQ(journal.take(),
              "early:update zero1:update zero2:update late:update timerA:tick timerB:tick");
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndOthers) {
    Node* node = runningNode();
    int first = 0;
    int second = 0;
    node->schedule(
        [&](float) {
            ++first;
            // Drops the timer whose closure is running. The next line still reads a captured
            // variable, so the scheduler has to keep the closure alive until it returns.
            node->unschedule("first");
            node->unschedule("second");
        },
        "first");
    node->schedule([&](float) { ++second; }, "second");
    frames(3);
    EXPECT_EQ(first, 1);
    // The second timer was due in this same pass but had not been reached yet, so dropping it must
    // take effect at once and not from the next frame.
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, OneShotMayScheduleItselfAgainFromItsCall) {
    Node* node = runningNode();
    std::function<void(float)> again = [&](float) {
        calls_.push_back(frameCount() + 1);
        // Stops the chain after three calls; the 200 frames would otherwise leave room for more.
        if (calls_.size() < 3)
            node->scheduleOnce(again, 0.5f, "again");
    };
    node->scheduleOnce(again, 0.5f, "again");
    frames(200);
    // Each new one-shot is scheduled during the timer pass and counts from the following frame, so
    // the calls stay exactly 30 frames apart.
    EXPECT_EQ(calls_, (std::vector<int>{30, 60, 90}));
}

TEST_F(SchedulerTest, TimerScheduledDuringTheTimersStartsCountingNextFrame) {
    Node* node = runningNode();
    node->scheduleOnce(
        [&](float) {
            node->scheduleOnce([&](float) { calls_.push_back(frameCount() + 1); }, 0, "b");
        },
        0, "a");
    frames(3);
    // The outer timer fires in frame 1. Its new timer has no delay but must not join the pass that
    // is under way, so it fires in frame 2.
    EXPECT_EQ(calls_, std::vector<int>{2});
}

// Its per-frame update takes it out of the tree, then still touches its own members.
class RemovesItselfOnUpdate : public Node {
public:
    ~RemovesItselfOnUpdate() override { journal->add("updater:gone"); }
    // Reading the name after removal is valid only if something still holds the node until this
    // method returns.
    void update(float) override {
        removeFromParentAndCleanup(true);
        journal->add("updater:" + getName());
    }
    // Must be set before the node is updated or destroyed, as both write through it without a null
    // check.
    Journal* journal = nullptr;
};

TEST_F(SchedulerTest, CallbackMayRemoveItsOwnNode) {
    Node* parent = runningNode();
    auto* probe = Probe::create(journal, "p");
    parent->addChild(probe);
    probe->scheduleOnce(
        [probe](float) {
            probe->removeFromParentAndCleanup(true);
            probe->note("after-removal");
        },
        0, "self");
    // Covers the same removal from the update pass, which keeps its own list of targets apart from
    // the timers.
    auto* updater = engine::createAutoreleased<RemovesItselfOnUpdate>();
    updater->journal = &journal;
    updater->setName("after-removal");
    parent->addChild(updater);
    updater->scheduleUpdate();
    // Only the parent holds them now.
    engine::AutoreleasePool::getInstance().clear();
    // Without the clear above, the pool's references could keep both nodes alive past their
    // callbacks and hide a premature release.
    frame();
    // Each node's last own entry comes before its destruction, so the scheduler holds a target
    // while calling it. The updater comes first because updates precede timers.
    EXPECT_EQ(journal.take(), "updater:after-removal updater:gone p:after-removal p:gone");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, TimersOfANodeThatIsNotRunningWait) {
    RefPtr<Probe> probe = Probe::create(journal, "p");
    probe->scheduleOnce(schedule_selector(Probe::tick), 0.5f);
    probe->scheduleUpdate();
    // Over three times the delay, with the node outside any scene: neither the timer nor the
    // update may run.
    frames(100);
    EXPECT_EQ(journal.take(), "");
    runningNode()->addChild(probe.get());
    frames(29);
    // 29 entries are the 29 updates alone. The delay began counting when the node entered, so the
    // tick falls on the thirtieth frame.
    EXPECT_EQ(journal.entries.size(), 29u);
    journal.take();
    frame();
    EXPECT_EQ(journal.take(), "p:update p:tick");
    probe->removeFromParent();
}

TEST_F(SchedulerTest, PausedTargetKeepsItsRemainingTime) {
    Node* node = runningNode();
    record(node, "t", 0, 0, 1.0f);
    frames(40);
    director().getScheduler()->pauseTarget(node);
    frames(100);
    EXPECT_TRUE(calls_.empty());
    director().getScheduler()->resumeTarget(node);
    frames(30);
    // 40 frames were counted before the pause and 20 remained. The pause ends after frame 140, so
    // the call comes at 160.
    EXPECT_EQ(calls_, std::vector<int>{160});
}

// Timers and updates of many targets, some dropped and some added from inside the timer pass and
// some dropped between frames: every target keeps its own, in order.
TEST_F(SchedulerTest, TargetsKeepTheirOwnTimersAndUpdatesWhileOthersComeAndGo) {
    Node* parent = runningNode();
    std::vector<Probe*> probes;
    for (int i = 0; i < 8; ++i) {
        probes.push_back(Probe::create(journal, "p" + std::to_string(i)));
        parent->addChild(probes.back());
    }
    bool armed = false;
    probes[0]->schedule(
        [&](float) {
            // The timer runs every frame but acts just once after being armed, because the
            // exchange clears the flag as it reads it.
            if (!std::exchange(armed, false))
                return;
            for (int i = 1; i <= 5; ++i)
                probes[i]->unscheduleAllCallbacks();
            // Adds an update and a timer from inside the timer pass; neither may run before the
            // next frame.
            probes[6]->scheduleUpdateWithPriority(-5);
            probes[1]->schedule(schedule_selector(Probe::tick), 0);
        },
        "chief");
    for (Probe* probe : probes)
        probe->schedule(schedule_selector(Probe::tick), 0);
    // Gives priorities 1, 0, -1, 1, 0, -1 to p0 to p5, so the pairs run as p2 and p5, then p1 and
    // p4, then p0 and p3.
    for (int i = 0; i < 6; ++i)
        probes[i]->scheduleUpdateWithPriority(1 - i % 3);
    frame();
    EXPECT_EQ(journal.take(),
              "p2:update p5:update p1:update p4:update p0:update p3:update "
              "p0:tick p1:tick p2:tick p3:tick p4:tick p5:tick p6:tick p7:tick");

    // In this frame the updates have already run when p0 drops the others, so they still appear,
    // while the ticks of p1 to p5 are gone.
    armed = true;
    frame();
    EXPECT_EQ(journal.take(),
              "p2:update p5:update p1:update p4:update p0:update p3:update p0:tick p6:tick "
              "p7:tick");
    frame();
    // The new timer of p1 was registered last, so it now runs behind p7 and does not get its
    // former place back.
    EXPECT_EQ(journal.take(), "p6:update p0:update p0:tick p6:tick p7:tick p1:tick");

    // Removes just the update of p0; both of its timers must survive.
    probes[0]->unscheduleUpdate();
    probes[7]->unschedule(schedule_selector(Probe::tick));
    // Repeats the priority it already has, which must not register a second update: p6 appears
    // once in the next frame.
    probes[6]->scheduleUpdateWithPriority(-5);
    frame();
    EXPECT_EQ(journal.take(), "p6:update p0:tick p6:tick p1:tick");
    EXPECT_FALSE(probes[7]->isScheduled(schedule_selector(Probe::tick)));
    EXPECT_TRUE(probes[1]->isScheduled(schedule_selector(Probe::tick)));
    EXPECT_TRUE(probes[0]->isScheduled("chief"));
}

}  // namespace
}  // namespace scene_test
