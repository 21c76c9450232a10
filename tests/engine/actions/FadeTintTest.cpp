/*
 * Checks how opacity and colour actions turn fractional progress into 8-bit channel values. A test
 * sets a start value on a running node, runs the action and compares the channels at chosen
 * frames. The expected numbers rest on two rules: the change since the start is truncated towards
 * zero, and results outside 0 to 255 are clamped. Frame 1 counts no time, so a 0.5 s action is
 * half way at frame 16 and done at frame 31.
 */
#include <cstdint>
#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

struct FadeCase {
    const char* name;
    uint8_t from;
    std::function<Action*()> make;  // lasts 0.5 s
    // From 0 to 255 the change is 127.5, cut to 127. From 255 to 0 it is -127.5, cut to -127,
    // which gives 128 and not 127. From 201 to 0 it is -100.5, which gives 101.
    uint8_t halfWay;                // after frame 16 (t = 0.5)
    uint8_t end;
};

void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

const FadeCase kFadeCases[] = {
    {"fade to, up", 0, [] { return FadeTo::create(0.5f, 255); }, 127, 255},
    {"fade to, down", 255, [] { return FadeTo::create(0.5f, 0); }, 128, 0},
    {"fade to, same value", 77, [] { return FadeTo::create(0.5f, 77); }, 77, 77},
    {"fade in from the current value", 55, [] { return FadeIn::create(0.5f); }, 155, 255},
    {"fade out from the current value", 201, [] { return FadeOut::create(0.5f); }, 101, 0},
    {"fade in at full opacity", 255, [] { return FadeIn::create(0.5f); }, 255, 255},
    {"fade out at zero", 0, [] { return FadeOut::create(0.5f); }, 0, 0},
};

class FadeTest : public ActionTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTest, StartsFromTheCurrentValueAndEndsExactly) {
    const FadeCase& c = GetParam();
    Node* node = runningNode();
    node->setOpacity(c.from);
    node->runAction(c.make());
    // The first step writes the start value back, which shows that the fade took it from the node
    // and did not jump.
    frame();
    EXPECT_EQ(node->getOpacity(), c.from) << "first step";
    frames(15);
    EXPECT_EQ(node->getOpacity(), c.halfWay) << "half way";
    frames(15);
    EXPECT_EQ(node->getOpacity(), c.end);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, FadeTest, ::testing::ValuesIn(kFadeCases));

// In-between values truncate towards the start: a one-step fade holds its start value until the
// last frame.
struct OneStepCase {
    uint8_t from;
    uint8_t to;
};

class OneStepFadeTest : public ActionTest, public ::testing::WithParamInterface<OneStepCase> {};

TEST_P(OneStepFadeTest, HoldsTheStartUntilItEnds) {
    Node* node = runningNode();
    node->setOpacity(GetParam().from);
    node->runAction(FadeTo::create(1, GetParam().to));
    // On frame 60 the progress is 59/60, so a change of 1 is still below one whole step and
    // truncates to 0. Frame 61 reaches the end value.
    for (int f = 1; f <= 60; ++f) {
        frame();
        ASSERT_EQ(node->getOpacity(), GetParam().from) << "frame " << f;
    }
    frame();
    EXPECT_EQ(node->getOpacity(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Actions, OneStepFadeTest,
                         ::testing::Values(OneStepCase{254, 255}, OneStepCase{1, 0},
                                           OneStepCase{0, 1}, OneStepCase{255, 254}));

TEST_F(ActionTest, OvershootingFadeClampsInsteadOfWrapping) {
    Node* node = runningNode();
    node->setOpacity(0);
    // The back-in curve first dips below 0 (until t of about 0.63).
    node->runAction(EaseBackIn::create(FadeTo::create(0.5f, 255)));
    // Frame f stands at t = (f - 1) / 30, so frame 18 is at about 0.57, still inside the dip. A
    // negative value stored in 8 bits without clamping would show up as nearly opaque.
    for (int f = 1; f <= 18; ++f) {
        frame();
        ASSERT_EQ(node->getOpacity(), 0) << "frame " << f;
    }
    frames(13);
    EXPECT_EQ(node->getOpacity(), 255);
    // The back-out curve swings past its end (from t of about 0.37).
    node->runAction(EaseBackOut::create(FadeTo::create(0.5f, 0)));
    frames(12);
    // Frame 13 is at t = 12 / 30 = 0.4, just after the curve has passed 1. From there the raw
    // opacity is below 0 until the fade ends.
    for (int f = 13; f <= 31; ++f) {
        frame();
        ASSERT_EQ(node->getOpacity(), 0) << "frame " << f;
    }
}

TEST_F(ActionTest, TintToTruncatesEachChannelTowardsItsStart) {
    Node* node = runningNode();
    node->setColor(Color3B{0, 255, 100});
    node->runAction(TintTo::create(0.5f, 255, 0, 101));
    frames(16);
    // The channels change by 127.5, -127.5 and 0.5, cut to 127, -127 and 0.
    EXPECT_EQ(node->getColor(), (Color3B{127, 128, 100}));
    frames(15);
    EXPECT_EQ(node->getColor(), (Color3B{255, 0, 101}));
}

TEST_F(ActionTest, TintByShiftsFromTheCurrentColourAndReverses) {
    Node* node = runningNode();
    node->setColor(Color3B{100, 100, 100});
    TintBy* tint = TintBy::create(0.25f, 50, -100, 200);
    // The reverse negates the shifts and starts from the colour it finds. Blue reaches 300, is
    // clamped to 255 and then loses 200, so it ends at 55 instead of the original 100.
    node->runAction(Sequence::create(tint, tint->reverse(), nullptr));
    frames(16);
    EXPECT_EQ(node->getColor(), (Color3B{150, 0, 255})) << "channels clamp to 0..255";
    frames(15);
    EXPECT_EQ(node->getColor(), (Color3B{100, 100, 55}));
}

}  // namespace
}  // namespace engine::test
