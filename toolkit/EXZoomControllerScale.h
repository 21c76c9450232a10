#pragma once

#include "engine/actions/ScaleActions.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

class EXZoomController1;

// A timed zoom of the controller's node that keeps a point centred while it scales.
class EXZoomControllerScale : public engine::ScaleTo {
public:
    static EXZoomControllerScale* actionWithDuration(float duration, float scale,
                                                     EXZoomController1* controller,
                                                     const engine::Vec2& point);
    bool initWithDuration(float duration, float scale, EXZoomController1* controller,
                          const engine::Vec2& point);

    void update(float t) override;

private:
    engine::RefPtr<EXZoomController1> controller_;
    engine::Vec2 point_;
};
