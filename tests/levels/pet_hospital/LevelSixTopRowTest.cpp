#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/pet_hospital/LevelSixRoad.h"

namespace {

using harness::GameHarness;
using harness::LevelScene;
using harness::TopInput;
using namespace levelsix;

// The hospital's own state and, where the scene holds the cat, what the cat's layer made of the
// last touch it took.
std::string hospitalState(engine::Node* layer) {
    std::string text = "asked " + std::to_string(Which_Hospital_Popup) + ", done";
    for (int station = 1; station <= 4; ++station) {
        text += Is_Hospital_View_Done[station] ? " 1" : " 0";
    }
    text += ", mood " + CurrentState;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* cat = dynamic_cast<HUDLayer*>(child)) {
            const engine::Vec2 touch = cat->touchPointNow();
            text += ", cat touch " + std::to_string(cat->touchModeNow()) + " at " +
                    std::to_string(touch.x) + " " + std::to_string(touch.y);
        }
    }
    return text;
}

template <class T>
std::function<std::string(engine::Node*)> stateWith(std::function<std::string(T*)> own) {
    return [own](engine::Node* layer) {
        return hospitalState(layer) + ", " + own(static_cast<T*>(layer));
    };
}

const auto kFeverState = stateWith<Hospital_FeverView>([](Hospital_FeverView* v) {
    return "step " + std::to_string(v->step()) + ", treatments " + std::to_string(v->treatments()) +
           ", germ view " + std::to_string(v->germState());
});
const auto kTailState = stateWith<Hospital_TailView>(
    [](Hospital_TailView* v) { return "tool " + std::to_string(v->toolInHandNow()); });
const auto kTeethState = stateWith<Hospital_TeethView>([](Hospital_TeethView* v) {
    std::string text = "tools done";
    for (int t = Hospital_TeethView::kPlucker; t <= Hospital_TeethView::kBrush; ++t) {
        text += v->isToolDone(t) ? " 1" : " 0";
    }
    return text + (v->isStationDone() ? ", finished" : "");
});
const auto kMachineState = stateWith<Hospital_XrayMachineView>([](Hospital_XrayMachineView* v) {
    return "film " + std::to_string(v->filmSprite()->getOpacity());
});
const auto kBonesState = stateWith<Hospital_XrayView>([](Hospital_XrayView* v) {
    return "repairs " + std::to_string(v->repairsCounted()) + ", switch " +
           std::to_string(v->switchSprite()->getOpacity());
});

// The station numbers of the hub's table.
constexpr int kTeeth = 1;
constexpr int kXray = 2;
constexpr int kTail = 3;
constexpr int kFever = 4;

// The hub's own row, and the stations' rows with their hub buttons.
harness::TopRow wideRowWithHub(float x, float y) {
    harness::TopRow row = harness::wideTopRow();
    row.hub = engine::Vec2(x, y);
    return row;
}
const harness::TopRow kHubRow = harness::wideTopRow();
const harness::TopRow kFeverRow = wideRowWithHub(131, 815 + 2.6f * 44);
const harness::TopRow kTeethRow = wideRowWithHub(132, 814 + 2.6f * 44);
const harness::TopRow kTailRow = [] {
    harness::TopRow row = harness::topRowAt(969 + 2.5f * 44);
    row.hub = engine::Vec2(59, 854 + 2.6f * 44);
    return row;
}();

// The hub's neighbours fade plainly and its back key leads to the level select in 0.5 s; a
// station's back key leads to a new hub at once and its hub button after the button's pulse.
harness::Exits hubExits() {
    harness::Exits exits = harness::kPlainNeighbours;
    exits.backAfter = 0.5;
    return exits;
}
harness::Exits stationExits() {
    harness::Exits exits = harness::kPlainNeighbours;
    exits.back = "Hospital_MainView";
    exits.backAfter = 0;
    exits.hubAfter = 0.2;
    return exits;
}

using Reach = std::function<engine::Node*(GameHarness&)>;

// ---- The hub ----

engine::Node* hubReady(GameHarness& game) {
    Hospital_MainView* hub = toHub(game);
    return hub && waitForPanel(game, hub) ? hub : nullptr;
}

// The panel slides in through the top row: the asked icon passes under the next button, and a
// press there holds it in its box for the next frame too.
engine::Node* hubIconUnderNext(GameHarness& game) {
    Hospital_MainView* hub = toHub(game);
    if (!hub) {
        return nullptr;
    }
    const bool under = game.waitUntil(
        [&] {
            engine::Sprite* icon = hub->icon(Which_Hospital_Popup);
            const engine::Vec2 next = hub->panel()->convertToNodeSpace(
                hub->convertToWorldSpace(harness::wideTopRow().next));
            const float below = icon->getPositionY() - next.y;
            return inputOn() && icon->getBoundingBox().containsPoint(next) && below >= 0 &&
                   below < 60;
        },
        8);
    return under ? hub : nullptr;
}

