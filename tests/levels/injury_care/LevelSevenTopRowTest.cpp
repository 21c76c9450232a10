#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprites/Label.h"
#include "levels/injury_care/CheckListBoard.h"
#include "tests/harness/Timeline.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/injury_care/LevelSevenRoad.h"

namespace {

using engine::Node;
using engine::Vec2;
using harness::GameHarness;
using harness::TopInput;
using namespace levelseven;

// The first scene builds its row while the tall offset is 0; the second raises it by 2.5 x 44
// in its squeezed layer.
constexpr float kFirstRow = 969;
constexpr float kSecondRow = 969 + 2.5f * 44;
// The second scene's neighbours fade for 0.5 s.
constexpr double kShortPlainFade = 0.5;

// The second scene's level button is a menu of its own, tested apart below; its row holds the
// neighbours only.
const harness::TopRow kSecondSceneRow{.level = {},
                                      .prev = Vec2{159, kSecondRow},
                                      .next = {720, kSecondRow},
                                      .hub = std::nullopt,
                                      .hasLevel = false};
const harness::Exits kSecondSceneExits{.prev = kShortPlainFade, .next = kShortPlainFade};

// The step flags of level 7 and the picker's handshake, which no node shows.
std::string levelFlags() {
    char text[256];
    std::snprintf(text, sizeof text,
                  "steps %d %d %d %d %d %d %d %d %d %d %d %d, design %d, picker %d %d %d, case "
                  "%d finger %d",
                  var_CB_injection, var_CB_spray, var_CB_drayer, var_CB_germspinch,
                  var_CB_pusremover, var_CB_cutton, var_CB_ice, var_CB_cream, var_CB_fingerspray,
                  var_CB_bandage, var_CB_plaster, var_CB_xray, Bandaid_Color_Tag, bandage_flag,
                  bandaidSelectionCheck, bandageDone, var_common, select_finger);
    return text;
}

void addLabels(const Node* node, std::string& text) {
    for (const Node* child : node->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
            text += ", label \"" + label->getString() + "\"";
        }
        addLabels(child, text);
    }
}

// The flags, where the decorating board's brush probe stands (every touch of the play moves
// it) and the texts shown (the bonus's prompt).
std::string levelState(Node* layer) {
    std::string text = levelFlags();
    CastDecoratingBoard* board = nullptr;
    if (auto* first = dynamic_cast<Playarea1*>(layer)) {
        board = first->decoratingBoard();
    } else if (auto* second = dynamic_cast<Playarea2*>(layer)) {
        board = second->castBoard();
    }
    if (board) {
        const Vec2 probe = board->probe()->getPosition();
        text += ", probe " + std::to_string(probe.x) + " " + std::to_string(probe.y);
    }
    addLabels(layer, text);
    return text;
}

// The first scene, washed and zoomed, with the kit's first page in.
Playarea1* kitOpen(GameHarness& g) {
    Playarea1* scene = toFirstScene(g);
    return scene && washAndWipe(g, scene) ? scene : nullptr;
}

// The first stage done but the band-aid: the picker has just closed, the step counts 0.5 s
// later and the hand-over follows on the next frame.
Playarea1* handOverDue(GameHarness& g) {
    Playarea1* scene = kitOpen(g);
    if (!scene || !treatUpToPicker(g, scene) || !pullShards(g, scene) || !binBlueGerms(g, scene)) {
        return nullptr;
    }
    engine::MenuItemImage* close = bend_phase1->closeButton();
    g.tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    g.advance(0.1);
    return bend_phase1 == nullptr && var_CB_bandage == 0 ? scene : nullptr;
}

// The decorating board's knife waits off screen flipping its two pictures every 0.1 s.
Playarea2* afterKnifeFlip(GameHarness& g, Playarea2* scene) {
    return scene && harness::stepPastANodeChange(g, scene, 8) ? scene : nullptr;
}

// The second scene once its tool buttons are in.
Playarea2* secondScene(GameHarness& g) {
    Playarea2* scene = toSecondScene(g);
    if (scene) {
        g.advance(2.1);
    }
    return scene;
}

Playarea2* creamDone(GameHarness& g) {
    Playarea2* scene = secondScene(g);
    return scene && creamAndCotton(g, scene) ? scene : nullptr;
}

