/*
 * Keeps the sum of outside moves in shift_ and adds it to each path point.
 */
#include "engine/actions/StackedPosition.h"

#include "engine/scene/Node.h"

namespace engine {

void StackedPosition::start(const Node* target) {
    shift_ = Vec2::ZERO;
    previous_ = target->getPosition();
}

void StackedPosition::moveTo(Node* target, const Vec2& pathPoint) {
    // If the last write was x = 10 and the node is now at 13, shift_ grows by 3.
    shift_ += target->getPosition() - previous_;
    const Vec2 position = pathPoint + shift_;
    target->setPosition(position);
    previous_ = position;
}

}  // namespace engine
