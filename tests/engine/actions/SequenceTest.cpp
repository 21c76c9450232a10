/*
 * Checks when the members of a sequence start, fire and stop, counted in frames of 1/60 s. The
 * first frame counts no time, so 0.25 s is reached on frame 16 and 0.5 s on frame 31. Table cases
 * write marks to a log that is compared whole, which tests order and timing together. The other
 * tests use probes that count starts, updates and stops, or callbacks that stop, remove or replace
 * the sequence while it is running.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// A sequence built with marks ("<frame>:<name>" when a member fires) and the marks expected
// after two seconds of frames.
struct MarkCase {
    const char* name;
    // Gets the running test and its log as arguments because the table is built before any test
    // object exists.
    std::function<Action*(ActionTest&, Log&)> make;
    Log expected;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

const MarkCase kMarkCases[] = {
    {"two instant members",
     [](ActionTest& t, Log& l) {
         return Sequence::create(t.mark(l, "a"), t.mark(l, "b"), nullptr);
     },
     {"1:a", "1:b"}},
    {"single member",
     [](ActionTest& t, Log& l) { return Sequence::create(t.mark(l, "a"), nullptr); },
     {"1:a"}},
    {"instant, delay, instant",
     [](ActionTest& t, Log& l) {
         return Sequence::create(t.mark(l, "a"), DelayTime::create(0.5f), t.mark(l, "b"), nullptr);
     },
     {"1:a", "31:b"}},
    {"delay first",
     [](ActionTest& t, Log& l) {
         return Sequence::create(DelayTime::create(0.5f), t.mark(l, "a"), t.mark(l, "b"), nullptr);
     },
     {"31:a", "31:b"}},
    {"zero delay between instants",
     [](ActionTest& t, Log& l) {
         // The zero delay costs no frame, so a and b share frame 1; c follows 15 frames later.
         return Sequence::create(t.mark(l, "a"), DelayTime::create(0), t.mark(l, "b"),
                                 DelayTime::create(0.25f), t.mark(l, "c"), nullptr);
     },
     {"1:a", "1:b", "16:c"}},
    {"nested sequences",
     [](ActionTest& t, Log& l) {
         return Sequence::create(Sequence::create(t.mark(l, "a"), t.mark(l, "b"), nullptr),
                                 DelayTime::create(0.25f),
                                 Sequence::create(t.mark(l, "c"), nullptr), nullptr);
     },
     {"1:a", "1:b", "16:c"}},
    {"instant in a spawn inside a sequence",
     [](ActionTest& t, Log& l) {
         // The spawn starts on frame 16 and fires a at once, but b waits for the spawn's longer
         // member: 0.25 + 0.25 s is frame 31.
         return Sequence::create(DelayTime::create(0.25f),
                                 Spawn::create(t.mark(l, "a"), DelayTime::create(0.25f), nullptr),
                                 t.mark(l, "b"), nullptr);
     },
     {"16:a", "31:b"}},
    {"repeated instant",
     [](ActionTest& t, Log& l) {
         // The three rounds take no time, so they and the next member all fall in frame 1.
         return Sequence::create(Repeat::create(t.mark(l, "a"), 3), t.mark(l, "b"), nullptr);
     },
     {"1:a", "1:a", "1:a", "1:b"}},
    {"from a vector",
     [](ActionTest& t, Log& l) {
         // The vector carries its own length, so unlike the variadic form it needs no closing
         // null.
         return Sequence::create(std::vector<FiniteTimeAction*>{
             t.mark(l, "a"), DelayTime::create(0.25f), t.mark(l, "b")});
     },
     {"1:a", "16:b"}},
};

class SequenceMarksTest : public ActionTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(SequenceMarksTest, EachInstantMemberFiresOnceInOrder) {
    Log log;
    Node* node = runningNode();
    node->runAction(GetParam().make(*this, log));
    frames(120);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, SequenceMarksTest, ::testing::ValuesIn(kMarkCases));

// A member without length has no span in which progress could grow, so it must get a single update
// with the final value 1, whether it comes first, between the delays or last.
TEST_F(ActionTest, ZeroLengthCustomMemberGetsExactlyOneUpdateOfOne) {
    Log log;
    for (int position = 0; position < 3; ++position) {
        log.clear();
        Probe* probe = keep(Probe::create(0, &log, "p"));
        std::vector<FiniteTimeAction*> members{DelayTime::create(0.25f), DelayTime::create(0.25f)};
        members.insert(members.begin() + position, probe);
        Node* node = runningNode();
        node->runAction(Sequence::create(members));
        frames(40);
        EXPECT_EQ(log, (Log{"p start", "p update", "p stop"})) << "at position " << position;
        EXPECT_EQ(probe->lastT, 1.0f);
    }
}

// The elastic ease overshoots 1 and swings back below it before settling, so the sequence's
// progress crosses the last member's moment several times. Only one update and one stop may come
// of that.
TEST_F(ActionTest, ZeroLengthLastMemberGetsOneUpdateWhileAnEaseSwingsAroundTheEnd) {
    Probe* last = keep(Probe::create(0));
    Node* node = runningNode();
    node->runAction(
        EaseElasticOut::create(Sequence::create(DelayTime::create(0.5f), last, nullptr)));
    frames(31);
    EXPECT_EQ(last->updates, 1);
    EXPECT_EQ(last->stops, 1);
}

TEST_F(ActionTest, SequenceStopsEachMemberWhenItMovesOnAndTheLastWithItself) {
    Probe* x = keep(Probe::create(0.25f));
    Probe* y = keep(Probe::create(0.25f));
    Node* node = runningNode();
    node->runAction(Sequence::create(x, y, nullptr));
    frames(15);
    EXPECT_EQ(x->stops, 0);
    EXPECT_EQ(y->starts, 0);
    // Frame 16 is where x ends and y begins: x gets its final update of 1 and its stop, and y
    // starts in the same frame rather than the next.
    frame();  // 0.25 s have passed
    EXPECT_EQ(x->stops, 1);
    EXPECT_EQ(x->lastT, 1.0f);
    EXPECT_EQ(y->starts, 1);
    frames(14);
    EXPECT_EQ(y->stops, 0);
    frame();
    EXPECT_EQ(y->stops, 1);
    EXPECT_EQ(y->lastT, 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The opacity is changed to 100 while the delay is still running. The fade must start from that
// value and not from the 255 the node had when the sequence was run.
TEST_F(ActionTest, MemberReadsItsStartValuesWhenTheSequenceReachesIt) {
    Node* node = runningNode();
    node->runAction(Sequence::create(DelayTime::create(0.25f), FadeOut::create(0.25f), nullptr));
    frames(5);
    node->setOpacity(100);
    frames(11);  // frame 16: the fade starts
    EXPECT_EQ(node->getOpacity(), 100);
    // Frame 24 is 8 of the fade's 15 frames in, so the opacity lies strictly between 100 and 0.
    frames(8);
    EXPECT_LT(node->getOpacity(), 100);
    EXPECT_GT(node->getOpacity(), 0);
    frames(8);
    EXPECT_EQ(node->getOpacity(), 0);
}

// Here the fade starts inside runAction and takes 255 as its start value. The first frame counts
// no time and writes that value back over the 100 set in between.
TEST_F(ActionTest, ActionRunAloneReadsItsStartValuesWhenRun) {
    Node* node = runningNode();
    node->runAction(FadeOut::create(0.25f));
    node->setOpacity(100);
    frame();
    EXPECT_EQ(node->getOpacity(), 255);
}

// Without the stop, b would fire in frame 1 right after the callback. The sequence has to notice
// in the middle of a step that it was stopped, and start nothing more.
TEST_F(ActionTest, CallbackThatStopsItsOwnSequenceEndsIt) {
    Log log;
    Probe* later = keep(Probe::create(0.25f));
    Node* node = runningNode();
    node->runAction(Sequence::create(mark(log, "a"),
                                     CallFuncN::create([](Node* n) { n->stopAllActions(); }),
                                     mark(log, "b"), later, nullptr));
    frames(30);
    EXPECT_EQ(log, (Log{"1:a"}));
    EXPECT_EQ(later->starts, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackThatRemovesItsNodeWithCleanup) {
    Log log;
    Node* parent = runningNode();
    Node* child = Node::create();
    parent->addChild(child);
    Probe* probe = keep(Probe::create(1));
    // A second action on the same node, with 0.75 s still to go at the removal, shows whether
    // cleanup reaches more than the sequence that made the call.
    child->runAction(Spawn::create(probe, nullptr));
    child->runAction(Sequence::create(DelayTime::create(0.25f),
                                      CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                      mark(log, "after"), nullptr));
    // From here on the test looks only at the parent, the probe and the manager, since removal may
    // have freed the child.
    frames(16);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(probe->stops, 1) << "cleanup stops the node's other actions";
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(actions().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackThatReplacesItsSequence) {
    Log log;
    Node* node = runningNode();
    node->runAction(Sequence::create(mark(log, "old"), CallFuncN::create([this, &log](Node* n) {
                                         n->stopAllActions();
                                         n->runAction(Sequence::create(DelayTime::create(0.25f),
                                                                       mark(log, "new"), nullptr));
                                     }),
                                     mark(log, "old again"), nullptr));
    frames(30);
    // The new sequence is added during frame 1 and gets its first frame, which counts no time, on
    // frame 2. Its 15 further frames end on 17.
    EXPECT_EQ(log, (Log{"1:old", "17:new"}));
}

TEST_F(ActionTest, VariadicCreateEndsAtTheFirstNull) {
    Log log;
    Node* node = runningNode();
    node->runAction(Sequence::create(mark(log, "a"), nullptr, mark(log, "ignored")));
    frames(2);
    EXPECT_EQ(log, (Log{"1:a"}));
}

TEST_F(ActionTest, ReversedSequenceRunsReversedMembersBackwards) {
    // Reversing swaps the order and negates each move: first (0, -20), then (-10, 0). From (10,
    // 20) that passes (10, 0) at 0.25 s and ends on the origin.
    Sequence* forward = Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)),
                                         MoveBy::create(0.25f, Vec2(0, 20)), nullptr);
    Node* node = runningNode();
    node->setPosition(10, 20);
    node->runAction(forward->reverse());
    frames(16);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-4);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-4);
}

}  // namespace
}  // namespace engine::test
