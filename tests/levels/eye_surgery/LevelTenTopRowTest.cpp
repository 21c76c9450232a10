#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/eye_surgery/LevelTenRoad.h"

namespace {

using harness::GameHarness;
using namespace levelten;

// A second finger, which holds a tool while the first presses.
constexpr int kHoldingFinger = 1;

std::string eyeState(engine::Node* layer) {
    std::string text = dynamic_cast<Eye*>(layer)->stepState() + " | finished ";
    for (bool finished : EyeBallFinish) {
        text += finished ? '1' : '0';
    }
    return text;
}

// A stretch of play from where the one before left the scene; false when it did not get there.
using Play = std::function<bool(GameHarness&, Eye*)>;

// The scene from its tile, once input is on, played through `plays`.
std::function<engine::Node*(GameHarness&)> played(std::vector<Play> plays) {
    return [plays](GameHarness& game) -> engine::Node* {
        Eye* eye = toEyeSurgery(game);
        for (const Play& play : plays) {
            if (!eye || !play(game, eye)) {
                return nullptr;
            }
        }
        return eye;
    };
}

bool dropperOverTheFirstEye(GameHarness& game, Eye* eye) {
    dragTool(game, eye, kDropperOver[1]);
    game.advance(0.3);
    tap(game, eye, centreIn(eye, eye->dropper(1)));
    // The squeeze and the splash are over.
    game.advance(2.0);
    return eye->dropper(1)->isVisible();
}

bool eyeDrops(GameHarness& game, Eye* eye) {
    dropsInBothEyes(game, eye);
    return eye->toolNow() == Eye::kTowel;
}

// Both eyes wiped: the tap on the eye, whose area reaches into the top row, opens the zoom.
bool towelOnBothEyes(GameHarness& game, Eye* eye) {
    rub(game, eye, 1);
    game.advance(0.3);
    rub(game, eye, 2);
    game.advance(1.0);
    return eye->lashes()->getOpacity() == 250 && !eye->zoomOpened();
}

bool eyeTap(GameHarness& game, Eye* eye) {
    tap(game, eye, kEyeTap);
    game.advance(1.2);
    return eye->zoomOpened() && eye->toolNow() == Eye::kTong;
}

// The current tool picked by the second finger and held over the button.
Play holdOver(Vec2 button) {
    return [button](GameHarness& game, Eye* eye) {
        engine::Sprite* icon = eye->panelTool(eye->toolNow());
        game.touchDown(shellroad::onScreen(eye, icon->getPosition()), kHoldingFinger);
        game.touchMove(shellroad::onScreen(eye, button), kHoldingFinger);
        // The pick's jelly is over.
        game.advance(0.5);
        return icon->getTag() == 1 && icon->getBoundingBox().containsPoint(button);
    };
}

bool toMarker(GameHarness& game, Eye* eye) {
    tongToInserter(game, eye);
    return eye->toolNow() == Eye::kMarker;
}

// The marker laid in the eye, waiting for its tap.
bool markerInTheEye(GameHarness& game, Eye* eye) {
    dragTool(game, eye, kMarkerDrop);
    game.advance(1.2);
    return eye->marker()->isVisible();
}

bool toKnife(GameHarness& game, Eye* eye) {
    markerToSecondGel(game, eye);
    rotatorAndProbes(game, eye);
    return eye->toolNow() == Eye::kKnife;
}

// The knife in the eye, the first of its four cuts made.
bool firstCut(GameHarness& game, Eye* eye) {
    dragTool(game, eye, kKnifeDrop);
    game.advance(1.8);
    tap(game, eye, kCutMarks[1]);
    // The ring has come up at the next mark.
    game.advance(1.5);
    return eye->nextCut() == 2;
}

// The lens in; the tap on the ring that asks for gel is next.
bool lensIn(GameHarness& game, Eye* eye) {
    cutsFrom(game, eye, 2);
    game.advance(1.5);
    dropLens(game, eye);
    return eye->toolNow() == Eye::kLensInjector && eye->zoomView()->getScale() == 1.0f;
}

// The eye pad on: the level ends a second later.
bool padOn(GameHarness& game, Eye* eye) {
    tap(game, eye, kGelRing);
    game.advance(2.7);
    for (int phase = 1; phase <= 2; ++phase) {
        dragTool(game, eye, kBottleDrop[phase]);
        game.advance(3.8);
    }
    dragTool(game, eye, kPadDrop);
    game.advance(0.5);
    return EyeBallFinish[13] && !eye->complete();
}

const harness::TopRow kRow = harness::topRowAt(kTopLevel.y);

// Every stage of the scene with each way out: at rest, in the middle of a step, with a tool held
// over the top row, with the eye tap's area under the previous button, with the zoom open and
// before the level's end.
const harness::LevelScene kScenes[] = {
    {"EyeDrops", played({}), kRow, harness::kPlainNeighbours, eyeState},
    {"DropperOverTheEye", played({dropperOverTheFirstEye}), kRow, harness::kPlainNeighbours,
     eyeState},
    {"TowelInHand", played({eyeDrops, holdOver(kTopPrev)}), kRow, harness::kPlainNeighbours,
     eyeState},
    {"AfterTheTowel", played({eyeDrops, towelOnBothEyes}), kRow, harness::kPlainNeighbours,
     eyeState},
    // The left part of the previous button, where only its right part meets the eye tap's area.
    {"AfterTheTowelPrevLeftPart",
     played({eyeDrops, towelOnBothEyes}),
     {kTopLevel, Vec2{150, kTopPrev.y}, kTopNext, std::nullopt},
     harness::kPlainNeighbours,
     eyeState},
    {"ZoomOpen", played({eyeDrops, towelOnBothEyes, eyeTap}), kRow, harness::kPlainNeighbours,
     eyeState},
    {"ZoomTongInHand", played({eyeDrops, towelOnBothEyes, eyeTap, holdOver(kTopLevel)}), kRow,
     harness::kPlainNeighbours, eyeState},
    {"MarkerInTheEye", played({eyeDrops, towelOnBothEyes, eyeTap, toMarker, markerInTheEye}), kRow,
     harness::kPlainNeighbours, eyeState},
    {"KnifeBetweenCuts", played({eyeDrops, towelOnBothEyes, eyeTap, toMarker, toKnife, firstCut}),
     kRow, harness::kPlainNeighbours, eyeState},
    {"GelAskedFor",
     played({eyeDrops, towelOnBothEyes, eyeTap, toMarker, toKnife, firstCut, lensIn}), kRow,
     harness::kPlainNeighbours, eyeState},
    {"BeforeTheEnd",
     played({eyeDrops, towelOnBothEyes, eyeTap, toMarker, toKnife, firstCut, lensIn, padOn}), kRow,
     harness::kPlainNeighbours, eyeState},
};

class LevelTenTopRow : public harness::TopRowTest {};

TEST_P(LevelTenTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(10);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelTenTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

}  // namespace