Playarea2* castPlaced(GameHarness& g) {
    Playarea2* scene = creamDone(g);
    return scene && placeCast(g, scene) ? scene : nullptr;
}

harness::LevelScene first(const char* name, std::function<Playarea1*(GameHarness&)> reach) {
    return {name, [reach](GameHarness& g) -> Node* { return reach(g); },
            harness::topRowAt(kFirstRow), harness::kPlainNeighbours, levelState};
}

harness::LevelScene second(const char* name, std::function<Playarea2*(GameHarness&)> reach) {
    return {name, [reach](GameHarness& g) -> Node* { return afterKnifeFlip(g, reach(g)); },
            kSecondSceneRow, kSecondSceneExits, levelState};
}

const harness::LevelScene kScenes[] = {
    first("Washing",
          [](GameHarness& g) {
              Playarea1* scene = toFirstScene(g);
              g.advance(1.3);
              return scene;
          }),
    // Lifted over the level and previous buttons and let go, the shower glides back for 0.5 s;
    // a touch on it takes it up again.
    first("ShowerOverTheBar",
          [](GameHarness& g) {
              Playarea1* scene = toFirstScene(g);
              g.advance(1.3);
              g.touchDown(Vec2(374, 900));
              g.touchMove(Vec2(130, 960));
              g.touchMove(Vec2(131, 960));
              g.touchUp(Vec2(131, 960));
              return scene;
          }),
    // The towel stays where the finger left it, over the level and previous buttons; a touch
    // on it starts its rub loop.
    first("TowelOverTheBar",
          [](GameHarness& g) -> Playarea1* {
              Playarea1* scene = toFirstScene(g);
              if (!scene || !wash(g)) {
                  return nullptr;
              }
              g.touchDown(Vec2(600, 284));
              g.touchMove(Vec2(110, 969));
              g.touchMove(Vec2(111, 969));
              g.touchUp(Vec2(111, 969));
              return scene;
          }),
    // 0.3 s into the zoom: the finish effect and the kit are still to come.
    first("Zooming",
          [](GameHarness& g) -> Playarea1* {
              Playarea1* scene = toFirstScene(g);
              if (!scene || !wash(g) || !wipeDrops(g)) {
                  return nullptr;
              }
              g.advance(0.3);
              return scene;
          }),
    first("KitOpen", kitOpen),
    // Locked on a germ, the pincher bursts it at the next touch, wherever it lands.
    first("GermPincherLocked",
          [](GameHarness& g) -> Playarea1* {
              Playarea1* scene = kitOpen(g);
              return scene && lockGermPincher(g, scene) ? scene : nullptr;
          }),
    // The window covers the screen with the frame snapped; the next touch anywhere finishes it.
    first("XrayWindowOpen",
          [](GameHarness& g) -> Playarea1* {
              Playarea1* scene = kitOpen(g);
              if (scene) {
                  turnPage(g, true);
                  snapXray(g, scene);
              }
              return scene;
          }),
    // Tapped: the step ends 1.0 s later with its finish effect 0.3 s after that.
    first("XrayTapped",
          [](GameHarness& g) -> Playarea1* {
              Playarea1* scene = kitOpen(g);
              if (scene) {
                  turnPage(g, true);
                  snapXray(g, scene);
                  g.tap(kQuiet);
                  g.advance(0.3);
              }
              return scene;
          }),
    first("HandOverDue", handOverDue),

    // 1.2 s after the second scene opens, its tool buttons still rising.
    second("SecondSceneOpening",
           [](GameHarness& g) {
               Playarea2* scene = toSecondScene(g);
               g.advance(1.2);
               return scene;
           }),
    second("CreamTubeSnapped",
           [](GameHarness& g) -> Playarea2* {
               Playarea2* scene = secondScene(g);
               return scene && snapCreamTube(g, scene) ? scene : nullptr;
           }),
    // Squeezed: the cotton slides in and the tube goes back.
    second("CreamSqueezed",
           [](GameHarness& g) -> Playarea2* {
               Playarea2* scene = secondScene(g);
               if (!scene || !snapCreamTube(g, scene)) {
                   return nullptr;
               }
               squeezeCream(g, scene);
               g.advance(0.4);
               return scene;
           }),
    second("CreamDone", creamDone),
    // Let go unplaced under the previous button, the cast stays there until it is parked 0.3 s
    // later.
    second("CastDroppedUnderTheBar",
           [](GameHarness& g) -> Playarea2* {
               Playarea2* scene = creamDone(g);
               if (!scene) {
                   return nullptr;
               }
               g.advance(0.6);
               engine::MenuItemImage* cast = scene->castButton();
               const Vec2 drop = onSecond(scene, Vec2(160, kSecondRow - 10));
               g.touchDown(cast->getParent()->convertToWorldSpace(cast->getPosition()));
               g.touchMove(drop - Vec2(1, 0));
               g.touchMove(drop);
               g.touchUp(drop);
               const Vec2 inHand = scene->leg()->convertToWorldSpace(
                   scene->castBoard()->castInHandSprite()->getPosition());
               return inHand.distance(drop) < 1 ? scene : nullptr;
           }),
    second("CastPlaced", castPlaced),
    // A rising balloon of the bonus covers the previous button.
    second("BalloonUnderPrev",
           [](GameHarness& g) -> Playarea2* {
               Playarea2* scene = secondScene(g);
               if (!scene) {
                   return nullptr;
               }
               g.tap(onSecond(scene, Vec2(352, 0)));
               const Vec2 abovePrev{159, kSecondRow + 30};
               const auto covered = [scene, abovePrev] {
                   for (Node* child : scene->getChildren()) {
                       if (child->getTag() >= 10000 &&
                           child->getBoundingBox().containsPoint(abovePrev)) {
                           return true;
                       }
                   }
                   return false;
               };
               return g.waitUntil(covered, 15) ? scene : nullptr;
           }),
};

