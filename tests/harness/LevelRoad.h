#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"

// What every level's end-to-end run needs besides its own steps. The level itself is reached
// from launch through its tile with shellroad::roadTo.
namespace harness {

// Waits for the touch block of a scene that has just opened.
bool waitForTouches(GameHarness& game, double maxSeconds = 4);

// Waits until `file` has been played (at any time so far).
bool waitForSound(GameHarness& game, const std::string& file, double maxSeconds);

// The sounds played that are among `known`, each kept at its first time only.
std::vector<std::string> firstTimesOf(const GameHarness& game,
                                      const std::vector<std::string>& known);

// A drag between two of the layer's own points.
inline void dragIn(GameHarness& game, engine::Node* layer, engine::Vec2 from, engine::Vec2 to,
                   double seconds = 0.5) {
    game.drag(shellroad::onScreen(layer, from), shellroad::onScreen(layer, to), seconds);
}

// A finger moved through the layer's points in turn, `secondsPerLeg` per leg.
inline void dragPathIn(GameHarness& game, engine::Node* layer, std::vector<engine::Vec2> points,
                       double secondsPerLeg = 0.3) {
    for (engine::Vec2& point : points) {
        point = shellroad::onScreen(layer, point);
    }
    game.dragPath(points, secondsPerLeg);
}

// The class name of the running scene's first layer, or "" while a transition runs or the scene
// is empty.
std::string runningSceneClass();

// The class names of the running scenes' first layers, in order, once each transition is over.
class SceneSequence {
public:
    explicit SceneSequence(GameHarness& game);
    ~SceneSequence();
    SceneSequence(const SceneSequence&) = delete;
    SceneSequence& operator=(const SceneSequence&) = delete;
    const std::vector<std::string>& scenes() const { return scenes_; }

private:
    void record();

    GameHarness& game_;
    int observer_;
    std::vector<std::string> scenes_;
};

}  // namespace harness
