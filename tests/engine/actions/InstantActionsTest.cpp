/*
 * Covers actions that take effect in a single step, such as showing, placing, flipping, removing
 * and calling back, plus Blink, which toggles visibility over time. A test runs them on an entered
 * node, often in a sequence with delays to separate their effects, and reads the node after a
 * known number of frames. Since frame 1 counts no time, an action behind a 0.25 s delay fires on
 * frame 16. Tests that remove a node or call into an object also arrange how long that object
 * lives.
 */
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

TEST_F(ActionTest, VisibilityActions) {
    Node* node = runningNode();
    node->runAction(Sequence::create(Hide::create(), DelayTime::create(0.25f), Show::create(),
                                     DelayTime::create(0.25f), ToggleVisibility::create(),
                                     nullptr));
    // Hide acts on frame 1, Show on frame 16 after the first delay, and the toggle on frame 31
    // after the second.
    frame();
    EXPECT_FALSE(node->isVisible());
    frames(15);
    EXPECT_TRUE(node->isVisible());
    frames(15);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, PlaceSetsThePositionOnTheNextFrame) {
    Node* node = runningNode();
    node->runAction(Place::create(Vec2(200000, 200000)));
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(200000, 200000));
}

TEST_F(ActionTest, FlipActionsSetTheSpritesFlips) {
    Sprite* sprite = Sprite::create();
    // The flips need a Sprite, so this test does its own set-up: it stores the sprite in nodes_
    // and enters it before running anything.
    nodes_.emplace_back(sprite);
    sprite->onEnter();
    sprite->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), nullptr));
    frame();
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    // The reverse of a flip to true is a flip to false, so it clears the flag that the sequence
    // has set.
    sprite->runAction(FlipX::create(true)->reverse());
    frame();
    EXPECT_FALSE(sprite->isFlippedX());
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOutOfItsParent) {
    Node* parent = runningNode();
    Node* child = Node::create();
    parent->addChild(child);
    // The probe lasts 5 s, so a stop within 16 frames comes from the removal and not from its own
    // end. It is kept because stops is read after the node has dropped it.
    Probe* other = keep(Probe::create(5));
    child->runAction(other);
    child->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create(), nullptr));
    // The child is held by its parent alone, so its pointer must not be used once this has run.
    frames(16);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(other->stops, 1) << "removal with cleanup stops the node's actions";
    EXPECT_EQ(actions().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsTheActions) {
    Node* parent = runningNode();
    // The RefPtr keeps the child alive after its parent lets go of it, so its actions can still be
    // counted.
    RefPtr<Node> child = Node::create();
    parent->addChild(child.get());
    child->runAction(Sequence::create(RemoveSelf::create(false), DelayTime::create(1), nullptr));
    frame();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    // The 1 s delay is still pending, so it is stopped here before the local reference to the
    // child goes away.
    child->stopAllActions();
}

// Member selectors, as the game's layers pass them.
class Counter : public Node {
public:
    void tick() { ++ticks; }
    void touched(Node* node) { lastNode = node; }
    int ticks = 0;
    Node* lastNode = nullptr;
};

TEST_F(ActionTest, CallFuncWithMemberSelectors) {
    auto* counter = new Counter();
    // Hands the reference from new to the autorelease pool, and keep() then holds the object for
    // the test.
    counter->autorelease();
    keep(counter);
    Node* node = runningNode();
    node->runAction(Sequence::create(
        CallFunc::create(counter, callfunc_selector(Counter::tick)),
        CallFuncN::create(counter, callfuncN_selector(Counter::touched)), nullptr));
    frame();
    EXPECT_EQ(counter->ticks, 1);
    // The callback runs on counter but receives the node that runs the action, so the two must not
    // be mixed up.
    EXPECT_EQ(counter->lastNode, node);
}

TEST_F(ActionTest, CallFuncNGetsItsNodeAndClonesCallAgain) {
    std::vector<Node*> seen;
    CallFuncN* call = CallFuncN::create([&seen](Node* n) { seen.push_back(n); });
    Node* a = runningNode();
    Node* b = runningNode();
    a->runAction(call);
    // The clone carries the same function and so appends to the same vector, but with its own
    // node.
    b->runAction(call->clone());
    frame();
    EXPECT_EQ(seen, (std::vector<Node*>{a, b}));
}

class BlinkTest : public ActionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BlinkTest, TogglesNTimesAndRestoresTheVisibility) {
    Node* node = runningNode();
    node->setVisible(GetParam());
    node->runAction(Blink::create(1, 4));
    int changes = 0;
    bool last = node->isVisible();
    // Stops one frame before the 1 s blink ends. The final step restores the original visibility,
    // and for a node that began hidden this would add an eighth change.
    for (int f = 1; f <= 60; ++f) {
        frame();
        if (node->isVisible() != last) {
            ++changes;
        }
        last = node->isVisible();
    }
    // Four slices, each hidden and then shown; a node hidden before does not change at first.
    EXPECT_EQ(changes, GetParam() ? 8 : 7);
    frame();
    EXPECT_EQ(node->isVisible(), GetParam());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, BlinkTest, ::testing::Bool());

}  // namespace
}  // namespace engine::test
