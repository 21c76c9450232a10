#pragma once

#include <functional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace engine

// The small action chains that both views of the head surgery repeat at every step.
namespace headsteps {

// A point in design coordinates, in window points.
engine::Vec2 D(float x, float y);
float meanScale();

// {wait, a voice line of its length} run on `speaker`.
void say(engine::Node* speaker, float delay, const std::string& file, float seconds);
// {move in `seconds` to the point, park}.
void glideAndPark(engine::Node* tool, const engine::Vec2& to, float seconds = 1.0f);
// {wait, scale at once to the mean design scale}: the icon comes back at its normal size.
void restoreAfter(engine::Node* icon, float delay);
// {wait, scale at once to the design scale (x factor, y factor)}.
void restoreDesignAfter(engine::Node* icon, float delay);
// {wait, move at once to the point}.
void placeAfter(engine::Node* node, float delay, const engine::Vec2& to);
// {wait, ease-back-in-out move in `seconds` to the point}.
void slideIn(engine::Node* panel, float delay, const engine::Vec2& to, float seconds);
// {wait, plain move in `seconds` to the point}.
void slideOut(engine::Node* panel, float delay, const engine::Vec2& to, float seconds);
// {wait, call}.
void after(engine::Node* owner, float delay, std::function<void()> call);

// The top bar of both head scenes: the level select through the round fade of 1.5 s, or levels 7
// and 9 through a plain fade of 1.0 s. True when the touch has left. A press holds back what the
// layer would still start while the fade takes it away: the voice lines waiting on `speaker`,
// the delayed steps on the layer itself and the bursts still to come.
bool pressTopBar(engine::Node* layer, const engine::Vec2& point, engine::Sprite* level,
                 engine::Sprite* next, engine::Sprite* prev, engine::Node* speaker,
                 engine::Node* particles);

// Plays an effect once (pitch 1, pan 0, gain 1) and returns its id.
unsigned play(const std::string& file);
void stopEffect(unsigned id);

// Boxes that only touch at an edge still meet.
bool meets(const engine::Rect& a, const engine::Rect& b);
bool meets(const engine::Node* a, const engine::Node* b);
bool meets(const engine::Node* a, const engine::Rect& b);

}  // namespace headsteps
