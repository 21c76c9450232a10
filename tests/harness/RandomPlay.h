#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace harness {

class GameHarness;

// A seeded monkey: taps, drags and back presses at random places and random times, for a
// number of simulated seconds. The same seed gives the same input; its random numbers are its
// own, so the game's random source sees no extra draws.
struct RandomPlayOptions {
    // Where touches land, in design coordinates.
    engine::Rect region{0, 0, 768, 1024};
    // Points it refuses are drawn again (for instance to keep away from one button).
    std::function<bool(engine::Vec2)> acceptPoint;
    // Checked between inputs; the run ends early once it holds.
    std::function<bool()> stopWhen;
    // Relative weights of the kinds of input.
    int tapWeight = 50;
    int dragWeight = 20;
    int backWeight = 8;
    int waitWeight = 22;
};

struct RandomPlayResult {
    int taps = 0;
    int drags = 0;
    int backPresses = 0;
    double secondsPlayed = 0;
    bool stoppedEarly = false;
};

RandomPlayResult randomPlay(GameHarness& game, uint32_t seed, double seconds,
                            const RandomPlayOptions& options = {});

// A stage of a level where random play starts: reached by the level's own road first.
struct LevelStage {
    const char* name;
    double minutes;
    std::function<bool(GameHarness&)> reach;
};
void PrintTo(const LevelStage& stage, std::ostream* os);

// Random taps and drags inside a level for the stage's minutes: everywhere but the top row of
// buttons (which leaves the level by design), no back key, ending early once the completion
// popup is up.
RandomPlayResult playInsideLevel(GameHarness& game, const LevelStage& stage, uint32_t seed);

// Plays inside the level as above, then checks it is still playable: the level itself took
// more than 50 of the touches, `settleSeconds` later a scene of the level still runs
// (`inLevel`), `RunningLevel` is unchanged, no scene change is pending and the input dispatch is
// on.
void expectLevelStaysPlayable(GameHarness& game, const LevelStage& stage, uint32_t seed, int level,
                              double settleSeconds, const std::function<bool()>& inLevel);

}  // namespace harness
