/*
 * Puts one table of actions through two checks: a clone must change a node as its original does,
 * and an action followed by its reverse must bring the node back. The table holds functions that
 * build actions, so every check works on fresh ones. CopyTest gives the nodes a common starting
 * state, and NodeState captures what is compared after the frames have run. The last test covers a
 * custom action that supports neither operation.
 */
#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

// A row may set reverseUndoes only together with hasReverse, since a null reverse would end the
// argument list of the sequence built from it.
struct CopyCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    bool hasReverse;
    bool reverseUndoes;  // running it and then its reverse brings the node back
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

// The rows that move to a fixed value have no reverse, because the value they start from isn't
// known until they run. Fades and place do have one, but it leads to a fixed value too, so it
// needn't restore the node.
const CopyCase kCopyCases[] = {
    {"move by", [] { return MoveBy::create(0.5f, Vec2(10, -4)); }, true, true},
    {"move to", [] { return MoveTo::create(0.5f, Vec2(10, -4)); }, false, false},
    {"jump by", [] { return JumpBy::create(0.5f, Vec2(10, 0), 5, 2); }, true, true},
    {"jump to", [] { return JumpTo::create(0.5f, Vec2(10, 0), 5, 2); }, false, false},
    {"scale by", [] { return ScaleBy::create(0.5f, 2, 4); }, true, true},
    {"scale to", [] { return ScaleTo::create(0.5f, 2, 4); }, false, false},
    {"rotate by", [] { return RotateBy::create(0.5f, 200); }, true, true},
    {"rotate to", [] { return RotateTo::create(0.5f, 200); }, false, false},
    {"fade in (its reverse fades out to 0)", [] { return FadeIn::create(0.5f); }, true, false},
    {"fade out (its reverse fades in to 255)", [] { return FadeOut::create(0.5f); }, true, false},
    {"fade to", [] { return FadeTo::create(0.5f, 3); }, false, false},
    {"tint by", [] { return TintBy::create(0.5f, -20, -40, -60); }, true, true},
    {"tint to", [] { return TintTo::create(0.5f, 1, 2, 3); }, false, false},
    {"delay", [] { return DelayTime::create(0.5f); }, true, true},
    {"blink", [] { return Blink::create(0.5f, 3); }, true, true},
    {"sequence",
     [] {
         return Sequence::create(MoveBy::create(0.25f, Vec2(5, 0)), RotateBy::create(0.25f, 9),
                                 nullptr);
     },
     true, true},
    {"spawn",
     [] {
         // The children differ in length on purpose, so the copy and the reverse must also handle
         // a child that ends halfway.
         return Spawn::create(MoveBy::create(0.5f, Vec2(5, 0)), ScaleBy::create(0.25f, 3), nullptr);
     },
     true, true},
    {"repeat", [] { return Repeat::create(MoveBy::create(0.125f, Vec2(2, 1)), 4); }, true, true},
    {"ease", [] { return EaseSineInOut::create(MoveBy::create(0.5f, Vec2(7, 7))); }, true, true},
    {"place (its reverse places again)", [] { return Place::create(Vec2(3, 3)); }, true, false},
    {"hide", [] { return Hide::create(); }, true, true},
    {"toggle", [] { return ToggleVisibility::create(); }, true, true},
};

// Everything a test can compare on a node.
struct NodeState {
    Vec2 position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    Color3B color;
    bool visible;

    // The values are matched to the members by position, so their order must follow the
    // declarations above.
    static NodeState of(const Node& n) {
        return {n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(),
                n.getOpacity(),  n.getColor(),  n.isVisible()};
    }
};

// Floats get a small tolerance because going there and back adds up rounding; opacity, color and
// visibility must match exactly.
void expectNear(const NodeState& a, const NodeState& b) {
    EXPECT_NEAR(a.position.x, b.position.x, 1e-3);
    EXPECT_NEAR(a.position.y, b.position.y, 1e-3);
    EXPECT_NEAR(a.scaleX, b.scaleX, 1e-5);
    EXPECT_NEAR(a.scaleY, b.scaleY, 1e-5);
    EXPECT_NEAR(a.rotation, b.rotation, 1e-3);
    EXPECT_EQ(a.opacity, b.opacity);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.visible, b.visible);
}

class CopyTest : public ActionTest, public ::testing::WithParamInterface<CopyCase> {
protected:
    // The values differ from a new node's, so a lost or reset one shows. The color leaves room for
    // the tint row: 100, 150, 200 less 20, 40, 60 stays within a byte, so nothing is clamped and
    // the way back is exact.
    Node* startNode() {
        Node* node = runningNode();
        node->setPosition(1, 2);
        node->setOpacity(90);
        node->setColor(Color3B{100, 150, 200});
        return node;
    }
};

TEST_P(CopyTest, CloneDoesWhatTheOriginalDoes) {
    FiniteTimeAction* original = GetParam().make();
    // The copy is made before the original runs, so neither has any progress yet.
    FiniteTimeAction* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->getDuration(), original->getDuration());
    Node* a = startNode();
    Node* b = startNode();
    a->runAction(original);
    b->runAction(copy);
    // 15 counted frames are a quarter second, halfway through the 0.5 second rows; the 40 further
    // frames take both nodes past the end.
    frames(16);
    expectNear(NodeState::of(*a), NodeState::of(*b));
    frames(40);
    expectNear(NodeState::of(*a), NodeState::of(*b));
}

TEST_P(CopyTest, ReverseUndoesWhereItMakesSense) {
    FiniteTimeAction* forward = GetParam().make();
    FiniteTimeAction* back = forward->reverse();
    // Whether a reverse exists is checked for every row, before the rows that don't restore the
    // node leave the test.
    ASSERT_EQ(back != nullptr, GetParam().hasReverse);
    if (!GetParam().reverseUndoes) {
        return;
    }
    Node* node = startNode();
    const NodeState before = NodeState::of(*node);
    node->runAction(Sequence::create(forward, back, nullptr));
    // There and back takes one second at most, or 61 frames, so 80 leave some room.
    frames(80);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    expectNear(NodeState::of(*node), before);
}

INSTANTIATE_TEST_SUITE_P(Actions, CopyTest, ::testing::ValuesIn(kCopyCases));

// The game's own actions that do not replace clone or reverse cannot be copied or reversed.
TEST_F(ActionTest, CustomActionWithoutCloneYieldsNull) {
    Probe* probe = keep(Probe::create(1));
    EXPECT_EQ(probe->clone(), nullptr);
    EXPECT_EQ(probe->reverse(), nullptr);
    // One child that can't be copied makes the whole sequence uncopyable, which is better than a
    // copy with a step silently left out.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), probe, nullptr)->clone(), nullptr);
}

}  // namespace
}  // namespace engine::test
