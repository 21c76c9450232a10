#pragma once

#include <functional>
#include <string>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"

namespace engine {
class Event;
class RepeatForever;
class Scene;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
class ParticleSystemQuad;
class Sprite;
class Touch;
}  // namespace engine

// What the level scenes share of their shape: the switch of the whole input dispatch, their
// listeners, the row of top buttons and their press, parking, bursts and the voice gate.
namespace shape {

inline constexpr engine::EventKeyboard::KeyCode kBackKey = engine::EventKeyboard::KeyCode::KEY_BACK;
inline const engine::Vec2 kParked{100000, 100000};

// A design position in window points.
engine::Vec2 design(float x, float y);

void setWholeDispatch(bool on);

// A single-touch listener with the node's scene-graph priority; it swallows nothing.
engine::EventListenerTouchOneByOne* addTouchListener(
    engine::Node* owner, std::function<bool(engine::Touch*, engine::Event*)> began,
    std::function<void(engine::Touch*, engine::Event*)> moved,
    std::function<void(engine::Touch*, engine::Event*)> ended);
// A key listener bound to the handler, with the node's scene-graph priority; on until the caller
// switches it off.
engine::EventListenerKeyboard* addKeyListener(
    engine::Node* owner,
    std::function<void(engine::EventKeyboard::KeyCode, engine::Event*)> released);

// The touch, from view to GL to the node's own coordinates.
engine::Vec2 touchInNode(const engine::Node* node, const engine::Touch* touch);

// False while the node or an ancestor sits at scale 0, so it has no area on screen.
bool hasAreaOnScreen(const engine::Node* node);

// The start of every top-button press: the pulse, the whole dispatch off, the layer's timers
// and update gone, every effect stopped and the tap sound. The caller then leaves.
void pressTopButton(engine::Node* layer, engine::Sprite* button);

// The standard answer to the top buttons: the level, next and previous buttons are tested in
// that order on their boxes (a null button is skipped); the one hit is pressed, `RunningLevel`
// moves to the next or previous level, and the scene to open comes back (the level select or
// the loading scene). Null when no button was hit.
engine::Scene* answerTopButtons(engine::Node* layer, const engine::Vec2& point,
                                engine::Sprite* level, engine::Sprite* next, engine::Sprite* prev);
// The same, replacing the running scene through the round fade of 1.5 s; true when a button was
// hit.
bool leaveByTopButtons(engine::Node* layer, const engine::Vec2& point, engine::Sprite* level,
                       engine::Sprite* next, engine::Sprite* prev);

struct TopButtons {
    engine::Sprite* level = nullptr;
    engine::Sprite* prev = nullptr;  // null when left out
    engine::Sprite* next = nullptr;
};
// The level select, previous level and next level buttons at height `top`, at z 5.
TopButtons addTopButtons(engine::Node* layer, float top, bool withPrevious);
// The same row on a scene laid out wider than the screen (the layer moved to (-128, 100) and
// scaled 0.8): the buttons at 1.26 so that they show at their usual size.
TopButtons addWideTopButtons(engine::Node* layer);

void park(engine::Node* node);

// Forever {scale to `high` in `seconds`, scale to `low` in `seconds`}.
engine::RepeatForever* scalePulse(float seconds, float high, float low);

// A particle system from the file at the point, added to the parent; null when the file holds
// no emitter.
engine::ParticleSystemQuad* addBurst(engine::Node* parent, const std::string& file,
                                     const engine::Vec2& position, int z, float scale);

// A gated voice line plays only while `busy` is clear; it then sets it for 2.0 s (the owner's
// "funSoundON" timer clears it). A line asked for while busy is dropped. True when it played.
bool playGatedVoice(engine::Node* owner, bool& busy, const std::string& file);
// "great job" or "fantastic" at random through the gate; while busy nothing is drawn or played.
void playPraise(engine::Node* owner, bool& busy);

}  // namespace shape
