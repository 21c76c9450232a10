#include "engine/render/OcclusionRows.h"

#include <algorithm>

namespace engine {

void OcclusionRows::reset(int rows) {
    rows_.assign(static_cast<size_t>(std::max(0, rows)), Runs{});
}

void OcclusionRows::cover(int row, int x0, int x1) {
    if (x0 >= x1) {
        return;
    }
    // Left to right, the joined run only grows to the right of the runs already passed, so one
    // pass joins all it touches.
    Run joined{x0, x1};
    std::array<Run, kRunsPerRow + 1> apart;
    int count = 0;
    for (const Run& kept : rows_[row]) {
        if (kept.empty()) {
            break;
        }
        if (kept.x0 <= joined.x1 && joined.x0 <= kept.x1) {
            joined = {std::min(kept.x0, joined.x0), std::max(kept.x1, joined.x1)};
        } else {
            apart[count++] = kept;
        }
    }
    apart[count++] = joined;
    auto end = apart.begin() + count;
    if (count > kRunsPerRow) {
        std::sort(apart.begin(), end,
                  [](const Run& a, const Run& b) { return a.x1 - a.x0 > b.x1 - b.x0; });
        end = apart.begin() + kRunsPerRow;
    }
    std::sort(apart.begin(), end, [](const Run& a, const Run& b) { return a.x0 < b.x0; });
    Runs& runs = rows_[row];
    runs = Runs{};
    std::copy(apart.begin(), end, runs.begin());
}

}  // namespace engine
