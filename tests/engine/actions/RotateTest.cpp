/*
 * Checks rotation by driving actions with frames of 1/60 s. The first frame counts no time, so 31
 * frames reach 0.5 s and 61 reach 1 s. A table covers turns to an absolute angle, and two further
 * tests cover relative turns and competing turns.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

struct TurnCase {
    float start;
    float destination;
    // The angle is not wrapped back into one circle: a turn from 350 to 10 adds 20, passes 360
    // halfway and ends on 370.
    float halfWay;
    float end;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.start << " to " << c.destination;
}

class RotateToTest : public ActionTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateToTest, TurnsTheShortWay) {
    const TurnCase& c = GetParam();
    Node* node = runningNode();
    node->setRotation(c.start);
    node->runAction(RotateTo::create(1, c.destination));
    frames(31);
    EXPECT_NEAR(node->getRotation(), c.halfWay, 1e-3);
    frames(30);
    EXPECT_EQ(node->getRotation(), c.end);
}

// For 720 to 90 the plain difference of -630 becomes +90, giving 810. A half turn keeps its sign,
// so 90 to -90 passes 0.
INSTANTIATE_TEST_SUITE_P(Actions, RotateToTest,
                         ::testing::Values(TurnCase{0, 90, 45, 90}, TurnCase{0, 270, -45, -90},
                                           TurnCase{350, 10, 360, 370},
                                           TurnCase{-170, 170, -180, -190},
                                           TurnCase{90, -90, 0, -90}, TurnCase{10, 10, 10, 10},
                                           TurnCase{720, 90, 765, 810},
                                           TurnCase{-45, 300, -52.5f, -60}));

TEST_F(ActionTest, RotateByTurnsFromTheCurrentAngleAndReverses) {
    Node* node = runningNode();
    node->setRotation(30);
    RotateBy* turn = RotateBy::create(0.5f, 400);
    node->runAction(Sequence::create(turn, turn->reverse(), nullptr));
    frames(31);
    EXPECT_NEAR(node->getRotation(), 430.0f, 1e-3);
    frames(30);
    EXPECT_NEAR(node->getRotation(), 30.0f, 1e-3);
}

// Both turns run together for the same second, and the one added last decides the final angle.
TEST_F(ActionTest, LaterRotateToWins) {
    Node* node = runningNode();
    node->runAction(RotateTo::create(1, 90));
    node->runAction(RotateTo::create(1, -30));
    frames(61);
    EXPECT_EQ(node->getRotation(), -30.0f);
}

}  // namespace
}  // namespace engine::test
