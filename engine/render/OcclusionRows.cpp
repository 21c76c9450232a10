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
    // The kept runs lie apart, left to right: those the new run touches join it, which only
    // happens before the first run beyond its right end, so the joined run goes in there.
    Run joined{x0, x1};
    std::array<Run, kRunsPerRow + 1> apart;
    int count = 0;
    bool placed = false;
    for (const Run& kept : rows_[row]) {
        if (kept.empty()) {
            break;
        }
        if (kept.x0 <= joined.x1 && joined.x0 <= kept.x1) {
            joined = {std::min(kept.x0, joined.x0), std::max(kept.x1, joined.x1)};
            continue;
        }
        if (!placed && kept.x0 > joined.x1) {
            apart[count++] = joined;
            placed = true;
        }
        apart[count++] = kept;
    }
    if (!placed) {
        apart[count++] = joined;
    }
    if (count > kRunsPerRow) {
        const auto shortest =
            std::min_element(apart.begin(), apart.begin() + count,
                             [](const Run& a, const Run& b) { return a.x1 - a.x0 < b.x1 - b.x0; });
        std::copy(shortest + 1, apart.begin() + count, shortest);
        --count;
    }
    Runs& runs = rows_[row];
    runs = Runs{};
    std::copy(apart.begin(), apart.begin() + count, runs.begin());
}

}  // namespace engine
