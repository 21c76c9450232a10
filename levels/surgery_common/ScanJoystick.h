#pragma once

#include "engine/math/Vec2.h"

// The scans' joystick: the square of side 2r around the knob centre is cut into a 3 x 3 grid;
// the four side squares steer straight, the four corner regions diagonally, each 5 points a
// frame on a moving axis, and the middle square keeps the last direction. Logs the compass
// name ("N", "S", "W", "E", "NE", "NW", "SW", "SE") of a new direction. Returns the direction
// for `point`, or `current` when the point lies in the middle square.
engine::Vec2 joystickDirection(const engine::Vec2& centre, float radius, const engine::Vec2& point,
                               const engine::Vec2& current);
