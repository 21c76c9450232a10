#pragma once

#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/welldone.h"
#include "engine/input/EventDispatcher.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Director.h"
#include "levels/ear_treatment/phase3_EarView.h"
#include "levels/ear_treatment/phase_3.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"

// Level 2 played with real touches where a child would put them, in the layers' own points
// (both layers are squeezed by the tall layout; the helpers map the points onto the screen).
namespace leveltwo {

using engine::Vec2;
using harness::dragIn;
using harness::GameHarness;
using harness::SceneSequence;

// The examination: panel icons and the finger's drop points.
inline constexpr Vec2 kTrimmer{135, 183.2f};
inline constexpr Vec2 kTrimmerDrop{200, 818};
inline constexpr Vec2 kTorch{328, 169.2f};
inline constexpr Vec2 kTorchDrop{375, 869};
inline constexpr Vec2 kEarDrops{468, 178.2f};
inline constexpr Vec2 kEarDropsDrop{350, 828};
inline constexpr Vec2 kEarMachine{617, 11.2f};
inline constexpr Vec2 kEarMachineDrop{169, 567};
// The ear cleaning: panel icons and the points where the finger brings the tip on the targets.
inline constexpr Vec2 kPanel[6] = {{0, 0},     {91, 145},  {249, 146},
                                   {427, 148}, {561, 160}, {683, 196}};
inline constexpr Vec2 kSuctionDrop{657, 232};
inline constexpr Vec2 kLaserSpots[2] = {{463, 373}, {347, 637}};
inline constexpr Vec2 kWounds[3] = {{431, 899}, {408, 568}, {354, 777}};
inline constexpr Vec2 kGerms[2] = {{553, 481}, {373, 407}};
inline constexpr Vec2 kPlate{270, 243};
inline constexpr Vec2 kWorms[2] = {{396, 499}, {456, 187}};
inline constexpr Vec2 kTopLevel{60, 969 + 2 * 44};

// The level's lines, in the order a full run first plays them (the praise is random). Each tool
// is taken up only after the line before it, so no tool line meets the voice gate.
inline const std::vector<std::string>& voiceLines() {
    static const std::vector<std::string> lines = {
        "the ear needs a surgery.mp3",
        "use the trimmer to trim the hair.mp3",
        "Cat baby front 2_Surgery_Pain.mp3",
        "hair trimmer 2.mp3",
        "lets use the light to see properly.mp3",
        "torch on.mp3",
        "lets put some ear drops.mp3",
        "Cat baby front 2_Surgery_Ohh.mp3",
        "liquid drop.mp3",
        "lets put on the ear machine.mp3",
        "machine put.mp3",
        "lets suck the inwanter lequid.mp3",
        "Liquid suck.mp3",
        "use a lasor.mp3",
        "Laser Gun.mp3",
        "apply an ointment.mp3",
        "cream put.mp3",
        "time to use a pluckre.mp3",
        "germs pick.mp3",
        "germs put in plate.mp3",
        "lets spray now.mp3",
        "spray.mp3",
        "Well-done! You did a smart work by helping doctor for surgery.mp3",
        "PhaseCompleted.mp3",
    };
    return lines;
}

// The sounds played that are level lines, each at its first time only.
inline std::vector<std::string> firstVoiceLines(const GameHarness& game) {
    return harness::firstTimesOf(game, voiceLines());
}

inline int timesPlayed(const GameHarness& game, const std::string& sound) {
    return harness::countOf(game.soundsPlayed(), sound);
}

// A scene is ready for a finger once its touch block is over and input is on.
inline bool waitForPlay(GameHarness& game, double maxSeconds = 5) {
    return game.waitUntil(
        [] {
            return !TouchManage &&
                   engine::Director::getInstance()->getEventDispatcher()->isEnabled();
        },
        maxSeconds);
}

// From launch to the examination through the level select's tile 2 (page 1).
inline phase_3* toExamination(GameHarness& game) {
    phase_3* exam = shellroad::roadTo<phase_3>(game, 2);
    return exam && waitForPlay(game) ? exam : nullptr;
}

// Trimmer, torch and ear drops; the ear machine is next.
inline void examineToEarMachine(GameHarness& game, phase_3* exam) {
    const int bursts = timesPlayed(game, "particle 1.mp3");
    dragIn(game, exam, kTrimmer, kTrimmerDrop);
    // After the trimmer's burst, so the torch's burst is one of its own.
    game.waitUntil([&] { return timesPlayed(game, "particle 1.mp3") > bursts; }, 4);
    dragIn(game, exam, kTorch, kTorchDrop);
    game.advance(2.3);
    dragIn(game, exam, kEarDrops, kEarDropsDrop);
    game.advance(5.2);
}

// The ear machine into the ear, up to the ear-cleaning scene ready for play.
inline phase3_EarView* earMachineToCleaning(GameHarness& game, phase_3* exam) {
    dragIn(game, exam, kEarMachine, kEarMachineDrop);
    phase3_EarView* view = shellroad::waitFor<phase3_EarView>(game, 3);
    return view && waitForPlay(game) ? view : nullptr;
}

// Suction and both laser spots; the ointment is offered afterwards.
inline void suckAndBurn(GameHarness& game, phase3_EarView* view) {
    dragIn(game, view, kPanel[1], kSuctionDrop);
    game.advance(5.2);
    harness::dragPathIn(game, view, {kPanel[2], kLaserSpots[0], kLaserSpots[1]});
    game.advance(1.5);
}

// Ointment, tweezers and spray, up to the completion popup.
inline welldone* creamPluckSpray(GameHarness& game, phase3_EarView* view) {
    harness::dragPathIn(game, view, {kPanel[3], kWounds[0], kWounds[1], kWounds[2]});
    game.advance(1.2);
    harness::dragPathIn(game, view, {kPanel[4], kGerms[0], kPlate, kGerms[1], kPlate});
    game.advance(1.0);
    harness::dragPathIn(game, view, {kPanel[5], kWorms[0], kWorms[1]});
    return shellroad::waitFor<welldone>(game, 4);
}

}  // namespace leveltwo
