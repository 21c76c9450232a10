#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Size.h"
#include "engine/sprites/Grid3D.h"

namespace engine {

// Base of the actions that bend a NodeGrid: on start it gives the target a grid of the action's
// size over the window, unless it already has one of that size. Targets that are not a
// NodeGrid are left alone.
class Grid3DAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    const Size& getGridSize() const { return gridSize_; }

protected:
    Grid3DAction() = default;
    bool initWithDuration(float duration, const Size& gridSize);
    // The target's grid; null while the target is not a NodeGrid.
    Grid3D* grid() const { return grid_; }

private:
    Size gridSize_;
    Grid3D* grid_ = nullptr;
};

}  // namespace engine