// The asked icon tapped: its pulse hands over to the station 0.2 s later.
engine::Node* hubIconPulsing(GameHarness& game) {
    Hospital_MainView* hub = toHub(game);
    if (!hub || !waitForPanel(game, hub)) {
        return nullptr;
    }
    tapIcon(game, hub, Which_Hospital_Popup);
    return hub;
}

// ---- The stations ----

// The station opened by its icon, `seconds` later.
template <class T>
Reach opened(int station, double seconds) {
    return [station, seconds](GameHarness& game) -> engine::Node* {
        T* view = toStation<T>(game, station);
        if (view) {
            game.advance(seconds);
        }
        return view;
    };
}

// The station opened, then played by `play`; null unless input is on afterwards.
template <class T>
Reach played(int station, double seconds, std::function<void(GameHarness&, T*)> play) {
    return [station, seconds, play](GameHarness& game) -> engine::Node* {
        T* view = toStation<T>(game, station);
        if (!view) {
            return nullptr;
        }
        game.advance(seconds);
        play(game, view);
        return inputOn() ? view : nullptr;
    };
}

void feverFirstPage(GameHarness& game, Hospital_FeverView* view) {
    fever::playFirstPage(game, view);
}

// The laser onto the germ mark: the germ view opens.
void feverGermView(GameHarness& game, Hospital_FeverView* view) {
    fever::playFirstPage(game, view);
    fever::bring(game, view, Hospital_FeverView::kLaserTool, view->germMark(), Vec2(0, 80));
    game.advance(0.6);
}

// The first page, then the germs, which close their view again: with the eye drops and the
// cream before them they are the last treatment, and the hub follows 1.5 s after the last kill,
// 0.5 s after input comes back.
std::function<void(GameHarness&, Hospital_FeverView*)> feverGermsDone(bool last, double then) {
    return [last, then](GameHarness& game, Hospital_FeverView* view) {
        fever::playFirstPage(game, view);
        if (last) {
            fever::dropEyes(game, view);
            fever::creamPimples(game, view);
        }
        fever::laserGerms(game, view);
        game.waitUntil(inputOn, 2);
        game.advance(then);
    };
}

// A bandage on the tail: input comes back 1.0 s later and the hub 2.0 s later.
void tailDressed(GameHarness& game, Hospital_TailView* view) {
    tail::dress(game, view);
    game.waitUntil(inputOn, 2);
    game.advance(0.2);
}

// The last task: the phase burst sounds 0.4 s later and the hub comes 2.0 s later.
void teethFinished(GameHarness& game, Hospital_TeethView* view) {
    teeth::playOpenTasks(game, view);
    game.waitUntil([view] { return view->isStationDone(); }, 2);
}

void xrayFilmOut(GameHarness& game, Hospital_XrayMachineView* machine) {
    tap(game, onScreen(machine, xray::centreIn(machine->filmSprite())));
    game.advance(1.1);
}

// The switch, `seconds` into the exposure: the cat's sleepy line comes at 2.0 s and the bone
// scene at 3.6 s.
std::function<void(GameHarness&, Hospital_XrayMachineView*)> xrayExposing(double seconds) {
    return [seconds](GameHarness& game, Hospital_XrayMachineView* machine) {
        xrayFilmOut(game, machine);
        tap(game, onScreen(machine, xray::centreIn(machine->switchSprite())));
        game.advance(seconds);
    };
}

// The bone scene reached through the machine, then played by `play`.
Reach bones(std::function<void(GameHarness&, Hospital_XrayView*)> play) {
    return [play](GameHarness& game) -> engine::Node* {
        auto* machine = static_cast<Hospital_XrayMachineView*>(
            opened<Hospital_XrayMachineView>(kXray, 0.5)(game));
        Hospital_XrayView* view = machine ? xray::exposeToBones(game, machine) : nullptr;
        if (!view) {
            return nullptr;
        }
        game.advance(1.1);
        play(game, view);
        return inputOn() ? view : nullptr;
    };
}

void xraySwitchedOff(GameHarness& game, Hospital_XrayView* view) {
    tap(game, onScreen(view, xray::centreIn(view->switchSprite())));
    game.advance(0.6);
}

// The ninth bone set: 1.0 s later the check finds the bar full, the cat is happy and the station
// is marked done.
void xrayLastBone(GameHarness& game, Hospital_XrayView* view) {
    for (int row = 0; row < Hospital_XrayView::kBrokenBones; ++row) {
        xray::setBone(game, view, row);
    }
}