class LevelSevenTopRow : public harness::TopRowTest {};

TEST_P(LevelSevenTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(7);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelSevenTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

// States whose top row lies under something that takes the touch first: the band-aid picker,
// the check-list board (its button is parked, so it opens by its own callback), the
// decorating board, which refuses the row while open, and the completion popup. A press there
// is no press; the back key closes the picker or the check list, or leaves.
struct CoveredRow {
    const char* name;
    std::function<Node*(GameHarness&)> reach;
    std::vector<Vec2> buttons;
    bool backLeaves;
};
void PrintTo(const CoveredRow& row, std::ostream* os) {
    *os << row.name;
}

// The check-list board's button is parked off screen, so the board opens by its own callback.
template <class Scene>
Node* withCheckListOpen(GameHarness& g, Scene* scene) {
    if (scene) {
        scene->checkList()->open_complete_board();
        g.advance(0.6);
    }
    return scene;
}

const std::vector<Vec2> kFirstButtons = {{60, kFirstRow}, {159, kFirstRow}, {720, kFirstRow}};
const std::vector<Vec2> kSecondButtons = {{60, kSecondRow}, {159, kSecondRow}, {720, kSecondRow}};

const CoveredRow kCovered[] = {
    {"PickerOpen",
     [](GameHarness& g) -> Node* {
         Playarea1* scene = kitOpen(g);
         if (!scene) {
             return nullptr;
         }
         turnPage(g, true);
         turnPage(g, true);
         if (!layBandAid(g, scene)) {
             return nullptr;
         }
         // The put-back of the band-aid's finish effect is over.
         g.advance(1.0);
         return scene;
     },
     kFirstButtons, false},
    {"FirstCheckListOpen", [](GameHarness& g) -> Node* { return withCheckListOpen(g, kitOpen(g)); },
     kFirstButtons, true},
    {"DecoratingBoardOpen",
     [](GameHarness& g) -> Node* {
         Playarea2* scene = castPlaced(g);
         return scene && openBoard(g, scene) ? scene : nullptr;
     },
     kSecondButtons, true},
    {"SecondCheckListOpen",
     [](GameHarness& g) -> Node* { return withCheckListOpen(g, secondScene(g)); }, kSecondButtons,
     false},
    {"PopupOpen",
     [](GameHarness& g) -> Node* {
         Playarea2* scene = castPlaced(g);
         if (!scene || !openBoard(g, scene) || !cutCast(g, scene)) {
             return nullptr;
         }
         pressBoardButton(g, scene->castBoard()->confirm());
         return scene->popup() ? scene : nullptr;
     },
     kSecondButtons, true},
};

class LevelSevenCoveredRow : public testing::TestWithParam<CoveredRow> {};

void expectNothingHeardOrOpened(const harness::Timeline& timeline, const char* after) {
    for (const harness::TimedEvent& event : timeline.events()) {
        ADD_FAILURE() << after << " gave " << event.what << " at " << event.time;
    }
}

TEST_P(LevelSevenCoveredRow, TakesNoPressAndTheBackKeyStillAnswers) {
    const CoveredRow& row = GetParam();
    GameHarness game;
    Node* layer = row.reach(game);
    ASSERT_NE(layer, nullptr);
    {
        harness::Timeline timeline(game);
        const std::string flags = levelFlags();
        for (const Vec2& button : row.buttons) {
            shellroad::tapIn(game, layer, button);
            game.advance(0.5);
        }
        game.advance(1.5);
        EXPECT_EQ(levelFlags(), flags);
        EXPECT_EQ(RunningLevel, 7);
        expectNothingHeardOrOpened(timeline, "a covered press");
    }
    if (row.backLeaves) {
        harness::expectLeavesBy(game, layer,
                                {row.name, row.reach, harness::topRowAt(0), {}, levelState},
                                TopInput::kBack, 7);
        return;
    }
    harness::Timeline timeline(game);
    game.pressBack();
    game.advance(1.5);
    // Closing the check list clicks; neither closing opens a scene.
    for (const harness::TimedEvent& event : timeline.events()) {
        EXPECT_NE(event.what.rfind("scene ", 0), 0u) << event.what;
    }
    EXPECT_TRUE(dynamic_cast<Playarea1*>(layer) ? game.find<Playarea1>() == layer
                                                : game.find<Playarea2>() == layer);
}

INSTANTIATE_TEST_SUITE_P(States, LevelSevenCoveredRow, testing::ValuesIn(kCovered),
                         [](const auto& info) { return std::string(info.param.name); });

// The second scene's level button is a menu: it claims its touch, so the scene sees nothing
// of it, and at the touch's end it opens the level select at once, without a fade, with no
// sound but its tap. While a board is open it does nothing (the parts test).
struct LevelMenuState {
    const char* name;
    std::function<Playarea2*(GameHarness&)> reach;
};
void PrintTo(const LevelMenuState& state, std::ostream* os) {
    *os << state.name;
}

class LevelSevenLevelMenu : public testing::TestWithParam<LevelMenuState> {};

TEST_P(LevelSevenLevelMenu, OpensTheLevelSelectAtTheTouchEnd) {
    GameHarness game;
    Playarea2* scene = GetParam().reach(game);
    ASSERT_NE(scene, nullptr);
    harness::Timeline timeline(game);
    const engine::AudioRecorder& recorder = engine::AudioEngine::getInstance()->recorder();
    const size_t firstCall = recorder.calls().size();
    const std::string state = levelState(scene);
    const Vec2 level = onSecond(scene, Vec2(60, kSecondRow));
    game.touchDown(level);
    EXPECT_EQ(levelState(scene), state) << "the touch's start reached the scene";
    EXPECT_EQ(recorder.calls().size(), firstCall) << "the touch's start made a sound";
    game.touchUp(level);
    const double up = game.now();
    game.advance(1.0);
    EXPECT_TRUE(harness::followsTimeline(
        timeline, up,
        {{0, harness::sound("tap button.mp3")}, {0, harness::scene("Level_screen")}}));
    int changes = 0;
    for (const harness::TimedEvent& event : timeline.events()) {
        changes += event.what.rfind("scene ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(changes, 1);
    std::vector<std::string> started;
    for (size_t i = firstCall; i < recorder.calls().size(); ++i) {
        const auto& call = recorder.calls()[i];
        if (call.op == "playEffect" && !call.file.empty() && call.time <= up) {
            started.push_back(call.file);
        }
    }
    EXPECT_EQ(started, std::vector<std::string>{"tap button.mp3"});
    EXPECT_EQ(RunningLevel, 7);
}

INSTANTIATE_TEST_SUITE_P(States, LevelSevenLevelMenu,
                         testing::Values(LevelMenuState{"Opened", secondScene},
                                         LevelMenuState{"CreamDone", creamDone},
                                         LevelMenuState{"CastPlaced", castPlaced}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
