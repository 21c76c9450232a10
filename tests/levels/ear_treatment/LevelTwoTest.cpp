#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "tests/harness/Timeline.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/ear_treatment/LevelTwoRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

namespace {

using harness::Expect;
using harness::GameHarness;
using harness::scene;
using harness::sound;
using namespace leveltwo;

// The tool offers a player sees: an icon coming to full opacity in its turn.
void watchOffers(harness::Timeline& timeline, GameHarness& game) {
    for (int tool = phase_3::kTorch; tool <= phase_3::kEarMachine; ++tool) {
        timeline.watch("examination offers " + std::to_string(tool), [&game, tool] {
            phase_3* exam = game.find<phase_3>();
            return exam && exam->panelTool(tool)->getOpacity() == 255;
        });
    }
    for (int tool = phase3_EarView::kLaser; tool <= phase3_EarView::kSpray; ++tool) {
        timeline.watch("cleaning offers " + std::to_string(tool), [&game, tool] {
            phase3_EarView* view = game.find<phase3_EarView>();
            return view && view->panelTool(tool)->getOpacity() == 255;
        });
    }
    timeline.watch("touches taken", [] {
        return !TouchManage && engine::Director::getInstance()->getEventDispatcher()->isEnabled();
    });
    timeline.watch("popup", [&game] { return game.find<welldone>() != nullptr; });
}

// From the level select's second tile through both scenes to the popup, and on to level 3.
TEST(LevelTwo, PlaysFromTileTwoToTheCompletionPopupAndOnToLevelThree) {
    GameHarness game;
    SceneSequence sequence(game);
    harness::Timeline timeline(game);
    watchOffers(timeline, game);
    phase_3* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(RunningLevel, 2);

    examineToEarMachine(game, exam);
    for (int tool = phase_3::kTrimmer; tool <= phase_3::kEarDrops; ++tool) {
        EXPECT_EQ(exam->stateOf(tool), phase_3::kDone) << tool;
    }
    EXPECT_TRUE(exam->isEnabled(phase_3::kEarMachine));
    // The trimmer shaved the ear away.
    auto* cat = game.find<engine::SkeletonAnimation>();
    ASSERT_NE(cat, nullptr);
    ASSERT_NE(cat->findSlot("ear"), nullptr);
    EXPECT_EQ(cat->findSlot("ear")->getColor().a, 0.0f);
    phase3_EarView* view = earMachineToCleaning(game, exam);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->panelTool(phase3_EarView::kSuction)->getOpacity(), 255);

