#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "host/core/Script.h"
#include "host/core/ScriptRunner.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/pet_hospital/LevelSixRoad.h"
#include "toolkit/HintAnimation.h"

namespace {

using harness::followsTimeline;
using harness::GameHarness;
using harness::scene;
using harness::sound;
using harness::Timeline;
using namespace levelsix;

// The engine's frame rules, as they show against the steps' times: a scene change asked for
// during a frame's actions shows from the next frame on, and an action that a timer starts takes
// its first step in the next frame.
constexpr double kFrame = 1.0 / 60;

// The hub's entrance: the panel slides in at 5.5 s for 0.5 s and the bubble grows for 0.2 s.
void watchHub(Timeline& timeline, GameHarness& game) {
    timeline.watch("panel in place", [&game] {
        Hospital_MainView* hub = game.find<Hospital_MainView>();
        return hub && hub->panel()->getNumberOfRunningActions() == 0;
    });
    timeline.watch("bubble grown", [&game] {
        Hospital_MainView* hub = game.find<Hospital_MainView>();
        return hub && hub->bubble()->getScaleX() > 0 &&
               hub->bubble()->getNumberOfRunningActions() == 0;
    });
    timeline.watch("input on", [] { return inputOn(); });
}

void playTail(GameHarness& game, Timeline& timeline) {
    auto* view = shellroad::waitFor<Hospital_TailView>(game, 2);
    ASSERT_NE(view, nullptr);
    timeline.watch("tail done", [] { return Is_Hospital_View_Done[3]; });
    game.advance(0.8);
    tail::pullPieces(game, view);
    for (int k = 1; k <= Hospital_TailView::kPieces; ++k) {
        EXPECT_EQ(view->piece(k)->getTag(), 20) << k;
    }
    for (int k = 1; k <= Hospital_TailView::kWounds; ++k) {
        tail::rub(game, view, k, tail::kMovesPerWound);
    }
    // The panel change: input off for 1.2 s, the bandages in from 0.7 s to 1.2 s.
    const double cleaned = game.now();
    game.advance(1.3);
    strokeIn(game, view, {view->tool(Hospital_TailView::kFirstBandage)->getPosition(), {400, 600}});
    const double dressed = game.now();
    EXPECT_FALSE(Is_Hospital_View_Done[3]);
    ASSERT_NE(waitForHub(game, nullptr, 4), nullptr);
    EXPECT_TRUE(followsTimeline(timeline, cleaned, {{1.2, "input on"}}));
    EXPECT_TRUE(followsTimeline(timeline, dressed,
                                {{0.3, sound("Bandage Apply.mp3")},
                                 {0.3, sound("particle 1.mp3")},
                                 {0.5, "tail done"},
                                 {2.6, scene("Hospital_MainView")}}));
}

void playTeeth(GameHarness& game, Timeline& timeline) {
    auto* view = shellroad::waitFor<Hospital_TeethView>(game, 2);
    ASSERT_NE(view, nullptr);
    // The watches outlive the station: they look for it on every frame.
    timeline.watch("teeth done", [&game] {
        auto* teeth = game.find<Hospital_TeethView>();
        return teeth && teeth->isStationDone();
    });
    game.advance(1.0);
    teeth::playOpenTasks(game, view);
    ASSERT_TRUE(view->isStationDone());
    ASSERT_NE(waitForHub(game, nullptr, 4), nullptr);
    EXPECT_TRUE(followsTimeline(
        timeline, "teeth done",
        {{0.4, sound("PhaseCompleted.mp3")}, {2.6 + kFrame, scene("Hospital_MainView")}}));
}

void playFever(GameHarness& game, Timeline& timeline) {
    auto* view = shellroad::waitFor<Hospital_FeverView>(game, 2);
    ASSERT_NE(view, nullptr);
    timeline.watch("page 2 offered", [&game] {
        auto* fever = game.find<Hospital_FeverView>();
        return fever && fever->tool(Hospital_FeverView::kEyeDrops)->getScaleX() == 1.0f;
    });
    game.advance(1.0);
    fever::playFirstPage(game, view);
    EXPECT_EQ(view->gauge()->getPercentage(), 0);
    fever::dropEyes(game, view);
    fever::creamPimples(game, view);
    EXPECT_EQ(view->treatments(), 5);
    fever::laserGerms(game, view);
    ASSERT_NE(waitForHub(game, nullptr, 3), nullptr);
    const std::string thermometer = sound("Cat_Fever_Sad_Open_Mouth_For_Thermometer.mp3");
    EXPECT_TRUE(followsTimeline(timeline, thermometer,
                                {{0, sound("Thermometer Progress Bar.mp3")}, {3.3, "input on"}}));
    EXPECT_TRUE(followsTimeline(timeline, sound("Pills put in Mouth.mp3"),
                                {{0.5, "input on"}, {1.3 + kFrame, "page 2 offered"}}, 3));
    EXPECT_TRUE(followsTimeline(
        timeline, sound("Germs kill.mp3"),
        {{0.5, sound("Cat_Happy_1.mp3")}, {1.5 + kFrame, scene("Hospital_MainView")}}, 4));
}

void playXray(GameHarness& game, Timeline& timeline) {
    auto* machine = shellroad::waitFor<Hospital_XrayMachineView>(game, 2);
    ASSERT_NE(machine, nullptr);
    game.advance(0.5);
    Hospital_XrayView* view = xray::exposeToBones(game, machine);
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < Hospital_XrayView::kBrokenBones; ++row) {
        xray::setBone(game, view, row);
    }
    Hospital_MainView* hub = waitForHub(game, nullptr, 4);
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(waitForPanel(game, hub));
    EXPECT_TRUE(followsTimeline(
        timeline, sound("X-Ray Machine.mp3"),
        {{2.0, sound("Cat_Sleep_Time_Sad2.mp3")}, {4.2 + kFrame, scene("Hospital_XrayView")}}));
    EXPECT_TRUE(followsTimeline(
        timeline, sound("X-Ray Progress Bar Move OK.mp3"),
        {{1.0, sound("Cat_Happy_7.mp3")}, {3.0 + kFrame, scene("Hospital_MainView")}}, 9));
    // Input stays off from the ending to the new hub's own switch, 2.0 s after it opened. The
    // entrance's actions, made in the initialiser, take their first (empty) step in the scene's
    // first frame.
    EXPECT_TRUE(followsTimeline(timeline, scene("Hospital_MainView"),
                                {{1.0, sound("")},
                                 {2.0, "input on"},
                                 {5.7 + kFrame, "bubble grown"},
                                 {6.0 + kFrame, "panel in place"}}));
}

