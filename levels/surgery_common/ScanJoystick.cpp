/*
 * Turns a touch point into a movement step by testing it against the regions around the knob
 * centre in a fixed order, sides first and corners after, and logging the name of the one that
 * matched.
 */
#include "levels/surgery_common/ScanJoystick.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kStep = 5.0f;

bool within(float value, float low, float high) {
    return value >= low && value <= high;
}

Vec2 steer(float dx, float dy, const char* name) {
    log("%s", name);
    return Vec2(dx, dy);
}

}  // namespace

Vec2 joystickDirection(const Vec2& centre, float radius, const Vec2& point, const Vec2& current) {
    // `a` is half the width of a grid square and `s` its full width: a radius of 60 gives 20 and
    // 40, so the north square spans 20 to 60 above the centre.
    const float a = (radius + radius) / 6;
    const float s = (radius + radius) / 3;
    const float cx = centre.x;
    const float cy = centre.y;
    const float px = point.x;
    const float py = point.y;
    const bool middleColumn = within(px, cx - a, cx + a);
    const bool middleRow = within(py, cy - a, cy + a);
    if (middleColumn && within(py, cy + a, cy + a + s))
        return steer(0, kStep, "N");
    if (middleColumn && within(py, cy - a - s, cy - a))
        return steer(0, -kStep, "S");
    if (middleRow && within(px, cx - a - s, cx - a))
        return steer(-kStep, 0, "W");
    if (middleRow && within(px, cx + a, cx + a + s))
        return steer(kStep, 0, "E");
    if (px > cx + a && py > cy + a)
        return steer(kStep, kStep, "NE");
    if (px < cx - a && py > cy + a)
        return steer(-kStep, kStep, "NW");
    if (px < cx - a && py < cy - a)
        return steer(-kStep, -kStep, "SW");
    if (px > cx + a && py < cy - a)
        return steer(kStep, -kStep, "SE");
    // Besides the middle square, a point in the middle column or row but past a side square ends
    // here, such as 70 straight above at radius 60.
    return current;
}
