#pragma once

#include <array>
#include <vector>

namespace engine {

// Pixels of each canvas row that draws yet to come will paint over, so earlier draws can leave
// them out. Gathered from the last draw back to the first. A row keeps at most four runs: what
// is left out is never more than what is covered, which is all that keeps frames unchanged.
class OcclusionRows {
public:
    // Pixels [x0, x1) of a row; empty when x0 >= x1.
    struct Run {
        int x0 = 0;
        int x1 = 0;
        bool empty() const { return x0 >= x1; }
    };
    static constexpr int kRunsPerRow = 4;
    // Apart from each other and left to right; the empty ones come last.
    using Runs = std::array<Run, kRunsPerRow>;

    // Nothing covered, on `rows` rows.
    void reset(int rows);
    const Runs& hidden(int row) const { return rows_[row]; }
    // Adds pixels [x0, x1) of the row, joined to the kept runs it touches or overlaps. Of more
    // runs apart than a row keeps, the longest stay.
    void cover(int row, int x0, int x1);

private:
    std::vector<Runs> rows_;
};

}  // namespace engine
