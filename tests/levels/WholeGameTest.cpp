/*
 * Plays twelve levels back to back in one harness game while recording the inputs it makes. A play
 * function takes a level's first layer and, except for level 6, returns the completion popup, or
 * null once a step fails. nextLevel turns that popup into the next level's first layer, so a
 * failure surfaces at the assertion after it. Level 6 has no popup, so the test walks from it to
 * level 7 by itself. At the end the scenes passed, the recorded inputs and the log are checked
 * against the expected road, the stored script and a ban on missing pictures.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/LevelGlobals.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/levels/ear_treatment/LevelTwoRoad.h"
#include "tests/levels/eye_surgery/LevelTenRoad.h"
#include "tests/levels/eyelid/LevelNineRoad.h"
#include "tests/levels/head_surgery/LevelEightInnerRoad.h"
#include "tests/levels/heart_operation/LevelThreeRoad.h"
#include "tests/levels/heart_surgery/LevelFiveRoad.h"
#include "tests/levels/injury_care/LevelSevenRoad.h"
#include "tests/levels/kitten_birth/LevelTwelveRoad.h"
#include "tests/levels/liver_surgery/LevelFourRoad.h"
#include "tests/levels/pet_hospital/LevelSixRoad.h"
#include "tests/levels/pregnancy_checkup/LevelElevenRoad.h"
#include "tests/levels/stomach/LevelOneRoad.h"

namespace {

using harness::GameHarness;

// The headless host's script of the whole run: its comment lines head the inputs this test
// makes, which the file must hold in order.
const std::string kScriptFile = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/all-levels.txt";
// The inputs are compared with a stored file, so each run has to draw the same random choices.
// Changing the seed can change the inputs and then calls for a rewritten script.
constexpr uint32_t kSeed = 2;

// Splits the script into blank or '#' lines, appended to comments, and input lines, which are
// returned. Each group keeps its order, but where a comment stood among the inputs is lost. A file
// that cannot be opened gives two empty lists, and the comparison with the recorded inputs then
// fails.
std::vector<std::string> scriptInputs(std::vector<std::string>* comments) {
    std::ifstream in(kScriptFile);
    std::vector<std::string> inputs;
    for (std::string line; std::getline(in, line);) {
        (line.empty() || line[0] == '#' ? *comments : inputs).push_back(line);
    }
    return inputs;
}

// The levels' globals live as long as the process; the game starts them as below, whatever an
// earlier test of this process left in them.
void levelsAsAtLaunch() {
    // playFour waits for this counter to reach 5, so a value left by an earlier test could end
    // that wait too soon.
    level_liver_comp = 0;
    levelsix::resetHospital();
    // Level 7's first visit draws its case from two.
    var_appdelegate = 1;
    isOpenZoomView = false;
    std::fill(std::begin(Eye_Finish_Tool), std::end(Eye_Finish_Tool), false);
}

// The popup's next button, then the next level's loading scene and introduction, up to its
// first layer T.
template <class T>
T* nextLevel(GameHarness& game, welldone* popup, int level) {
    // A null popup means that the play function before this call gave up. It is reported here with
    // the level number, by ADD_FAILURE and a return, because the ASSERT macros only work in
    // functions returning void.
    if (!popup) {
        ADD_FAILURE() << "no completion popup before level " << level;
        return nullptr;
    }
    game.advance(1.5);
    shellroad::tapIn(game, popup, shellroad::kPopupNext);
    // The level number has to change with the tap itself, before the loading scene is up. It is
    // checked again below to show that loading and introduction leave it alone.
    EXPECT_EQ(RunningLevel, level);
    if (!shellroad::waitFor<LoadingScene>(game, 3)) {
        ADD_FAILURE() << "no loading scene for level " << level;
        return nullptr;
    }
    IntroductionScreen* intro = shellroad::waitFor<IntroductionScreen>(game, 10);
    if (!intro) {
        ADD_FAILURE() << "no introduction for level " << level;
        return nullptr;
    }
    T* first = shellroad::okToLevel<T>(game, intro);
    EXPECT_NE(first, nullptr) << "level " << level << " did not open";
    EXPECT_EQ(RunningLevel, level);
    return first;
}

// The chained conditions stop at the first step that fails, so no later step plays on a scene that
// did not open. The other play functions follow the same pattern, and null is their only sign of
// failure.
welldone* playOne(GameHarness& game, Stomach_Operation_View* exam) {
    levelone::examineToMouthTool(game, exam);
    if (!levelone::findObject(game) || !levelone::lightToIncision(game) ||
        !levelone::incisionToStomach(game)) {
        return nullptr;
    }
    levelone::operateStomach(game);
    return surgerytest::stitchAndBandage(game);
}

welldone* playTwo(GameHarness& game, phase_3* exam) {
    if (!leveltwo::waitForPlay(game)) {
        return nullptr;
    }
    leveltwo::examineToEarMachine(game, exam);
    phase3_EarView* view = leveltwo::earMachineToCleaning(game, exam);
    if (!view) {
        return nullptr;
    }
    leveltwo::suckAndBurn(game, view);
    // This waits up to 4 s for the popup, which the level's own test times at 2.3 s after the last
    // worm is sprayed.
    return leveltwo::creamPluckSpray(game, view);
}

welldone* playThree(GameHarness& game, Heart_Operation_View* exam) {
    levelthree::examineToLamp(game, exam);
    if (!levelthree::lampToIncision(game, exam) || !levelthree::incisionToVessel(game)) {
        return nullptr;
    }
    levelthree::repairVessel(game);
    return surgerytest::stitchAndBandage(game);
}

welldone* playFour(GameHarness& game, phase4_liver_surgery* exam) {
    if (!harness::waitForTouches(game)) {
        return nullptr;
    }
    levelfour::gelAndProbe(game, exam);
    auto* scan = shellroad::waitFor<Blood_Bacteria1>(game, 2);
    // The scan is a scene of its own, and the exam layer is used again after it, so that layer
    // must stay alive meanwhile. The counter reaching 5 is the sign that play may go on there.
    if (!scan || !harness::waitForTouches(game) || !levelfour::findGerms(game, scan) ||
        !game.waitUntil([] { return level_liver_comp == 5; }, 2.5) ||
        !levelfour::tissueMaskLamp(game, exam) || !levelfour::incisionToLiver(game)) {
        return nullptr;
    }
    levelfour::laserSpots(game);
    levelfour::creamMarks(game);
    return surgerytest::stitchAndBandage(game);
}

welldone* playFive(GameHarness& game, Phase5_HeartSurgery* surgery) {
    if (!levelfive::toStep(game, surgery, 14) || !levelfive::playStep(game, surgery, 14)) {
        return nullptr;
    }
    // The popup is looked up once, without waiting, so it must already be there when playStep
    // returns; otherwise the result is null.
    return game.find<welldone>();
}

// One station after the hub asks for it, then the new hub's top-bar next button.
void playSix(GameHarness& game, Hospital_MainView* hub, std::vector<std::string>& scenes) {
    ASSERT_TRUE(levelsix::waitForPanel(game, hub));
    // Read once the panel is up and kept in a local, so that the check after the station is about
    // the one just played, whatever the new hub asks for.
    const int asked = Which_Hospital_Popup;
    // Indexed by the station number, with an empty entry at 0 so that 1 to 4 need no shift. If 2
    // is asked for, the road gains Hospital_XrayMachineView, Hospital_XrayView and then
    // Hospital_MainView for the return to the hub.
    static const std::vector<std::string> kStations[] = {
        {},
        {"Hospital_TeethView"},
        {"Hospital_XrayMachineView", "Hospital_XrayView"},
        {"Hospital_TailView"},
        {"Hospital_FeverView"}};
    // Guards the array index on the next line. Like the other ASSERTs here it only leaves playSix,
    // so the caller has to look for a fatal failure itself.
    ASSERT_TRUE(asked >= 1 && asked <= 4) << asked;
    scenes.insert(scenes.end(), kStations[asked].begin(), kStations[asked].end());
    scenes.push_back("Hospital_MainView");
    // The station ends in a new hub, so the pointer is replaced and the panel is waited for again
    // before the next button is tapped.
    hub = levelsix::playAskedStation(game, hub);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Is_Hospital_View_Done[asked]) << asked;
    ASSERT_TRUE(levelsix::waitForPanel(game, hub));
    EXPECT_EQ(RunningLevel, 6);
    levelsix::tap(game, hub->convertToWorldSpace(hub->nextButtonSprite()->getPosition()));
}

welldone* playSeven(GameHarness& game, Playarea1* first) {
    using namespace levelseven;
    if (!harness::waitForTouches(game) || !washAndWipe(game, first) ||
        !treatUpToPicker(game, first) || !pullShards(game, first) || !binBlueGerms(game, first) ||
        !bend_phase1) {
        return nullptr;
    }
    // bend_phase1 is a global pointer, tested last in the condition above because it is
    // dereferenced here.
    engine::MenuItemImage* design = bend_phase1->design(3);
    // The item's position is relative to its parent, so the parent converts it to the world point
    // that the tap needs.
    game.tap(design->getParent()->convertToWorldSpace(design->getPosition()));
    Playarea2* second = shellroad::waitFor<Playarea2>(game, 1.0);
    if (!second) {
        return nullptr;
    }
    game.advance(2.1);
    if (!creamAndCotton(game, second) || !placeCast(game, second) || !openBoard(game, second) ||
        !cutCast(game, second)) {
        return nullptr;
    }
    pressBoardButton(game, second->castBoard()->confirm());
    return second->popup();
}

welldone* playEight(GameHarness& game, headSurgery2* outer) {
    using namespace leveleight;
    outerStepsToMagnifier(game, outer);
    // The inner view opens without a scene change, which is why the expected road lists only
    // headSurgery2 for this level. The outer layer lives on beneath it and is used again for the
    // plasters.
    headSurgery* inner = openInnerView(game, outer);
    if (!inner) {
        return nullptr;
    }
    prepareScalp(game, inner);
    openTheHead(game, inner);
    closeTheHead(game, inner);
    game.advance(2.5);
    if (!cutPlasters(game, outer)) {
        return nullptr;
    }
    // Gives the popup time to appear, since find looks only once.
    game.advance(3.0);
    return game.find<welldone>();
}

welldone* playNine(GameHarness& game, phase1Eyeview1* eyelid) {
    if (!game.waitUntil(levelnine::inputOn, 2)) {
        return nullptr;
    }
    levelnine::eyelidThrough(game, eyelid, 4);
    phase1Eye_view2* eyelash = levelnine::lampToEyelash(game, eyelid);
    if (!eyelash) {
        return nullptr;
    }
    levelnine::eyelashThrough(game, eyelash, 4);
    levelnine::placeLash(game, eyelash);
    return shellroad::waitFor<welldone>(game, 6);
}

welldone* playTen(GameHarness& game, Phase9EyeSurgery* eye) {
    return game.waitUntil(levelten::inputOn, 6) ? levelten::playToPopup(game, eye) : nullptr;
}

// The towel and the mask first, the napkin last.
welldone* playEleven(GameHarness& game, CheckupView* level) {
    using namespace leveleleven;
    game.advance(3.0);
    // The task is an argument, so it is played before this body runs. The 3.5 s pause follows
    // whether it succeeded or not, and its result is passed on to the condition below.
    const auto then = [&game](bool done) {
        game.advance(3.5);
        return done;
    };
    if (!then(doTask(game, level, CheckupView::kTowel, kTowelOnForehead)) ||
        !then(doTask(game, level, CheckupView::kOxygenMask, kMaskOnFace)) ||
        !then(doTask(game, level, CheckupView::kMedicine, kMedicineToMouth)) ||
        !then(doTask(game, level, CheckupView::kPressure, kMeterOnArm)) ||
        !then(doTask(game, level, CheckupView::kGel, kGelOnBelly, 60)) ||
        !then(scan(game, level)) || !then(listen(game, level)) || !waitForSweat(game, level) ||
        !doTask(game, level, CheckupView::kTissues, kTissuesOnForehead, 200) ||
        !game.waitUntil([&] { return level->popup() != nullptr; }, 1.0)) {
        return nullptr;
    }
    game.advance(3.0);
    return level->popup();
}

welldone* playTwelve(GameHarness& game, BirthBaby* level) {
    if (!leveltwelve::playToTheStitches(game, level) ||
        !game.waitUntil([&] { return level->popup() != nullptr; }, 6)) {
        return nullptr;
    }
    return level->popup();
}

// From the first tile every level in a row: each to its completion popup and through its next
// button into the next level's loading scene and introduction; the pet hospital, which has no
// popup, after one station by its top bar's next button. Its inputs are the headless host's
// script of the whole game.
TEST(WholeGame, PlaysEveryLevelInARowFromTheFirstTile) {
    // Runs before the harness is built, so that the game does not start on values left by another
    // test.
    levelsAsAtLaunch();
    GameHarness::Options options;
    options.seed = kSeed;
    GameHarness game(options);
    std::vector<std::string> inputs;
    // Recording begins before the way to the home screen, so those inputs belong to the script
    // too.
    game.recordScript(&inputs);
    harness::SceneSequence sequence(game);
    ASSERT_NE(shellroad::toHome(game), nullptr);
    // Marks where the log stands at the home screen; the picture check at the end skips the lines
    // before it.
    const size_t logFromHome = game.logLines().size();
    std::vector<std::string> road = {"SplashScreen", "MainScreen", "Level_screen"};
    // Adds a level's expected scenes, headed by the loading scene and introduction that lead into
    // it. A scene that is returned to is listed twice, as Stomach_Operation_View is around
    // Blood_Bacteria11. Nothing is compared until the whole run is over.
    const auto opens = [&road](std::vector<std::string> scenes) {
        road.insert(road.end(), {"LoadingScene", "IntroductionScreen"});
        road.insert(road.end(), scenes.begin(), scenes.end());
    };

    auto* stomach = levelone::toExamination(game);
    ASSERT_NE(stomach, nullptr);
    EXPECT_EQ(RunningLevel, 1);
    opens(
        {"Stomach_Operation_View", "Blood_Bacteria11", "Stomach_Operation_View", "Cutting_common"});
    // The inner call plays level 1 to its popup first; nextLevel then taps through to level 2.
    auto* ear = nextLevel<phase_3>(game, playOne(game, stomach), 2);
    ASSERT_NE(ear, nullptr);
    opens({"phase_3", "phase3_EarView"});
    auto* heart = nextLevel<Heart_Operation_View>(game, playTwo(game, ear), 3);
    ASSERT_NE(heart, nullptr);
    opens({"Heart_Operation_View", "Cutting_common"});
    auto* liver = nextLevel<phase4_liver_surgery>(game, playThree(game, heart), 4);
    ASSERT_NE(liver, nullptr);
    opens({"phase4_liver_surgery", "Blood_Bacteria1", "phase4_liver_surgery", "Cutting_common"});
    auto* chest = nextLevel<Phase5_HeartSurgery>(game, playFour(game, liver), 5);
    ASSERT_NE(chest, nullptr);
    opens({"Phase5_HeartSurgery"});
    auto* hub = nextLevel<Hospital_MainView>(game, playFive(game, chest), 6);
    ASSERT_NE(hub, nullptr);
    opens({"Hospital_MainView"});
    // The station is known only while playing, so playSix adds its scenes to the road itself.
    playSix(game, hub, road);
    // An ASSERT that fails inside playSix does not end this test, so the run is stopped here
    // before it goes on from a broken hub.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(RunningLevel, 7);
    ASSERT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
    IntroductionScreen* intro = shellroad::waitFor<IntroductionScreen>(game, 10);
    ASSERT_NE(intro, nullptr);
    auto* leg = shellroad::okToLevel<Playarea1>(game, intro);
    ASSERT_NE(leg, nullptr);
    opens({"Playarea1", "Playarea2"});
    auto* head = nextLevel<headSurgery2>(game, playSeven(game, leg), 8);
    ASSERT_NE(head, nullptr);
    opens({"headSurgery2"});
    auto* eyelid = nextLevel<phase1Eyeview1>(game, playEight(game, head), 9);
    ASSERT_NE(eyelid, nullptr);
    opens({"phase1Eyeview1", "phase1Eye_view2"});
    auto* eye = nextLevel<Phase9EyeSurgery>(game, playNine(game, eyelid), 10);
    ASSERT_NE(eye, nullptr);
    opens({"Phase9EyeSurgery"});
    auto* checkup = nextLevel<CheckupView>(game, playTen(game, eye), 11);
    ASSERT_NE(checkup, nullptr);
    opens({"CheckupView"});
    auto* birth = nextLevel<BirthBaby>(game, playEleven(game, checkup), 12);
    ASSERT_NE(birth, nullptr);
    opens({"BirthBaby"});
    welldone* last = playTwelve(game, birth);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getParent(), birth);
    EXPECT_EQ(RunningLevel, 12);

    game.advance(1.5);
    game.recordScript(nullptr);

    EXPECT_EQ(sequence.scenes(), road);
    std::vector<std::string> comments;
    // Read before any rewriting, because opening the file for output empties it and its comment
    // lines must be carried over. The comparison below therefore uses the old contents: a run that
    // writes changed inputs still fails, and the next one can pass.
    const std::vector<std::string> written = scriptInputs(&comments);
    // Only the variable's presence counts, so even the value 0 turns rewriting on.
    if (std::getenv("DOCTOR_WRITE_ALL_LEVELS_SCRIPT")) {
        std::ofstream out(kScriptFile);
        for (const std::string& line : comments) {
            out << line << "\n";
        }
        for (const std::string& line : inputs) {
            out << line << "\n";
        }
    }
    EXPECT_EQ(written, inputs) << "host/scripts/all-levels.txt no longer plays this run";
    const std::vector<std::string> lines = game.logLines();
    for (size_t i = logFromHome; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find("missing picture"), std::string::npos) << lines[i];
    }
}

}  // namespace
