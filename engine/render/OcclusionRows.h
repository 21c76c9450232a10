#pragma once

#include <vector>

namespace engine {

// Pixels of each canvas row that draws yet to come will paint over, so earlier draws can leave
// them out. Gathered from the last draw back to the first. A row keeps one run: what is left
// out is never more than what is covered, which is all that keeps frames unchanged.
class OcclusionRows {
public:
    // Pixels [x0, x1) of a row; empty when x0 >= x1.
    struct Run {
        int x0 = 0;
        int x1 = 0;
    };

    // Nothing covered, on `rows` rows.
    void reset(int rows);
    Run hidden(int row) const { return runs_[row]; }
    // Adds pixels [x0, x1) of the row: joined to the kept run where the two touch or overlap,
    // otherwise the longer of the two is kept.
    void cover(int row, int x0, int x1);

private:
    std::vector<Run> runs_;
};

}  // namespace engine
