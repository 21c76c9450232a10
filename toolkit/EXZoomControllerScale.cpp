/*
 * Runs a scale action that, after each scaling step, has the controller bring a fixed point back
 * towards the centre. The controller and point are stored only once the base scale set-up has
 * succeeded, and every step uses them, so the controller must not be null.
 */
#include "toolkit/EXZoomControllerScale.h"

#include "engine/actions/ActionCreate.h"
#include "toolkit/EXZoomController1.h"

using namespace engine;

EXZoomControllerScale* EXZoomControllerScale::actionWithDuration(float duration, float scale,
                                                                 EXZoomController1* controller,
                                                                 const Vec2& point) {
    return createAction<EXZoomControllerScale>([&](EXZoomControllerScale& action) {
        return action.initWithDuration(duration, scale, controller, point);
    });
}

bool EXZoomControllerScale::initWithDuration(float duration, float scale,
                                             EXZoomController1* controller, const Vec2& point) {
    if (!ScaleTo::initWithDuration(duration, scale)) {
        return false;
    }
    controller_ = controller;
    point_ = point;
    return true;
}

// Damped re-centring while the zoom runs, a full one on its last step.
void EXZoomControllerScale::update(float t) {
    // Scales first, so the re-centring below works with the scale just set.
    ScaleTo::update(t);
    if (t < 1.0f) {
        // The two-argument overload takes scrollRate (0.4 by default) as its damping, not as a
        // duration.
        controller_->centerOnPoint(point_, controller_->scrollRate);
    } else {
        controller_->centerOnPoint(point_);
    }
}
