#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "tests/harness/Timeline.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/heart_operation/LevelThreeRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

namespace {

using engine::Vec2;
using harness::GameHarness;
using harness::kFrame;
using harness::scene;
using harness::sound;
using namespace levelthree;

// A tool comes to the player when it is enabled (its icon comes to full opacity or starts to
// pulse with it); the watch is false while the layer is not in the running scene.
template <class Layer>
void watchOffers(harness::Timeline& timeline, GameHarness& game, const std::string& prefix,
                 int tools) {
    for (int tool = 2; tool <= tools; ++tool) {
        timeline.watch(prefix + std::to_string(tool), [&game, tool] {
            Layer* layer = game.find<Layer>();
            return layer && layer->isToolEnabled(tool);
        });
    }
}

bool touchesTaken() {
    return !TouchManage && engine::Director::getInstance()->getEventDispatcher()->isEnabled();
}

// From the level select's tile 3 through examination, incision, vessel repair and bandaging to
// the completion popup, whose next button opens level 4's loading scene.
TEST(LevelThree, PlaysFromTheThirdTileToLevelFour) {
    GameHarness game;
    SceneSequence sequence(game);
    harness::Timeline timeline(game);
    watchOffers<Heart_Operation_View>(timeline, game, "examination offers ", 5);
    watchOffers<Heart_Operation_Start_View>(timeline, game, "vessel offers ", 5);
    timeline.watch("touches taken", touchesTaken);
    timeline.watch("vessel layer", [&game] { return game.find<Heart_Operation_Start_View>(); });
    // The global outlives the layer: it is read only while the vessel layer runs.
    timeline.watch("bandaging zoomed in", [&game] {
        return game.find<Heart_Operation_Start_View>() &&
               bandage_hearStart->getParent()->getScale() == 1.0f;
    });
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(RunningLevel, 3);
    EXPECT_EQ(whichlevel, 2);

    examineToLamp(game, exam);
    ASSERT_NE(lampToIncision(game, exam), nullptr);
    Heart_Operation_Start_View* vessel = incisionToVessel(game);
    ASSERT_NE(vessel, nullptr);
    engine::Sprite* damaged =
        surgerytest::spriteWith(game, "Heart_View_Start_Heart_pipe_Cut_2.png");
    ASSERT_NE(damaged, nullptr);
    EXPECT_TRUE(damaged->isVisible());

    repairVessel(game);
    EXPECT_FALSE(damaged->isVisible());
    EXPECT_FLOAT_EQ(bandage_hearStart->getParent()->getScale(), 1.0f);

    welldone* popup = surgerytest::stitchAndBandage(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), bandage_hearStart);
    EXPECT_EQ(RunningLevel, 3);
    const std::vector<std::string> road = {"Level_screen", "LoadingScene", "IntroductionScreen",
                                           "Heart_Operation_View", "Cutting_common"};
    const auto& seen = sequence.scenes();
    ASSERT_GE(seen.size(), road.size());
    EXPECT_EQ(std::vector<std::string>(seen.end() - road.size(), seen.end()), road);

