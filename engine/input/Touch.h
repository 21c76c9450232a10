#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

// One finger. View coordinates have the origin at the top left; locations (GL coordinates) at the
// bottom left, in design points.
class Touch : public Ref {
public:
    static Touch* create(int id);

    int getID() const { return id_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    Vec2 getLocationInView() const { return point_; }
    Vec2 getPreviousLocationInView() const { return previousPoint_; }
    Vec2 getStartLocationInView() const { return startPoint_; }

    // View coordinates in design points; the first call also sets the start and previous point.
    void setTouchInfo(int id, float viewX, float viewY);

private:
    explicit Touch(int id) : id_(id) {}

    int id_ = 0;
    bool started_ = false;
    Vec2 startPoint_;
    Vec2 point_;
    Vec2 previousPoint_;
};

}  // namespace engine
