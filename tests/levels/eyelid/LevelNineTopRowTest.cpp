#include <functional>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "engine/sprites/Sprite.h"
#include "levels/eyelid/Main_Character.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/eyelid/LevelNineRoad.h"

namespace {

using harness::GameHarness;
using namespace levelnine;

// A second finger, which holds a tool while the first presses.
constexpr int kHoldingFinger = 1;

std::string finishedTools() {
    std::string text = " | finished ";
    for (bool finished : Eye_Finish_Tool) {
        text += finished ? '1' : '0';
    }
    return text;
}

std::string eyelidState(engine::Node* layer) {
    auto* eyelid = dynamic_cast<phase1Eyeview1*>(layer);
    return eyelid->stepState() + " | " + eyelid->face()->stepState() + finishedTools();
}

std::string faceState(engine::Node* layer) {
    return dynamic_cast<Main_Character*>(layer)->stepState() + finishedTools();
}

std::string eyelashState(engine::Node* layer) {
    return dynamic_cast<phase1Eye_view2*>(layer)->stepState() + finishedTools();
}

// The scene's first `steps` steps played once its tools have popped in and, in the eyelash scene,
// its back key is alive.
phase1Eyeview1* eyelidThroughSteps(GameHarness& game, int steps) {
    phase1Eyeview1* eyelid = toEyelid(game);
    if (eyelid) {
        game.advance(0.5);
        eyelidThrough(game, eyelid, steps);
    }
    return eyelid;
}

phase1Eye_view2* eyelashThroughSteps(GameHarness& game, int steps) {
    phase1Eye_view2* eyelash = toEyelash(game);
    if (eyelash) {
        game.advance(1.0);
        eyelashThrough(game, eyelash, steps);
        game.advance(steps > 0 ? 0.6 : 0);
    }
    return eyelash;
}

using Reach = std::function<engine::Node*(GameHarness&)>;

// The scene after its first steps and then `then`, which tells whether the state it plays to
// has come.
template <class Scene>
Reach after(Scene* (*road)(GameHarness&, int), int steps,
            std::type_identity_t<std::function<bool(GameHarness&, Scene*)>> then = nullptr) {
    return [=](GameHarness& game) -> engine::Node* {
        Scene* scene = road(game, steps);
        return scene && (!then || then(game, scene)) ? scene : nullptr;
    };
}

// The tool picked by a second finger, which then stays down at `to`; its pick bump is over.
// True when the tool's box lies over `button`.
bool holdOver(GameHarness& game, engine::Node* layer, engine::Sprite* tool, Vec2 from, Vec2 to,
              Vec2 button) {
    game.touchDown(shellroad::onScreen(layer, from), kHoldingFinger);
    game.touchMove(shellroad::onScreen(layer, from.lerp(to, 0.5f)), kHoldingFinger);
    game.touchMove(shellroad::onScreen(layer, to), kHoldingFinger);
    game.advance(0.5);
    return tool->getBoundingBox().containsPoint(button);
}

// The laser started on the lid and lifted at `high`, left of where it would run along the lid:
// its unseen tray box, 50 below the finger, stays there and still picks the laser up.
bool laserLiftedAt(GameHarness& game, phase1Eye_view2* eyelash, Vec2 high) {
    stroke(game, eyelash, {kLaserIcon, kLaserStart, high}, 0.5);
    game.advance(0.5);
    engine::Sprite* trayBox = eyelash->laserIcon();
    return !trayBox->isVisible() && trayBox->getOpacity() == 255 &&
           trayBox->getBoundingBox().containsPoint(high - Vec2(0, 50)) &&
           playing("marker machine.mp3");
}

// The new eyelash placed `seconds` ago; the level ends 3.0 s after it and the popup comes 2.0 s
// later.
Reach lashPlacedFor(double seconds) {
    return after(eyelashThroughSteps, 4, [seconds](GameHarness& g, phase1Eye_view2* e) {
        placeLash(g, e);
        g.advance(seconds);
        return Eye_Finish_Tool[9] && !e->popup();
    });
}

const harness::TopRow kRow = harness::topRowAt(shellroad::kTopRow);

// Every scene and layer of the level with each way out, at rest, in the middle of a step and
// with a tool over the top bar.
const harness::LevelScene kScenes[] = {
    {"Eyelid", after(eyelidThroughSteps, 0), kRow, harness::kPlainNeighbours, eyelidState},
    // The face is in front of the scene, so it gets every touch first; after a touch its clock
    // and glances run.
    {"Face",
     [](GameHarness& g) -> engine::Node* {
         phase1Eyeview1* eyelid = eyelidThroughSteps(g, 0);
         if (!eyelid) {
             return nullptr;
         }
         shellroad::tapIn(g, eyelid, {384, 900});
         g.advance(0.5);
         return eyelid->face();
     },
     kRow, harness::kPlainNeighbours, faceState},
    {"EyelidSyringeOnTheEye",
     after(eyelidThroughSteps, 1,
           [](GameHarness& g, phase1Eyeview1* e) {
               stroke(g, e, {kSyringeIcon, kSyringeDrop});
               // Clear of the face's breaths, which start and end on whole seconds.
               g.advance(0.7);
               return true;
           }),
     kRow, harness::kPlainNeighbours, eyelidState},
    {"EyelidPencilLiftedOnTheLine",
     after(eyelidThroughSteps, 2,
           [](GameHarness& g, phase1Eyeview1* e) {
               drawPencilLine(g, e, 560);
               g.advance(0.5);
               return true;
           }),
     kRow, harness::kPlainNeighbours, eyelidState},
    {"EyelidPencilHeldOverTheBar",
     after(eyelidThroughSteps, 2,
           [](GameHarness& g, phase1Eyeview1* e) {
               return holdOver(g, e, e->pencil(), kPencilIcon, shellroad::kTopLevel + Vec2(0, 13),
                               shellroad::kTopLevel);
           }),
     kRow, harness::kPlainNeighbours, eyelidState},
    {"EyelidLampHeldOverTheBar",
     after(eyelidThroughSteps, 4,
           [](GameHarness& g, phase1Eyeview1* e) {
               return holdOver(g, e, e->lamp(), kLamp, shellroad::kTopNext, shellroad::kTopNext);
           }),
     kRow, harness::kPlainNeighbours, eyelidState},
    {"Eyelash", after(eyelashThroughSteps, 0), kRow, harness::kPlainNeighbours, eyelashState},
    {"EyelashLaserLiftedOverTheLevelButton",
     after(eyelashThroughSteps, 1,
           [](GameHarness& g, phase1Eye_view2* e) {
               return laserLiftedAt(g, e, shellroad::kTopLevel + Vec2(0, 50));
           }),
     kRow, harness::kPlainNeighbours, eyelashState},
    {"EyelashLaserLiftedOverThePrevButton",
     after(eyelashThroughSteps, 1,
           [](GameHarness& g, phase1Eye_view2* e) {
               return laserLiftedAt(g, e, shellroad::kTopPrev + Vec2(0, 50));
           }),
     kRow, harness::kPlainNeighbours, eyelashState},
    {"EyelashTubeOnTheLid",
     after(eyelashThroughSteps, 2,
           [](GameHarness& g, phase1Eye_view2* e) {
               spreadCream(g, e, 450);
               g.advance(0.6);
               return true;
           }),
     kRow, harness::kPlainNeighbours, eyelashState},
    {"EyelashLashOffered", after(eyelashThroughSteps, 4), kRow, harness::kPlainNeighbours,
     eyelashState},
    // After the last step: before the level's end and in the popup's wait.
    {"EyelashBeforeTheEnd", lashPlacedFor(1.5), kRow, harness::kPlainNeighbours, eyelashState},
    {"EyelashWaitingForThePopup", lashPlacedFor(4.5), kRow, harness::kPlainNeighbours,
     eyelashState},
};

class LevelNineTopRow : public harness::TopRowTest {};

TEST_P(LevelNineTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(9);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelNineTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

}  // namespace
