#pragma once

#include <string>

#include "tests/levels/head_surgery/LevelEightRoad.h"

// The inner layer's seven phases, played with real touches.
namespace leveleight {

inline void dragTo(GameHarness& game, headSurgery* inner, Vec2 icon, Vec2 finger) {
    down(game, inner, icon);
    move(game, inner, finger);
    up(game, inner, finger);
}

// The plate's point for thorns and dirt, in the inner layer's space.
inline Vec2 platePoint(const GameHarness& game, headSurgery* inner) {
    Sprite* plate = spriteWith(game, "PlateWithHand.png");
    return inner->convertToNodeSpace(plate->convertToWorldSpace(Vec2(250, 70)));
}

inline Vec2 plateSkinPoint(const GameHarness& game, headSurgery* inner) {
    Sprite* plate = spriteWith(game, "PlateWithHand.png");
    return inner->convertToNodeSpace(plate->convertToWorldSpace(Vec2(261, 128)));
}

// Syringe, bottle and cotton; phase 1 starts 1.2 s after the last rub.
inline void prepareScalp(GameHarness& game, headSurgery* inner) {
    game.advance(1.1);
    dragTo(game, inner, kSyringeIcon, kSyringeDrop);
    game.tap(shellroad::onScreen(inner, kSyringeTap));
    game.advance(1.6);
    dragTo(game, inner, kBottleIcon, kBottleDrop);
    game.advance(1.6);
    down(game, inner, kCottonIcon);
    for (int i = 0; i < 60 && inner->getPhase() == 0; ++i) {
        move(game, inner, kScalpRub + Vec2(i % 2 ? 10.0f : -10.0f, 0));
        if (i == 55) {
            game.advance(1.3);
        }
    }
    up(game, inner, kScalpRub);
    game.advance(1.3);
}

inline void markRing(GameHarness& game, headSurgery* inner) {
    down(game, inner, kPencilIcon);
    for (int i = 1; i <= headSurgery::kDots; ++i) {
        move(game, inner, headSurgery::cutDotPosition(i) - kPenTip);
    }
    up(game, inner, headSurgery::cutDotPosition(1) - kPenTip);
}

inline void cutRing(GameHarness& game, headSurgery* inner, Vec2 icon) {
    down(game, inner, icon);
    for (int i = 1; i <= headSurgery::kDots; ++i) {
        move(game, inner, headSurgery::cutDotPosition(i) - kBladeTip);
    }
    up(game, inner, headSurgery::cutDotPosition(1) - kBladeTip);
}

// The grabber on the cut edge: the peel is under way, and any touch takes the grabber again.
inline void gripEdge(GameHarness& game, headSurgery* inner, Vec2 icon) {
    dragTo(game, inner, icon, kGrip);
    game.advance(0.6);
}

// The flap pulled right; 2.2 s later it hangs ready for the plate.
inline void pullFlap(GameHarness& game, headSurgery* inner) {
    down(game, inner, {300, 300});
    move(game, inner, {400, 300});
    move(game, inner, {500, 300});
    up(game, inner, {500, 300});
    game.advance(2.2);
}

// Grip the cut edge, pull the flap right, then carry it onto the plate.
inline void peelOntoPlate(GameHarness& game, headSurgery* inner, Vec2 icon) {
    gripEdge(game, inner, icon);
    pullFlap(game, inner);
    down(game, inner, {300, 420});
    move(game, inner, kFlapDrop);
    up(game, inner, kFlapDrop);
}

inline void burnRing(GameHarness& game, headSurgery* inner) {
    down(game, inner, kLaserIcon);
    for (int i = 1; i <= headSurgery::kDots; ++i) {
        move(game, inner, headSurgery::laserDotPosition(i) - kLaserTip);
    }
    up(game, inner, headSurgery::laserDotPosition(1) - kLaserTip);
}

inline void pullThorns(GameHarness& game, headSurgery* inner) {
    for (int i = 1; i <= headSurgery::kThorns; ++i) {
        down(game, inner, kTweezersIcon);
        move(game, inner, headSurgery::thornPosition(i) - kTweezersTip);
        game.advance(0.6);
        move(game, inner, platePoint(game, inner) - kTweezersTip);
        up(game, inner, platePoint(game, inner) - kTweezersTip);
        game.advance(1.1);
    }
}

inline void burstBubbles(GameHarness& game, headSurgery* inner) {
    for (int l : {1, 2, 3, 5, 6, 7}) {
        dragTo(game, inner, kInjectionIcon, headSurgery::bubblePosition(l) - kInjectionTip);
        game.tap(shellroad::onScreen(inner, headSurgery::bubbleLockPoint(l) + Vec2(-20, 10)));
        game.advance(1.6);
    }
}

inline void wipeBrainDirt(GameHarness& game, headSurgery* inner) {
    for (int k = 1; k <= headSurgery::kDirtSpots; ++k) {
        down(game, inner, kBudIcon);
        move(game, inner, headSurgery::dirtPosition(k) - kBudTip);
        game.advance(0.6);
        move(game, inner, platePoint(game, inner) - kBudTip);
        up(game, inner, platePoint(game, inner) - kBudTip);
        game.advance(1.1);
    }
}

// The layer from the plate back onto the head.
inline void carryPlateSkin(GameHarness& game, headSurgery* inner) {
    dragTo(game, inner, plateSkinPoint(game, inner), kLayerDrop);
}

inline Vec2 screwIcon(int k) {
    return Vec2(127 + 70.0f * (k - 1), 66);
}

// Screw k into hole k; the screwdriver can be taken 1.0 s after the last.
inline void placeScrews(GameHarness& game, headSurgery* inner) {
    for (int k = 1; k <= headSurgery::kScrews; ++k) {
        // The screw rides 70 above the finger onto the hole's landing square.
        dragTo(game, inner, screwIcon(k), headSurgery::holeMark(k) + Vec2(78, -62 - 70));
        game.advance(0.3);
    }
    game.advance(1.0);
}

// Screw k into hole k, then the screwdriver on each.
inline void screwLayerDown(GameHarness& game, headSurgery* inner) {
    placeScrews(game, inner);
    for (int k = 1; k <= headSurgery::kScrews; ++k) {
        dragTo(game, inner, kScrewDriver, headSurgery::screwRestPoint(k) - kDriverTip);
        game.advance(3.1);
    }
}

inline void stitchAndPlaster(GameHarness& game, headSurgery* inner) {
    down(game, inner, kNeedleIcon);
    for (int i = 1; i <= headSurgery::kStitches; ++i) {
        move(game, inner, headSurgery::stitchPosition(i) - kNeedleTip);
        game.advance(0.55);
    }
    up(game, inner, headSurgery::stitchPosition(1) - kNeedleTip);
    game.advance(1.2);
    dragTo(game, inner, kPlasterIcon, kPlasterDrop);
}

// A ring cut with `blade` and its flap peeled onto the plate with `grabber`; the next tools are
// in 1.8 s later.
inline void cutAndPeel(GameHarness& game, headSurgery* inner, Vec2 blade, Vec2 grabber) {
    cutRing(game, inner, blade);
    game.advance(1.1);
    peelOntoPlate(game, inner, grabber);
    game.advance(1.8);
}

// Phase `phase` (1 to 5) from its first tool until the next phase's first tool can be taken.
inline void playPhase(GameHarness& game, headSurgery* inner, int phase) {
    switch (phase) {
        case 1:
            markRing(game, inner);
            game.advance(1.1);
            cutAndPeel(game, inner, kBladeIcon, kGrabberIcon);
            break;
        case 2:
            cutAndPeel(game, inner, kBlade2Icon, kGrabber2Icon);
            break;
        case 3:
            burnRing(game, inner);
            game.advance(2.6);
            break;
        case 4:
            pullThorns(game, inner);
            burstBubbles(game, inner);
            wipeBrainDirt(game, inner);
            game.advance(5.5);
            break;
        case 5:
            carryPlateSkin(game, inner);
            game.advance(4.1);
            screwLayerDown(game, inner);
            game.advance(6.1);
            break;
        default:
            ADD_FAILURE() << "no phase " << phase;
    }
}

// Phases 1 to 3, the laser ring last; phase 4's panel is in 2.5 s after it.
inline void openTheHead(GameHarness& game, headSurgery* inner) {
    game.advance(1.8);
    for (int phase = 1; phase <= 3; ++phase) {
        playPhase(game, inner, phase);
    }
}

// Phase 6: the scalp back, stitched and plastered, up to the inner layer gone (2.2 s after the
// plaster).
inline void closeTheScalp(GameHarness& game, headSurgery* inner) {
    carryPlateSkin(game, inner);
    game.advance(2.1);
    stitchAndPlaster(game, inner);
    game.advance(2.2);
}

// Phases 4 to 7 with the head open, up to the inner layer gone (2.2 s after the plaster).
inline void closeTheHead(GameHarness& game, headSurgery* inner) {
    playPhase(game, inner, 4);
    playPhase(game, inner, 5);
    closeTheScalp(game, inner);
}

// From launch to the inner layer open and grown.
inline headSurgery* toInnerView(GameHarness& game) {
    headSurgery2* outer = toOuterScene(game);
    if (!outer) {
        return nullptr;
    }
    outerStepsToMagnifier(game, outer);
    return openInnerView(game, outer);
}

}  // namespace leveleight
