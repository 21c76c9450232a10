/*
 * Builds the flat mesh row by row, the order index() relies on.
 */
#include "engine/sprites/Grid3D.h"

#include <algorithm>

namespace engine {

Grid3D::Grid3D(int columns, int rows, const Size& size)
    : columns_(std::max(1, columns)), rows_(std::max(1, rows)), size_(size) {
    original_.reserve(static_cast<size_t>(columns_ + 1) * (rows_ + 1));
    for (int y = 0; y <= rows_; ++y) {
        for (int x = 0; x <= columns_; ++x) {
            // Two columns over a width of 100 give x = 0, 50 and 100. The minimum of 1 above
            // prevents division by zero.
            original_.push_back({size_.width * x / columns_, size_.height * y / rows_, 0.0f});
        }
    }
    current_ = original_;
}

}  // namespace engine
