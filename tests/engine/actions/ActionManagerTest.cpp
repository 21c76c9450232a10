/*
 * Checks how running actions are found, counted, paused and stopped through the calls a node
 * offers. Each test puts actions on nodes from the ActionTest fixture and steps them with frame()
 * or frames(), which advance the manager by 1/60 second and then drain the autorelease pool. An
 * action's first step counts no time, so one second takes 61 frames: one to begin and 60 to run.
 * Actions are released when they finish, so a test that looks at one afterwards holds it with
 * keep(). Several tests change the actions from inside a step, when the manager is still walking
 * through them.
 */
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// A custom action that starts another action on its node, as an image swap does.
class StartsHelper : public ActionInterval {
public:
    // The new action is handed to the autorelease pool, which the fixture drains after each frame,
    // so it must be run or kept before the next one.
    static StartsHelper* create(float duration) {
        auto* action = new StartsHelper();
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
    // The base class goes first so that the action has its target and timing set. Inside a
    // sequence this runs during a step, so the node gains an action while its actions are being
    // stepped.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        target->runAction(DelayTime::create(getDuration()));
    }
};

TEST_F(ActionTest, RunActionReturnsTheActionAndTagsFindIt) {
    Node* node = runningNode();
    Action* move = MoveBy::create(1, Vec2(10, 0));
    move->setTag(7);
    EXPECT_EQ(node->runAction(move), move);
    Action* other = node->runAction(DelayTime::create(1));
    other->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getActionByTag(8), other);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    EXPECT_EQ(runningNode()->getActionByTag(7), nullptr) << "tags are per node";
    // The move is stopped before its first step, so the ten frames below must leave the node at 0
    // with only the delay running.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0.0f);
}

// Tags needn't be unique. Of four actions, three share tag 5: stopping by tag leaves 3, and
// stopping all by that tag leaves only the one tagged 6.
TEST_F(ActionTest, StopActionByTagStopsOneAndStopAllByTagStopsEvery) {
    Node* node = runningNode();
    for (int i = 0; i < 3; ++i) {
        node->runAction(DelayTime::create(1))->setTag(5);
    }
    node->runAction(DelayTime::create(1))->setTag(6);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    node->stopAllActionsByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NE(node->getActionByTag(6), nullptr);
}

