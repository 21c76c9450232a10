#pragma once

#include <ostream>
#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}  // namespace engine

namespace harness {

class GameHarness;

// The ways out of a level scene that a player has at every step: the three top buttons and the
// back key.
enum class TopInput { kLevel, kPrev, kNext, kBack };
void PrintTo(TopInput input, std::ostream* os);
// "Level", "Prev", "Next" or "Back", for test names.
std::string caseName(TopInput input);

// The three buttons' points in their layer, at the row's height.
struct TopRow {
    engine::Vec2 level;
    engine::Vec2 prev;
    engine::Vec2 next;
};
inline TopRow topRowAt(float y) {
    return {{60, y}, {159, y}, {720, y}};
}

// Presses `input` in `layer` (the scene runs at `level`) and checks what follows: the previous
// and next buttons move `RunningLevel` by one before anything else, the level button and the back
// key leave it; the loading scene (previous, next) or the level select on its first page (level,
// back) comes in, on the frame its fade of 1.5 s (buttons) or 1.0 s (back key) ends.
void expectLeavesBy(GameHarness& game, engine::Node* layer, const TopRow& row, TopInput input,
                    int level);

}  // namespace harness
