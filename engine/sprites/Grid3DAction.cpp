/*
 * Gives grid actions a mesh to bend when they start. The node owns the grid; the action only keeps
 * a plain pointer to it.
 */
#include "engine/sprites/Grid3DAction.h"

#include <memory>

#include "engine/scene/Director.h"
#include "engine/sprites/NodeGrid.h"

namespace engine {

bool Grid3DAction::initWithDuration(float duration, const Size& gridSize) {
    gridSize_ = gridSize;
    return ActionInterval::initWithDuration(duration);
}

void Grid3DAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* node = dynamic_cast<NodeGrid*>(target);
    if (!node) {
        grid_ = nullptr;
        return;
    }
    const int columns = static_cast<int>(gridSize_.width);
    const int rows = static_cast<int>(gridSize_.height);
    Grid3D* grid = node->getGrid();
    // A grid of matching size is kept with its vertices as they are, so this action starts from
    // whatever shape an earlier one left.
    if (!grid || grid->getColumns() != columns || grid->getRows() != rows) {
        node->setGrid(
            std::make_unique<Grid3D>(columns, rows, Director::getInstance()->getWinSize()));
    }
    // Read again because setGrid may just have replaced the grid.
    grid_ = node->getGrid();
}

}  // namespace engine