const LevelScene kScenes[] = {
    {"Hub", hubReady, kHubRow, hubExits(), hospitalState},
    {"HubIconUnderNext", hubIconUnderNext, kHubRow, hubExits(), hospitalState},
    {"HubIconPulsing", hubIconPulsing, kHubRow, hubExits(), hospitalState},
    {"Fever", opened<Hospital_FeverView>(kFever, 1.1), kFeverRow, stationExits(), kFeverState},
    {"FeverPageTwo", played<Hospital_FeverView>(kFever, 1.0, feverFirstPage), kFeverRow,
     stationExits(), kFeverState},
    {"Tail", opened<Hospital_TailView>(kTail, 2.1), kTailRow, stationExits(), kTailState},
    {"TailDressed", played<Hospital_TailView>(kTail, 0.8, tailDressed), kTailRow, stationExits(),
     kTailState},
    {"Teeth", opened<Hospital_TeethView>(kTeeth, 2.1), kTeethRow, stationExits(), kTeethState},
    {"TeethFinished", played<Hospital_TeethView>(kTeeth, 1.0, teethFinished), kTeethRow,
     stationExits(), kTeethState},
    {"XrayMachine", opened<Hospital_XrayMachineView>(kXray, 1.1), kFeverRow, stationExits(),
     kMachineState},
    {"XrayFilmOut", played<Hospital_XrayMachineView>(kXray, 1.1, xrayFilmOut), kFeverRow,
     stationExits(), kMachineState},
    {"XrayExposing", played<Hospital_XrayMachineView>(kXray, 1.1, xrayExposing(1.5)), kFeverRow,
     stationExits(), kMachineState},
    {"XrayHandOverDue", played<Hospital_XrayMachineView>(kXray, 1.1, xrayExposing(3.45)), kFeverRow,
     stationExits(), kMachineState},
    {"XrayBones", bones([](GameHarness&, Hospital_XrayView*) {}), kTailRow, stationExits(),
     kBonesState},
    {"XrayOff", bones(xraySwitchedOff), kTailRow, stationExits(), kBonesState},
    {"XrayLastBone", bones(xrayLastBone), kTailRow, stationExits(), kBonesState},
};

// Once the germ view has been opened the top row is out of play for good: only the hub button
// and the back key lead out.
const LevelScene kGermScenes[] = {
    {"FeverGermView", played<Hospital_FeverView>(kFever, 1.0, feverGermView), kFeverRow,
     stationExits(), kFeverState},
    {"FeverGermsDone", played<Hospital_FeverView>(kFever, 1.0, feverGermsDone(false, 0.6)),
     kFeverRow, stationExits(), kFeverState},
    {"FeverFinished", played<Hospital_FeverView>(kFever, 1.0, feverGermsDone(true, 0.1)), kFeverRow,
     stationExits(), kFeverState},
};

std::vector<std::tuple<LevelScene, TopInput>> everyCase() {
    std::vector<std::tuple<LevelScene, TopInput>> cases =
        harness::topRowCaseList(kScenes, std::size(kScenes));
    for (const LevelScene& scene : kGermScenes) {
        cases.emplace_back(scene, TopInput::kHub);
        cases.emplace_back(scene, TopInput::kBack);
    }
    return cases;
}

class LevelSixTopRow : public harness::TopRowTest {};

TEST_P(LevelSixTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(6);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelSixTopRow, testing::ValuesIn(everyCase()),
                         harness::topRowCaseName);

class LevelSixFeverBarOutOfPlay
    : public testing::TestWithParam<std::tuple<const LevelScene*, TopInput>> {};

// With the germ view open or closed again, a tap on a top button is an ordinary touch that hits
// nothing: no scene change, no tap, no step of the station.
TEST_P(LevelSixFeverBarOutOfPlay, ATapOnAButtonDoesNothing) {
    const auto& [scene, input] = GetParam();
    GameHarness game;
    harness::SceneSequence sequence(game);
    auto* view = static_cast<Hospital_FeverView*>(scene->reach(game));
    ASSERT_NE(view, nullptr);
    const harness::TopRow& row = scene->row;
    const Vec2 button = input == TopInput::kLevel  ? row.level
                        : input == TopInput::kNext ? row.next
                                                   : *row.prev;
    const auto steps = [view] {
        return std::make_tuple(view->step(), view->treatments(), view->germState());
    };
    const std::vector<std::string> nodesBefore = harness::nodeStates(view);
    const auto stepsBefore = steps();
    const size_t scenesBefore = sequence.scenes().size();
    const int tapsBefore = harness::countOf(game.soundsPlayed(), "tap button.mp3");

    shellroad::tapIn(game, view, button);
    EXPECT_EQ(harness::nodeStates(view), nodesBefore);
    game.advance(2.0);
    EXPECT_EQ(sequence.scenes().size(), scenesBefore);
    EXPECT_EQ(RunningLevel, 6);
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "tap button.mp3"), tapsBefore);
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_FALSE(view->isLeaving());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelSixFeverBarOutOfPlay,
    testing::Combine(testing::Values(&kGermScenes[0], &kGermScenes[1]),
                     testing::Values(TopInput::kLevel, TopInput::kPrev, TopInput::kNext)),
    [](const testing::TestParamInfo<std::tuple<const LevelScene*, TopInput>>& info) {
        return std::string(std::get<0>(info.param)->name) +
               harness::caseName(std::get<1>(info.param));
    });

}  // namespace