    suckAndBurn(game, view);
    EXPECT_EQ(view->panelTool(phase3_EarView::kLaser)->getOpacity(), 150);
    EXPECT_EQ(view->panelTool(phase3_EarView::kOintment)->getOpacity(), 255);
    welldone* popup = creamPluckSpray(game, view);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, view->popup());
    EXPECT_EQ(popup->getParent(), view);
    game.advance(1.5);

    EXPECT_EQ(RunningLevel, 2);
    EXPECT_EQ(firstVoiceLines(game), voiceLines());
    EXPECT_EQ(timesPlayed(game, "liquid drop.mp3"), 3);
    EXPECT_EQ(timesPlayed(game, "Laser Gun.mp3"), 2);
    EXPECT_EQ(timesPlayed(game, "spray.mp3"), 2);
    // Only the suction's praise passes the voice gate: every later one follows a tool line
    // within 2 s.
    EXPECT_EQ(timesPlayed(game, "fantastic.mp3") + timesPlayed(game, "great job.mp3"), 1);
    const std::vector<std::string> road = {"SplashScreen",  "MainScreen",         "Level_screen",
                                           "LoadingScene",  "IntroductionScreen", "phase_3",
                                           "phase3_EarView"};
    EXPECT_EQ(sequence.scenes(), road);

    // Each step's times, from the sound that marks it, to the frame.
    using harness::kFrame;
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("the ear needs a surgery.mp3"),
                                         {{kFrame, scene("phase_3")},
                                          {2.0, sound("use the trimmer to trim the hair.mp3")},
                                          {2.0, "touches taken"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("hair trimmer 2.mp3"),
                                         {{2.2, sound("lets use the light to see properly.mp3")},
                                          {2.2, "examination offers 2"},
                                          {3.2, sound("particle 1.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("torch on.mp3"),
                                         {{1.0, "examination offers 3"},
                                          {2.0, sound("lets put some ear drops.mp3")},
                                          {2.2, sound("particle 1.mp3")}}));
    // The drops are actions started by the bottle's move ending: a frame late.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Cat baby front 2_Surgery_Ohh.mp3"),
                                         {{1.5 + kFrame, sound("liquid drop.mp3")},
                                          {2.0, sound("particle 1.mp3")},
                                          {2.2 + kFrame, sound("liquid drop.mp3")},
                                          {2.9 + kFrame, sound("liquid drop.mp3")},
                                          {5.0, sound("lets put on the ear machine.mp3")},
                                          {5.0, "examination offers 4"}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, sound("machine put.mp3"),
        {{0.8, sound("particle 1.mp3")}, {2.0, scene("phase3_EarView")}, {5.0, "touches taken"}}));
    EXPECT_TRUE(
        harness::followsTimeline(timeline, sound("Liquid suck.mp3"),
                                 {{3.0, sound("particle 1.mp3")}, {3.0, "cleaning offers 2"}}));
    // The second spot's burst is the first one's, moved: one burst is pending at a time.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Laser Gun.mp3"),
                                         {{0.5, sound("particle 1.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Laser Gun.mp3"),
                                         {{1.0, "cleaning offers 3"}}, 2));
    // The tweezers come with the third wound's hit, whose cream is heard 0.5 s later.
    EXPECT_TRUE(
        harness::followsTimeline(timeline, "cleaning offers 4", {{0.5, sound("cream put.mp3")}}));
    EXPECT_EQ(timeline.timeOf(sound("cream put.mp3"), 4), std::nullopt);
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("germs put in plate.mp3"),
                                         {{0, "cleaning offers 5"}}, 2));
    // The phase burst has no delay of its own: it comes on the frame after the popup.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("spray.mp3"),
                                         {{0.1, sound("particle 1.mp3")},
                                          {2.3, "popup"},
                                          {2.3 + kFrame, sound("PhaseCompleted.mp3")}},
                                         2));

    shellroad::tapIn(game, popup, shellroad::kPopupNext);
    EXPECT_EQ(RunningLevel, 3);
    EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
}

// A move that is not the step's: nothing is done, the tool is back on the panel.
struct WrongMove {
    const char* name;
    std::function<void(GameHarness&)> reach;  // from the examination ready for play
    std::function<void(GameHarness&)> play;
    std::function<bool(GameHarness&)> nothingDone;
};

phase_3* exam(GameHarness& game) {
    return game.find<phase_3>();
}
phase3_EarView* cleaning(GameHarness& game) {
    return game.find<phase3_EarView>();
}
int openLaserSpots(GameHarness& game) {
    int open = 0;
    game.visitNodes([&](engine::Node* node) {
        auto* spot = dynamic_cast<engine::Sprite*>(node);
        open += spot && spot->getTexture() == surgerytest::picture("earZoom_tool2durt.png") &&
                spot->getOpacity() == 255;
    });
    return open;
}
void toCleaning(GameHarness& game) {
    examineToEarMachine(game, exam(game));
    ASSERT_NE(earMachineToCleaning(game, exam(game)), nullptr);
}

