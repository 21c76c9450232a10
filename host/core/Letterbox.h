#pragma once

#include <optional>

#include "engine/math/Vec2.h"

namespace host {

// Where the game's frame is shown inside a window of another shape: the largest box of the
// frame's aspect, centred, with bars on the two other sides.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Letterbox fit(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

    // A window point (top-left origin) as a frame pixel, or nothing when it is on a bar.
    std::optional<engine::Vec2> toFrame(engine::Vec2 window, int frameWidth, int frameHeight) const;
    // The same, with points on the bars pulled to the nearest edge of the box: a finger that
    // slides off the picture still ends its touch.
    engine::Vec2 toFrameClamped(engine::Vec2 window, int frameWidth, int frameHeight) const;
};

}  // namespace host