TEST_F(ActionTest, StoppingAnActionThatAlreadyFinishedDoesNothing) {
    Node* node = runningNode();
    // Without keep() the pointer would dangle once the action finished, and the later stopAction
    // call would be given a dead object.
    Probe* done = keep(Probe::create(0.25f));
    node->runAction(done);
    Probe* running = keep(Probe::create(1));
    node->runAction(running);
    // A quarter second takes 16 frames, so after 20 the first probe is done and the second is
    // still running.
    frames(20);
    ASSERT_EQ(done->stops, 1);
    node->stopAction(done);
    EXPECT_EQ(done->stops, 1);
    EXPECT_EQ(running->stops, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The kept handle can be run again.
    node->runAction(done);
    // No frame has passed since the call, so runAction itself starts the action and doesn't wait
    // for the next step.
    EXPECT_EQ(done->starts, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
}

// Stopping the sequence must reach the child that is active at that moment, or a custom action
// would never get to clean up after itself.
TEST_F(ActionTest, StoppingEarlyCallsTheCustomStop) {
    Probe* sound = keep(Probe::create(1.5f));
    Node* node = runningNode();
    node->runAction(Sequence::create(DelayTime::create(0.25f), sound, nullptr));
    // The delay is over after 16 frames, so at frame 30 the probe is well inside its 1.5 seconds.
    frames(30);
    ASSERT_EQ(sound->starts, 1);
    node->stopAllActions();
    EXPECT_EQ(sound->stops, 1);
    // These frames outlast the probe's full length, to show that a stopped action isn't stopped a
    // second time.
    frames(120);
    EXPECT_EQ(sound->stops, 1);
}

// Actions belong to one node and not to its subtree, so the child's move must still run to its end
// at frame 61.
TEST_F(ActionTest, StopAllActionsLeavesTheChildrensActions) {
    Node* parent = runningNode();
    Node* child = Node::create();
    parent->addChild(child);
    parent->runAction(MoveBy::create(1, Vec2(10, 0)));
    child->runAction(MoveBy::create(1, Vec2(10, 0)));
    parent->stopAllActions();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    frames(61);
    EXPECT_EQ(parent->getPositionX(), 0.0f);
    EXPECT_EQ(child->getPositionX(), 10.0f);
}

// The sequence counts as one action and its children aren't counted, so the second one seen after
// the frame is the delay that the custom action started.
TEST_F(ActionTest, CountIncludesAnActionACustomActionStartedOnTheNode) {
    Node* node = runningNode();
    node->runAction(Sequence::create(StartsHelper::create(0.25f), nullptr));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();  // the sequence reaches the custom action
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsOfANodeThatIsNotRunningWait) {
    // Time spent waiting must not count: after 100 idle frames the move still needs its first step
    // and then 30 frames for its half second.
    Node* node = idleNode();
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    frames(100);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->onEnter();
    frame();  // first step, counts no time
    EXPECT_EQ(node->getPositionX(), 0.0f);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(ActionTest, ExitHoldsActionsAndEnterResumesWithTheRemainingTime) {
    Node* node = runningNode();
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    // One frame to begin and 15 that count make 0.25 seconds, half of the move.
    frames(16);
    const float halfWay = node->getPositionX();
    EXPECT_NEAR(halfWay, 15.0f, 1e-3);
    node->onExit();
    EXPECT_TRUE(actions().isTargetPaused(node));
    frames(100);
    EXPECT_EQ(node->getPositionX(), halfWay);
    node->onEnter();
    // 15 + 14 = 29 of the 30 frames needed, so the node is just short of the end. Resuming adds no
    // new frame without time, which is why one more frame finishes it exactly.
    frames(14);
    EXPECT_LT(node->getPositionX(), 30.0f);
    frame();
    EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(ActionTest, ActionRunOnAPausedNodeJoinsItsPause) {
    Node* node = runningNode();
    node->runAction(DelayTime::create(1));
    node->pause();
    // A move of no duration finishes in its first step, so x would be 5 after a single frame if
    // the pause didn't cover actions added later.
    node->runAction(MoveBy::create(0, Vec2(5, 0)));
    frames(3);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    node->resume();
    frame();
    EXPECT_EQ(node->getPositionX(), 5.0f);
}

// Nodes step in the order they got their actions, so a's callback empties b before b has had its
// turn. Neither of b's marks may fire, and c must not be skipped because of the removal. The 1 in
// the log is the frame number.
TEST_F(ActionTest, ActionRemovingAnotherNodesActionsMidFrame) {
    Log log;
    Node* a = runningNode();
    Node* b = runningNode();
    a->runAction(CallFuncN::create([b](Node*) { b->stopAllActions(); }));
    b->runAction(mark(log, "b"));
    b->runAction(mark(log, "b2"));
    Node* c = runningNode();
    c->runAction(mark(log, "c"));
    frame();
    EXPECT_EQ(log, (Log{"1:c"}));
    EXPECT_EQ(actions().getNumberOfRunningActions(), 0u);
}

// A node that reports its destruction.
class WatchedNode : public Node {
public:
    // The flag is written from the destructor, so it must outlive the node.
    explicit WatchedNode(bool* gone) : gone_(gone) {}
    ~WatchedNode() override { *gone_ = true; }

private:
    bool* gone_;
};

TEST_F(ActionTest, NodeWithRunningActionsStaysAliveUntilTheyFinish) {
    bool gone = false;
    // The node is made by hand because runningNode() would hold a reference until the test ends,
    // and then it could never be destroyed here.
    auto* node = new WatchedNode(&gone);
    node->autorelease();
    node->onEnter();
    node->runAction(DelayTime::create(0.25f));
    // The first frame drains the pool, which drops the only reference other than the action's. The
    // delay ends at frame 16, within the next 20.
    frames(5);
    EXPECT_FALSE(gone) << "held by its action after the pool let go";
    frames(20);
    EXPECT_TRUE(gone);
}

TEST_F(ActionTest, SpeedScalesTime) {
    Node* node = runningNode();
    Speed* speed = Speed::create(MoveBy::create(1, Vec2(60, 0)), 0.5f);
    node->runAction(speed);
    // 60 counted frames at half speed are 0.5 seconds of the move, so 30 of its 60 units.
    frames(61);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3);
    speed->setSpeed(2);
    // The half second that remains takes 0.25 seconds at double speed, which is 15 frames. The new
    // speed applies from the point reached and doesn't restart the move.
    frames(15);
    EXPECT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Many nodes, most of which drop their actions (some from inside a step, some between frames):
// every node left still finds, pauses, counts and stops exactly its own actions.
TEST_F(ActionTest, ManyNodesKeepTheirOwnActionsWhileOthersDropTheirs) {
    // The count has to divide by 6, so that the totals below come out exactly: 200 after the drops
    // and 50 at the end.
    constexpr int kNodes = 300;
    std::vector<Node*> nodes;
    std::vector<Action*> delays;
    for (int i = 0; i < kNodes; ++i) {
        nodes.push_back(runningNode());
        // Ten seconds outlast the test, so each node keeps one action that can be found by its own
        // index as tag.
        delays.push_back(nodes.back()->runAction(DelayTime::create(10)));
        delays.back()->setTag(i);
        nodes.back()->runAction(MoveBy::create(1, Vec2(60, 0)));
    }
    frame();
    // This runs inside the next step and empties nodes 1, 4, 7 and so on while the manager is
    // going through them; the loop below empties 2, 5, 8 and so on between frames.
    nodes[0]->runAction(CallFunc::create([&] {
        for (int i = 1; i < kNodes; i += 3) {
            nodes[i]->stopAllActions();
        }
    }));
    for (int i = 2; i < kNodes; i += 3) {
        nodes[i]->stopAllActions();
    }
    frame();
    // 100 nodes keep a delay and a move each, which makes 200. The callback is instant, so it is
    // already gone.
    ASSERT_EQ(actions().getNumberOfRunningActions(), 2u * kNodes / 3);
    std::vector<float> before;
    for (int i = 0; i < kNodes; ++i) {
        const bool kept = i % 3 == 0;
        EXPECT_EQ(nodes[i]->getActionByTag(i), kept ? delays[i] : nullptr) << i;
        EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), kept ? 2u : 0u) << i;
        if (i % 6 == 0) {
            nodes[i]->pause();
        }
        // Stored for dropped nodes as well, so that the index still matches the node.
        before.push_back(nodes[i]->getPositionX());
    }
    // The moves that aren't paused finish here, leaving their nodes just the delay, while paused
    // nodes keep both actions and their old position.
    frames(60);
    for (int i = 0; i < kNodes; i += 3) {
        const bool paused = i % 6 == 0;
        EXPECT_EQ(nodes[i]->getPositionX(), paused ? before[i] : 60.0f) << i;
        EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), paused ? 2u : 1u) << i;
        nodes[i]->stopActionByTag(i);
        EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), paused ? 1u : 0u) << i;
        EXPECT_EQ(actions().isTargetPaused(nodes[i]), paused) << i;
    }
    // What is left is the unfinished move of each paused node: 300 / 6 = 50.
    EXPECT_EQ(actions().getNumberOfRunningActions(), static_cast<size_t>(kNodes / 6));
}