const WrongMove kWrongMoves[] = {
    {"DimmedTorchOnTheEar", [](GameHarness&) {},
     [](GameHarness& g) { dragIn(g, exam(g), kTorch, kTorchDrop); },
     [](GameHarness& g) {
         return exam(g)->stateOf(phase_3::kTorch) == phase_3::kWaiting &&
                exam(g)->panelTool(phase_3::kTorch)->getPosition().distance(kTorch) < 0.01f &&
                timesPlayed(g, "torch on.mp3") == 0;
     }},
    {"TrimmerShortOfTheEar", [](GameHarness&) {},
     [](GameHarness& g) { dragIn(g, exam(g), kTrimmer, kTrimmerDrop - Vec2(0, 200)); },
     [](GameHarness& g) {
         return exam(g)->stateOf(phase_3::kTrimmer) == phase_3::kPutBack &&
                exam(g)->panelTool(phase_3::kTrimmer)->getPosition().distance({133, 181.2f}) <
                    0.01f &&
                timesPlayed(g, "hair trimmer 2.mp3") == 0;
     }},
    {"EarMachineDraggedPastTheTop", [](GameHarness& g) { examineToEarMachine(g, exam(g)); },
     [](GameHarness& g) {
         harness::dragPathIn(g, exam(g), {kEarMachine, {169, 920}, kEarMachineDrop});
     },
     [](GameHarness& g) {
         return exam(g)->stateOf(phase_3::kEarMachine) == phase_3::kPutBack &&
                timesPlayed(g, "machine put.mp3") == 0;
     }},
    {"DimmedLaserInTheEar", toCleaning,
     [](GameHarness& g) { dragIn(g, cleaning(g), kPanel[2], kLaserSpots[0]); },
     [](GameHarness& g) {
         return openLaserSpots(g) == 2 &&
                cleaning(g)->panelTool(phase3_EarView::kLaser)->getOpacity() == 155 &&
                timesPlayed(g, "use a lasor.mp3") == 0 && timesPlayed(g, "Laser Gun.mp3") == 0;
     }},
    {"SuctionShortOfTheLiquid", toCleaning,
     [](GameHarness& g) { dragIn(g, cleaning(g), kPanel[1], kSuctionDrop - Vec2(200, 0)); },
     [](GameHarness& g) {
         return !surgerytest::spriteWith(g, "earzoom_usetool1.png")->isVisible() &&
                cleaning(g)->panelTool(phase3_EarView::kSuction)->isVisible() &&
                cleaning(g)->panelTool(phase3_EarView::kSuction)->getOpacity() == 255 &&
                timesPlayed(g, "Liquid suck.mp3") == 0;
     }},
};

class LevelTwoWrongMoves : public testing::TestWithParam<WrongMove> {};

TEST_P(LevelTwoWrongMoves, DoNothingAndLeaveTheStepOpen) {
    const WrongMove& move = GetParam();
    GameHarness game;
    ASSERT_NE(toExamination(game), nullptr);
    move.reach(game);
    move.play(game);
    game.advance(1.0);
    EXPECT_TRUE(move.nothingDone(game));
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_FALSE(engine::Director::getInstance()->isSceneChangePending());
}

INSTANTIATE_TEST_SUITE_P(Moves, LevelTwoWrongMoves, testing::ValuesIn(kWrongMoves),
                         [](const testing::TestParamInfo<WrongMove>& info) {
                             return info.param.name;
                         });

// One back press during play leads to the level select once, from either scene.
class LevelTwoBackKey : public testing::TestWithParam<bool> {};

TEST_P(LevelTwoBackKey, OnePressOpensOneLevelSelect) {
    GameHarness game;
    ASSERT_NE(toExamination(game), nullptr);
    if (GetParam()) {
        toCleaning(game);
        dragIn(game, cleaning(game), kPanel[1], kSuctionDrop);
    } else {
        dragIn(game, exam(game), kTrimmer, kTrimmerDrop);
        game.advance(2.4);
    }
    const int before = harness::countOf(game.analyticsScreens(), "Brisqueth : Level_screen");
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(2.0);
    EXPECT_EQ(harness::countOf(game.analyticsScreens(), "Brisqueth : Level_screen"), before + 1);
    EXPECT_EQ(RunningLevel, 2);
    EXPECT_FALSE(lvl_next[1] || lvl_next[2] || lvl_next[3]);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelTwoBackKey, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "EarCleaning" : "Examination";
                         });

