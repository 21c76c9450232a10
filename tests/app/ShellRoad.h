#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/IntroductionScreen.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/MainScreen.h"
#include "engine/math/Vec2.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Node.h"
#include "tests/harness/GameHarness.h"

// Steps along the shell's road with real taps, for the shell's end-to-end tests.
namespace shellroad {

// Waits until a layer of type T is in the running scene (a transition to it has finished).
template <class T>
T* waitFor(harness::GameHarness& game, double maxSeconds = 20) {
    T* found = nullptr;
    game.waitUntil(
        [&] {
            found = game.find<T>();
            return found != nullptr;
        },
        maxSeconds);
    return found;
}

// A design point of `layer` in window design coordinates, where a finger must land on it.
inline engine::Vec2 onScreen(engine::Node* layer, engine::Vec2 local) {
    return layer->convertToWorldSpace(local);
}

inline void tapIn(harness::GameHarness& game, engine::Node* layer, engine::Vec2 local) {
    game.tap(onScreen(layer, local));
}

// Positions of the shell's buttons, in their layers' coordinates.
inline constexpr engine::Vec2 kPlayButton{560, 408};
inline constexpr engine::Vec2 kNextArrow{715, 535};
inline constexpr engine::Vec2 kPrevArrow{56, 531};
inline constexpr engine::Vec2 kHomeButton{56, 960 + 2.6f * 44};
inline constexpr engine::Vec2 kOkButton{384, 284};
inline constexpr engine::Vec2 kPopupLevel{261, 285};
inline constexpr engine::Vec2 kPopupReplay{362, 287};
inline constexpr engine::Vec2 kPopupNext{462, 286};
inline constexpr float kTopRow = 969 + 2.5f * 44;
inline constexpr engine::Vec2 kTopLevel{60, kTopRow};
inline constexpr engine::Vec2 kTopPrev{159, kTopRow};
inline constexpr engine::Vec2 kTopNext{720, kTopRow};

inline engine::Vec2 tilePosition(int tile) {
    static constexpr float kPositions[14][2] = {
        {0, 0},     {205, 748}, {537, 746}, {199, 305}, {526, 305}, {205, 748}, {547, 746},
        {199, 305}, {526, 305}, {205, 748}, {537, 746}, {199, 305}, {546, 305}, {384, 546}};
    return {kPositions[tile][0], kPositions[tile][1]};
}

inline MainScreen* toHome(harness::GameHarness& game) {
    return waitFor<MainScreen>(game, 5);
}

// Home, then the play button.
inline Level_screen* toLevelSelect(harness::GameHarness& game) {
    MainScreen* home = toHome(game);
    if (!home) {
        ADD_FAILURE() << "the home scene did not open";
        return nullptr;
    }
    game.advance(1.0);
    tapIn(game, home, kPlayButton);
    return waitFor<Level_screen>(game, 5);
}

// Turns the level select to `page` with the next arrow, waiting out each arrow's busy time.
inline void turnToPage(harness::GameHarness& game, Level_screen* levels, int page) {
    for (int p = 1; p < page; ++p) {
        tapIn(game, levels, kNextArrow);
        game.advance(2.1);
    }
}

// From the level select, the tile's tap and the loading scene up to the introduction.
inline IntroductionScreen* tileToIntroduction(harness::GameHarness& game, Level_screen* levels,
                                              int tile) {
    turnToPage(game, levels, Level_screen::pageOfTile(tile));
    tapIn(game, levels, tilePosition(tile));
    if (!waitFor<LoadingScene>(game, 3)) {
        ADD_FAILURE() << "tile " << tile << " did not lead to the loading scene";
        return nullptr;
    }
    return waitFor<IntroductionScreen>(game, 10);
}

// The introduction's OK button, once it is up.
inline void tapOk(harness::GameHarness& game, IntroductionScreen* intro) {
    game.advance(1.2);
    tapIn(game, intro, kOkButton);
}

// The introduction's OK button once it is up; the level's first scene follows.
template <class T>
T* okToLevel(harness::GameHarness& game, IntroductionScreen* intro) {
    tapOk(game, intro);
    return waitFor<T>(game, 3);
}

// From launch through the level select to `tile`'s introduction.
inline IntroductionScreen* roadToIntroduction(harness::GameHarness& game, int tile) {
    Level_screen* levels = toLevelSelect(game);
    if (!levels) {
        ADD_FAILURE() << "no level select";
        return nullptr;
    }
    IntroductionScreen* intro = tileToIntroduction(game, levels, tile);
    if (!intro) {
        ADD_FAILURE() << "no introduction for tile " << tile;
    }
    return intro;
}

// From launch through `tile`'s introduction to the layer T that follows it.
template <class T>
T* roadTo(harness::GameHarness& game, int tile) {
    IntroductionScreen* intro = roadToIntroduction(game, tile);
    return intro ? okToLevel<T>(game, intro) : nullptr;
}

// Calls to the Java side's method `method` that found it.
inline int foundCallsOf(const std::string& method) {
    int count = 0;
    for (const engine::JavaCall& call : engine::JavaBridge::calls()) {
        count += call.found && call.method == method;
    }
    return count;
}

using harness::countOf;

}  // namespace shellroad
