#pragma once

#include "engine/math/Vec2.h"

// One sample of a scroll: seconds since the scroll began and the touch in drawing coordinates.
struct PanZoomTimePointStamp {
    float time = 0;
    engine::Vec2 pos;
};
