#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/LevelGlobals.h"
#include "engine/input/EventDispatcher.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/Hospital_FeverView.h"
#include "levels/pet_hospital/Hospital_MainView.h"
#include "levels/pet_hospital/Hospital_TailView.h"
#include "levels/pet_hospital/Hospital_TeethView.h"
#include "levels/pet_hospital/Hospital_XrayMachineView.h"
#include "levels/pet_hospital/Hospital_XrayView.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "toolkit/SkeletonSprite.h"

// The pet hospital played with real touches where a child would put them. The hub and the
// stations are squeezed layers; each point below is a layer point, shown on screen through the
// layer's own transform.
namespace levelsix {

using engine::Vec2;
using harness::GameHarness;
using shellroad::onScreen;

// Every touch of the hospital's roads goes through these, so that a run can be written down as
// a host script: the frames between two touches become a wait.
class InputLog {
public:
    explicit InputLog(GameHarness& game)
        : game_(game), observer_(game.addFrameObserver([this] { ++frames_; })) {}
    ~InputLog() { game_.removeFrameObserver(observer_); }
    InputLog(const InputLog&) = delete;
    InputLog& operator=(const InputLog&) = delete;

    // Before an input: the frames run since the last one, then the input itself.
    void note(const char* what, Vec2 at) {
        flush();
        char line[96];
        std::snprintf(line, sizeof line, "%s %.4f %.4f", what, at.x, at.y);
        lines_.emplace_back(line);
    }
    // After it: the frames the input stepped belong to it.
    void done() { frames_ = 0; }
    // The frames run since the last input, as a last wait.
    void flush() {
        if (frames_ > 0) {
            char line[32];
            std::snprintf(line, sizeof line, "wait %.6f", frames_ / 60.0);
            lines_.emplace_back(line);
        }
        frames_ = 0;
    }
    const std::vector<std::string>& lines() const { return lines_; }

