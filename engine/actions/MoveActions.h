#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/StackedPosition.h"
#include "engine/math/Vec2.h"

namespace engine {

// Moves the node by an offset, relative to where it is each step (moves stack).
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    Vec2 start_;
    // Where the path ends when nothing else moved the node.
    Vec2 end_;
    StackedPosition position_;
};

// Moves the node to a point; the offset is taken when the action starts, and the path then stacks
// like MoveBy's.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    MoveTo* clone() const override;
    // Not reversible: logs and yields null.
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 destination_;
};

}  // namespace engine
