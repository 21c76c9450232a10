#include "engine/render/OcclusionRows.h"

#include <algorithm>

namespace engine {

void OcclusionRows::reset(int rows) {
    runs_.assign(static_cast<size_t>(std::max(0, rows)), Run{});
}

void OcclusionRows::cover(int row, int x0, int x1) {
    if (x0 >= x1) {
        return;
    }
    Run& kept = runs_[row];
    if (kept.x0 >= kept.x1) {
        kept = {x0, x1};
    } else if (x0 <= kept.x1 && kept.x0 <= x1) {
        kept = {std::min(kept.x0, x0), std::max(kept.x1, x1)};
    } else if (x1 - x0 > kept.x1 - kept.x0) {
        kept = {x0, x1};
    }
}

}  // namespace engine