    // The examination, from its opening line 0.5 s after it starts: each completion 3.0 s after
    // its tool's drop, the incision scene 1.0 s after the lamp and its fade.
    EXPECT_TRUE(
        harness::followsTimeline(timeline, sound("the patient really unwell lets check him up.mp3"),
                                 {{0.5 + kFrame, scene("Heart_Operation_View")},
                                  {2.5, "touches taken"},
                                  {4.0, sound("check the heartbeat with the stethoscope.mp3")}}));
    const std::vector<std::pair<std::string, std::string>> completions = {
        {"Cat_Surgery_Sad.mp3", "scaning time.mp3"},
        {"Cat_Surgery_Tired.mp3", "lets check on the ecg.mp3"},
        {"ECG.mp3", "its time for saline.mp3"},
        {"saline.mp3", "use a light.mp3"}};
    for (size_t step = 0; step < completions.size(); ++step) {
        EXPECT_TRUE(
            harness::followsTimeline(timeline, sound(completions[step].first),
                                     {{3.0, sound("particle 1.mp3")},
                                      {3.0, sound(completions[step].second)},
                                      {3.0, "examination offers " + std::to_string(step + 2)}}))
            << completions[step].first;
    }
    EXPECT_TRUE(harness::followsTimeline(
        timeline, sound("light put.mp3"),
        {{0, sound("particle 1.mp3")}, {2.0 + kFrame, scene("Cutting_common")}}));
    // The vessel layer: touches from 2.0 s (the bandaging layer's timer), each tool offered at
    // the success of the one before, the second cut's 0.5 s, and the hand-over 3.5 s after the
    // second ointment pass, the bandaging layer settling 1.1 s later.
    EXPECT_TRUE(harness::followsTimeline(timeline, "vessel layer", {{2.0, "touches taken"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("scissor pick.mp3"),
                                         {{0, sound("particle 1.mp3")}, {0, "vessel offers 2"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("scissor pick.mp3"),
                                         {{0, sound("particle 1.mp3")}, {0, "vessel offers 3"}},
                                         2));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Scissor cut.mp3"),
                                         {{0, sound("particle 1.mp3")}, {0.5, "vessel offers 4"}},
                                         2));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("plier put.mp3"),
                                         {{0, sound("particle 1.mp3")}, {0, "vessel offers 5"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("cream put.mp3"),
                                         {{2.0, "touches taken"}, {2.5, sound("particle 1.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, sound("cream put.mp3"),
        {{2.5, sound("particle 1.mp3")}, {4.6 + kFrame, "bandaging zoomed in"}}, 2));

    // The popup speaks 1.0 s after it opens.
    game.advance(1.5);
    EXPECT_EQ(firstVoiceLines(game), voiceLines());
    shellroad::tapIn(game, popup, shellroad::kPopupNext);
    EXPECT_EQ(RunningLevel, 4);
    EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
}

// Touches that do not follow the steps change nothing: a dimmed tool stays on the panel, a
// tool let go short of its target goes home and stays the one to use.
TEST(LevelThreeWrongMoves, DimmedToolsStayAndShortDropsGoHome) {
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    ASSERT_TRUE(waitForTouches(game));

    engine::Sprite* scanner = surgerytest::spriteWith(
        game, "HOV_Panel_02.png", [](engine::Sprite* s) { return s->getLocalZOrder() == 9; });
    ASSERT_NE(scanner, nullptr);
    dragIn(game, exam, kScanner, kScannerDrop);
    game.advance(0.5);
    EXPECT_EQ(scanner->getPosition(), engine::Vec2(335, 253));
    EXPECT_FALSE(heard(game, "Cat_Surgery_Tired.mp3"));

    engine::Sprite* stethoscope = surgerytest::spriteWith(game, "HOV_Paneltool1.png");
    ASSERT_NE(stethoscope, nullptr);
    dragIn(game, exam, kStethoscope, {300, 400});
    game.advance(0.5);
    EXPECT_TRUE(stethoscope->isVisible());
    EXPECT_EQ(stethoscope->getOpacity(), 255);
    EXPECT_TRUE(exam->isToolEnabled(Heart_Operation_View::kStethoscope));
    EXPECT_FALSE(heard(game, "heart beat.mp3"));

    // Into the put-back zone and on to the target with the same finger: nothing more happens.
    game.touchDown(shellroad::onScreen(exam, kStethoscope));
    game.touchMove(shellroad::onScreen(exam, {300, 750}));
    game.touchMove(shellroad::onScreen(exam, kStethoscopeDrop));
    game.touchUp(shellroad::onScreen(exam, kStethoscopeDrop));
    EXPECT_FALSE(heard(game, "heart beat.mp3"));

    dragIn(game, exam, kStethoscope, kStethoscopeDrop);
    EXPECT_TRUE(heard(game, "heart beat.mp3"));
    EXPECT_FALSE(exam->isToolEnabled(Heart_Operation_View::kScanner));
    ASSERT_TRUE(waitForSound(game, "scaning time.mp3", 4));
    EXPECT_TRUE(exam->isToolEnabled(Heart_Operation_View::kScanner));
}

TEST(LevelThreeWrongMoves, VesselToolsKeepTheirOrderAndGoHome) {
    GameHarness game;
    Heart_Operation_Start_View* vessel = toVessel(game);
    ASSERT_NE(vessel, nullptr);

    engine::Sprite* scissors = surgerytest::spriteWith(game, "HeartscissorshadowShadow.png");
    ASSERT_NE(scissors, nullptr);
    game.drag(kScissors, kFirstPlacement, 0.5);
    game.advance(0.5);
    EXPECT_EQ(scissors->getPosition(), kScissors);
    EXPECT_FALSE(heard(game, "scissor pick.mp3"));

    engine::Sprite* clamp =
        surgerytest::spriteWith(game, "scissor-with-shadow.png",
                                [](engine::Sprite* s) { return s->getLocalZOrder() == 6; });
    ASSERT_NE(clamp, nullptr);
    game.drag(kClamp1, {250, 400}, 0.5);
    game.advance(0.5);
    EXPECT_EQ(clamp->getPosition(), kClamp1);
    EXPECT_TRUE(vessel->isToolEnabled(Heart_Operation_Start_View::kClamp1));
    EXPECT_FALSE(vessel->isToolEnabled(Heart_Operation_Start_View::kClamp2));

    game.drag(kClamp1, kClamp1Drop, 0.5);
    EXPECT_TRUE(heard(game, "scissor pick.mp3"));
    EXPECT_TRUE(vessel->isToolEnabled(Heart_Operation_Start_View::kClamp2));
}

// The ECG trace slides one unit a frame, wraps after 74 and stops with its step; the monitor's
// looping sound stops then too.
TEST(LevelThreeExamination, EcgTraceScrollsUntilItsStepEnds) {
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    ASSERT_TRUE(waitForSound(game, "check the heartbeat with the stethoscope.mp3", 6));
    dragIn(game, exam, kStethoscope, kStethoscopeDrop);
    ASSERT_TRUE(waitForSound(game, "scaning time.mp3", 4));
    dragIn(game, exam, kScanner, kScannerDrop);
    ASSERT_TRUE(waitForSound(game, "lets check on the ecg.mp3", 4));
    engine::Sprite* trace = surgerytest::spriteWith(game, "Heart_View_Dayegram.png");
    ASSERT_NE(trace, nullptr);
    dragIn(game, exam, kEcg, kEcgDrop);
    ASSERT_TRUE(heard(game, "ECG.mp3"));
    std::vector<int> offsets;
    for (int frame = 0; frame < 80; ++frame) {
        game.step();
        offsets.push_back(static_cast<int>(trace->getTextureRect().origin.x));
    }
    const auto wrap = std::find(offsets.begin(), offsets.end(), 0);
    ASSERT_NE(wrap, offsets.end());
    EXPECT_EQ(*(wrap - 1), 74);
    EXPECT_EQ(*(wrap + 1), 1);
    EXPECT_EQ(trace->getTextureRect().size.height, 40);
    ASSERT_TRUE(waitForSound(game, "its time for saline.mp3", 3));
    const float stopped = trace->getTextureRect().origin.x;
    game.advance(0.5);
    EXPECT_EQ(trace->getTextureRect().origin.x, stopped);
    EXPECT_FALSE(trace->isVisible());
}

// A back press during play opens the level select once, though three layers hear it.
TEST(LevelThreeBackKey, OnePressInsideTheVesselLayerOpensOneLevelSelect) {
    GameHarness game;
    ASSERT_NE(toVessel(game), nullptr);
    game.drag(kClamp1, kClamp1Drop, 0.5);
    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                               "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(RunningLevel, 3);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

TEST(LevelThreeBackKey, OnePressInTheExaminationOpensOneLevelSelect) {
    GameHarness game;
    ASSERT_NE(toExamination(game), nullptr);
    ASSERT_TRUE(waitForTouches(game));
    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                               "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(RunningLevel, 3);
}

// The examination up to the tool `last` (its turn has come, the ones before are done).
void examineUpTo(GameHarness& game, Heart_Operation_View* exam, int last) {
    struct Step {
        const char* cue;
        Vec2 icon, drop;
    };
    const Step steps[] = {
        {"check the heartbeat with the stethoscope.mp3", kStethoscope, kStethoscopeDrop},
        {"scaning time.mp3", kScanner, kScannerDrop},
        {"lets check on the ecg.mp3", kEcg, kEcgDrop},
        {"its time for saline.mp3", kSaline, kSalineDrop},
        {"use a light.mp3", kLampPick, kLampDrop}};
    for (int tool = Heart_Operation_View::kStethoscope; tool <= last; ++tool) {
        ASSERT_TRUE(waitForSound(game, steps[tool - 1].cue, 6)) << steps[tool - 1].cue;
        game.advance(0.3);
        if (tool < last) {
            dragIn(game, exam, steps[tool - 1].icon, steps[tool - 1].drop);
        }
    }
}

// A drag into the put-back zone sends the tool home while the finger is down: just short of the
// zone's line the same finger still drops it on its target, just past the line it does not.
struct PutBackLine {
    const char* name;
    int tool;
    Vec2 icon;
    float line;
    Vec2 drop;
    const char* dropSound;
};
void PrintTo(const PutBackLine& c, std::ostream* os) {
    *os << c.name;
}

class LevelThreePutBack : public testing::TestWithParam<std::tuple<PutBackLine, bool>> {};

TEST_P(LevelThreePutBack, StartsExactlyAtItsLine) {
    const auto& [line, intoZone] = GetParam();
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    examineUpTo(game, exam, line.tool);
    const float y = line.line + (intoZone ? 0.01f : -0.01f);
    harness::dragPathIn(game, exam, {line.icon, {line.icon.x + 40, y}, line.drop}, 0.3);
    EXPECT_EQ(heard(game, line.dropSound), !intoZone);
    EXPECT_EQ(exam->isToolEnabled(line.tool), intoZone);
}

const PutBackLine kPutBackLines[] = {
    {"Stethoscope", Heart_Operation_View::kStethoscope, kStethoscope, 700, kStethoscopeDrop,
     "heart beat.mp3"},
    {"Ecg", Heart_Operation_View::kEcg, kEcg, 600, kEcgDrop, "ECG.mp3"},
    {"Saline", Heart_Operation_View::kSaline, kSaline, 700, kSalineDrop, "saline.mp3"}};

INSTANTIATE_TEST_SUITE_P(Lines, LevelThreePutBack,
                         testing::Combine(testing::ValuesIn(kPutBackLines), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "JustPastTheLine" : "JustShort");
                         });

// The drip put back in the zone rests on the panel in place of its icon, and is picked up there.
TEST(LevelThreeExamination, DripPutBackRestsOnThePanelAndIsPickedThere) {
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    examineUpTo(game, exam, Heart_Operation_View::kSaline);
    engine::Sprite* drip = surgerytest::spriteWith(
        game, "SOV_Panel3Move.png", [](engine::Sprite* s) { return s->getLocalZOrder() == 10; });
    engine::Sprite* icon = surgerytest::spriteWith(game, "Hov_Paneltool4.png");
    ASSERT_TRUE(drip && icon);
    harness::dragPathIn(game, exam, {kSaline, {600, 650}, {580, 760}, {560, 800}}, 0.2);
    game.advance(0.5);
    EXPECT_TRUE(drip->isVisible());
    EXPECT_FALSE(icon->isVisible());
    EXPECT_LT(drip->getPosition().distance({645, 67}), 0.01f);
    EXPECT_LT(icon->getPosition().distance({691, 67}), 0.01f);
    EXPECT_FALSE(heard(game, "saline.mp3"));

    dragIn(game, exam, {645, 67}, kSalineDrop);
    EXPECT_TRUE(heard(game, "saline.mp3"));
    EXPECT_FALSE(drip->isVisible());
}

// The lamp is picked only inside its area at x >= 580 and y >= 720.
struct LampPick {
    const char* name;
    Vec2 at;
    bool picks;
};
void PrintTo(const LampPick& c, std::ostream* os) {
    *os << c.name;
}

class LevelThreeLampPick : public testing::TestWithParam<LampPick> {};

TEST_P(LevelThreeLampPick, HoldsAtItsLimits) {
    const LampPick& pick = GetParam();
    GameHarness game;
    Heart_Operation_View* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    examineUpTo(game, exam, Heart_Operation_View::kLamp);
    dragIn(game, exam, pick.at, kLampDrop);
    EXPECT_EQ(heard(game, "light put.mp3"), pick.picks);
}

INSTANTIATE_TEST_SUITE_P(Points, LevelThreeLampPick,
                         testing::Values(LampPick{"LeftOfTheLimit", {579.99f, 800}, false},
                                         LampPick{"RightOfTheLimit", {580.01f, 800}, true},
                                         LampPick{"BelowTheLimit", {700, 719.99f}, false},
                                         LampPick{"AboveTheLimit", {700, 720.01f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scissors' step needs both cuts: after the first the tube stays locked, the second offers it.
TEST(LevelThreeVessel, TheTubeComesWithTheSecondCutNotTheFirst) {
    GameHarness game;
    Heart_Operation_Start_View* vessel = toVessel(game);
    ASSERT_NE(vessel, nullptr);
    clampAndCutOnce(game);
    EXPECT_FALSE(vessel->isToolEnabled(Heart_Operation_Start_View::kNewTube));
    EXPECT_TRUE(vessel->isToolEnabled(Heart_Operation_Start_View::kScissors));
    cutAgain(game);
    game.advance(0.6);
    EXPECT_TRUE(vessel->isToolEnabled(Heart_Operation_Start_View::kNewTube));
    EXPECT_FALSE(vessel->isToolEnabled(Heart_Operation_Start_View::kScissors));
}

// The top row of the examination (its layer is squeezed) and of the other scenes and layers.
const harness::TopRow kExaminationRow = harness::topRowAt(969 + 2.5f * 44);
const harness::TopRow kRow = harness::topRowAt(969);

// True when the sprite's box covers each of the points, so a tap there also falls on it.
bool covers(const engine::Sprite* sprite, std::initializer_list<Vec2> points) {
    return sprite && std::all_of(points.begin(), points.end(), [sprite](const Vec2& point) {
               return sprite->getBoundingBox().containsPoint(point);
           });
}

// The examination with the tool `tool` offered, or null.
Heart_Operation_View* examinationAt(GameHarness& g, int tool) {
    Heart_Operation_View* exam = toExamination(g);
    if (exam) {
        examineUpTo(g, exam, tool);
    }
    return exam;
}

// The scanner offered and held, by a second finger, under the level and previous buttons,
// which a tap there still presses.
engine::Node* examinationScannerUnderTheBar(GameHarness& g) {
    Heart_Operation_View* exam = examinationAt(g, Heart_Operation_View::kScanner);
    if (!exam) {
        return nullptr;
    }
    g.touchDown(shellroad::onScreen(exam, kScanner), 1);
    g.touchMove(shellroad::onScreen(exam, {110, 700}), 1);
    g.touchMove(shellroad::onScreen(exam, {110, 1018}), 1);
    engine::Sprite* scanner = surgerytest::spriteWith(
        g, "HOV_Panel_02.png", [](engine::Sprite* s) { return s->getLocalZOrder() == 9; });
    return covers(scanner, {kExaminationRow.level, *kExaminationRow.prev}) ? exam : nullptr;
}

// A tool dropped on its target: true on the move that made `file` heard.
bool dropIn(GameHarness& g, engine::Node* layer, Vec2 from, Vec2 to, const char* file) {
    return surgerytest::dragUntilHeard(g, shellroad::onScreen(layer, from),
                                       shellroad::onScreen(layer, to), file);
}

// The stethoscope on the heart, its looping beat on and the step's end 3.0 s after the drop
// still to come.
engine::Node* examinationHeartbeat(GameHarness& g) {
    Heart_Operation_View* exam = examinationAt(g, Heart_Operation_View::kStethoscope);
    if (!exam || !dropIn(g, exam, kStethoscope, kStethoscopeDrop, "heart beat.mp3")) {
        return nullptr;
    }
    g.advance(1.0);
    return surgerytest::looping("heart beat.mp3") && !heard(g, "scaning time.mp3") ? exam : nullptr;
}

// The lamp placed, the incision scene 1.0 s after it still to come.
engine::Node* examinationLampPlaced(GameHarness& g) {
    Heart_Operation_View* exam = examinationAt(g, Heart_Operation_View::kLamp);
    if (!exam || !dropIn(g, exam, kLampPick, kLampDrop, "light put.mp3")) {
        return nullptr;
    }
    // Past the lamp's glide of 0.3 s.
    g.advance(0.5);
    return g.find<Cutting_common>() ? nullptr : exam;
}

// The vessel layer with the first clamp held, by a second finger, under the next button.
engine::Node* vesselClampUnderTheBar(GameHarness& g) {
    Heart_Operation_Start_View* vessel = toVessel(g);
    if (!vessel) {
        return nullptr;
    }
    g.touchDown(kClamp1, 1);
    g.touchMove({74, 909}, 1);
    g.touchMove({720, 909}, 1);
    engine::Sprite* clamp = surgerytest::spriteWith(
        g, "scissor-with-shadow.png", [](engine::Sprite* s) { return s->getLocalZOrder() == 10; });
    return covers(clamp, {kRow.next}) && !heard(g, "scissor pick.mp3") ? vessel : nullptr;
}

// The first ointment pass done and input back on, its praise and burst 2.5 s after the hit
// still to come.
engine::Node* vesselOintmentSpreading(GameHarness& g) {
    Heart_Operation_Start_View* vessel = toVessel(g);
    if (!vessel) {
        return nullptr;
    }
    repairToOintment(g);
    if (!dropIn(g, vessel, kOintment, kFirstPass, "cream put.mp3")) {
        return nullptr;
    }
    g.advance(2.2);
    return touchesTaken() ? vessel : nullptr;
}

// The second ointment pass done, the hand-over to the bandaging layer 3.5 s after it still to
// come and the cream still looping.
engine::Node* vesselHandingOver(GameHarness& g) {
    Heart_Operation_Start_View* vessel = toVessel(g);
    if (!vessel) {
        return nullptr;
    }
    repairToOintment(g);
    g.drag(kOintment, kFirstPass, 0.5);
    g.advance(2.7);
    if (!dropIn(g, vessel, kOintment, kSecondPass, "cream put.mp3")) {
        return nullptr;
    }
    g.advance(1.2);
    return surgerytest::looping("cream put.mp3") ? vessel : nullptr;
}

Cutting_common* toIncision(GameHarness& g) {
    Heart_Operation_View* exam = toExamination(g);
    if (!exam) {
        return nullptr;
    }
    examineToLamp(g, exam);
    return lampToIncision(g, exam);
}

// Every scene and layer of the level with its top row and the back key, at the steps where
// something lies under the row or a step's end or a hand-over is still to come.
std::vector<harness::LevelScene> levelScenes() {
    std::vector<harness::LevelScene> scenes = {
        {"Examination",
         [](GameHarness& g) -> engine::Node* {
             Heart_Operation_View* exam = toExamination(g);
             return exam && waitForTouches(g) ? exam : nullptr;
         },
         kExaminationRow},
        {"ExaminationScannerUnderTheBar", examinationScannerUnderTheBar, kExaminationRow},
        {"ExaminationHeartbeat", examinationHeartbeat, kExaminationRow},
        {"ExaminationLampPlaced", examinationLampPlaced, kExaminationRow},
        {"VesselRepair", [](GameHarness& g) -> engine::Node* { return toVessel(g); }, kRow},
        {"VesselClampUnderTheBar", vesselClampUnderTheBar, kRow},
        {"VesselOintmentSpreading", vesselOintmentSpreading, kRow},
        {"VesselHandingOver", vesselHandingOver, kRow},
    };
    for (const auto& more :
         {surgerytest::incisionScenes(toIncision), surgerytest::bandagingScenes(toBandaging)}) {
        scenes.insert(scenes.end(), more.begin(), more.end());
    }
    return scenes;
}

const std::vector<harness::LevelScene> kScenes = levelScenes();

class LevelThreeTopRow : public harness::TopRowTest {};

TEST_P(LevelThreeTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(3);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelThreeTopRow,
                         testing::ValuesIn(harness::topRowCaseList(kScenes.data(), kScenes.size())),
                         harness::topRowCaseName);

}  // namespace
