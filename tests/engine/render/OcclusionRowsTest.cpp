#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/OcclusionRows.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    OcclusionRows::Run first, second, kept;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class OcclusionRowsTest : public ::testing::TestWithParam<Case> {};

TEST_P(OcclusionRowsTest, KeepsOneRunARow) {
    const Case& c = GetParam();
    OcclusionRows rows;
    rows.reset(3);
    rows.cover(1, c.first.x0, c.first.x1);
    rows.cover(1, c.second.x0, c.second.x1);
    const OcclusionRows::Run kept = rows.hidden(1);
    EXPECT_EQ(kept.x0, c.kept.x0);
    EXPECT_EQ(kept.x1, c.kept.x1);
    // The other rows stay uncovered.
    EXPECT_GE(rows.hidden(0).x0, rows.hidden(0).x1);
    EXPECT_GE(rows.hidden(2).x0, rows.hidden(2).x1);
}

INSTANTIATE_TEST_SUITE_P(Cases, OcclusionRowsTest,
                         ::testing::Values(Case{"Overlapping", {2, 8}, {5, 12}, {2, 12}},
                                           Case{"Touching", {2, 8}, {8, 12}, {2, 12}},
                                           Case{"Inside", {2, 12}, {4, 6}, {2, 12}},
                                           Case{"ApartTheLongerStays", {2, 8}, {9, 12}, {2, 8}},
                                           Case{"ApartTheLongerComes", {9, 12}, {0, 8}, {0, 8}},
                                           Case{"EmptyAddsNothing", {2, 8}, {20, 20}, {2, 8}},
                                           Case{"FirstEmpty", {5, 5}, {1, 3}, {1, 3}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
