#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/harness/TopRow.h"
#include "tests/levels/pregnancy_checkup/LevelElevenRoad.h"

namespace {

using namespace leveleleven;

// The finger that holds a tool while another taps the bar.
constexpr int kHoldingFinger = 1;
// A finger here holds the towel (100 above it) under the bar's previous button.
constexpr Vec2 kUnderThePrevButton{259, 950};

// The level's own step state. The states with something under the bar are reached with the
// idle tick counting, so a touch that went on after its press would show in the count it resets.
std::string stepState(engine::Node* layer) {
    const auto* level = static_cast<const CheckupView*>(layer);
    std::string text = "tool " + std::to_string(level->tool()) + ", idle ticks " +
                       std::to_string(level->idleTicks()) + ", tasks ";
    for (int n = 1; n <= CheckupView::kTools; ++n)
        text += level->isDone(n) ? '1' : '0';
    return text + (level->finished() ? ", finished" : "");
}

// The scene with the idle tick counted at least once since the last touch, or null.
CheckupView* ticking(GameHarness& game, CheckupView* level) {
    if (!game.waitUntil([level] { return level->idleTicks() > 0; }, 4)) {
        ADD_FAILURE() << "the idle tick did not count";
        return nullptr;
    }
    return level;
}

// The towel, then its reaction and the other panels growing; its smile re-arms the idle tick
// 3 s after the task.
CheckupView* afterTheTowel(GameHarness& game) {
    CheckupView* level = toLevel(game);
    if (!level || !doTask(game, level, CheckupView::kTowel, kTowelOnForehead))
        return nullptr;
    return game.waitUntil([level] { return offered(level, CheckupView::kStethoscope); }, 3)
               ? level
               : nullptr;
}

// Tool n picked with the holding finger and carried along `path`, clear of its target, the
// finger kept down.
bool hold(GameHarness& game, CheckupView* level, int n, std::initializer_list<Vec2> path) {
    Vec2 at = level->home(n);
    downAt(game, level, at, kHoldingFinger);
    for (const Vec2& to : path) {
        slide(game, level, at, to, 10, kHoldingFinger);
        at = to;
    }
    return level->tool() == n;
}

// The cuff's pump, hidden or not, turns its picture every 0.3 s.
CheckupView* rightAfterAChange(GameHarness& game, CheckupView* level) {
    if (!level)
        return nullptr;
    if (!harness::stepPastANodeChange(game, level)) {
        ADD_FAILURE() << "no node changed";
        return nullptr;
    }
    return level;
}

const harness::LevelScene kScenes[] = {
    // The welcome still speaks and "USE A TOWEL .mp3" waits on the layer.
    {"Opening",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = toLevel(g);
         if (!level)
             return nullptr;
         g.advance(2.0);
         return rightAfterAChange(g, ticking(g, level));
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The kitten popup at full size: the next touch anywhere else closes it with a smile.
    {"KittenPopupOpen",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = afterTheTowel(g);
         if (!level || !doTask(g, level, CheckupView::kGel, kGelOnBelly, 60) ||
             !doTask(g, level, CheckupView::kProbe, kProbeOnBelly)) {
             return nullptr;
         }
         if (!g.waitUntil([level] { return level->kittenPopup()->getScaleX() >= 1.0f; }, 4))
             return nullptr;
         g.advance(0.2);
         return rightAfterAChange(g, ticking(g, level));
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The oxygen mask's reaction re-arms the idle tick while the towel is held up under the bar.
    {"TowelUnderTheBar",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = toLevel(g);
         if (!level || !doTask(g, level, CheckupView::kOxygenMask, kMaskOnFace) ||
             !hold(g, level, CheckupView::kTowel, {{150, -54}, {150, 950}, kUnderThePrevButton})) {
             return nullptr;
         }
         g.advance(2.5);
         return rightAfterAChange(g, ticking(g, level));
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The stethoscope heard the heartbeat on the belly and is lifted high; its board is in.
    {"StethoscopeWithItsBoard",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = afterTheTowel(g);
         if (!level || !hold(g, level, CheckupView::kStethoscope, {kStethoscopeOnBelly}))
             return nullptr;
         slide(g, level, kStethoscopeOnBelly, {658, 950}, 10, kHoldingFinger);
         if (!level->board()->isVisible())
             return nullptr;
         return rightAfterAChange(g, ticking(g, level));
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The mask as high as it goes (its finger no higher than 380), short of the face.
    {"OxygenMaskHeld",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = afterTheTowel(g);
         if (!level || !hold(g, level, CheckupView::kOxygenMask, {{83, 380}, {900, 380}}))
             return nullptr;
         return rightAfterAChange(g, ticking(g, level));
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The probe without gel: the monitor up under the bar flickers and the gel hint runs.
    {"UltrasoundResult",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = afterTheTowel(g);
         if (!level || !doTask(g, level, CheckupView::kProbe, kProbeOnBelly) ||
             !level->ultrasoundMonitor()->isVisible()) {
             return nullptr;
         }
         g.advance(1.5);
         return rightAfterAChange(g, ticking(g, level));
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The cuff's reaction under way, the idle tick off: its last check sound is due on the
    // layer, its burst on the particle layer.
    {"PressureReaction",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = afterTheTowel(g);
         if (!level || !doTask(g, level, CheckupView::kPressure, kMeterOnArm))
             return nullptr;
         g.advance(2.1);
         return rightAfterAChange(g, level);
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The medicine just given: the eating sound waits 0.3 s on the face.
    {"MedicineJustGiven",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = rightAfterAChange(g, afterTheTowel(g));
         return level && doTask(g, level, CheckupView::kMedicine, kMedicineToMouth) ? level
                                                                                    : nullptr;
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The towel let go short of the forehead: it flies home and its put sound comes after.
    {"TowelJustLetGo",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = toLevel(g);
         const Vec2 shortOfIt{519, 300};
         if (!level || !hold(g, level, CheckupView::kTowel, {shortOfIt}) ||
             !rightAfterAChange(g, level)) {
             return nullptr;
         }
         upAt(g, level, shortOfIt, kHoldingFinger);
         return level;
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
    // The sweat back after the idle ticks; the mask's reaction re-arms the tick while the
    // tissues are held and their hand points at the drops.
    {"SweatWithTheTissuesHint",
     [](GameHarness& g) -> engine::Node* {
         CheckupView* level = afterTheTowel(g);
         if (!level || !waitForSweat(g, level, 20) ||
             !doTask(g, level, CheckupView::kOxygenMask, kMaskOnFace) ||
             !hold(g, level, CheckupView::kTissues, {{900, 400}})) {
             return nullptr;
         }
         g.advance(2.2);
         return rightAfterAChange(g, ticking(g, level));
     },
     harness::wideTopRow(), harness::kPlainNeighbours, stepState},
};

class LevelElevenTopRow : public harness::TopRowTest {};

TEST_P(LevelElevenTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(11);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelElevenTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

}  // namespace
