/*
 * Feeds horizontal runs into one row of an occlusion record and checks which runs the row still
 * holds. Runs that overlap or touch merge into one; a row has room for four separate runs, and
 * when a fifth arrives the shortest of the five is lost. Each case lists the runs in the order
 * they are added, which matters because merging can free a place for a later run.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/render/OcclusionRows.h"

using namespace engine;

namespace {

using Span = OcclusionRows::Run;

struct Case {
    const char* name;
    std::vector<Span> covered;
    std::vector<Span> kept;  // left to right
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The cases are written for rows of four runs.
static_assert(OcclusionRows::kRunsPerRow == 4);

class OcclusionRowsTest : public ::testing::TestWithParam<Case> {};

TEST_P(OcclusionRowsTest, KeepsTheLongestRunsApart) {
    const Case& c = GetParam();
    OcclusionRows rows;
    rows.reset(3);
    for (const Span& run : c.covered) {
        rows.cover(1, run.x0, run.x1);
    }
    std::vector<Span> kept;
    // A row can return unused, empty runs too; they are dropped before the count and order are
    // compared.
    for (const Span& run : rows.hidden(1)) {
        if (!run.empty()) {
            kept.push_back(run);
        }
    }
    ASSERT_EQ(kept.size(), c.kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].x0, c.kept[i].x0) << "run " << i;
        EXPECT_EQ(kept[i].x1, c.kept[i].x1) << "run " << i;
    }
    // The other rows stay uncovered.
    for (int row : {0, 2}) {
        for (const Span& run : rows.hidden(row)) {
            EXPECT_TRUE(run.empty());
        }
    }
}

// In ABridgeMakesRoom, {18, 32} joins {10, 20} and {30, 40} into {10, 40}. That leaves three runs,
// so {60, 62} fits although it is the shortest.
INSTANTIATE_TEST_SUITE_P(
    Cases, OcclusionRowsTest,
    ::testing::Values(Case{"Overlapping", {{2, 8}, {5, 12}}, {{2, 12}}},
                      Case{"Touching", {{2, 8}, {8, 12}}, {{2, 12}}},
                      Case{"Inside", {{2, 12}, {4, 6}}, {{2, 12}}},
                      Case{"TwoApartInOrder", {{9, 12}, {2, 8}}, {{2, 8}, {9, 12}}},
                      Case{"AFifthApartPushesOutTheShortest",
                           {{0, 3}, {10, 20}, {30, 35}, {40, 44}, {50, 60}},
                           {{10, 20}, {30, 35}, {40, 44}, {50, 60}}},
                      Case{"AShortFifthStaysOut",
                           {{0, 10}, {20, 30}, {40, 45}, {50, 60}, {12, 14}},
                           {{0, 10}, {20, 30}, {40, 45}, {50, 60}}},
                      Case{"ABridgeJoinsThree", {{0, 10}, {20, 30}, {32, 40}, {8, 33}}, {{0, 40}}},
                      Case{"ABridgeMakesRoom",
                           {{0, 5}, {10, 20}, {30, 40}, {50, 55}, {18, 32}, {60, 62}},
                           {{0, 5}, {10, 40}, {50, 55}, {60, 62}}},
                      Case{"EmptyAddsNothing", {{2, 8}, {20, 20}}, {{2, 8}}},
                      Case{"NothingCovered", {}, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
