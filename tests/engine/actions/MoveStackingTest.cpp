/*
 * Shows what happens when several actions, or an action and the caller, write the same property of
 * a node. Moves and jumps add their steps to the current position, so their offsets stack and an
 * outside change shifts the remaining path. Scale actions write absolute values, so the one added
 * later wins while both run. Two tables drive these checks, and single tests cover the exact end
 * of a move and the shape of a jump.
 */
#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

// Two actions run on one node at the origin in this order; where the node ends.
struct PairCase {
    const char* name;
    std::function<Action*()> first;
    std::function<Action*()> second;
    // Vec2::ZERO in the scale rows, just as endScale is 1 in the move rows, so a row also checks
    // that the other property stays untouched.
    Vec2 endPosition;
    float endScale;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

// Both MoveTo rows start at the origin and take their offset there: two of them to x = 100
// contribute 100 each and end at 200. In the last row the scale to 3 ends after 1 s, and the
// longer one then keeps writing until it reaches 4.
const PairCase kPairCases[] = {
    {"two moves by add up", [] { return MoveBy::create(1, Vec2(100, 0)); },
     [] { return MoveBy::create(1, Vec2(0, 50)); }, Vec2(100, 50), 1},
    {"two equal moves by go twice as far", [] { return MoveBy::create(1, Vec2(100, 0)); },
     [] { return MoveBy::create(0.5f, Vec2(100, 0)); }, Vec2(200, 0), 1},
    {"move to and move by stack", [] { return MoveTo::create(1, Vec2(100, 0)); },
     [] { return MoveBy::create(1, Vec2(0, 50)); }, Vec2(100, 50), 1},
    {"two moves to the same point stack their offsets",
     [] { return MoveTo::create(1, Vec2(100, 0)); }, [] { return MoveTo::create(1, Vec2(100, 0)); },
     Vec2(200, 0), 1},
    {"jump and move stack", [] { return JumpBy::create(1, Vec2(100, 0), 30, 2); },
     [] { return MoveBy::create(1, Vec2(0, 50)); }, Vec2(100, 50), 1},
    {"scale to added later wins", [] { return ScaleTo::create(1, 2); },
     [] { return ScaleTo::create(1, 3); }, Vec2::ZERO, 3},
    {"scale to added later wins, either order", [] { return ScaleTo::create(1, 3); },
     [] { return ScaleTo::create(1, 2); }, Vec2::ZERO, 2},
    {"a longer scale to takes over when the later one ends", [] { return ScaleTo::create(2, 4); },
     [] { return ScaleTo::create(1, 3); }, Vec2::ZERO, 4},
};

class StackingTest : public ActionTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(StackingTest, EndsWhereMovesAddAndAbsoluteWritersOverwrite) {
    const PairCase& c = GetParam();
    Node* node = runningNode();
    node->runAction(c.first());
    node->runAction(c.second());
    // Long enough for the longest action in the table, 2 s, plus the first frame that counts no
    // time. Shorter pairs just stay at their end.
    frames(2 * 60 + 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), c.endPosition.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), c.endPosition.y, 1e-3);
    EXPECT_FLOAT_EQ(node->getScaleX(), c.endScale);
}

INSTANTIATE_TEST_SUITE_P(Actions, StackingTest, ::testing::ValuesIn(kPairCases));

TEST_F(ActionTest, LaterScaleToWritesEveryFrame) {
    Node* node = runningNode();
    node->runAction(ScaleTo::create(1, 2));
    node->runAction(ScaleTo::create(1, 3));
    frames(31);
    // Half way: the second one's value (1 + 2 * 0.5), not the first one's (1.5).
    EXPECT_NEAR(node->getScaleX(), 2.0f, 1e-3);
}

// A position set while a move runs shifts the rest of its path by the same amount.
struct ShiftCase {
    const char* name;
    std::function<Action*()> make;
    // For the first row the node is at (50, 0) when this is set to (1050, 20). The shift is (1000,
    // 20), so the move ends at (1100, 20) rather than at its target.
    Vec2 setTo;    // set after frame 31 (half way through the 1 s move)
    Vec2 pathEnd;  // where the move would have ended
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << c.name;
}

const ShiftCase kShiftCases[] = {
    {"move to, nudged", [] { return MoveTo::create(1, Vec2(100, 0)); }, Vec2(1050, 20),
     Vec2(100, 0)},
    {"move to, parked off screen", [] { return MoveTo::create(1, Vec2(100, 0)); },
     Vec2(200000, 200000), Vec2(100, 0)},
    {"move by, nudged back", [] { return MoveBy::create(1, Vec2(100, 40)); }, Vec2(0, 0),
     Vec2(100, 40)},
    {"jump to, nudged", [] { return JumpTo::create(1, Vec2(100, 0), 50, 3); }, Vec2(-500, 10),
     Vec2(100, 0)},
};

class ShiftTest : public ActionTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftTest, PositionSetWhileMovingShiftsThePath) {
    const ShiftCase& c = GetParam();
    Node* node = runningNode();
    node->runAction(c.make());
    frames(31);
    // Read from the node instead of computed, because a jump is off the straight line here: three
    // hops are one and a half hops in at half time, at the top of an arc.
    const Vec2 before = node->getPosition();
    node->setPosition(c.setTo);
    frames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    const Vec2 expected = c.pathEnd + (c.setTo - before);
    // The relative part is for the far-away row. Near 200000 neighbouring floats are about 0.016
    // apart, so rounding over 30 steps can exceed 0.01, while the limit there is about 0.21.
    EXPECT_NEAR(node->getPositionX(), expected.x, 1e-2 + std::abs(expected.x) * 1e-6);
    EXPECT_NEAR(node->getPositionY(), expected.y, 1e-2 + std::abs(expected.y) * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Actions, ShiftTest, ::testing::ValuesIn(kShiftCases));

TEST_F(ActionTest, MoveToEndsExactlyOnItsPoint) {
    Node* node = runningNode();
    node->setPosition(0.1f, 0.7f);
    // The start and the target have no exact binary form, so summed steps alone would probably
    // miss the target slightly. The exact comparison below requires the last step to land on it.
    node->runAction(MoveTo::create(0.3f, Vec2(123.456f, -0.3f)));
    // The move needs about 19 frames. The rest show that it stays put afterwards.
    frames(60);
    EXPECT_EQ(node->getPosition(), Vec2(123.456f, -0.3f));
}

TEST_F(ActionTest, JumpArcsAboveTheLineAndLands) {
    Node* node = runningNode();
    // With two hops in 1 s, a quarter of the time is half of the first hop, and the parabola gives
    // 4 * 40 * 0.5 * 0.5 = 40.
    node->runAction(JumpBy::create(1, Vec2(100, 0), 40, 2));
    frames(16);  // a quarter: the top of the first hop
    EXPECT_NEAR(node->getPositionX(), 25.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 40.0f, 1e-3);
    frames(15);  // half: between the hops, on the line
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3);
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

}  // namespace
}  // namespace engine::test
