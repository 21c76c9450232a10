#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "levels/liver_surgery/liver_surgery_phase4.h"
#include "levels/liver_surgery/phase4_liver_surgery.h"
#include "levels/surgery_common/Blood_Bacteria1.h"
#include "levels/surgery_common/Cutting_common.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/levels/stomach/LevelOneRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

// Level 4 played with real touches where a child would put them.
namespace levelfour {

using engine::Vec2;
using harness::GameHarness;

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
    std::vector<std::string> heard;
    const auto& known = voiceLines();
    for (const std::string& sound : game.soundsPlayed()) {
        if (std::find(known.begin(), known.end(), sound) != known.end() &&
            std::find(heard.begin(), heard.end(), sound) == heard.end()) {
            heard.push_back(sound);
        }
    }
    return heard;
}

inline void dragIn(GameHarness& game, engine::Node* layer, Vec2 from, Vec2 to,
                   double seconds = 0.5) {
    game.drag(shellroad::onScreen(layer, from), shellroad::onScreen(layer, to), seconds);
}

// From launch to the examination, through the level select's fourth tile (page 1).
// The scan's hand-back value lives on between harnesses; a fresh game starts it at 0.
inline phase4_liver_surgery* toExamination(GameHarness& game) {
    level_liver_comp = 0;
    Level_screen* levels = shellroad::toLevelSelect(game);
    if (!levels) {
        return nullptr;
    }
    IntroductionScreen* intro = shellroad::tileToIntroduction(game, levels, 4);
    if (!intro) {
        return nullptr;
    }
    phase4_liver_surgery* exam = shellroad::okToLevel<phase4_liver_surgery>(game, intro);
    if (exam && !levelone::waitForTouches(game)) {
        return nullptr;
    }
    return exam;
}

// Gel onto the belly, then the probe onto the gel, which pushes the germ scan 1.0 s later.
inline void gelAndProbe(GameHarness& game, phase4_liver_surgery* exam) {
    dragIn(game, exam, kGelIcon, kGelDrop);
    game.advance(4.2);
    dragIn(game, exam, kProbeIcon, kProbeDrop);
}

// Steers the lens over the eight germ spots; true once the scan has finished.
inline bool findGerms(GameHarness& game, Blood_Bacteria1* scan) {
    engine::Sprite* lens = surgerytest::spriteWith(game, "Blood_Round.png");
    if (!lens) {
        return false;
    }
    std::vector<Vec2> route;
    for (int spot : {4, 3, 1, 2, 7, 6, 5, 8}) {
        route.push_back(Blood_Bacteria1::spotPosition(spot));
    }
    constexpr float kRadius = 65;
    game.touchDown(scan->convertToWorldSpace(kGermKnob));
    Vec2 offset;
    size_t next = 0;
    for (int frame = 0; frame < 60 * 20 && level_liver_comp != 1 && next < route.size(); ++frame) {
        const Vec2 d = route[next] - lens->getPosition();
        const float sx = std::abs(d.x) < 5 ? 0.0f : std::copysign(1.0f, d.x);
        const float sy = std::abs(d.y) < 5 ? 0.0f : std::copysign(1.0f, d.y);
        if (sx == 0 && sy == 0) {
            ++next;
            continue;
        }
        const Vec2 wanted = Vec2(sx, sy) * ((sx != 0 && sy != 0) ? 0.45f : 0.6f) * kRadius;
        if (wanted != offset) {
            offset = wanted;
            game.touchMove(scan->convertToWorldSpace(kGermKnob + offset));
        } else {
            game.step();
        }
    }
    game.touchUp(scan->convertToWorldSpace(kGermKnob + offset));
    return level_liver_comp == 1;
}

// Tissue rubbed over the gel, the mask onto the mouth and the lamp onto the belly.
inline Cutting_common* tissueMaskLamp(GameHarness& game, phase4_liver_surgery* exam) {
    game.touchDown(shellroad::onScreen(exam, kTissueIcon));
    for (int rub = 0; rub < 60; ++rub) {
        game.touchMove(shellroad::onScreen(exam, kRubCentre + Vec2(rub % 2 ? 12.0f : -12.0f, 0)));
    }
    game.touchUp(shellroad::onScreen(exam, kRubCentre));
    game.advance(1.2);
    dragIn(game, exam, kMaskIcon, kMaskDrop);
    game.advance(0.5);
    dragIn(game, exam, kLamp, kLampDrop);
    return shellroad::waitFor<Cutting_common>(game, 4);
}

// The incision scene's cotton, knife, cut and scissors, as in level 1, up to the liver layer.
inline liver_surgery_phase4* incisionToLiver(GameHarness& game) {
    if (!levelone::waitForTouches(game)) {
        return nullptr;
    }
    game.drag({124, 228}, {354, 765}, 0.5);
    game.advance(3.2);
    game.drag({316, 238}, {480, 790}, 0.5);
    game.touchDown({450, 805});
    for (int i = 0; i < 40; ++i) {
        game.touchMove({450, 800.0f - 10 * i});
    }
    game.touchUp({450, 410});
    game.advance(0.6);
    game.drag({478, 229}, {295, 620}, 0.5);
    game.advance(0.6);
    game.drag({594, 229}, {355, 620}, 0.5);
    liver_surgery_phase4* liver = shellroad::waitFor<liver_surgery_phase4>(game, 3);
    // The liver layer's own dispatch switch is pending until 3.0 s.
    game.advance(3.1);
    return liver;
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
