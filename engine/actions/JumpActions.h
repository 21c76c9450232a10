#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/StackedPosition.h"
#include "engine/math/Vec2.h"

namespace engine {

// Hops the node by an offset in `jumps` arcs of `height`, relative to where it is each step.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 end_;
    StackedPosition position_;
};

// Hops the node to a point; the offset is taken when the action starts.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    // Not reversible: logs and yields null.
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 destination_;
};

}  // namespace engine
