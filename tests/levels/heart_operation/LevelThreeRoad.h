#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/math/Vec2.h"
#include "levels/heart_operation/Heart_Operation_Start_View.h"
#include "levels/heart_operation/Heart_Operation_View.h"
#include "levels/surgery_common/Cutting_common.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

// Level 3 played with real touches where a child would put them. Each step waits for the gate
// of the step before it, so a run is the same at every seed.
namespace levelthree {

using engine::Vec2;
using harness::dragIn;
using harness::GameHarness;
using harness::SceneSequence;
using harness::waitForSound;
using harness::waitForTouches;

// The examination's layer points (its layer is squeezed: onScreen maps them).
inline constexpr Vec2 kStethoscope{128, 229};
inline constexpr Vec2 kStethoscopeDrop{560, 620};
inline constexpr Vec2 kScanner{335, 253};
inline constexpr Vec2 kScannerDrop{485, 522};
inline constexpr Vec2 kEcg{604, 79};
inline constexpr Vec2 kEcgDrop{540, 330};
inline constexpr Vec2 kSaline{717, 40};
inline constexpr Vec2 kSalineDrop{585, 330};
inline constexpr Vec2 kLampPick{700, 850};
inline constexpr Vec2 kLampDrop{650, 650};

// The vessel layer's points are screen points.
inline constexpr Vec2 kClamp1{74, 221};
inline constexpr Vec2 kClamp1Drop{450, 473};
inline constexpr Vec2 kClamp2{166, 223};
inline constexpr Vec2 kClamp2Drop{464, 659};
inline constexpr Vec2 kScissors{326, 222};
inline constexpr Vec2 kFirstPlacement{471, 611};
inline constexpr Vec2 kFirstCut{538, 648};
inline constexpr Vec2 kSecondPlacement{457, 508};
inline constexpr Vec2 kSecondCut{530, 554};
inline constexpr Vec2 kNewTube{476, 221};
inline constexpr Vec2 kNewTubeDrop{482, 563};
inline constexpr Vec2 kOintment{619, 232};
inline constexpr Vec2 kFirstPass{537, 560};
inline constexpr Vec2 kSecondPass{553, 664};

// The voice lines a full run speaks that come every time, in the order of their first time.
inline const std::vector<std::string>& voiceLines() {
    static const std::vector<std::string> lines = {
        "the patient really unwell lets check him up.mp3",
        "check the heartbeat with the stethoscope.mp3",
        "Cat_Surgery_Sad.mp3",
        "heart beat.mp3",
        "scaning time.mp3",
        "Cat_Surgery_Tired.mp3",
        "x-ray.mp3",
        "lets check on the ecg.mp3",
        "Cat_Surgery_Pain.mp3",
        "ECG.mp3",
        "its time for saline.mp3",
        "saline.mp3",
        "use a light.mp3",
        "light on.mp3",
        "light put.mp3",
        "use some cotton.mp3",
        "be careful.mp3",
        "scissor pick.mp3",
        "be careful when you make a cut.mp3",
        "Scissor cut.mp3",
        "plier put.mp3",
        "apply some ointment.mp3",
        "cream put.mp3",
        "stitch it up properly.mp3",
        "bandage.mp3",
        "PhaseCompleted.mp3",
        "Congratulations! You saved the patient's life by performing fantastic surgery.mp3",
    };
    return lines;
}

inline std::vector<std::string> firstVoiceLines(const GameHarness& game) {
    return harness::firstTimesOf(game, voiceLines());
}

inline bool heard(const GameHarness& game, const std::string& file) {
    return harness::countOf(game.soundsPlayed(), file) > 0;
}

// From launch to the examination, through the level select's tile 3.
inline Heart_Operation_View* toExamination(GameHarness& game) {
    return shellroad::roadTo<Heart_Operation_View>(game, 3);
}

// The four examination tools, each after the voice line that asks for it.
inline void examineToLamp(GameHarness& game, Heart_Operation_View* exam) {
    ASSERT_TRUE(waitForSound(game, "check the heartbeat with the stethoscope.mp3", 6));
    dragIn(game, exam, kStethoscope, kStethoscopeDrop);
    ASSERT_TRUE(waitForSound(game, "scaning time.mp3", 4));
    dragIn(game, exam, kScanner, kScannerDrop);
    ASSERT_TRUE(waitForSound(game, "lets check on the ecg.mp3", 4));
    game.advance(0.3);
    dragIn(game, exam, kEcg, kEcgDrop);
    ASSERT_TRUE(waitForSound(game, "its time for saline.mp3", 4));
    dragIn(game, exam, kSaline, kSalineDrop);
    ASSERT_TRUE(waitForSound(game, "use a light.mp3", 4));
}

inline Cutting_common* lampToIncision(GameHarness& game, Heart_Operation_View* exam) {
    dragIn(game, exam, kLampPick, kLampDrop);
    return shellroad::waitFor<Cutting_common>(game, 4);
}

// The incision scene's cotton, knife, cut and scissors halves, as level 1's tests make them.
inline Heart_Operation_Start_View* incisionToVessel(GameHarness& game) {
    return surgerytest::cutToOrganLayer<Heart_Operation_Start_View>(game);
}

// From launch through the examination and the incision to the vessel layer ready for play.
inline Heart_Operation_Start_View* toVessel(GameHarness& game) {
    Heart_Operation_View* exam = toExamination(game);
    if (!exam) {
        return nullptr;
    }
    examineToLamp(game, exam);
    return lampToIncision(game, exam) ? incisionToVessel(game) : nullptr;
}

// Both clamps, then the scissors set on the first cut point and tapped; picks 2.1 s apart so
// every gated voice line plays.
inline void clampAndCutOnce(GameHarness& game) {
    game.drag(kClamp1, kClamp1Drop, 0.5);
    game.advance(2.1);
    game.drag(kClamp2, kClamp2Drop, 0.5);
    game.advance(2.1);
    game.drag(kScissors, kFirstPlacement, 0.5);
    game.advance(0.5);
    game.tap(kFirstCut);
    game.advance(2.1);
}

inline void cutAgain(GameHarness& game) {
    game.drag(kScissors, kSecondPlacement, 0.5);
    game.advance(0.3);
    game.tap(kSecondCut);
}

// Clamps, scissors and tube, up to the ointment offered.
inline void repairToOintment(GameHarness& game) {
    clampAndCutOnce(game);
    cutAgain(game);
    game.advance(2.1);
    game.drag(kNewTube, kNewTubeDrop, 0.5);
    game.advance(2.1);
}

// Clamps, scissors, tube and ointment.
inline void repairVessel(GameHarness& game) {
    repairToOintment(game);
    game.drag(kOintment, kFirstPass, 0.5);
    game.advance(2.7);
    game.drag(kOintment, kSecondPass, 0.5);
    // The bandaging layer is in at full size 3.5 + 1.1 s after the second pass.
    game.advance(4.8);
}

// From launch to the bandaging layer zoomed in.
inline Bandage_Common_View* toBandaging(GameHarness& game) {
    if (!toVessel(game)) {
        return nullptr;
    }
    repairVessel(game);
    return bandage_hearStart->getParent()->getScale() == 1.0f ? bandage_hearStart : nullptr;
}

}  // namespace levelthree
