#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "tests/levels/eyelid/LevelNineRoad.h"

namespace {

using harness::GameHarness;
using namespace levelnine;

// Where the player leaves from.
struct Place {
    const char* name;
    std::function<engine::Node*(GameHarness&)> reach;
};

// The new eyelash placed 4.5 s ago: the phase burst has played and the popup's 2.0 s wait is
// half a second from its end.
engine::Node* waitingForPopup(GameHarness& game) {
    phase1Eye_view2* eyelash = toEyelash(game);
    if (!eyelash) {
        return nullptr;
    }
    eyelashThrough(game, eyelash, 4);
    placeLash(game, eyelash);
    game.advance(4.5);
    return harness::countOf(game.soundsPlayed(), "PhaseCompleted.mp3") == 1 ? eyelash : nullptr;
}

const Place kPlaces[] = {
    {"Eyelid", [](GameHarness& g) -> engine::Node* { return toEyelid(g); }},
    {"EyelidMidStep",
     [](GameHarness& g) -> engine::Node* {
         phase1Eyeview1* eyelid = toEyelid(g);
         if (eyelid) {
             eyelidThrough(g, eyelid, 2);
         }
         return eyelid;
     }},
    // The back key comes alive 1 s after the scene starts running, 0.5 s after the cross-fade.
    {"Eyelash",
     [](GameHarness& g) -> engine::Node* {
         phase1Eye_view2* eyelash = toEyelash(g);
         g.advance(0.5);
         return eyelash;
     }},
    {"WaitingForThePopup", waitingForPopup},
};

// How the player leaves.
struct Way {
    const char* name;
    // The top-bar button, in the layer's points; none for the back key.
    std::optional<Vec2> button;
    bool toLevelSelect;
    int runningLevel;
};

const Way kWays[] = {
    {"BackKey", std::nullopt, true, 9},
    {"LevelButton", shellroad::kTopLevel, true, 9},
    {"NextButton", shellroad::kTopNext, false, 10},
    {"PrevButton", shellroad::kTopPrev, false, 8},
};

void PrintTo(const Place& place, std::ostream* os) {
    *os << place.name;
}
void PrintTo(const Way& way, std::ostream* os) {
    *os << way.name;
}

class LevelNineLeave : public testing::TestWithParam<std::tuple<Place, Way>> {};

// One scene change to where the way leads, and nothing of the level comes after it: no popup,
// none of its lines.
TEST_P(LevelNineLeave, ChangesSceneOnceAndLeavesNothingBehind) {
    const auto& [place, way] = GetParam();
    GameHarness game;
    engine::Node* scene = place.reach(game);
    ASSERT_NE(scene, nullptr);
    harness::SceneSequence sequence(game);
    const size_t soundsBefore = game.soundsPlayed().size();
    if (way.button) {
        shellroad::tapIn(game, scene, *way.button);
    } else {
        game.pressBack();
    }
    game.advance(4.0);
    const std::vector<std::string> expected = {way.toLevelSelect ? "Level_screen" : "LoadingScene"};
    EXPECT_EQ(sequence.scenes(), expected);
    EXPECT_EQ(RunningLevel, way.runningLevel);
    EXPECT_EQ(harness::countOf(game.analyticsScreens(), "sarnevo : welldone"), 0);
    std::vector<std::string> sounds = game.soundsPlayed();
    sounds.erase(sounds.begin(), sounds.begin() + static_cast<long>(soundsBefore));
    for (const char* line : {"WOW MY EYES LOOK BEAUTIFUL .mp3", "PhaseCompleted.mp3",
                             "Well-done.mp3", "LET'S BEGIN THE SURGERY.mp3"}) {
        EXPECT_EQ(harness::countOf(sounds, line), 0) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(PlacesAndWays, LevelNineLeave,
                         testing::Combine(testing::ValuesIn(kPlaces), testing::ValuesIn(kWays)),
                         [](const testing::TestParamInfo<std::tuple<Place, Way>>& info) {
                             return std::string(std::get<0>(info.param).name) + "By" +
                                    std::get<1>(info.param).name;
                         });

// The back key comes alive 1 s after the scene starts running; another key never acts.
TEST(LevelNineBackKey, WaitsOneSecondInTheEyelashScene) {
    GameHarness game;
    phase1Eyeview1* eyelid = toEyelid(game);
    ASSERT_NE(eyelid, nullptr);
    eyelidThrough(game, eyelid, 4);
    stroke(game, eyelid, {kLamp, kLampDrop});
    // The cross-fade starts 1.0 s after the lamp's hit and ends 0.5 s later.
    ASSERT_NE(shellroad::waitFor<phase1Eye_view2>(game, 3), nullptr);
    game.advance(0.4);
    game.pressBack();
    game.advance(1.0);
    EXPECT_NE(game.find<phase1Eye_view2>(), nullptr);
    game.pressBack();
    EXPECT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
}

}  // namespace
