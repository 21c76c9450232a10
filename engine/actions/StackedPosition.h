#pragma once

#include "engine/math/Vec2.h"

namespace engine {

class Node;

// Moves a node along a path relative to where it is each step: whatever moved the node since the
// previous step (another move, a position set by the game) shifts the rest of the path by the
// same amount, so moves stack.
class StackedPosition {
public:
    void start(const Node* target);
    // Puts the node at `pathPoint` plus everything that moved it since start().
    void moveTo(Node* target, const Vec2& pathPoint);

private:
    Vec2 shift_;
    Vec2 previous_;
};

}  // namespace engine
