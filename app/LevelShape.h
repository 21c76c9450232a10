#pragma once

#include <functional>
#include <initializer_list>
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

struct TopButtons {
    engine::Sprite* level = nullptr;
    engine::Sprite* prev = nullptr;  // null when left out
    engine::Sprite* next = nullptr;
};

// Where the neighbour buttons lead. Most scenes move `RunningLevel` by one and take the round
// fade of 1.5 s; some name their neighbours or take the engine's plain fade of 1.0 s.
enum class TopFade { kRound, kPlain };
struct TopBarWays {
    int prevLevel = 0;  // the level the previous button sets; 0 for one below `RunningLevel`
    int nextLevel = 0;  // 0 for one above
    TopFade prevFade = TopFade::kRound;
    TopFade nextFade = TopFade::kRound;
    // A pushed scene takes the scenes it covers with it.
    bool withCoveredScenes = false;
    // What the scene silences of its own before the press (its voice runners, its actions).
    std::function<void()> stopFirst = nullptr;
};

// A press whose letter is the scene's own: it gets the button hit and leaves.
using TopPress = std::function<void(engine::Sprite* pressed)>;

// The rule of the top row: a touch whose began presses a top button starts its scene change and
// does nothing else. The buttons are tested on their boxes in the order level, next, previous
// (a null one is skipped) and the one hit is pressed: it pulses, the whole dispatch goes off, the
// layer's timers and update go, every effect stops, the tap sounds, `RunningLevel` is set and the
// running scene is replaced (the level select, or the loading scene for a neighbour). True when
// the touch has left, which it also has when a layer in front of this one started a scene change
// on it; the caller's handler returns at once.
bool pressTopBar(engine::Node* layer, const engine::Vec2& point, const TopButtons& buttons,
                 const TopBarWays& ways = {});
// The same rule for a scene whose press is its own.
bool pressTopBar(const engine::Vec2& point, const TopButtons& buttons, const TopPress& press);

// The level select, previous level and next level buttons at height `top`, at z 5.
TopButtons addTopButtons(engine::Node* layer, float top, bool withPrevious);
// The same row on a scene laid out wider than the screen (the layer moved to (-128, 100) and
// scaled 0.8): the buttons at 1.26 so that they show at their usual size.
TopButtons addWideTopButtons(engine::Node* layer);

void park(engine::Node* node);

// Holds every node of the tree but the spared ones where it is: their actions and timers wait, so
// nothing a leaving scene had queued plays on while it fades out.
void holdTree(engine::Node* root, std::initializer_list<const engine::Node*> spared = {});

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
