#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "engine/math/Vec2.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/headSurgery.h"
#include "levels/head_surgery/headSurgery2.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

// Level 8 played with real touches where a child would put them. Points are the layers' own:
// onScreen maps them through the outer scene's squeeze (and the inner layer's lift).
namespace leveleight {

using engine::Sprite;
using engine::Vec2;
using harness::GameHarness;

// The outer scene's panel icons.
inline constexpr Vec2 kTissueBox{352, 179};
inline constexpr Vec2 kInjectionPanel{157, 142};
inline constexpr Vec2 kOintmentPanel{344, 182};
inline constexpr Vec2 kCottonPanel{598, 160};
inline constexpr Vec2 kZoomPanel{369, 132};
inline constexpr Vec2 kPlasterScissorsPanel{372, 148};
inline constexpr Vec2 kMagnifierDrop{400, 700};

// The inner layer's panel icons.
inline constexpr Vec2 kSyringeIcon{140, 84};
inline constexpr Vec2 kSyringeDrop{510, 560};
inline constexpr Vec2 kSyringeTap{500, 490};
inline constexpr Vec2 kBottleIcon{368, 86};
inline constexpr Vec2 kBottleDrop{385, 560};
inline constexpr Vec2 kCottonIcon{624, 118};
inline constexpr Vec2 kScalpRub{420, 400};
inline constexpr Vec2 kPencilIcon{200, 60};
inline constexpr Vec2 kBladeIcon{470, 100};
inline constexpr Vec2 kGrabberIcon{600, 73};
inline constexpr Vec2 kBlade2Icon{270, 100};
inline constexpr Vec2 kGrabber2Icon{560, 66};
inline constexpr Vec2 kGrip{640, 540};
inline constexpr Vec2 kFlapDrop{360, 432};
inline constexpr Vec2 kLaserIcon{398, 82};
inline constexpr Vec2 kTweezersIcon{170, 64};
inline constexpr Vec2 kInjectionIcon{363, 53};
inline constexpr Vec2 kBudIcon{567, 128};
inline constexpr Vec2 kLayerDrop{392, 517};
inline constexpr Vec2 kScrewDriver{559, -30};
inline constexpr Vec2 kNeedleIcon{239, 50};
inline constexpr Vec2 kPlasterIcon{591, 98};
inline constexpr Vec2 kPlasterDrop{380, 550};

// Where each tool's working point rides relative to the finger.
inline constexpr Vec2 kPenTip{-174, 59};
inline constexpr Vec2 kBladeTip{-154, 97};
inline constexpr Vec2 kLaserTip{-167, 230};
inline constexpr Vec2 kTweezersTip{-140, 86};
inline constexpr Vec2 kInjectionTip{0, 73};
inline constexpr Vec2 kBudTip{-115, 302};
inline constexpr Vec2 kDriverTip{-50, 160};
inline constexpr Vec2 kNeedleTip{-63, 117};

inline Sprite* spriteWith(const GameHarness& game, const std::string& file) {
    return surgerytest::spriteWith(game, file);
}

// The sprite showing `file` at the position.
inline Sprite* spriteAt(const GameHarness& game, const std::string& file, Vec2 position) {
    return surgerytest::spriteWith(game, file,
                                   [&](Sprite* s) { return s->getPosition() == position; });
}

inline void down(GameHarness& game, engine::Node* layer, Vec2 point) {
    game.touchDown(shellroad::onScreen(layer, point));
}
inline void move(GameHarness& game, engine::Node* layer, Vec2 point) {
    game.touchMove(shellroad::onScreen(layer, point));
}
inline void up(GameHarness& game, engine::Node* layer, Vec2 point) {
    game.touchUp(shellroad::onScreen(layer, point));
}

// From launch through the level select's eighth tile (page 2) to the outer scene.
inline headSurgery2* toOuterScene(GameHarness& game) {
    isOpenZoomView = false;
    return shellroad::roadTo<headSurgery2>(game, 8);
}

// Rubs with the finger at `point` until the target's tag leaves 10 (each move is one hit).
inline bool rubUntilDone(GameHarness& game, engine::Node* layer, Sprite* target, Vec2 point,
                         int maxMoves = 40) {
    for (int i = 0; i < maxMoves && target->getTag() == headSurgery2::kTodo; ++i) {
        move(game, layer, point + Vec2(i % 2 ? 4.0f : -4.0f, 0));
    }
    return target->getTag() != headSurgery2::kTodo;
}

// The tissue over the seven dirt spots, the finger 70 below each.
inline void wipeDirt(GameHarness& game, headSurgery2* outer) {
    down(game, outer, kTissueBox);
    for (int m = 1; m <= headSurgery2::kDirtSpots; ++m) {
        Sprite* spot = spriteWith(game, "2_head_Dirt_" + std::to_string(m) + ".png");
        ASSERT_NE(spot, nullptr);
        EXPECT_TRUE(rubUntilDone(game, outer, spot, spot->getPosition() + Vec2(0, -70)));
    }
    up(game, outer, kTissueBox);
}

// One pick-up, drop on the pustule and tap on the resting injection.
inline void injectPustule(GameHarness& game, headSurgery2* outer, int n, Vec2 pustule) {
    down(game, outer, kInjectionPanel);
    move(game, outer, pustule + Vec2(-10, -80));
    up(game, outer, pustule + Vec2(-10, -80));
    game.tap(shellroad::onScreen(outer, headSurgery2::pustuleRestPoint(n) + Vec2(-20, 10)));
}

inline void injectAllPustules(GameHarness& game, headSurgery2* outer) {
    const Vec2 pustules[] = {{323, 841}, {396, 848}, {464, 840},
                             {364, 825}, {517, 820}, {266, 825}};
    for (int n = 1; n <= headSurgery2::kPustules; ++n) {
        injectPustule(game, outer, n, pustules[n - 1]);
        game.advance(2.2);
    }
}

// The arrow marking a cut: its box centre, where the ointment's probe must go.
inline Vec2 cutArrowCentre(const GameHarness& game, Vec2 arrowPosition) {
    Sprite* arrow = spriteAt(game, "ArrowIndication.png", arrowPosition);
    EXPECT_NE(arrow, nullptr);
    const engine::Rect box = arrow ? arrow->getBoundingBox() : engine::Rect();
    return Vec2(box.getMidX(), box.getMidY());
}

inline void ointmentSide(GameHarness& game, headSurgery2* outer, Vec2 arrowPosition) {
    down(game, outer, kOintmentPanel);
    const Vec2 finger = cutArrowCentre(game, arrowPosition) + Vec2(10, 0);
    move(game, outer, finger);
    up(game, outer, finger);
}

inline void cleanRashes(GameHarness& game, headSurgery2* outer) {
    down(game, outer, kCottonPanel);
    for (int i = 1; i <= headSurgery2::kRashes; ++i) {
        Sprite* rash = spriteWith(game, "2_Rashes_" + std::to_string(i) + ".png");
        ASSERT_NE(rash, nullptr);
        EXPECT_TRUE(rubUntilDone(game, outer, rash, rash->getPosition() + Vec2(50, -140)));
    }
    up(game, outer, kCottonPanel);
}

// From launch to the dirt wiped: the injection's panel is in.
inline headSurgery2* toInjectionStep(GameHarness& game) {
    headSurgery2* outer = toOuterScene(game);
    if (outer) {
        wipeDirt(game, outer);
        game.advance(1.6);
    }
    return outer;
}

// Tissue, injections, ointment and cotton: the outer steps up to the magnifier's panel.
inline void outerStepsToMagnifier(GameHarness& game, headSurgery2* outer) {
    wipeDirt(game, outer);
    game.advance(1.6);
    injectAllPustules(game, outer);
    game.advance(1.0);
    ointmentSide(game, outer, Vec2(509, 896));
    game.advance(3.2);
    ointmentSide(game, outer, Vec2(377, 896));
    game.advance(2.2);
    cleanRashes(game, outer);
    game.advance(2.6);
}

// The magnifier onto the head; the inner layer opens 1.5 s later and has grown 0.3 s after.
inline headSurgery* openInnerView(GameHarness& game, headSurgery2* outer) {
    down(game, outer, kZoomPanel);
    move(game, outer, kMagnifierDrop);
    up(game, outer, kMagnifierDrop);
    game.advance(1.9);
    return game.find<headSurgery>();
}

// The plaster scissors over every plaster of the head, in one stroke; false if one is not there.
inline bool cutPlasters(GameHarness& game, headSurgery2* outer) {
    down(game, outer, kPlasterScissorsPanel);
    for (int j = 1; j <= headSurgery2::kPlasterTargets; ++j) {
        Sprite* target = spriteAt(game, "dumyIntesect.png", headSurgery2::plasterTargetPosition(j));
        if (!target) {
            up(game, outer, kPlasterScissorsPanel);
            return false;
        }
        move(game, outer, target->getPosition() + Vec2(80, -58));
    }
    up(game, outer, headSurgery2::plasterTargetPosition(12) + Vec2(80, -58));
    return true;
}

}  // namespace leveleight
