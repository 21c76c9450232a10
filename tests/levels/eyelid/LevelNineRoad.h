#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/LevelGlobals.h"
#include "engine/audio/AudioEngine.h"

#include "engine/input/EventDispatcher.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Director.h"
#include "levels/eyelid/phase1Eye_view2.h"
#include "levels/eyelid/phase1Eyeview1.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"

// Level 9 played with real touches where a child would put them. Both scenes are squeezed by
// the tall layout; the points are the layers' own and the helpers map them onto the screen.
namespace levelnine {

using engine::Vec2;
using harness::GameHarness;

// The eyelid scene: tray tools, the lamp and where the finger takes each tool.
inline constexpr Vec2 kTissueBox{138, 162};
inline constexpr Vec2 kTissueDrop{495, 581};
inline constexpr Vec2 kSyringeIcon{318, 120};
inline constexpr Vec2 kSyringeDrop{444, 513};
inline constexpr Vec2 kSyringeOnEye{526, 620};
inline constexpr Vec2 kPencilIcon{445, 119};
inline constexpr Vec2 kPencilStart{445, 640};
inline constexpr Vec2 kLineStart{460, 700};
inline constexpr Vec2 kTowelIcon{642, 119};
inline constexpr Vec2 kTowelDrop{495, 531};
inline constexpr Vec2 kLamp{740, 650};
inline constexpr Vec2 kLampDrop{500, 650};
// The eyelash scene.
inline constexpr Vec2 kCotton{98, 144};
inline constexpr Vec2 kLaserIcon{213, -59};
inline constexpr Vec2 kLaserStart{219, 454};
inline constexpr Vec2 kCream{368, 126};
inline constexpr Vec2 kCreamStart{205, 700};
inline constexpr Vec2 kScissors{513, 116};
inline constexpr Vec2 kScissorsCut{493, 560};
inline constexpr Vec2 kLashBox{655, 129};
inline constexpr Vec2 kLashPlace{403, 474};

// Finger down at the first point, one move a frame through the others, up at the last.
inline void stroke(GameHarness& game, engine::Node* layer, std::vector<Vec2> points,
                   double secondsPerLeg = 0.3) {
    for (Vec2& point : points) {
        point = shellroad::onScreen(layer, point);
    }
    game.dragPath(points, secondsPerLeg);
}

inline bool inputOn() {
    return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
}

// An effect of that file is playing now.
inline bool playing(const std::string& file) {
    for (const auto& effect : engine::AudioEngine::getInstance()->recorder().playingEffects()) {
        if (effect.file == file) {
            return true;
        }
    }
    return false;
}

// From launch through the level select's tile 9 (page 3) to the eyelid scene, its entry over.
// The step flags live as long as the process, as they do in the game; each run starts clear.
inline phase1Eyeview1* toEyelid(GameHarness& game) {
    std::fill(std::begin(Eye_Finish_Tool), std::end(Eye_Finish_Tool), false);
    phase1Eyeview1* eyelid = shellroad::roadTo<phase1Eyeview1>(game, 9);
    return eyelid && game.waitUntil(inputOn, 2) ? eyelid : nullptr;
}

// Each step of the eyelid scene, played as a child would, waiting out its automatic part.
inline void wipeWithTissue(GameHarness& game, phase1Eyeview1* eyelid) {
    stroke(game, eyelid, {kTissueBox, kTissueDrop});
    game.advance(2.3);
}
inline void injectWithSyringe(GameHarness& game, phase1Eyeview1* eyelid) {
    stroke(game, eyelid, {kSyringeIcon, kSyringeDrop});
    shellroad::tapIn(game, eyelid, kSyringeOnEye);
    game.advance(2.4);
}
inline void drawPencilLine(GameHarness& game, phase1Eyeview1* eyelid, float endX = 645) {
    stroke(game, eyelid, {kPencilIcon, kPencilStart, kLineStart, {endX, 700}}, 0.4);
}
inline void layCloth(GameHarness& game, phase1Eyeview1* eyelid) {
    stroke(game, eyelid, {kTowelIcon, kTowelDrop});
}
// The lamp onto the eye; the eyelash scene follows, ready for play.
inline phase1Eye_view2* lampToEyelash(GameHarness& game, phase1Eyeview1* eyelid) {
    stroke(game, eyelid, {kLamp, kLampDrop});
    phase1Eye_view2* eyelash = shellroad::waitFor<phase1Eye_view2>(game, 3);
    return eyelash && game.waitUntil(inputOn, 1) ? eyelash : nullptr;
}

// The first steps, up to the one given (1 tissue ... 4 cloth) done.
inline void eyelidThrough(GameHarness& game, phase1Eyeview1* eyelid, int steps) {
    if (steps >= 1) {
        wipeWithTissue(game, eyelid);
    }
    if (steps >= 2) {
        injectWithSyringe(game, eyelid);
    }
    if (steps >= 3) {
        drawPencilLine(game, eyelid);
        game.advance(0.5);
    }
    if (steps >= 4) {
        layCloth(game, eyelid);
        game.advance(0.5);
    }
}

inline phase1Eye_view2* toEyelash(GameHarness& game) {
    phase1Eyeview1* eyelid = toEyelid(game);
    if (!eyelid) {
        return nullptr;
    }
    eyelidThrough(game, eyelid, 4);
    return lampToEyelash(game, eyelid);
}

// The cotton rubbed back and forth along the line: 130 moves in the rub zone.
inline void rubCotton(GameHarness& game, phase1Eye_view2* eyelash) {
    stroke(game, eyelash, {kCotton, {200, 555}, {600, 555}, {200, 555}, {600, 555}, {400, 555}},
           0.5);
}
inline void runLaser(GameHarness& game, phase1Eye_view2* eyelash, float endX = 655) {
    stroke(game, eyelash, {kLaserIcon, kLaserStart, {endX, 454}}, 0.5);
}
inline void spreadCream(GameHarness& game, phase1Eye_view2* eyelash, float endX = 625) {
    stroke(game, eyelash, {kCream, kCreamStart, {endX, 700}}, 0.5);
}
inline void cutLash(GameHarness& game, phase1Eye_view2* eyelash) {
    stroke(game, eyelash, {kScissors, kScissorsCut});
    game.advance(3.2);
}
inline void placeLash(GameHarness& game, phase1Eye_view2* eyelash) {
    stroke(game, eyelash, {kLashBox, kLashPlace});
}

// The first steps, up to the one given (1 cotton ... 4 scissors) done.
inline void eyelashThrough(GameHarness& game, phase1Eye_view2* eyelash, int steps) {
    if (steps >= 1) {
        rubCotton(game, eyelash);
    }
    if (steps >= 2) {
        runLaser(game, eyelash);
    }
    if (steps >= 3) {
        spreadCream(game, eyelash);
    }
    if (steps >= 4) {
        cutLash(game, eyelash);
    }
}

}  // namespace levelnine
