#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/math/Vec2.h"
#include "engine/sprites/Sprite.h"
#include "levels/liver_surgery/liver_surgery_phase4.h"
#include "levels/liver_surgery/phase4_liver_surgery.h"
#include "levels/surgery_common/Blood_Bacteria1.h"
#include "levels/surgery_common/Cutting_common.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

// Level 4 played with real touches where a child would put them.
namespace levelfour {

using engine::Vec2;
using harness::dragIn;
using harness::GameHarness;
using harness::waitForTouches;

// The examination's layer points (squeezed by the tall layout: onScreen maps them).
inline constexpr Vec2 kGelIcon{110, 185};
inline constexpr Vec2 kGelDrop{342, 341};
inline constexpr Vec2 kProbeIcon{315, -20};
inline constexpr Vec2 kProbeDrop{366, 280};
inline constexpr Vec2 kTissueIcon{478, 172};
inline constexpr Vec2 kRubCentre{331, 500};
inline constexpr Vec2 kMaskIcon{666, -40};
inline constexpr Vec2 kMaskDrop{384, 545};
inline constexpr Vec2 kLamp{667, 816};
inline constexpr Vec2 kLampDrop{530, 499};
// The germ scan's joystick, in its layer.
inline constexpr Vec2 kGermKnob{663, 217};
// The liver layer's points are screen points; the tool tip rides at these offsets.
inline constexpr Vec2 kLaserIcon{211, 165};
inline constexpr Vec2 kTubeIcon{599, 160};
inline constexpr Vec2 kLaserTipOffset{-100, 170};
inline constexpr Vec2 kTubeTipOffset{-60, 60};

// The voice lines of the level, in the order a full run first speaks them.
inline const std::vector<std::string>& voiceLines() {
    static const std::vector<std::string> lines = {
        "oh this patient needs a lever  surgery.mp3",
        "now appy some ointment.mp3",
        "Cat_Surgery_Sad.mp3",
        "lets perform a sonography.mp3",
        "Cat_Surgery_Pain_Left.mp3",
        "lets findout whats wrong.mp3",
        "oh he has problem here .mp3",
        "wipe out the jaw.mp3",
        "lets put on an oxygen mask.mp3",
        "show some light.mp3",
        "use some cotton.mp3",
        "lets use the lasor gun.mp3",
        "stitch it up properly.mp3",
        "bandage.mp3",
        "wow you did the surgery well great work.mp3",
    };
    return lines;
}

inline std::vector<std::string> firstVoiceLines(const GameHarness& game) {
    return harness::firstTimesOf(game, voiceLines());
}

// From launch to the examination, through the level select's fourth tile (page 1).
// The scan's hand-back value lives on between harnesses; a fresh game starts it at 0.
inline phase4_liver_surgery* toExamination(GameHarness& game) {
    level_liver_comp = 0;
    phase4_liver_surgery* exam = shellroad::roadTo<phase4_liver_surgery>(game, 4);
    if (exam && !waitForTouches(game)) {
        return nullptr;
    }
    return exam;
}

// Gel onto the belly, up to the probe offered.
inline void spreadGel(GameHarness& game, phase4_liver_surgery* exam) {
    dragIn(game, exam, kGelIcon, kGelDrop);
    game.advance(4.2);
}

// The gel, then the probe onto the gel, which pushes the germ scan 1.0 s later.
inline void gelAndProbe(GameHarness& game, phase4_liver_surgery* exam) {
    spreadGel(game, exam);
    dragIn(game, exam, kProbeIcon, kProbeDrop);
}

// Steers the lens over the eight germ spots; true once the scan has finished.
inline bool findGerms(GameHarness& game, Blood_Bacteria1* scan) {
    std::vector<Vec2> route;
    for (int spot : {4, 3, 1, 2, 7, 6, 5, 8}) {
        route.push_back(Blood_Bacteria1::spotPosition(spot));
    }
    return surgerytest::spriteWith(game, "Blood_Round.png") &&
           surgerytest::steerLens(game, scan, kGermKnob, 65, route,
                                  [] { return level_liver_comp == 1; });
}

// Tissue rubbed over the gel and the mask onto the mouth, which offers the lamp.
inline void wipeAndMask(GameHarness& game, phase4_liver_surgery* exam) {
    game.touchDown(shellroad::onScreen(exam, kTissueIcon));
    for (int rub = 0; rub < 60; ++rub) {
        game.touchMove(shellroad::onScreen(exam, kRubCentre + Vec2(rub % 2 ? 12.0f : -12.0f, 0)));
    }
    game.touchUp(shellroad::onScreen(exam, kRubCentre));
    game.advance(1.2);
    dragIn(game, exam, kMaskIcon, kMaskDrop);
}

// The tissue and the mask, then the lamp onto the belly.
inline Cutting_common* tissueMaskLamp(GameHarness& game, phase4_liver_surgery* exam) {
    wipeAndMask(game, exam);
    // Long enough for the oxygen line, every 4.0 s once the mask is on.
    game.advance(4.5);
    dragIn(game, exam, kLamp, kLampDrop);
    return shellroad::waitFor<Cutting_common>(game, 4);
}

// The incision scene's cotton, knife, cut and scissors, as in level 1, up to the liver layer.
inline liver_surgery_phase4* incisionToLiver(GameHarness& game) {
    return surgerytest::cutToOrganLayer<liver_surgery_phase4>(game);
}

// One pick of the tool and one move that puts its tip on the point.
inline void useToolOn(GameHarness& game, Vec2 icon, Vec2 point, Vec2 tipOffset) {
    game.touchDown(icon);
    game.touchMove(point - tipOffset);
    game.touchUp(point - tipOffset);
    game.advance(2.1);
}

inline void laserSpots(GameHarness& game) {
    for (int spot = 1; spot <= liver_surgery_phase4::kSpots; ++spot) {
        useToolOn(game, kLaserIcon, liver_surgery_phase4::spotPosition(spot), kLaserTipOffset);
    }
}

inline void creamMarks(GameHarness& game) {
    for (int mark = 1; mark <= liver_surgery_phase4::kMarks; ++mark) {
        useToolOn(game, kTubeIcon, liver_surgery_phase4::markPosition(mark), kTubeTipOffset);
    }
    // The bandaging layer settles at full size 0.4 + 0.7 s after the last mark's step ends.
    game.advance(1.3);
}

}  // namespace levelfour
