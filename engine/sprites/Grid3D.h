#pragma once

#include <vector>

#include "engine/math/Size.h"

namespace engine {

struct GridVertex {
    float x = 0, y = 0, z = 0;
};

// A mesh of (columns + 1) x (rows + 1) vertices laid over a picture of `size` points; grid
// actions move the vertices, and z bends them towards or away from the eye.
class Grid3D {
public:
    Grid3D(int columns, int rows, const Size& size);

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    const Size& getSize() const { return size_; }

    const GridVertex& getOriginalVertex(int x, int y) const { return original_[index(x, y)]; }
    const GridVertex& getVertex(int x, int y) const { return current_[index(x, y)]; }
    void setVertex(int x, int y, const GridVertex& vertex) { current_[index(x, y)] = vertex; }
    // Back to the flat mesh.
    void reset() { current_ = original_; }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * (columns_ + 1) + x; }

    int columns_;
    int rows_;
    Size size_;
    std::vector<GridVertex> original_;
    std::vector<GridVertex> current_;
};

}  // namespace engine