// The host script of the level: its head leads from launch to the hub; what follows the marker is
// this test's own input.
const std::string kScriptFile = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/level6.txt";
const std::string kMarker = "# ---- recorded from here on ----\n";

std::string readScript() {
    std::ifstream in(kScriptFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// From the level select's sixth tile, the hub asks for a station at random; each is played to
// its end as a child would, marks itself done and returns to a new hub, which asks again. The
// road to the hub is the host script's, and the input from there on is the rest of that script.
TEST(LevelSix, PlaysEveryStationThroughTheHub) {
    // The host script's seed: its hubs ask for the tail, the x-ray, the teeth, the x-ray again
    // and the fever.
    GameHarness::Options options;
    options.seed = 8;
    GameHarness game(options);
    for (bool& done : Is_Hospital_View_Done) {
        done = false;
    }
    const std::string script = readScript();
    const size_t marker = script.find(kMarker);
    ASSERT_NE(marker, std::string::npos);
    const std::string head = script.substr(0, marker + kMarker.size());
    auto parsed = host::Script::parse(head);
    ASSERT_TRUE(std::holds_alternative<host::Script>(parsed));
    ASSERT_TRUE(host::ScriptRunner(game.runtime()).run(std::get<host::Script>(parsed)));
    InputLog log(game);
    InputLog::current() = &log;
    Hospital_MainView* hub = shellroad::waitFor<Hospital_MainView>(game, 2);
    ASSERT_NE(hub, nullptr);
    std::set<int> played;
    for (int visit = 0; visit < 12 && played.size() < 4; ++visit) {
        Timeline timeline(game);
        watchHub(timeline, game);
        ASSERT_TRUE(waitForPanel(game, hub));
        const int asked = Which_Hospital_Popup;
        // A wrong icon makes the cat refuse and changes nothing.
        tapIcon(game, hub, asked % 4 + 1);
        game.advance(0.5);
        EXPECT_EQ(harness::runningSceneClass(), "Hospital_MainView");
        EXPECT_EQ(Which_Hospital_Popup, asked);

        tapIcon(game, hub, asked);
        switch (asked) {
            case 1:
                playTeeth(game, timeline);
                break;
            case 2:
                playXray(game, timeline);
                break;
            case 3:
                playTail(game, timeline);
                break;
            default:
                playFever(game, timeline);
                break;
        }
        EXPECT_TRUE(Is_Hospital_View_Done[asked]) << asked;
        hub = game.find<Hospital_MainView>();
        ASSERT_NE(hub, nullptr);
        played.insert(asked);
    }
    EXPECT_EQ(played.size(), 4u);
    EXPECT_EQ(RunningLevel, 6);

    log.flush();
    InputLog::current() = nullptr;
    if (std::getenv("DOCTOR_WRITE_LEVEL6_SCRIPT")) {
        std::ofstream out(kScriptFile);
        out << head;
        for (const std::string& line : log.lines()) {
            out << line << "\n";
        }
    }
    EXPECT_EQ(linesOf(script.substr(marker + kMarker.size())), log.lines())
        << "the host script no longer plays this test's road";
}

}  // namespace
