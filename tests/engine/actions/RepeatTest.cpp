#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

// A round of 0.25 s that counts itself, repeated (almost) for ever, stepped with frames of
// exactly representable lengths so that the expected counts are exact.
struct LongRunCase {
    const char* name;
    std::function<Action*(FiniteTimeAction* round)> wrap;
    double lead;  // seconds before the first round starts
    float dt;
    int frames;
};

void PrintTo(const LongRunCase& c, std::ostream* os) {
    *os << c.name;
}

Action* repeatMax(FiniteTimeAction* round) {
    return Repeat::create(round, 4294967295u);
}

Action* foreverRound(FiniteTimeAction* round) {
    return RepeatForever::create(static_cast<ActionInterval*>(round));
}

Action* delayedRepeat(FiniteTimeAction* round) {
    return Sequence::create(DelayTime::create(0.5f), Repeat::create(round, 4294967295u), nullptr);
}

const LongRunCase kLongRunCases[] = {
    {"repeat 4294967295, 26 minutes", repeatMax, 0, 1.0f / 64, 100000},
    {"repeat 4294967295, 28 hours", repeatMax, 0, 1.0f, 100000},
    {"repeat 4294967295, 55 hours", repeatMax, 0, 10.0f, 20000},
    {"repeat forever, 28 hours", foreverRound, 0, 1.0f, 100000},
    {"repeat forever, 55 hours", foreverRound, 0, 10.0f, 20000},
    {"delay then repeat 4294967295, 28 hours", delayedRepeat, 0.5, 1.0f, 100000},
};

// Rounds of 0.25 s completed once `frames` frames have been stepped (the first counts no time).
uint64_t roundsAfter(const LongRunCase& c, int frames) {
    return static_cast<uint64_t>(
        std::floor(((frames - 1) * static_cast<double>(c.dt) - c.lead) * 4));
}

class LongRunTest : public ActionTest, public ::testing::WithParamInterface<LongRunCase> {};

TEST_P(LongRunTest, KeepsRunningAndCountingRounds) {
    const LongRunCase& c = GetParam();
    uint64_t rounds = 0;
    Node* node = runningNode();
    Action* action = node->runAction(c.wrap(Sequence::create(
        DelayTime::create(0.25f), CallFunc::create([&rounds] { ++rounds; }), nullptr)));
    frames(c.frames, c.dt);
    EXPECT_EQ(rounds, roundsAfter(c, c.frames));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(action->isDone());
    // Still advancing at the same pace after the long run.
    frame(c.dt);
    EXPECT_EQ(rounds, roundsAfter(c, c.frames + 1));
}

INSTANTIATE_TEST_SUITE_P(Actions, LongRunTest, ::testing::ValuesIn(kLongRunCases));

TEST_F(ActionTest, RepeatRestartsItsActionEachRound) {
    Node* node = runningNode();
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), ScaleBy::create(0, 2), nullptr), 3));
    frames(16);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4);
    frames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-4);
    EXPECT_EQ(node->getScaleX(), 8.0f);
}

TEST_F(ActionTest, RepeatOfAHundredEndsAfterAHundredRounds) {
    int rounds = 0;
    Node* node = runningNode();
    // A hint round: glide, hide, jump back, wait, show.
    node->runAction(Repeat::create(
        Sequence::create(MoveTo::create(1, Vec2(100, 0)), Hide::create(),
                         MoveTo::create(0, Vec2::ZERO), DelayTime::create(0.2f), Show::create(),
                         CallFunc::create([&rounds] { ++rounds; }), nullptr),
        100));
    frames(100 * 72);
    EXPECT_EQ(rounds, 99);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(2);
    EXPECT_EQ(rounds, 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
}

TEST_F(ActionTest, ForeverBlinkCycleKeepsItsTimes) {
    Node* node = runningNode();
    node->setOpacity(0);
    // Fade in 0.5 s, wait 0.5 s, fade out 0.25 s, wait 0.25 s: a 1.5 s cycle.
    node->runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f), FadeOut::create(0.25f),
                         DelayTime::create(0.25f), nullptr)));
    const float dt = 1.0f / 64;
    frame(dt);
    for (int cycle = 0; cycle < 500; ++cycle) {
        frames(32, dt);  // 0.5 s into the cycle: faded in
        ASSERT_EQ(node->getOpacity(), 255) << "cycle " << cycle;
        frames(48, dt);  // 1.25 s: faded out
        ASSERT_EQ(node->getOpacity(), 0) << "cycle " << cycle;
        frames(16, dt);  // the cycle ends
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

}  // namespace
}  // namespace engine::test
