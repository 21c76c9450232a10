#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vec2.h"
#include "engine/sprites/Sprite.h"
#include "levels/pregnancy_checkup/CheckupView.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"

// Level 11 played with real touches. Points are in the checkup scene's layer (onScreen maps them
// through its 0.8 / 0.64 squeeze).
namespace leveleleven {

using engine::Vec2;
using harness::GameHarness;

// Where the finger goes for each tool to reach its target.
inline constexpr Vec2 kTowelOnForehead{519, 540};     // towel (100 up) on the hand at (519, 640)
inline constexpr Vec2 kMedicineToMouth{480, 380};     // medicine (120 up) on the hand at (480, 500)
inline constexpr Vec2 kMeterOnArm{415, 265};          // meter (120 up) on the hand at (415, 385)
inline constexpr Vec2 kGelOnBelly{615, 275};          // tube tip (-50, 80) on the gel at (565, 355)
inline constexpr Vec2 kProbeOnBelly{565, 235};        // probe (120 up) on the gel
inline constexpr Vec2 kStethoscopeOnBelly{685, 265};  // tip (-120, 90) on the gel
inline constexpr Vec2 kStethoscopeOnChest{575, 360};  // tip in the chest square at (410, 430)
inline constexpr Vec2 kMaskOnFace{510, 230};          // mask square on the hand at (510, 560)
inline constexpr Vec2 kTissuesOnForehead{390, 550};   // tissues (70 up) over the five drops

inline CheckupView* toLevel(GameHarness& game) {
    return shellroad::roadTo<CheckupView>(game, 11);
}

// `finger` tells touches apart: a second finger may hold a tool while the first taps.
inline void downAt(GameHarness& game, CheckupView* level, Vec2 p, int finger = 0) {
    game.touchDown(shellroad::onScreen(level, p), finger);
}
inline void moveTo(GameHarness& game, CheckupView* level, Vec2 p, int finger = 0) {
    game.touchMove(shellroad::onScreen(level, p), finger);
}
inline void upAt(GameHarness& game, CheckupView* level, Vec2 p, int finger = 0) {
    game.touchUp(shellroad::onScreen(level, p), finger);
}
inline void tapAt(GameHarness& game, CheckupView* level, Vec2 p) {
    game.tap(shellroad::onScreen(level, p));
}
// One move a frame from `from` to `to` in `moves` steps.
inline void slide(GameHarness& game, CheckupView* level, Vec2 from, Vec2 to, int moves,
                  int finger = 0) {
    for (int i = 1; i <= moves; ++i)
        moveTo(game, level, from.lerp(to, static_cast<float>(i) / moves), finger);
}
inline void rub(GameHarness& game, CheckupView* level, Vec2 at, int moves) {
    for (int i = 0; i < moves; ++i)
        moveTo(game, level, i % 2 ? at + Vec2(2, 2) : at);
}

// A panel that can be picked: grown to its size, at full opacity.
inline bool offered(const CheckupView* level, int n) {
    return level->panel(n)->getScaleX() >= 1.0f && level->panel(n)->getOpacity() == 255;
}

// Picks tool n at its panel and drags it to `target`, rubbing there until its task is done (or
// `rubs` moves have passed), then lifts the finger. True when the task's flag is set.
bool doTask(GameHarness& game, CheckupView* level, int n, Vec2 target, int rubs = 0);
// The stethoscope over the belly, then onto the chest.
bool listen(GameHarness& game, CheckupView* level);
// The probe onto the gelled belly, then the kitten popup opened and closed by a tap.
bool scan(GameHarness& game, CheckupView* level);
// Waits untouched until the sweat shows again (the napkin line), at most `seconds`.
bool waitForSweat(GameHarness& game, CheckupView* level, double seconds = 25);

}  // namespace leveleleven
