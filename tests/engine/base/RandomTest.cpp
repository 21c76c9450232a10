/*
 * Pins down the shared random generator and the helpers that draw from it. Tests set a seed first,
 * then check repeatability, known outputs, or the bounds of a range over many draws. Since the
 * generator's state outlives a test, the fixture puts the default seed back afterwards.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::setSeed(Random::kDefaultSeed); }
};

TEST_F(RandomTest, SameSeedGivesSameSequenceAcrossAllHelpers) {
    // The four helpers are interleaved in one list, so one that drew from state setSeed does not
    // reset would make the second run differ.
    const auto draw = [] {
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(random(-100, 100));
            out.push_back(rand_0_1());
            out.push_back(rand_minus1_1());
            out.push_back(platformRand());
        }
        return out;
    };
    Random::setSeed(20240601u);
    const auto first = draw();
    Random::setSeed(20240601u);
    EXPECT_EQ(draw(), first);
    Random::setSeed(20240602u);
    EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, IsTheStandardMersenneTwister) {
    // Known answers of mt19937 fix the sequence for every machine and standard library.
    Random::setSeed(5489u);
    EXPECT_EQ(Random::next(), 3499211612u);
    // Discards outputs 2 to 9999, so the next check sees the 10000th.
    for (int i = 2; i < 10000; ++i) {
        Random::next();
    }
    EXPECT_EQ(Random::next(), 4123659995u);
}

TEST_F(RandomTest, IntegerRangesIncludeBothBoundsAndNothingElse) {
    struct Case {
        int min, max;
    };
    // Covers a single value and reversed bounds: {3, -3} must give the same seven values as {-3,
    // 3}. With the bounds asserted on each draw, a full set proves that each value turned up.
    for (const Case c : {Case{0, 1}, Case{-3, 3}, Case{5, 5}, Case{3, -3}, Case{1, 6}}) {
        Random::setSeed(7u);
        const int lo = std::min(c.min, c.max);
        const int hi = std::max(c.min, c.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ".." << c.max;
            ASSERT_LE(v, hi) << c.min << ".." << c.max;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(hi - lo + 1)) << c.min << ".." << c.max;
    }
}

TEST_F(RandomTest, FullIntRangeDoesNotOverflow) {
    Random::setSeed(11u);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // This range holds 2^32 values, more than an int can count, so its width cannot be worked
        // out in int.
        const int v = random(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST_F(RandomTest, FloatHelpersStayInsideTheirHalfOpenRanges) {
    Random::setSeed(3u);
    double sum = 0.0;
    float low = 1.0f;
    float high = -1.0f;
    for (int i = 0; i < 20000; ++i) {
        const float u = rand_0_1();
        ASSERT_GE(u, 0.0f);
        // The strict bound matters because rounding can reach 1: 4294967295 becomes 4294967296 as
        // a float, and dividing that by 2^32 gives 1.0f.
        ASSERT_LT(u, 1.0f);
        sum += u;
        const float s = rand_minus1_1();
        ASSERT_GE(s, -1.0f);
        ASSERT_LT(s, 1.0f);
        // low and high start at the opposite ends, so the first draw replaces them.
        low = std::min(low, s);
        high = std::max(high, s);
        ASSERT_GE(platformRand(), 0);
    }
    EXPECT_NEAR(sum / 20000.0, 0.5, 0.02);
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 0.99f);
}

}  // namespace
}  // namespace engine
