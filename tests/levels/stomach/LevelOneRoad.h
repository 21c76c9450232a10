#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "levels/stomach/StomachOperation_KeyView.h"
#include "levels/stomach/Stomach_Operation_View.h"
#include "levels/surgery_common/Blood_Bacteria11.h"
#include "levels/surgery_common/Cutting_common.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

// Level 1 played with real touches at the places a child would put them. Each step waits for
// the gate of the step before it, so a run is the same at every seed.
namespace levelone {

using engine::Vec2;
using harness::dragIn;
using harness::GameHarness;
using harness::SceneSequence;
using harness::waitForSound;
using harness::waitForTouches;

// The examination's layer points (it is squeezed by the tall layout: onScreen maps them).
inline constexpr Vec2 kSyringe{118, 232};
inline constexpr Vec2 kSyringeDrop{278, 470};  // the ring, 100 below the syringe's target
inline constexpr Vec2 kPlacedSyringe{247, 510.4f};
inline constexpr Vec2 kCuff{313, 233};
inline constexpr Vec2 kCuffDrop{558, 560};
inline constexpr Vec2 kPump{699, 604.4f};
inline constexpr Vec2 kSaline{456, 40};
inline constexpr Vec2 kSalineDrop{572, 496};
inline constexpr Vec2 kMouthTool{660, 230};
inline constexpr Vec2 kMouthDrop{544, 750};
inline constexpr Vec2 kLightPick{700, 820};
inline constexpr Vec2 kLightDrop{660, 650};
// The probe scan's joystick, in its (squeezed) layer.
inline constexpr Vec2 kKnob{650, 220};
// The stomach layer's points are screen points.
inline constexpr Vec2 kScalpelPanel{117, 228};
inline constexpr Vec2 kTweezersPanel{421, 206};
inline constexpr Vec2 kTweezersDrop{504, 401};
inline constexpr Vec2 kTubePanel{653, 185};
inline constexpr Vec2 kTubeDrop{484, 521};

// The voice lines of the level, in the order a full run speaks them.
inline const std::vector<std::string>& voiceLines() {
    static const std::vector<std::string> lines = {
        "hey lets perform a stomach surgery.mp3",
        "give an injection.mp3",
        "Cat baby front_Surgery_Pain_Down.mp3",
        "Cat baby front_Surgery_Pain_Left.mp3",
        "Injection push.mp3",
        "lets check the blood prressure.mp3",
        "Cat baby front_Surgery_Tired.mp3",
        "blood pressure check.mp3",
        "Cat baby front_Surgery_Ohh_Right.mp3",
        "time to give a saline.mp3",
        "Cat baby front_Surgery_Pain_Right.mp3",
        "Cat baby front_Surgery_Pain.mp3",
        "saline.mp3",
        "Cat baby front_Surgery_Ohh.mp3",
        "suction put.mp3",
        "lets findout whats wrong.mp3",
        "drag the light .mp3",
        "give some light.mp3",
        "light on.mp3",
        "light put.mp3",
        "use some cotton.mp3",
        "cotton rub.mp3",
        "cutter.mp3",
        "lets make a cut on the stomach.mp3",
        "remove the object from the stomach now .mp3",
        "Kay Pick.mp3",
        "Kay Put in Plate.mp3",
        "cream put.mp3",
        "stitch it up properly.mp3",
        "stitches.mp3",
        "bandage.mp3",
        "PhaseCompleted.mp3",
        "wow you did the surgery well great work.mp3",
    };
    return lines;
}

// The sounds played that are voice lines of the level, each kept at its first time only.
inline std::vector<std::string> firstVoiceLines(const GameHarness& game) {
    return harness::firstTimesOf(game, voiceLines());
}

// From launch to the examination, through the level select's first tile.
inline Stomach_Operation_View* toExamination(GameHarness& game) {
    return shellroad::roadTo<Stomach_Operation_View>(game, 1);
}

// The syringe into the cat and pushed, then the cuff onto it; the pump is next.
inline void injectAndPutOnTheCuff(GameHarness& game, Stomach_Operation_View* exam) {
    // The child waits for the spoken instruction.
    ASSERT_TRUE(waitForSound(game, "give an injection.mp3", 5));
    dragIn(game, exam, kSyringe, kSyringeDrop);
    game.advance(0.2);
    shellroad::tapIn(game, exam, kPlacedSyringe);
    game.advance(1.0);
    dragIn(game, exam, kCuff, kCuffDrop);
    game.advance(0.3);
}

inline void pump(GameHarness& game, Stomach_Operation_View* exam, int times) {
    for (int pump = 0; pump < times; ++pump) {
        shellroad::tapIn(game, exam, kPump);
        game.advance(0.3);
    }
}

// The examination up to the mouth tool's drop, which pushes the probe scan.
inline void examineToMouthTool(GameHarness& game, Stomach_Operation_View* exam) {
    injectAndPutOnTheCuff(game, exam);
    pump(game, exam, 3);
    game.advance(1.0);
    dragIn(game, exam, kSaline, kSalineDrop);
    game.advance(3.2);
    dragIn(game, exam, kMouthTool, kMouthDrop);
}

// Steers the probe scan's lens onto the swallowed object with the joystick; true once found.
inline bool findObject(GameHarness& game) {
    Blood_Bacteria11* scan = shellroad::waitFor<Blood_Bacteria11>(game, 3);
    if (!scan || !waitForTouches(game)) {
        return false;
    }
    const std::string picture =
        rndmObject == 1 ? "stomuch_coin.png" : "StomachOperation_keyView_kEY.png";
    engine::Sprite* object = surgerytest::spriteWith(
        game, picture, [](engine::Sprite* s) { return s->getLocalZOrder() == 0; });
    engine::Sprite* lens = surgerytest::spriteWith(game, "Blood_Round.png");
    if (!object || !lens) {
        return false;
    }
    // Where the lens can stand nearest the object (its area starts at (120, 100)).
    const Vec2 goal(std::clamp(object->getPositionX(), 125.0f, 780.0f),
                    std::clamp(object->getPositionY(), 105.0f, 870.0f));
    game.touchDown(shellroad::onScreen(scan, kKnob));
    for (int frame = 0; frame < 60 * 20 && !check_scale_stomach; ++frame) {
        const Vec2 gap = goal - lens->getPosition();
        const float dx = std::abs(gap.x) > 4 ? std::copysign(35.0f, gap.x) : 0;
        const float dy = std::abs(gap.y) > 4 ? std::copysign(35.0f, gap.y) : 0;
        // Straight sides sit 50 from the centre, corners 35 by 35; all inside the knob circle.
        const Vec2 knob = kKnob + Vec2(dy == 0 ? dx / 35 * 50 : dx, dx == 0 ? dy / 35 * 50 : dy);
        game.touchMove(shellroad::onScreen(scan, knob));
    }
    game.touchUp(shellroad::onScreen(scan, kKnob));
    return check_scale_stomach;
}

// After the scan: the light onto the cat, then the fade into the incision scene.
inline Cutting_common* lightToIncision(GameHarness& game) {
    Stomach_Operation_View* exam = shellroad::waitFor<Stomach_Operation_View>(game, 4);
    if (!exam) {
        return nullptr;
    }
    waitForSound(game, "give some light.mp3", 3);
    dragIn(game, exam, kLightPick, kLightDrop);
    return shellroad::waitFor<Cutting_common>(game, 4);
}

// Cotton, knife, the cut and the two scissors halves, up to the stomach layer.
inline StomachOperation_KeyView* incisionToStomach(GameHarness& game) {
    return surgerytest::cutToOrganLayer<StomachOperation_KeyView>(game);
}

// The scalpel onto the start of the cut and down the stomach in one stroke, a little below
// and left of the scalpel as it jumps along the cut.
inline std::vector<Vec2> scalpelStroke() {
    std::vector<Vec2> stroke = {kScalpelPanel, {420, 640}};
    for (int i = 0; i <= 5; ++i) {
        stroke.push_back({480.0f + i, 600});
    }
    static constexpr float kPath[][2] = {{416, 598}, {424, 589}, {434, 577}, {438, 565}, {445, 551},
                                         {447, 542}, {451, 533}, {455, 519}, {458, 507}, {469, 497},
                                         {469, 491}, {472, 476}, {472, 462}, {472, 449}, {468, 434},
                                         {464, 415}, {469, 399}, {461, 385}, {457, 376}};
    for (const auto& point : kPath) {
        stroke.push_back({point[0] + 120 - 10, point[1] - 12});
    }
    return stroke;
}

inline void operateStomach(GameHarness& game) {
    game.dragPath(scalpelStroke(), 0.1);
    game.advance(0.6);
    game.drag(kTweezersPanel, kTweezersDrop, 0.5);
    game.advance(3.3);
    game.drag(kTubePanel, kTubeDrop, 0.5);
    // The bandaging layer is in at full size 3.0 + 1.1 s after the tube reached the cut.
    game.advance(4.3);
}

}  // namespace levelone
