/*
 * Pins down the frame on which an action takes effect and finishes. The table pairs an action with
 * a test for its end state and a frame number, and one body steps a fresh node to that frame,
 * checking that nothing ends early. The numbers follow from 60 steps a second and a first step
 * that counts no time. Separate tests cover that first step, an action started during a frame, and
 * the stepping order across nodes.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

// An action run on a fresh node (at the origin, scale 1, visible, opaque), what its end looks
// like, and the frame whose step finishes it (frame 1 is the first after the run).
struct TimingCase {
    const char* name;
    std::function<Action*()> make;
    // Must be false for a fresh node and at each frame before doneFrame, otherwise the early
    // checks fail.
    std::function<bool(const Node&)> ended;
    // Equals duration * 60 + 1: 0 s gives 1, 0.25 s gives 16 and 1 s gives 61. Speed 2 halves 1 s
    // to 0.5 s and gives 31, and three repeats of 0.25 s give 46.
    int doneFrame;
};

void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

// Exact float comparison, so a move has to write its precise end value on its last step. Coming
// close is not enough.
bool atX(const Node& n, float x) {
    return n.getPositionX() == x;
}

const TimingCase kTimingCases[] = {
    {"Place", [] { return Place::create(Vec2(5, 5)); },
     [](const Node& n) { return n.getPosition() == Vec2(5, 5); }, 1},
    {"Hide", [] { return Hide::create(); }, [](const Node& n) { return !n.isVisible(); }, 1},
    {"MoveTo of 0 s", [] { return MoveTo::create(0, Vec2(7, 0)); },
     [](const Node& n) { return atX(n, 7); }, 1},
    {"ScaleTo of 0 s", [] { return ScaleTo::create(0, 3); },
     [](const Node& n) { return n.getScaleX() == 3; }, 1},
    {"FadeTo of 0 s", [] { return FadeTo::create(0, 10); },
     [](const Node& n) { return n.getOpacity() == 10; }, 1},
    {"FadeOut of 0 s", [] { return FadeOut::create(0); },
     [](const Node& n) { return n.getOpacity() == 0; }, 1},
    {"sequence of 0 s members",
     [] {
         // Members without duration must not cost a frame each: the delay, the place and the scale
         // all complete in the first step.
         return Sequence::create(DelayTime::create(0), Place::create(Vec2(1, 1)),
                                 ScaleTo::create(0, 2), nullptr);
     },
     [](const Node& n) { return n.getPosition() == Vec2(1, 1) && n.getScaleX() == 2; }, 1},
    {"eased 0 s", [] { return EaseBackInOut::create(ScaleTo::create(0, 2)); },
     [](const Node& n) { return n.getScaleX() == 2; }, 1},
    {"ScaleTo of 0.5 s", [] { return ScaleTo::create(0.5f, 2); },
     [](const Node& n) { return n.getScaleX() == 2; }, 31},
    {"MoveBy of 1 s", [] { return MoveBy::create(1, Vec2(60, 0)); },
     [](const Node& n) { return atX(n, 60); }, 61},
    {"delay then place",
     [] { return Sequence::create(DelayTime::create(0.25f), Place::create(Vec2(3, 0)), nullptr); },
     [](const Node& n) { return atX(n, 3); }, 16},
    {"Speed 2 of a 1 s move", [] { return Speed::create(MoveBy::create(1, Vec2(60, 0)), 2); },
     [](const Node& n) { return atX(n, 60); }, 31},
    {"Repeat 3 of a 0.25 s scale", [] { return Repeat::create(ScaleBy::create(0.25f, 2), 3); },
     [](const Node& n) { return n.getScaleX() == 8; }, 46},
};

class FrameTimingTest : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(FrameTimingTest, EndShowsOnTheFrameThatFinishesTheAction) {
    const TimingCase& c = GetParam();
    Node* node = runningNode();
    node->runAction(c.make());
    EXPECT_FALSE(c.ended(*node)) << "nothing changes before the first step";
    for (int f = 1; f <= c.doneFrame; ++f) {
        frame();
        // ASSERT stops at the first wrong frame, so the message names the frame where the action
        // ended early or was dropped.
        if (f < c.doneFrame) {
            ASSERT_FALSE(c.ended(*node)) << "frame " << f;
            ASSERT_EQ(node->getNumberOfRunningActions(), 1u) << "frame " << f;
        }
    }
    // The end state and the removal of the action are expected on the same frame, with no extra
    // frame for clean-up.
    EXPECT_TRUE(c.ended(*node));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, FrameTimingTest, ::testing::ValuesIn(kTimingCases));

TEST_F(ActionTest, FirstStepCountsNoTime) {
    Node* node = runningNode();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    frame();
    EXPECT_EQ(node->getPositionX(), 0.0f);
    // One step of 1/60 s moves the node by 60 / 60 = 1. After 31 frames, 30 steps have counted,
    // which gives x = 30.
    frame();
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4);
    frames(29);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3);
}

TEST_F(ActionTest, ActionRunDuringAFrameTakesItsFirstStepInTheNext) {
    Node* node = runningNode();
    node->runAction(CallFuncN::create([](Node* n) { n->runAction(Place::create(Vec2(9, 9))); }));
    frame();
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    // The finished call has gone, so the one action left is the Place that it added. It has not
    // stepped yet, as the position shows.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(9, 9));
}

// The order is that of the runAction calls, not grouped by node: b1 comes between a1 and a2,
// although both of those run on the same node.
TEST_F(ActionTest, ActionsStepInTheOrderTheyWereAddedAcrossNodes) {
    Node* a = runningNode();
    Node* b = runningNode();
    std::vector<std::string> log;
    a->runAction(mark(log, "a1"));
    b->runAction(mark(log, "b1"));
    a->runAction(mark(log, "a2"));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"1:a1", "1:b1", "1:a2"}));
}

}  // namespace
}  // namespace engine::test
