/*
 * Records a finger's start, previous and current points in view coordinates, and converts to GL
 * through the Director only when a location is asked for.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Director.h"

namespace engine {

Touch* Touch::create(int id) {
    auto* touch = new Touch(id);
    touch->autorelease();
    return touch;
}

Vec2 Touch::getLocation() const {
    return Director::getInstance()->convertToGL(point_);
}

Vec2 Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(previousPoint_);
}

Vec2 Touch::getStartLocation() const {
    return Director::getInstance()->convertToGL(startPoint_);
}

void Touch::setTouchInfo(int id, float viewX, float viewY) {
    id_ = id;
    const Vec2 point(viewX, viewY);
    if (!started_) {
        started_ = true;
        startPoint_ = point;
        previousPoint_ = point;
    } else {
        // Must run before point_ is overwritten: after x = 10 then 14, previous is 10 and current
        // 14.
        previousPoint_ = point_;
    }
    point_ = point;
}

}  // namespace engine