    static InputLog*& current() {
        static InputLog* log = nullptr;
        return log;
    }

private:
    GameHarness& game_;
    int observer_;
    int frames_ = 0;
    std::vector<std::string> lines_;
};

inline void input(const char* what, Vec2 at, const std::function<void()>& act) {
    InputLog* log = InputLog::current();
    if (log) {
        log->note(what, at);
    }
    act();
    if (log) {
        log->done();
    }
}
inline void down(GameHarness& game, Vec2 at) {
    input("down", at, [&] { game.touchDown(at); });
}
inline void move(GameHarness& game, Vec2 at) {
    input("move", at, [&] { game.touchMove(at); });
}
inline void up(GameHarness& game, Vec2 at) {
    input("up", at, [&] { game.touchUp(at); });
}
inline void tap(GameHarness& game, Vec2 at) {
    input("tap", at, [&] { game.tap(at); });
}

inline bool inputOn() {
    return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
}

// The hospital's globals as at launch, whatever an earlier test of this process left in them.
inline void resetHospital() {
    for (bool& done : Is_Hospital_View_Done) {
        done = false;
    }
    Which_Hospital_Popup = 1;
    CurrentState.clear();
}

// From launch through the level select's tile 6 to the hub.
inline Hospital_MainView* toHub(GameHarness& game) {
    resetHospital();
    return shellroad::roadTo<Hospital_MainView>(game, 6);
}

// A new hub, once it runs (after a station, which hands over with or without a transition).
inline Hospital_MainView* waitForHub(GameHarness& game, const Hospital_MainView* old,
                                     double maxSeconds = 4) {
    Hospital_MainView* hub = nullptr;
    game.waitUntil(
        [&] {
            hub = game.find<Hospital_MainView>();
            return hub && hub != old && harness::runningSceneClass() == "Hospital_MainView";
        },
        maxSeconds);
    return hub != old ? hub : nullptr;
}

// Waits until the panel has slid in (6.0 s after the hub opened) and input is on.
inline bool waitForPanel(GameHarness& game, Hospital_MainView* hub) {
    return game.waitUntil(
        [&] { return hub->panel()->getNumberOfRunningActions() == 0 && inputOn(); }, 8);
}

// The station the hub has just opened, once it runs.
inline HospitalScene* waitForStation(GameHarness& game, const Hospital_MainView* hub) {
    HospitalScene* station = nullptr;
    game.waitUntil(
        [&] {
            station = game.find<HospitalScene>();
            return station && station != hub && harness::runningSceneClass() != "Hospital_MainView";
        },
        2);
    return station != hub ? station : nullptr;
}

// The station icon's centre on screen.
inline Vec2 iconOnScreen(Hospital_MainView* hub, int station) {
    return hub->panel()->convertToWorldSpace(hub->icon(station)->getPosition());
}

inline void tapIcon(GameHarness& game, Hospital_MainView* hub, int station) {
    tap(game, iconOnScreen(hub, station));
}

// From launch to the first hub that asks for `station` (1 teeth, 2 x-ray, 3 tail, 4 fever), its
// panel in: each station an earlier hub asks for is opened and left at once by its hub button.
inline Hospital_MainView* toHubAsking(GameHarness& game, int station) {
    Hospital_MainView* hub = toHub(game);
    for (int visits = 0; hub && waitForPanel(game, hub); ++visits) {
        if (Which_Hospital_Popup == station) {
            return hub;
        }
        if (visits == 12) {
            break;
        }
        tapIcon(game, hub, Which_Hospital_Popup);
        HospitalScene* other = waitForStation(game, hub);
        if (!other) {
            break;
        }
        tap(game, onScreen(other, other->hubButtonSprite()->getPosition()));
        // The old hub is gone: the new one may take its place in memory.
        hub = waitForHub(game, nullptr);
    }
    return nullptr;
}

// From launch to the station's first scene, opened by its icon on the hub that asks for it.
template <class T>
T* toStation(GameHarness& game, int station) {
    Hospital_MainView* hub = toHubAsking(game, station);
    if (!hub) {
        return nullptr;
    }
    tapIcon(game, hub, station);
    return shellroad::waitFor<T>(game, 2);
}

// A finger put down on one layer point, taken through the others one move each, and lifted at
// the last.
inline void strokeIn(GameHarness& game, engine::Node* layer, const std::vector<Vec2>& points) {
    down(game, onScreen(layer, points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
        move(game, onScreen(layer, points[i]));
    }
    up(game, onScreen(layer, points.back()));
}

// The tail station.
namespace tail {

// Where the finger holds the tweezers so that their grip takes piece k, in layer points: the
// grip sits 130 left of and 40 above the finger, the piece's square is taken on screen.
inline Vec2 gripPoint(Hospital_TailView* view, int k) {
    const Vec2 p = view->tailSprite()->convertToWorldSpace(view->piece(k)->getPosition());
    return p + Vec2(120, -50);
}

// Where the finger puts the held piece on the lowered tray.
inline Vec2 trayPoint(Hospital_TailView* view) {
    const Vec2 tray = view->traySprite()->getPosition();
    return Vec2(tray.x + 130, tray.y - 36);
}

// Where the finger holds the cotton so that its pad covers wound k.
inline Vec2 rubPoint(Hospital_TailView* view, int k) {
    return view->tailSprite()->convertToWorldSpace(view->woundSprite(k)->getPosition()) +
           Vec2(25, -45);
}

// Each piece to the tray, one stroke each (the tray takes 0.3 s to come down).
inline void pullPieces(GameHarness& game, Hospital_TailView* view) {
    for (int k = 1; k <= Hospital_TailView::kPieces; ++k) {
        const Vec2 home = view->tool(Hospital_TailView::kTweezers)->getPosition();
        down(game, onScreen(view, home));
        game.advance(0.35);
        move(game, onScreen(view, gripPoint(view, k)));
        move(game, onScreen(view, trayPoint(view)));
        up(game, onScreen(view, trayPoint(view)));
        game.advance(0.3);
    }
}

// `moves` rubbing moves of the cotton over wound k.
inline void rub(GameHarness& game, Hospital_TailView* view, int k, int moves) {
    const Vec2 home = view->tool(Hospital_TailView::kCotton)->getPosition();
    down(game, onScreen(view, home));
    // The tail wags: the finger follows the wound.
    for (int i = 0; i < moves; ++i) {
        move(game, onScreen(view, rubPoint(view, k) + Vec2(0, static_cast<float>(i % 2))));
    }
    up(game, onScreen(view, rubPoint(view, k)));
}

// A wound goes from 255 to 9 in 123 moves and to 0 on the next.
inline constexpr int kMovesPerWound = 124;

// Every piece out, every wound clean, then the first bandage onto the tail.
inline void dress(GameHarness& game, Hospital_TailView* view) {
    pullPieces(game, view);
    for (int k = 1; k <= Hospital_TailView::kWounds; ++k) {
        rub(game, view, k, kMovesPerWound);
    }
    // The bandages come in with the panel change, 1.2 s after the last wound.
    game.advance(1.3);
    strokeIn(game, view, {view->tool(Hospital_TailView::kFirstBandage)->getPosition(), {400, 600}});
}

}  // namespace tail

}  // namespace levelsix

namespace levelsix::teeth {

// How far the finger is from the tool's working tip, per tool, in layer points.
inline Vec2 fingerFromTip(int tool) {
    static constexpr Vec2 kOffsets[6] = {{0, 0},      {160, -80}, {120, -190},
                                         {140, -140}, {-5, -120}, {180, 10}};
    return kOffsets[tool];
}

// A mouth part's place in the station layer's points.
inline Vec2 partInLayer(Hospital_TeethView* view, const engine::Sprite* part) {
    return view->convertToNodeSpace(view->mouth()->convertToWorldSpace(part->getPosition()));
}

// The finger point that brings tool's tip onto the part, nudged by `by` (mouth points).
inline Vec2 fingerOn(Hospital_TeethView* view, int tool, const engine::Sprite* part,
                     Vec2 by = Vec2(0, 0)) {
    const Vec2 at =
        view->convertToNodeSpace(view->mouth()->convertToWorldSpace(part->getPosition() + by));
    return at + fingerFromTip(tool);
}

// Picks the tool up and brings it into the mouth (the second move opens it).
inline void takeIntoMouth(GameHarness& game, Hospital_TeethView* view, int tool,
                          const engine::Sprite* firstPart) {
    down(game, onScreen(view, view->tool(tool)->getPosition()));
    move(game, onScreen(view, fingerOn(view, tool, firstPart)));
    move(game, onScreen(view, fingerOn(view, tool, firstPart)));
}

inline void lift(GameHarness& game, Hospital_TeethView* view) {
    up(game, onScreen(view, view->tool(Hospital_TeethView::kPlucker)->getPosition()));
    game.advance(0.3);
}

inline void pluckAll(GameHarness& game, Hospital_TeethView* view) {
    takeIntoMouth(game, view, Hospital_TeethView::kPlucker, view->dust(1));
    for (int i = 1; i <= 4; ++i) {
        move(game, onScreen(view, fingerOn(view, Hospital_TeethView::kPlucker, view->dust(i))));
        // The held piece drops on the next move; the next pluck waits for its fall.
        move(game, onScreen(view, fingerOn(view, Hospital_TeethView::kPlucker, view->dust(i)) +
                                      Vec2(1, 0)));
        game.advance(0.75);
    }
    lift(game, view);
}

// Pieces 1 and 2 count upward moves, 3 and 4 downward ones: 22 each.
inline void suckAll(GameHarness& game, Hospital_TeethView* view) {
    takeIntoMouth(game, view, Hospital_TeethView::kSuction, view->suction(1));
    for (int i = 1; i <= 4; ++i) {
        const Vec2 start = fingerOn(view, Hospital_TeethView::kSuction, view->suction(i));
        const float step = i <= 2 ? 1.0f : -1.0f;
        move(game, onScreen(view, start));
        for (int m = 1; m <= 22; ++m) {
            move(game, onScreen(view, start + Vec2(0, step * static_cast<float>(m))));
        }
    }
    lift(game, view);
}

// Tooth 1 comes out on the 4th upward move after the grip, tooth 2 on the 4th downward one.
inline void pullBoth(GameHarness& game, Hospital_TeethView* view) {
    takeIntoMouth(game, view, Hospital_TeethView::kPliers, view->tooth(1));
    for (int i = 1; i <= 2; ++i) {
        const Vec2 start = fingerOn(view, Hospital_TeethView::kPliers, view->tooth(i));
        move(game, onScreen(view, start));
        const float step = i == 1 ? 1.0f : -1.0f;
        for (int m = 1; m <= 4; ++m) {
            move(game, onScreen(view, start + Vec2(0, step * static_cast<float>(m))));
        }
        game.advance(0.4);
    }
    lift(game, view);
}

// The drill works every frame while the finger rests: 50 frames a hole.
inline void drillAll(GameHarness& game, Hospital_TeethView* view) {
    takeIntoMouth(game, view, Hospital_TeethView::kDrill, view->drillHole(1));
    for (int i = 1; i <= 3; ++i) {
        move(game, onScreen(view, fingerOn(view, Hospital_TeethView::kDrill, view->drillHole(i))));
        game.frames(52);
    }
    lift(game, view);
}

// 50 moves a stain; stain 2 lies next to stain 1, so the tip takes it from its far side.
inline void brushAll(GameHarness& game, Hospital_TeethView* view) {
    takeIntoMouth(game, view, Hospital_TeethView::kBrush, view->stainSprite(1));
    for (int i = 1; i <= 5; ++i) {
        const Vec2 by = i == 2 ? Vec2(15, 0) : Vec2(0, 0);
        const Vec2 at = fingerOn(view, Hospital_TeethView::kBrush, view->stainSprite(i), by);
        for (int m = 0; m < 52; ++m) {
            move(game, onScreen(view, at + Vec2(0, static_cast<float>(m % 2))));
        }
    }
    lift(game, view);
}

// Every task the visit left open.
inline void playOpenTasks(GameHarness& game, Hospital_TeethView* view) {
    if (!view->isToolDone(Hospital_TeethView::kPlucker)) {
        pluckAll(game, view);
    }
    if (!view->isToolDone(Hospital_TeethView::kSuction)) {
        suckAll(game, view);
    }
    pullBoth(game, view);
    if (!view->isToolDone(Hospital_TeethView::kDrill)) {
        drillAll(game, view);
    }
    if (!view->isToolDone(Hospital_TeethView::kBrush)) {
        brushAll(game, view);
    }
}

}  // namespace levelsix::teeth

namespace levelsix::fever {

// A tool taken from the panel to where its box meets `target`, with the hand `offset` from
// the finger; one move, then the finger is lifted.
inline void bring(GameHarness& game, Hospital_FeverView* view, int tool, Vec2 target, Vec2 offset) {
    strokeIn(game, view, {view->tool(tool)->getPosition(), target - offset});
}

// Thermometer, ice bag and three pills: page 1, up to the page change.
inline void playFirstPage(GameHarness& game, Hospital_FeverView* view) {
    bring(game, view, Hospital_FeverView::kThermometer, view->mouth(), Vec2(-50, 80));
    game.advance(3.4);
    bring(game, view, Hospital_FeverView::kIceBag, view->iceBagTarget(), Vec2(0, 80));
    game.advance(3.4);
    for (int pill = 0; pill < 3; ++pill) {
        bring(game, view, Hospital_FeverView::kPills, view->mouth(), Vec2(0, 80));
        game.advance(0.6);
    }
    game.advance(1.0);
}

inline void dropEyes(GameHarness& game, Hospital_FeverView* view) {
    for (int eye = 0; eye < 2; ++eye) {
        bring(game, view, Hospital_FeverView::kEyeDrops, view->eye(eye), Vec2(0, -80));
        game.advance(2.2);
    }
}

// From alpha 1 a pimple takes 81 steps of 0.01 and one more move to clear.
inline constexpr int kMovesPerPimple = 82;

// The cream's mark rides 50 left of and 150 above the finger.
inline void creamPimples(GameHarness& game, Hospital_FeverView* view, int moves = kMovesPerPimple) {
    down(game, onScreen(view, view->tool(Hospital_FeverView::kCream)->getPosition()));
    for (int k = 0; k < 4; ++k) {
        const Vec2 at = view->pimple(k) + Vec2(50, -150);
        for (int m = 0; m < moves; ++m) {
            move(game, onScreen(view, at + Vec2(0, static_cast<float>(m % 2))));
        }
    }
    up(game, onScreen(view, view->pimple(3)));
    game.advance(0.6);
}

inline Vec2 germOnScreen(Hospital_FeverView* view, int k) {
    return view->germLayer()->convertToWorldSpace(view->germSprite(k)->getPosition() +
                                                  Vec2(200, -270));
}

// The laser tool onto the germ mark opens the view; the laser gun then sweeps each germ 49
// times, following it as it runs.
inline void laserGerms(GameHarness& game, Hospital_FeverView* view) {
    bring(game, view, Hospital_FeverView::kLaserTool, view->germMark(), Vec2(0, 80));
    game.advance(0.6);
    down(game, onScreen(view, Vec2(742, 22)));
    for (int k = 0; k < 4; ++k) {
        for (int m = 0; m < 60 && view->germHitsOf(k) <= 50; ++m) {
            move(game, germOnScreen(view, k));
        }
    }
    up(game, onScreen(view, Vec2(742, 22)));
}

}  // namespace levelsix::fever

namespace levelsix::xray {

inline Vec2 centreIn(const engine::Sprite* sprite) {
    const engine::Rect box = sprite->getBoundingBox();
    return Vec2(box.getMidX(), box.getMidY());
}

// Film out, then the switch; the bone scene follows 3.6 s later through a 0.6 s round fade.
inline Hospital_XrayView* exposeToBones(GameHarness& game, Hospital_XrayMachineView* machine) {
    tap(game, onScreen(machine, centreIn(machine->filmSprite())));
    game.advance(1.1);
    tap(game, onScreen(machine, centreIn(machine->switchSprite())));
    return shellroad::waitFor<Hospital_XrayView>(game, 5);
}

// A point of row's hit area that no earlier row covers: the rings of the ears, the face and the
// hand, the centres of the body bones.
inline Vec2 bonePoint(Hospital_XrayView* view, int row) {
    return row < 4 ? view->ring(row)->getPosition() : view->bone(row)->getPosition();
}

// Five taps a bone, each after the last one's 0.4 s bounce.
inline void setBone(GameHarness& game, Hospital_XrayView* view, int row, int taps = 5) {
    for (int t = 0; t < taps; ++t) {
        tap(game, onScreen(view, bonePoint(view, row)));
        game.advance(0.45);
    }
}

}  // namespace levelsix::xray

namespace levelsix {

// The station the hub asks for, from its icon to the new hub it hands back to.
inline Hospital_MainView* playAskedStation(GameHarness& game, Hospital_MainView* hub) {
    tapIcon(game, hub, Which_Hospital_Popup);
    switch (Which_Hospital_Popup) {
        case 1: {
            auto* view = shellroad::waitFor<Hospital_TeethView>(game, 2);
            if (!view) {
                return nullptr;
            }
            game.advance(1.0);
            teeth::playOpenTasks(game, view);
            break;
        }
        case 2: {
            auto* machine = shellroad::waitFor<Hospital_XrayMachineView>(game, 2);
            if (!machine) {
                return nullptr;
            }
            game.advance(0.5);
            Hospital_XrayView* view = xray::exposeToBones(game, machine);
            if (!view) {
                return nullptr;
            }
            for (int row = 0; row < Hospital_XrayView::kBrokenBones; ++row) {
                xray::setBone(game, view, row);
            }
            break;
        }
        case 3: {
            auto* view = shellroad::waitFor<Hospital_TailView>(game, 2);
            if (!view) {
                return nullptr;
            }
            game.advance(0.8);
            tail::dress(game, view);
            break;
        }
        default: {
            auto* view = shellroad::waitFor<Hospital_FeverView>(game, 2);
            if (!view) {
                return nullptr;
            }
            game.advance(1.0);
            fever::playFirstPage(game, view);
            fever::dropEyes(game, view);
            fever::creamPimples(game, view);
            fever::laserGerms(game, view);
            break;
        }
    }
    return waitForHub(game, nullptr, 5);
}

}  // namespace levelsix