// The examination's own switch keeps input off until 3.0 s, but the incoming fade switches it on
// when it ends, at 1.0 s: the back key answers from then on, while touches wait for 3.0 s.
TEST(LevelTwoExamination, BackKeyAnswersOnceTheIncomingFadeIsOver) {
    GameHarness game;
    harness::Timeline timeline(game);
    Level_screen* levels = shellroad::toLevelSelect(game);
    ASSERT_NE(levels, nullptr);
    IntroductionScreen* intro = shellroad::tileToIntroduction(game, levels, 2);
    ASSERT_NE(intro, nullptr);
    shellroad::tapOk(game, intro);
    ASSERT_TRUE(harness::waitForSound(game, "the ear needs a surgery.mp3", 3));
    game.advance(0.1);
    EXPECT_TRUE(TouchManage);
    game.pressBack();
    const double pressed = game.now();
    game.advance(1.5);
    EXPECT_TRUE(harness::followsTimeline(timeline, pressed,
                                         {{1.0 + harness::kFrame, scene("Level_screen")}}));
}

// Each cleaning step ends on its count of targets (two spots, three wounds, two germs in the
// plate, two worms) and not one short: only then is the next tool offered, or the popup shown.
struct CountedStep {
    const char* name;
    int tool;
    int count;
    // Leads from the cleaning scene ready for play to the step's tool offered.
    std::function<void(GameHarness&, phase3_EarView*)> reach;
    // The step's targets, in the order a finger takes them.
    std::vector<Vec2> targets;
    int pointsPerTarget;
};
void PrintTo(const CountedStep& c, std::ostream* os) {
    *os << c.name;
}

void toOintment(GameHarness& game, phase3_EarView* view) {
    suckAndBurn(game, view);
}
void toTweezers(GameHarness& game, phase3_EarView* view) {
    toOintment(game, view);
    harness::dragPathIn(game, view, {kPanel[3], kWounds[0], kWounds[1], kWounds[2]});
    game.advance(1.2);
}
void toSpray(GameHarness& game, phase3_EarView* view) {
    toTweezers(game, view);
    harness::dragPathIn(game, view, {kPanel[4], kGerms[0], kPlate, kGerms[1], kPlate});
    game.advance(1.0);
}

const CountedStep kCountedSteps[] = {
    {"LaserSpots",
     phase3_EarView::kLaser,
     2,
     [](GameHarness& g, phase3_EarView* v) {
         dragIn(g, v, kPanel[1], kSuctionDrop);
         g.advance(5.2);
     },
     {kLaserSpots[0], kLaserSpots[1]},
     1},
    {"Wounds", phase3_EarView::kOintment, 3, toOintment, {kWounds[0], kWounds[1], kWounds[2]}, 1},
    {"GermsInThePlate",
     phase3_EarView::kTweezers,
     2,
     toTweezers,
     {kGerms[0], kPlate, kGerms[1], kPlate},
     2},
    {"Worms", phase3_EarView::kSpray, 2, toSpray, {kWorms[0], kWorms[1]}, 1},
};

class LevelTwoCounts : public testing::TestWithParam<std::tuple<CountedStep, bool>> {};

TEST_P(LevelTwoCounts, EndTheStepOnTheCountAndNotBefore) {
    const auto& [step, full] = GetParam();
    GameHarness game;
    ASSERT_NE(toExamination(game), nullptr);
    toCleaning(game);
    phase3_EarView* view = cleaning(game);
    ASSERT_NE(view, nullptr);
    step.reach(game, view);
    ASSERT_EQ(view->panelTool(step.tool)->getOpacity(), 255);
    const int taken = full ? step.count : step.count - 1;
    std::vector<Vec2> path = {kPanel[step.tool]};
    path.insert(path.end(), step.targets.begin(),
                step.targets.begin() + taken * step.pointsPerTarget);
    harness::dragPathIn(game, view, path);
    game.advance(2.5);
    EXPECT_EQ(view->panelTool(step.tool)->getOpacity(), full ? 150 : 255);
    if (step.tool < phase3_EarView::kSpray) {
        EXPECT_EQ(view->panelTool(step.tool + 1)->getOpacity(), full ? 255 : 155);
    } else {
        EXPECT_EQ(game.find<welldone>() != nullptr, full);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, LevelTwoCounts,
                         testing::Combine(testing::ValuesIn(kCountedSteps), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "All" : "OneShort");
                         });

