/*
 * Tests the easing wrappers from three sides: the value of a curve at one time, a real action run
 * inside an easing, and the type that reverse() gives back. Both tables store a lambda that wraps
 * an inner action, so one test body serves all their rows. curve() puts a probe inside and reads
 * the time it was handed, while the kind tests put a move or a sequence inside and step a running
 * node frame by frame. Two flags per kind say whether its curve leaves the range 0 to 1, which
 * decides whether the inner members extrapolate.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace engine::test {
namespace {

using Wrap = std::function<ActionInterval*(ActionInterval*)>;

// The value of an easing curve at t, read through a probe it drives.
float curve(const Wrap& wrap, float t) {
    Probe* probe = Probe::create(1);
    ActionInterval* ease = wrap(probe);
    // The ease is driven by hand here: started on a throwaway node, then given a single update.
    // The RefPtr keeps that node alive until the probe has been read.
    RefPtr<Node> node = Node::create();
    ease->startWithTarget(node.get());
    ease->update(t);
    // This is the time the ease passed on, not the one it received: EaseIn with rate 2, given 0.5,
    // leaves 0.5^2 = 0.25 in the probe.
    return probe->lastT;
}

// One point on one curve: after wrap, an input of t has to reach the inner action as the expected
// value. For sine in at 0.5 that is 1 - cos(pi / 4) = 0.29289322.
struct CurveCase {
    const char* name;
    Wrap wrap;
    float t;
    // May lie outside 0 to 1. Elastic out at 0.15 gives 1 + 2^-1.5 = 1.35355339, because the sine
    // factor is 1 at that point.
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurveCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name << " at " << c.t;
}

// Reference values worked out by hand from the usual formulas.
const CurveCase kCurveCases[] = {
    {"in, rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.5f, 0.25f},
    {"out, rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.25f, 0.5f},
    {"in-out, rate 2, first half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.25f,
     0.125f},
    {"in-out, rate 2, second half", [](ActionInterval* a) { return EaseInOut::create(a, 2); },
     0.75f, 0.875f},
    {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.5f, 0.29289322f},
    {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.5f, 0.70710678f},
    {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.25f, 0.14644661f},
    {"back in dips below 0", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f,
     -0.0876975f},
    {"back out overshoots 1", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f,
     1.0876975f},
    {"back in-out, scaled overshoot", [](ActionInterval* a) { return EaseBackInOut::create(a); },
     0.25f, -0.0996818f},
    {"back in-out, second half", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.75f,
     1.0996818f},
    {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
    {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.5f, 0.234375f},
    {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.75f,
     0.8828125f},
    {"elastic out peak", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.15f,
     1.35355339f},
    {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a); }, 0.85f, -0.35355339f},
    {"elastic out, period 0.6", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6f); },
     0.3f, 1.125f},
    {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.575f,
     1.1767767f},
    {"exponential in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.5f,
     0.03125f},
    {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.5f,
     0.96875f},
    {"exponential in-out", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.25f,
     0.015625f},
};

class EaseCurveTest : public ActionTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(EaseCurveTest, MatchesTheStandardCurve) {
    // The tolerance leaves room for float rounding in the curve and in the decimal literals, yet
    // is far smaller than the gap between two different curves at these points.
    EXPECT_NEAR(curve(GetParam().wrap, GetParam().t), GetParam().expected, 2e-6);
}

INSTANTIATE_TEST_SUITE_P(Actions, EaseCurveTest, ::testing::ValuesIn(kCurveCases));

struct EaseKind {
    const char* name;
    Wrap wrap;
    // The curve passes 1 somewhere before its end, so the last member of a wrapped sequence is
    // pushed beyond its end value.
    bool overshootsEnd;
    // The curve drops below 0 somewhere, so the first member of a wrapped sequence is pushed back
    // behind its start value.
    bool undershootsStart;
};

void PrintTo(const EaseKind& c, std::ostream* os) {
    *os << c.name;
}

// Among back and elastic, the in variants undershoot, the out variants overshoot and the in-out
// variants do both. The other curves stay within 0 to 1. A new row needs flags that match its
// curve, as the sequence test checks them in both directions.
const EaseKind kEaseKinds[] = {
    {"in", [](ActionInterval* a) { return EaseIn::create(a, 2.5f); }, false, false},
    {"out", [](ActionInterval* a) { return EaseOut::create(a, 2.5f); }, false, false},
    {"in-out", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, false, false},
    {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, false, false},
    {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, false, false},
    {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, false, false},
    {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, false, true},
    {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, true, false},
    {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, true, true},
    {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, false, false},
    {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, false, false},
    {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, false, false},
    {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a); }, false, true},
    {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, true, false},
    {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, true, true},
    {"exponential in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, false,
     false},
    {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, false,
     false},
    {"exponential in-out", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, false,
     false},
};

class EaseKindTest : public ActionTest, public ::testing::WithParamInterface<EaseKind> {};

TEST_P(EaseKindTest, EndsAreExact) {
    // Compared for exact equality on purpose. The plain exponential-in formula 2^(10 * (t - 1))
    // gives 2^-10, not 0, at t = 0, so an easing that relied on it alone would fail here.
    EXPECT_EQ(curve(GetParam().wrap, 0), 0.0f);
    EXPECT_EQ(curve(GetParam().wrap, 1), 1.0f);
}

// An easing around a whole sequence feeds it times outside its duration; every member still runs
// once and the node ends exactly at the end values.
TEST_P(EaseKindTest, AroundASequenceNoMemberIsSkippedAndTheEndIsExact) {
    const EaseKind& kind = GetParam();
    // Counts the calls of the instant member between the move and the delay. A curve that crosses
    // its time more than once must still leave this at 1.
    int middle = 0;
    Node* node = runningNode();
    node->runAction(kind.wrap(Sequence::create(
        MoveBy::create(0.5f, Vec2(100, 0)), CallFunc::create([&middle] { ++middle; }),
        DelayTime::create(0.25f), ScaleTo::create(0.5f, 2), nullptr)));
    // Both extremes start from the node's resting values, so they change only when a frame goes
    // past them.
    float minX = 0;
    float maxScale = 1;
    // The sequence lasts 0.5 + 0.25 + 0.5 = 1.25 s, which is 75 steps at 60 frames a second, plus
    // the first frame, which counts no time.
    for (int f = 0; f < 76; ++f) {
        frame();
        minX = std::min(minX, node->getPositionX());
        maxScale = std::max(maxScale, node->getScaleX());
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), 2.0f);
    // Comparing two booleans fails both when an expected overshoot is missing and when an
    // unexpected one appears.
    EXPECT_EQ(maxScale > 2.0f, kind.overshootsEnd) << "the last member extrapolates";
    EXPECT_EQ(minX < 0.0f, kind.undershootsStart) << "the first member extrapolates";
}

TEST_P(EaseKindTest, CloneAndReverseKeepTheInnerAction) {
    ActionInterval* ease = GetParam().wrap(MoveBy::create(1, Vec2(10, 0)));
    ActionInterval* copy = ease->clone();
    ASSERT_NE(copy, nullptr);
    // typeid on the dereferenced pointers gives the dynamic types, so a clone that fell back to a
    // base class would be caught.
    EXPECT_EQ(typeid(*copy), typeid(*ease));
    ActionInterval* back = ease->reverse();
    ASSERT_NE(back, nullptr);
    Node* node = runningNode();
    // Running the ease and then its reverse should bring the node back to x = 0. A reverse that
    // lost the inner move would leave it at 10.
    node->runAction(Sequence::create(ease, back, nullptr));
    // Two halves of 1 s make 120 steps, plus the first frame without time.
    frames(121);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Actions, EaseKindTest, ::testing::ValuesIn(kEaseKinds));

TEST(EaseReverseTest, InAndOutSwapAndInOutStays) {
    // Returning a reference is fine after the lambda ends, since type_info objects live until the
    // program exits. The dereference is needed to get the dynamic type rather than ActionInterval.
    auto reversedType = [](ActionInterval* ease) -> const std::type_info& {
        ActionInterval* back = ease->reverse();
        return typeid(*back);
    };
    auto move = [] { return MoveBy::create(1, Vec2(1, 0)); };
    EXPECT_EQ(reversedType(EaseIn::create(move(), 2)), typeid(EaseOut));
    EXPECT_EQ(reversedType(EaseSineOut::create(move())), typeid(EaseSineIn));
    EXPECT_EQ(reversedType(EaseBackIn::create(move())), typeid(EaseBackOut));
    EXPECT_EQ(reversedType(EaseBounceOut::create(move())), typeid(EaseBounceIn));
    EXPECT_EQ(reversedType(EaseElasticIn::create(move())), typeid(EaseElasticOut));
    EXPECT_EQ(reversedType(EaseExponentialOut::create(move())), typeid(EaseExponentialIn));
    EXPECT_EQ(reversedType(EaseBackInOut::create(move())), typeid(EaseBackInOut));
    // This test uses plain TEST without the ActionTest fixture, so it drains the pool of the
    // actions it created by itself.
    AutoreleasePool::getInstance().clear();
}

}  // namespace
}  // namespace engine::test
