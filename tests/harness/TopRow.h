#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vec2.h"
#include "tests/harness/Timeline.h"

namespace engine {
class Node;
}  // namespace engine

namespace harness {

class GameHarness;

// The ways out of a level scene that a player has at every step: the top buttons (the pet
// hospital's stations add the hub button) and the back key.
enum class TopInput { kLevel, kPrev, kNext, kHub, kBack };
void PrintTo(TopInput input, std::ostream* os);
// "Level", "Prev", "Next", "Hub" or "Back", for test names.
std::string caseName(TopInput input);

// The buttons' points in their layer; a scene without a previous or hub button has none.
struct TopRow {
    engine::Vec2 level;
    std::optional<engine::Vec2> prev;
    engine::Vec2 next;
    std::optional<engine::Vec2> hub;
    // False for a scene whose row has no level button.
    bool hasLevel = true;
};
inline TopRow topRowAt(float y) {
    return {{60, y}, engine::Vec2{159, y}, {720, y}, std::nullopt};
}
// The row of the scenes laid out on a layer moved to (-128, 100) and scaled 0.8.
inline TopRow wideTopRow() {
    constexpr float y = 950 + 2.5f * 44;
    return {{135, y}, engine::Vec2{259, y}, {958, y}, std::nullopt};
}

// From the press to the frame the scene it opens comes to run. The round fade's actions take
// their first step in the frame after it starts; the engine's plain fade starts in its own.
inline constexpr double kRoundFade = 1.5 + kFrame;
inline constexpr double kPlainFade = 1.0;
inline constexpr double kBackFade = 1.0 + kFrame;

// Where each way out leads, and when.
struct Exits {
    double level = kRoundFade;
    double prev = kRoundFade;
    double next = kRoundFade;
    // The back key and the hub button: the layer class that comes to run, and when.
    std::string back = "Level_screen";
    double backAfter = kBackFade;
    double hubAfter = 0;
};
// The neighbours through the engine's plain fade.
inline const Exits kPlainNeighbours{.prev = kPlainFade, .next = kPlainFade};

// A level scene or layer in some state, the way to it from launch, and its top row.
struct LevelScene {
    const char* name;
    std::function<engine::Node*(GameHarness&)> reach;
    TopRow row;
    Exits exits = {};
    // The level's own step state as text (flags, counters), where its nodes do not show it.
    std::function<std::string(engine::Node*)> state = nullptr;
};
void PrintTo(const LevelScene& scene, std::ostream* os);

// What a touch would change in the layer's nodes: each node under it, in tree order, with its
// visibility, tag, picture and number of running actions. The top-row buttons, which the press
// pulses, are left out.
std::vector<std::string> nodeStates(engine::Node* layer);

// Steps on until the nodes under `root` change, and stops there. Where a picture turns on a
// period (a parked knife, a cuff's pump), the two frames of a press right after are free
// of it. False when nothing changed within `maxFrames`.
bool stepPastANodeChange(GameHarness& game, engine::Node* root, int maxFrames = 30);

// Presses `input` in `layer` (the scene runs at `level`) and checks what follows. A button press
// leaves the scene as it was (nodes and the level's state) and starts no sound but its tap; the
// previous and next buttons move `RunningLevel` by one, the others leave it; the scene that the
// input leads to comes in once, at its time, and no effect loops on into it.
void expectLeavesBy(GameHarness& game, engine::Node* layer, const LevelScene& scene, TopInput input,
                    int level);

// Every scene of a level with every way out it has: a level's suite derives from it, runs
// `expectEveryWayOut` and is instantiated with `topRowCases` and `topRowCaseName`.
class TopRowTest : public testing::TestWithParam<std::tuple<LevelScene, TopInput>> {
protected:
    void expectEveryWayOut(int level);
};

std::vector<std::tuple<LevelScene, TopInput>> topRowCaseList(const LevelScene* scenes,
                                                             size_t count);
template <size_t N>
auto topRowCases(const LevelScene (&scenes)[N]) {
    return testing::ValuesIn(topRowCaseList(scenes, N));
}
std::string topRowCaseName(const testing::TestParamInfo<std::tuple<LevelScene, TopInput>>& info);

}  // namespace harness