// The ear machine's drag is given up at y 900 or x 700: just short of either line the same
// finger still fits the machine, just past it does not.
struct GiveUpLine {
    const char* name;
    Vec2 turn;
    bool givesUp;
};
void PrintTo(const GiveUpLine& c, std::ostream* os) {
    *os << c.name;
}

class LevelTwoEarMachineLines : public testing::TestWithParam<GiveUpLine> {};

TEST_P(LevelTwoEarMachineLines, GiveTheDragUpExactlyThere) {
    const GiveUpLine& line = GetParam();
    GameHarness game;
    phase_3* examination = toExamination(game);
    ASSERT_NE(examination, nullptr);
    examineToEarMachine(game, examination);
    harness::dragPathIn(game, examination, {kEarMachine, line.turn, kEarMachineDrop});
    EXPECT_EQ(timesPlayed(game, "machine put.mp3"), line.givesUp ? 0 : 1);
    EXPECT_EQ(examination->stateOf(phase_3::kEarMachine),
              line.givesUp ? phase_3::kPutBack : phase_3::kDone);
}

INSTANTIATE_TEST_SUITE_P(Lines, LevelTwoEarMachineLines,
                         testing::Values(GiveUpLine{"JustBelowTheTop", {400, 899.99f}, false},
                                         GiveUpLine{"JustAtTheTop", {400, 900.01f}, true},
                                         GiveUpLine{"JustLeftOfTheSide", {699.99f, 300}, false},
                                         GiveUpLine{"JustAtTheSide", {700.01f, 300}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level's own state the nodes do not show: the examination's tool states and the z-order
// every pick and drag sets.
std::string levelState(engine::Node* layer) {
    std::string state;
    if (auto* examination = dynamic_cast<phase_3*>(layer)) {
        for (int tool = phase_3::kTrimmer; tool <= phase_3::kEarMachine; ++tool) {
            state += std::to_string(examination->stateOf(tool)) +
                     (examination->isEnabled(tool) ? "+ " : " ");
        }
    }
    return state + "z" + surgerytest::zOrdersUnder(layer);
}

// The examination's steps under way, where their sequences and timers still run.
enum class Exam { kTrimmerDone, kTorchOn, kDropsOverTheEar, kDropping, kEarMachineLetGoHigh };

engine::Node* examinationAt(GameHarness& game, Exam at) {
    phase_3* examination = toExamination(game);
    if (!examination) {
        return nullptr;
    }
    harness::Timeline timeline(game);
    if (at == Exam::kEarMachineLetGoHigh) {
        // Given up past the top: the machine's tip box is left above the row.
        examineToEarMachine(game, examination);
        harness::dragPathIn(game, examination, {kEarMachine, {169, 920}});
        return examination;
    }
    const int bursts = timesPlayed(game, "particle 1.mp3");
    dragIn(game, examination, kTrimmer, kTrimmerDrop);
    if (at == Exam::kTrimmerDone) {
        // The row is hidden until the burst 1.0 s after the torch is offered, and answers.
        harness::waitForSound(game, "lets use the light to see properly.mp3", 3);
        surgerytest::advanceAfter(game, timeline, "lets use the light to see properly.mp3", 0.5);
        return examination;
    }
    game.waitUntil([&] { return timesPlayed(game, "particle 1.mp3") > bursts; }, 4);
    dragIn(game, examination, kTorch, kTorchDrop);
    if (at == Exam::kTorchOn) {
        // The ear drops are asked for 2.0 s after the light.
        surgerytest::advanceAfter(game, timeline, "torch on.mp3", 0.8);
        return examination;
    }
    game.advance(2.3);
    dragIn(game, examination, kEarDrops, kEarDropsDrop);
    // The bottle tilts over the ear and lets three drops fall from 1.5 s, one each 0.7 s.
    surgerytest::advanceAfter(game, timeline, "Cat baby front 2_Surgery_Ohh.mp3",
                              at == Exam::kDropsOverTheEar ? 0.8 : 1.8);
    return examination;
}

// The ear cleaning's steps under way.
enum class Clean { kSucking, kLaserSpotBurnt, kCreaming, kLastWormSprayed };

engine::Node* cleaningAt(GameHarness& game, Clean at) {
    if (!toExamination(game)) {
        return nullptr;
    }
    toCleaning(game);
    phase3_EarView* view = cleaning(game);
    if (!view) {
        return nullptr;
    }
    harness::Timeline timeline(game);
    switch (at) {
        case Clean::kSucking:
            // The liquid's burst comes 3.0 s after the suction reaches it.
            dragIn(game, view, kPanel[1], kSuctionDrop);
            surgerytest::advanceAfter(game, timeline, "Liquid suck.mp3", 2.0);
            break;
        case Clean::kLaserSpotBurnt:
            // The spot's burst comes 0.5 s after it is burnt.
            dragIn(game, view, kPanel[1], kSuctionDrop);
            game.advance(5.2);
            harness::dragPathIn(game, view, {kPanel[2], kLaserSpots[0]});
            surgerytest::advanceAfter(game, timeline, "Laser Gun.mp3", 0.2);
            break;
        case Clean::kCreaming:
            // The cream is heard 0.5 s after the wound is met; the other wounds' rings stay.
            toOintment(game, view);
            harness::dragPathIn(game, view, {kPanel[3], kWounds[0]});
            break;
        case Clean::kLastWormSprayed:
            // The popup comes 2.3 s after the last worm.
            toSpray(game, view);
            harness::dragPathIn(game, view, {kPanel[5], kWorms[0], kWorms[1]});
            game.advance(1.2);
            break;
    }
    return view;
}

// A scene of the table: reached at `stage` along `reach`, pressed on the usual row.
template <class Stage>
harness::LevelScene at(const char* name, engine::Node* (*reach)(GameHarness&, Stage), Stage stage) {
    return {name,
            [reach, stage](GameHarness& g) { return reach(g, stage); },
            harness::topRowAt(kTopLevel.y),
            {},
            levelState};
}

// Every scene's top row and back key, at any step: where `RunningLevel` goes and what opens.
const harness::LevelScene kScenes[] = {
    {"Examination", [](GameHarness& g) -> engine::Node* { return toExamination(g); },
     harness::topRowAt(kTopLevel.y)},
    {"EarCleaning",
     [](GameHarness& g) -> engine::Node* {
         if (!toExamination(g)) {
             return nullptr;
         }
         toCleaning(g);
         return cleaning(g);
     },
     harness::topRowAt(kTopLevel.y)},
    at("ExaminationTrimmerDone", examinationAt, Exam::kTrimmerDone),
    at("ExaminationTorchOn", examinationAt, Exam::kTorchOn),
    at("ExaminationDropsOverTheEar", examinationAt, Exam::kDropsOverTheEar),
    at("ExaminationDropping", examinationAt, Exam::kDropping),
    at("ExaminationEarMachineLetGoHigh", examinationAt, Exam::kEarMachineLetGoHigh),
    at("EarCleaningSucking", cleaningAt, Clean::kSucking),
    at("EarCleaningLaserSpotBurnt", cleaningAt, Clean::kLaserSpotBurnt),
    at("EarCleaningCreaming", cleaningAt, Clean::kCreaming),
    at("EarCleaningLastWormSprayed", cleaningAt, Clean::kLastWormSprayed),
};

class LevelTwoTopRow : public harness::TopRowTest {};

TEST_P(LevelTwoTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(2);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelTwoTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

}  // namespace
