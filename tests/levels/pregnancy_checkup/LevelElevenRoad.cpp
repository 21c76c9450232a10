/*
 * Plays the checkup's tasks through touches and reads the outcome back from the view. A tool is
 * pressed at its home, dragged in ten moves and released at its target. The scan reuses that drag,
 * while listening makes its own because the stethoscope has two stops.
 */
#include "tests/levels/pregnancy_checkup/LevelElevenRoad.h"

#include "engine/sprites/Sprite.h"

namespace leveleleven {

bool doTask(GameHarness& game, CheckupView* level, int n, Vec2 target, int rubs) {
    const Vec2 home = level->home(n);
    downAt(game, level, home);
    // A press that picked nothing is lifted again, so no finger stays down after the failure.
    if (level->tool() != n) {
        upAt(game, level, home);
        ADD_FAILURE() << "tool " << n << " was not picked";
        return false;
    }
    slide(game, level, home, target, 10);
    // One move per pass, so the rubbing ends as soon as the level no longer holds this tool.
    for (int i = 0; i < rubs && level->tool() == n; ++i)
        rub(game, level, target, 1);
    upAt(game, level, target);
    EXPECT_TRUE(level->isDone(n)) << "task " << n;
    return level->isDone(n);
}

bool listen(GameHarness& game, CheckupView* level) {
    const Vec2 home = level->home(CheckupView::kStethoscope);
    downAt(game, level, home);
    slide(game, level, home, kStethoscopeOnBelly, 10);
    rub(game, level, kStethoscopeOnBelly, 10);
    slide(game, level, kStethoscopeOnBelly, kStethoscopeOnChest, 10);
    upAt(game, level, kStethoscopeOnChest);
    return level->isDone(CheckupView::kStethoscope);
}

bool scan(GameHarness& game, CheckupView* level) {
    if (!doTask(game, level, CheckupView::kProbe, kProbeOnBelly))
        return false;
    // The tap waits for the popup's full size, up to 4 s.
    if (!game.waitUntil([level] { return level->kittenPopup()->getScaleX() >= 1.0f; }, 4)) {
        ADD_FAILURE() << "the kitten popup did not open";
        return false;
    }
    tapAt(game, level, {300, 300});
    return game.waitUntil([level] { return level->kittenPopup()->getScaleX() == 0; }, 1);
}

bool waitForSweat(GameHarness& game, CheckupView* level, double seconds) {
    return game.waitUntil([level] { return level->drop(1)->isVisible(); }, seconds);
}

}  // namespace leveleleven
