#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "tests/levels/pet_hospital/LevelSixRoad.h"

namespace {

using harness::GameHarness;
using harness::SceneSequence;
using namespace levelsix;

// Where a way out is taken from: reached from launch, ready for its back key.
struct Place {
    const char* name;
    std::function<HospitalScene*(GameHarness&)> reach;
    bool isHub;
};

template <class T>
HospitalScene* station(GameHarness& game) {
    if (!toHub(game)) {
        return nullptr;
    }
    engine::Director::getInstance()->replaceScene(T::createScene());
    T* view = shellroad::waitFor<T>(game, 2);
    game.advance(2.1);
    return view;
}

HospitalScene* hub(GameHarness& game) {
    Hospital_MainView* view = toHub(game);
    return view && waitForPanel(game, view) ? view : nullptr;
}

HospitalScene* xrayBones(GameHarness& game) {
    auto* machine = static_cast<Hospital_XrayMachineView*>(station<Hospital_XrayMachineView>(game));
    if (!machine) {
        return nullptr;
    }
    Hospital_XrayView* view = xray::exposeToBones(game, machine);
    game.advance(1.1);
    return view;
}

const Place kPlaces[] = {
    {"Hub", hub, true},
    {"Teeth", station<Hospital_TeethView>, false},
    {"XrayMachine", station<Hospital_XrayMachineView>, false},
    {"XrayBones", xrayBones, false},
    {"Tail", station<Hospital_TailView>, false},
    {"Fever", station<Hospital_FeverView>, false},
};

struct Way {
    const char* name;
    std::function<void(GameHarness&, HospitalScene*)> take;
    // The scene that follows from a station, and from the hub; "" where the way is not there.
    const char* fromStation;
    const char* fromHub;
    int level;
};

Vec2 centreOnScreen(HospitalScene* scene, engine::Sprite* button) {
    return scene->convertToWorldSpace(button->getPosition());
}

const Way kWays[] = {
    {"BackKey", [](GameHarness& g, HospitalScene*) { g.pressBack(); }, "Hospital_MainView",
     "Level_screen", 6},
    {"LevelButton",
     [](GameHarness& g, HospitalScene* s) { tap(g, centreOnScreen(s, s->levelButtonSprite())); },
     "Level_screen", "Level_screen", 6},
    {"NextButton",
     [](GameHarness& g, HospitalScene* s) { tap(g, centreOnScreen(s, s->nextButtonSprite())); },
     "LoadingScene", "LoadingScene", 7},
    {"PrevButton",
     [](GameHarness& g, HospitalScene* s) { tap(g, centreOnScreen(s, s->prevButtonSprite())); },
     "LoadingScene", "LoadingScene", 5},
    // Tapped twice, the second time during its pulse.
    {"HubButtonTwice",
     [](GameHarness& g, HospitalScene* s) {
         tap(g, centreOnScreen(s, s->hubButtonSprite()));
         tap(g, centreOnScreen(s, s->hubButtonSprite()));
     },
     "Hospital_MainView", "", 6},
};

class LevelSixLeaving : public testing::TestWithParam<std::tuple<Place, Way>> {};

// Every way out leads to one scene change: the hub's back key to the level select, a station's
// to the hub; the top row out of the hospital; a station's hub button to the hub.
TEST_P(LevelSixLeaving, LeadsToOneSceneChange) {
    const auto& [place, way] = GetParam();
    const char* expected = place.isHub ? way.fromHub : way.fromStation;
    GameHarness game;
    HospitalScene* scene = place.reach(game);
    ASSERT_NE(scene, nullptr);
    const std::string from = harness::runningSceneClass();
    SceneSequence sequence(game);
    game.step();
    way.take(game, scene);
    game.advance(4.0);
    EXPECT_EQ(sequence.scenes(), (std::vector<std::string>{from, expected}));
    EXPECT_EQ(RunningLevel, way.level);
    EXPECT_FALSE(engine::Director::getInstance()->isSceneChangePending());
    // Leaving early marks no station done.
    for (int station = 1; station <= 4; ++station) {
        EXPECT_FALSE(Is_Hospital_View_Done[station]) << station;
    }
}

// Every place with every way it has (the hub has no hub button).
std::vector<std::tuple<Place, Way>> everyWayOut() {
    std::vector<std::tuple<Place, Way>> cases;
    for (const Place& place : kPlaces) {
        for (const Way& way : kWays) {
            if ((place.isHub ? way.fromHub : way.fromStation)[0] != '\0') {
                cases.emplace_back(place, way);
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, LevelSixLeaving, testing::ValuesIn(everyWayOut()),
                         [](const testing::TestParamInfo<std::tuple<Place, Way>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// The tail station's back key comes alive 2.0 s after it opens.
TEST(LevelSixLeaving, TheTailsBackKeyWaitsTwoSeconds) {
    GameHarness game;
    ASSERT_NE(toHub(game), nullptr);
    engine::Director::getInstance()->replaceScene(Hospital_TailView::createScene());
    ASSERT_NE(shellroad::waitFor<Hospital_TailView>(game, 1), nullptr);
    game.advance(1.9);
    game.pressBack();
    game.advance(0.1);
    EXPECT_EQ(harness::runningSceneClass(), "Hospital_TailView");
    game.pressBack();
    game.step();
    EXPECT_EQ(harness::runningSceneClass(), "Hospital_MainView");
}

}  // namespace
