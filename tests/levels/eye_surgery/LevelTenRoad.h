#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "app/welldone.h"
#include "engine/input/EventDispatcher.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "levels/eye_surgery/Phase9EyeSurgery.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/harness/Timeline.h"
#include "toolkit/TapEffects.h"

// Level 10 played with real touches where a child would put them, in the scene layer's own
// points (the layer is squeezed by the tall layout; the helpers map them onto the screen).
namespace levelten {

using engine::Vec2;
using harness::GameHarness;
using Eye = Phase9EyeSurgery;

// Where the finger brings each held tool so that its hidden probe meets the hint ring.
inline constexpr Vec2 kDropperOver[3] = {{}, {246, 926}, {492, 926}};
inline constexpr Vec2 kTowelOn[3] = {{}, {254, 665}, {484, 666}};
inline constexpr Vec2 kEyeTap{300, 700};
inline constexpr Vec2 kTongDrop{438, 584};
inline constexpr Vec2 kCutterDrop{582, 388};
inline constexpr Vec2 kGelDrop{669, 403};
inline constexpr Vec2 kInserterDrop{590, 675};
inline constexpr Vec2 kMarkerDrop{620, 591};
inline constexpr Vec2 kRotatorDrop{615, 735};
inline constexpr Vec2 kSecondRotatorDrop{670, 430};
inline constexpr Vec2 kProbeDrop{590, 730};
inline constexpr Vec2 kSecondProbeDrop{689, 353};
inline constexpr Vec2 kKnifeDrop{545, 750};
inline constexpr Vec2 kLensDrop{745, 650};
inline constexpr Vec2 kBottleDrop[3] = {{}, {690, 650}, {684, 556}};
inline constexpr Vec2 kPadDrop{210, 684};
// Where the probe is touched to start each pass: inside its picture, its lower left corner.
inline constexpr Vec2 kProbeGrip{372, 510};
inline constexpr Vec2 kCutMarks[5] = {{}, {392, 551}, {434, 513}, {477, 557}, {431, 604}};
inline constexpr Vec2 kGelRing{515, 617};
inline constexpr Vec2 kTopLevel{60, 969 + 2.5f * 44};
inline constexpr Vec2 kTopPrev{159, 969 + 2.5f * 44};
inline constexpr Vec2 kTopNext{720, 969 + 2.5f * 44};

inline bool inputOn() {
    return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
}

// A wait ends on the first frame at or past its time.
inline double onFrames(double seconds) {
    return std::ceil(seconds * 60 - 1e-6) / 60;
}
// A chain of actions that a timer or another action's callback starts takes its first step a
// frame later than one a touch starts.
inline constexpr double kLateStart = 1.0 / 60;

inline std::string pulses(int tool) {
    return "tool " + std::to_string(tool) + " pulses";
}
inline std::string dropped(int tool) {
    return "tool " + std::to_string(tool) + " dropped";
}
inline std::string offer(int pair) {
    return "offer " + std::to_string(pair);
}

// What the timeline watches in the level, in this order within a frame: input coming on, the
// panel's offers, each tool's pulse and the frame it leaves the hand (in a run without misses,
// the frame its step takes it), the zoomed view
// opening, the end of the second rotator's ring, the probe's first pass and the second probe's
// ring, the bar at full length, and the popup. `eye` is read when the level runs.
inline void watchLevel(harness::Timeline& timeline, Eye* const& eye) {
    timeline.watch("input on", inputOn);
    for (int pair = 1; pair <= 8; ++pair) {
        timeline.watch(offer(pair), [&eye, pair] { return eye && eye->toolsShown() == 2 * pair; });
    }
    for (int tool = 1; tool <= Eye::kTools; ++tool) {
        timeline.watch(pulses(tool), [&eye, tool] {
            return eye && eye->panelTool(tool)->getActionByTag(kScalePulseTag) != nullptr;
        });
        timeline.watch(dropped(tool), [&eye, tool, held = false]() mutable {
            const bool now = eye && eye->panelTool(tool)->getTag() == 1;
            const bool taken = held && !now;
            held = now;
            return taken;
        });
    }
    timeline.watch("zoom open", [&eye] { return eye && eye->zoomView()->getScale() == 1.0f; });
    timeline.watch("ring done", [&eye] { return eye && eye->nextDot() == 36; });
    timeline.watch("probe pass", [&eye] { return eye && eye->progressHolder()->isVisible(); });
    timeline.watch("second probe ring",
                   [&eye] { return eye && eye->secondProbe()->getOpacity() == 254; });
    timeline.watch("bar full", [&eye] { return eye && eye->progress()->getScaleX() == 1.0f; });
    timeline.watch("popup", [&eye] { return eye && eye->popup() != nullptr; });
}

// A tap whose touch-down frame time comes back.
inline double tapAt(GameHarness& game, engine::Node* layer, Vec2 point) {
    const Vec2 onScreen = shellroad::onScreen(layer, point);
    game.touchDown(onScreen);
    const double at = game.now();
    game.touchUp(onScreen);
    return at;
}

inline void tap(GameHarness& game, Eye* eye, Vec2 point) {
    shellroad::tapIn(game, eye, point);
}

// A node's centre as a point of the scene layer.
inline Vec2 centreIn(Eye* eye, const engine::Node* node) {
    return eye->convertToNodeSpace(GameHarness::centreOf(node));
}

// The current tool from wherever its icon rests to the finger's point.
inline void dragTool(GameHarness& game, Eye* eye, Vec2 to, double seconds = 0.5) {
    harness::dragIn(game, eye, eye->panelTool(eye->toolNow())->getPosition(), to, seconds);
}

// A finger pressed at `grip`, then moved through the points, each moved by `lead` (where the
// finger must be for its box to cover the point), lifted at the last.
inline void trace(GameHarness& game, Eye* eye, Vec2 grip, const std::vector<Vec2>& points,
                  Vec2 lead) {
    std::vector<Vec2> path{shellroad::onScreen(eye, grip)};
    for (const Vec2& point : points) {
        path.push_back(shellroad::onScreen(eye, point + lead));
    }
    game.dragPath(path, 0.1);
}

inline std::vector<Vec2> ringPath(Eye* eye, int dots) {
    std::vector<Vec2> points;
    for (int dot = 1; dot <= dots; ++dot) {
        points.push_back(eye->ringPoint(dot));
    }
    return points;
}

inline std::vector<Vec2> probePath(Eye* eye) {
    std::vector<Vec2> points;
    for (int dot = 1; dot <= 16; ++dot) {
        points.push_back(eye->probePoint(dot));
    }
    return points;
}

// The towel rubbed to and fro on an eye until its redness is gone.
inline void rub(GameHarness& game, Eye* eye, int which) {
    std::vector<Vec2> path{shellroad::onScreen(eye, eye->panelTool(Eye::kTowel)->getPosition())};
    for (int leg = 0; leg < 12; ++leg) {
        path.push_back(shellroad::onScreen(eye, kTowelOn[which] + Vec2(leg % 2 ? 8.0f : -8.0f, 0)));
    }
    game.dragPath(path, 0.1);
}

// From launch to the scene through the level select's tile 10, once input is on.
inline Eye* toEyeSurgery(GameHarness& game) {
    Eye* eye = shellroad::roadTo<Eye>(game, 10);
    return eye && game.waitUntil(inputOn, 6) ? eye : nullptr;
}

// Eye drops into both eyes: a drop of the dropper over each eye, then two taps on it.
inline void dropsInBothEyes(GameHarness& game, Eye* eye) {
    for (int which = 1; which <= 2; ++which) {
        dragTool(game, eye, kDropperOver[which]);
        game.advance(0.3);
        tap(game, eye, centreIn(eye, eye->dropper(which)));
        game.advance(1.8);
        tap(game, eye, centreIn(eye, eye->dropper(which)));
        game.advance(1.8);
    }
}

// The towel on both eyes and the tap that opens the zoomed view; the tong is next.
inline void wipeAndZoom(GameHarness& game, Eye* eye) {
    rub(game, eye, 1);
    game.advance(0.3);
    rub(game, eye, 2);
    game.advance(0.3);
    tap(game, eye, kEyeTap);
    game.advance(1.2);
}

// Tong, cutter, gel syringe and inserter; the marker is next.
inline void tongToInserter(GameHarness& game, Eye* eye) {
    dragTool(game, eye, kTongDrop);
    game.advance(2.2);
    dragTool(game, eye, kCutterDrop);
    game.advance(3.3);
    dragTool(game, eye, kGelDrop);
    game.advance(4.3);
    dragTool(game, eye, kInserterDrop);
    game.advance(4.9);
}

// Marker, rotator and the second gel syringe; the second rotator is next.
inline void markerToSecondGel(GameHarness& game, Eye* eye) {
    dragTool(game, eye, kMarkerDrop);
    game.advance(1.2);
    tap(game, eye, centreIn(eye, eye->marker()));
    game.advance(2.3);
    dragTool(game, eye, kRotatorDrop);
    game.advance(2.8);
    tap(game, eye, centreIn(eye, eye->rotator()));
    game.advance(3.4);
    dragTool(game, eye, kGelDrop);
    game.advance(4.3);
}

// The second rotator dropped and turned along 35 dots of the ring; the probe is next.
inline void turnSecondRotator(GameHarness& game, Eye* eye) {
    dragTool(game, eye, kSecondRotatorDrop);
    game.advance(2.8);
    trace(game, eye, centreIn(eye, eye->secondRotator()), ringPath(eye, 35), Vec2(-20, -20));
    game.advance(5.0);
}

// The second rotator along the ring, the probe's first pass and the second probe's two drags;
// the knife is next.
inline void rotatorAndProbes(GameHarness& game, Eye* eye) {
    turnSecondRotator(game, eye);
    dragTool(game, eye, kProbeDrop);
    game.advance(1.8);
    trace(game, eye, kProbeGrip, probePath(eye), Vec2(-10, -10));
    game.advance(0.5);
    dragTool(game, eye, kSecondProbeDrop);
    game.advance(1.8);
    trace(game, eye, kProbeGrip, ringPath(eye, 16), Vec2(-20, -20));
    game.advance(1.3);
    trace(game, eye, kProbeGrip, probePath(eye), Vec2(-10, -10));
    game.advance(1.3);
}

// The knife's cuts from the one given to the fourth, each 1.2 s after the one before.
inline void cutsFrom(GameHarness& game, Eye* eye, int first) {
    for (int cut = first; cut <= 4; ++cut) {
        tap(game, eye, kCutMarks[cut]);
        game.advance(1.2);
    }
}

// The lens injector dropped in the eye, its step over; the gel tap is next.
inline void dropLens(GameHarness& game, Eye* eye) {
    dragTool(game, eye, kLensDrop);
    game.advance(3.3);
}

// Knife and its four cuts, the lens injector and the gel tap that closes the zoomed view; the
// drop bottle is next.
inline void knifeToLens(GameHarness& game, Eye* eye) {
    dragTool(game, eye, kKnifeDrop);
    game.advance(1.8);
    cutsFrom(game, eye, 1);
    game.advance(1.8);
    dropLens(game, eye);
    tap(game, eye, kGelRing);
    game.advance(2.7);
}

// Both drops of the bottle and the eye pad, up to the completion popup.
inline welldone* bottleAndPad(GameHarness& game, Eye* eye) {
    for (int phase = 1; phase <= 2; ++phase) {
        dragTool(game, eye, kBottleDrop[phase]);
        game.advance(3.8);
    }
    dragTool(game, eye, kPadDrop);
    return shellroad::waitFor<welldone>(game, 5);
}

// The whole level from its scene, once input is on, to the completion popup.
inline welldone* playToPopup(GameHarness& game, Eye* eye) {
    dropsInBothEyes(game, eye);
    wipeAndZoom(game, eye);
    tongToInserter(game, eye);
    markerToSecondGel(game, eye);
    rotatorAndProbes(game, eye);
    knifeToLens(game, eye);
    return bottleAndPad(game, eye);
}

// The whole level from its tile to the completion popup.
inline welldone* playToPopup(GameHarness& game) {
    Eye* eye = toEyeSurgery(game);
    return eye ? playToPopup(game, eye) : nullptr;
}

}  // namespace levelten