// Every kind of composite, run on enough nodes that the manager asks for memory ahead of the
// step: each node ends where the same composite takes a node that runs it alone.
TEST_F(ActionTest, CompositesOnManyNodesStepAsOnOne) {
    using Make = Action* (*)();
    // Each entry builds a new action on every call, because an action holds the state of a single
    // run and can't be shared between nodes.
    const std::vector<Make> composites = {
        []() -> Action* {
            // One round takes 0.75 seconds or 45 frames, so 50 frames carry it into its second
            // round.
            return RepeatForever::create(Sequence::create(
                MoveBy::create(0.25f, Vec2(8, 0)), MoveBy::create(0.5f, Vec2(0, -4)), nullptr));
        },
        []() -> Action* {
            // A spawn lasts as long as its longest child, so three rounds take 0.9 seconds and are
            // still running when the positions are compared.
            return Repeat::create(Spawn::create(MoveBy::create(0.2f, Vec2(3, 1)),
                                                MoveBy::create(0.3f, Vec2(1, 2)), nullptr),
                                  3);
        },
        []() -> Action* {
            // 0.6 seconds at speed 1.5 take 0.4, so this one has finished by frame 50.
            return Speed::create(EaseIn::create(Sequence::create(MoveBy::create(0.5f, Vec2(9, 9)),
                                                                 DelayTime::create(0.1f), nullptr),
                                                2.0f),
                                 1.5f);
        },
        []() -> Action* { return Sequence::create(std::vector<FiniteTimeAction*>{}); },
    };
    std::vector<Vec2> ends;
    std::vector<size_t> running;
    for (Make make : composites) {
        Node* alone = runningNode();
        alone->runAction(make());
        frames(50);
        ends.push_back(alone->getPosition());
        running.push_back(alone->getNumberOfRunningActions());
        // The repeating composite would never end by itself and would go on running beside the
        // nodes below.
        alone->stopAllActions();
    }
    std::vector<Node*> many;
    for (int i = 0; i < 3000; ++i) {
        many.push_back(runningNode());
        many.back()->runAction(composites[i % composites.size()]());
    }
    frames(50);
    for (size_t i = 0; i < many.size(); ++i) {
        // Exact equality is meant: the same steps in the same order must give the same floats,
        // however many nodes there are.
        EXPECT_EQ(many[i]->getPosition(), ends[i % composites.size()]) << i;
        EXPECT_EQ(many[i]->getNumberOfRunningActions(), running[i % composites.size()]) << i;
    }
}

}  // namespace
}  // namespace engine::test
