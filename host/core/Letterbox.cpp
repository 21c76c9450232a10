/*
 * Works out where a frame sits inside a window and maps window points back to frame pixels. The
 * mapping undoes the offset and scale of the fitted box, so it needs the same frame size that the
 * box was fitted with.
 */
#include "host/core/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace host {

Letterbox Letterbox::fit(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
        return {};
    // Compare aspects in integers so an exact fit leaves no one-pixel bar.
    const int64_t wide = int64_t{windowWidth} * frameHeight;
    const int64_t tall = int64_t{windowHeight} * frameWidth;
    Letterbox box;
    // A 1000 x 500 window and a 768 x 1024 frame compare 1024000 with 384000, so the height stays
    // 500, the width becomes 375 and x is 312.
    if (wide > tall) {  // pillarbox: bars left and right
        box.height = windowHeight;
        box.width = static_cast<int>(int64_t{windowHeight} * frameWidth / frameHeight);
    } else {  // letterbox: bars above and below
        box.width = windowWidth;
        box.height = static_cast<int>(int64_t{windowWidth} * frameHeight / frameWidth);
    }
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

std::optional<engine::Vec2> Letterbox::toFrame(engine::Vec2 window, int frameWidth,
                                               int frameHeight) const {
    // The left and top edges belong to the box, the right and bottom edges do not.
    if (width <= 0 || height <= 0 || window.x < x || window.y < y || window.x >= x + width ||
        window.y >= y + height) {
        return std::nullopt;
    }
    return toFrameClamped(window, frameWidth, frameHeight);
}

engine::Vec2 Letterbox::toFrameClamped(engine::Vec2 window, int frameWidth, int frameHeight) const {
    if (width <= 0 || height <= 0)
        return {0, 0};
    // Clamping comes before scaling, so the result stays within 0 to the frame size.
    const float inX = std::clamp(window.x - x, 0.0f, static_cast<float>(width));
    const float inY = std::clamp(window.y - y, 0.0f, static_cast<float>(height));
    return {inX * frameWidth / width, inY * frameHeight / height};
}

}  // namespace host
