#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Vec2.h"
#include "engine/sprites/Sprite.h"
#include "levels/kitten_birth/BirthBaby.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"

// Level 12 played with real touches. Points are in the birth scene's layer (onScreen maps them
// through its 0.8 / 0.64 squeeze); each step starts once the step before has raised its icon.
namespace leveltwelve {

using engine::Vec2;
using harness::GameHarness;

// The body group's points stand 282 higher than the layout's table.
constexpr Vec2 body(float x, float y) {
    return {x, y + 282};
}

inline constexpr Vec2 kCottonIcon{931, 666};
inline constexpr Vec2 kSyringeIcon{960, 504};
inline constexpr Vec2 kMarkerIcon{967, 349};
inline constexpr Vec2 kKnifeIcon{949, 222};
inline constexpr Vec2 kEarBudIcon{165, 720};  // hangs left of and above (195, 659)
inline constexpr Vec2 kClipIcon1{124, 580};
inline constexpr Vec2 kClipIcon3{140, 500};
inline constexpr Vec2 kGlovesIcon{141, 380};
inline constexpr Vec2 kScissorsIcon{137, 212};
inline constexpr Vec2 kNeedleIcon{135, 59};
// Where the finger goes so that each tool's probe lands on its target.
inline constexpr Vec2 kCottonAtBottle{733, 324};   // probe + (217, 32) on the bottle at (950, 356)
inline constexpr Vec2 kCottonOnBelly{310, 507};    // probe on the iodine stain at (527, 539)
inline constexpr Vec2 kSyringeAtBottle{723, 459};  // probe + (227, -103)
inline constexpr Vec2 kSyringeRestsAtBottle{752, 336};
inline constexpr Vec2 kSyringeToBelly{223, 710};  // probe into the injection square
inline constexpr Vec2 kSyringeRestsAtBelly = body(198, 403);
inline constexpr Vec2 kBloodFirst{579, 384};   // both ear-bud tips on the blood at (524, 494)
inline constexpr Vec2 kBloodSecond{564, 361};  // and on it at (509, 471)
inline constexpr Vec2 kGlovesDrop{540, 400};
inline constexpr Vec2 kUterusGrip = body(542, 274);
inline constexpr Vec2 kScissorsOnCord{505, 379};  // probe + (82, 197) into the cord square

inline engine::Vec2 onScreen(BirthBaby* level, Vec2 p) {
    return shellroad::onScreen(level, p);
}
inline void tapAt(GameHarness& game, BirthBaby* level, Vec2 p) {
    game.tap(onScreen(level, p));
}
// `finger` tells touches apart: a second finger may hold a tool while the first taps.
inline void downAt(GameHarness& game, BirthBaby* level, Vec2 p, int finger = 0) {
    game.touchDown(onScreen(level, p), finger);
}
inline void moveTo(GameHarness& game, BirthBaby* level, Vec2 p, int finger = 0) {
    game.touchMove(onScreen(level, p), finger);
}
inline void upAt(GameHarness& game, BirthBaby* level, Vec2 p, int finger = 0) {
    game.touchUp(onScreen(level, p), finger);
}
// One move a frame from `from` to `to` in `moves` steps.
inline void slide(GameHarness& game, BirthBaby* level, Vec2 from, Vec2 to, int moves,
                  int finger = 0) {
    for (int i = 1; i <= moves; ++i)
        moveTo(game, level, from.lerp(to, static_cast<float>(i) / moves), finger);
}
// Rubs on the spot, one move a frame, alternating a point beside it.
inline void rub(GameHarness& game, BirthBaby* level, Vec2 at, int moves) {
    for (int i = 0; i < moves; ++i)
        moveTo(game, level, i % 2 ? at + Vec2(2, 2) : at);
}

inline bool offered(const engine::Sprite* icon) {
    return icon->getOpacity() == BirthBaby::kRaised && icon->getScaleX() > 0;
}
inline bool waitOffered(GameHarness& game, const engine::Sprite* icon, double seconds = 3) {
    return game.waitUntil([icon] { return offered(icon); }, seconds);
}

inline BirthBaby* toLevel(GameHarness& game) {
    return shellroad::roadTo<BirthBaby>(game, 12);
}

// The finger points for each target, in the order a child traces them.
std::vector<Vec2> markerPath();
std::vector<Vec2> skinCutPath();
std::vector<Vec2> uterusCutPath();
std::vector<Vec2> stitchPath();

// The steps, each from its icon to its end; false (with a failure) when the step did not end.
bool iodine(GameHarness& game, BirthBaby* level);
// The syringe onto the medicine bottle, where it comes to rest with its tag at 10.
bool syringeToTheBottle(GameHarness& game, BirthBaby* level);
// The tap on the syringe at the bottle, until it is filled and the current tool again.
bool fillTheSyringe(GameHarness& game, BirthBaby* level);
// Leaves the syringe emptied (the marker comes 1.3 s later).
bool injection(GameHarness& game, BirthBaby* level);
// Picks the tool at `icon` and traces `path` with it, then lifts the finger.
void trace(GameHarness& game, BirthBaby* level, Vec2 icon, const std::vector<Vec2>& path,
           int movesPerLeg = 4);
bool cleanBlood(GameHarness& game, BirthBaby* level, Vec2 spot);
// One downward drag from the opened uterus: one pull.
void pull(GameHarness& game, BirthBaby* level);
bool cutCord(GameHarness& game, BirthBaby* level);

// From the scene's opening up to the stitches done (the level then ends by itself).
bool playToTheStitches(GameHarness& game, BirthBaby* level);
// Every step up to (not including) the named one.
bool playUpToTheSkinCut(GameHarness& game, BirthBaby* level);
bool playUpToTheUterusCut(GameHarness& game, BirthBaby* level);
bool playUpToThePulls(GameHarness& game, BirthBaby* level);
bool playUpToTheStitches(GameHarness& game, BirthBaby* level);

}  // namespace leveltwelve
