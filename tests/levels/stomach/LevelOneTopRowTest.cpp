#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "levels/stomach/StomachOperation_KeyView.h"
#include "levels/stomach/Stomach_Operation_View.h"
#include "levels/surgery_common/Bandage_Common_View.h"
#include "levels/surgery_common/Blood_Bacteria11.h"
#include "levels/surgery_common/Cutting_common.h"
#include "tests/harness/Timeline.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/stomach/LevelOneRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

// Every scene and layer of level 1 with each way out it has, at the steps where a press could
// do more than leave: a tool let go on a button, a hint showing, a step's timers and sequences
// still running.
namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using harness::GameHarness;
using harness::LevelScene;
using harness::TopRow;
using namespace levelone;

// The examination has no previous button and its next button at 177; the probe scan has the
// usual row without a previous button. Both are squeezed, their row raised by 2.5 x 44.
constexpr float kRaisedRow = 969 + 2.5f * 44;
const TopRow kExaminationRow{{60, kRaisedRow}, std::nullopt, {177, kRaisedRow}, std::nullopt};
const TopRow kScanRow{{60, kRaisedRow}, std::nullopt, {720, kRaisedRow}, std::nullopt};
// The incision scene parks its previous button in level 1; the stomach layer has none; the
// bandaging layer hides and parks it.
const TopRow kIncisionRow{{60, 969}, std::nullopt, {720, 969}, std::nullopt};

// A tool the state relies on lying under a button; the case is void without it.
Node* withToolOn(Node* layer, const Sprite* tool, Vec2 button) {
    if (!layer || !tool || !tool->getBoundingBox().containsPoint(button)) {
        ADD_FAILURE() << "the tool does not lie under the button at " << button.x << ", "
                      << button.y;
        return nullptr;
    }
    return layer;
}

// The level's own state the nodes do not show: the z-order every pick and drag sets, and the
// globals the steps hand on.
std::string levelState(Node* layer) {
    std::string state = "whichlevel " + std::to_string(whichlevel) + ", object " +
                        std::to_string(rndmObject) + ", found " +
                        std::to_string(check_scale_stomach) + ", z";
    return state + surgerytest::zOrdersUnder(layer);
}

// The examination.

enum class Exam { kReady, kSyringeIn, kPumping, kSalineRunning, kScanComing, kLightOn };

Node* examinationAt(GameHarness& game, Exam at) {
    Stomach_Operation_View* exam = toExamination(game);
    if (!exam || !harness::waitForSound(game, "give an injection.mp3", 5)) {
        return nullptr;
    }
    switch (at) {
        case Exam::kReady:
            break;
        case Exam::kSyringeIn:
            dragIn(game, exam, kSyringe, kSyringeDrop);
            game.advance(0.2);
            break;
        case Exam::kPumping:
            injectAndPutOnTheCuff(game, exam);
            pump(game, exam, 1);
            break;
        case Exam::kSalineRunning:
            injectAndPutOnTheCuff(game, exam);
            pump(game, exam, 3);
            game.advance(1.0);
            dragIn(game, exam, kSaline, kSalineDrop);
            game.advance(1.0);
            break;
        case Exam::kScanComing:
            // The scan is pushed 1.0 s after the mouth tool's drop.
            examineToMouthTool(game, exam);
            game.advance(0.5);
            break;
        case Exam::kLightOn:
            // The fade into the incision scene starts 1.0 s after the light's drop.
            examineToMouthTool(game, exam);
            exam = findObject(game) ? shellroad::waitFor<Stomach_Operation_View>(game, 4) : nullptr;
            if (!exam || !harness::waitForSound(game, "give some light.mp3", 3)) {
                return nullptr;
            }
            dragIn(game, exam, kLightPick, kLightDrop);
            game.advance(0.5);
            break;
    }
    return exam;
}

// The probe scan, ready or with the object found: then the lens glides onto it and the scan
// pops 1.5 s later.
Node* probeScanAt(GameHarness& game, bool found) {
    auto* exam = static_cast<Stomach_Operation_View*>(examinationAt(game, Exam::kReady));
    if (!exam) {
        return nullptr;
    }
    examineToMouthTool(game, exam);
    auto* scan = shellroad::waitFor<Blood_Bacteria11>(game, 3);
    if (!scan || !harness::waitForTouches(game) || (found && !findObject(game))) {
        return nullptr;
    }
    return scan;
}

// The incision scene, step by step with the finger of the level's road.

enum class Cut { kReady, kCottonRubbing, kKnifePlaced, kHalfway, kOpening };

Node* incisionAt(GameHarness& game, Cut until) {
    auto* exam = static_cast<Stomach_Operation_View*>(examinationAt(game, Exam::kReady));
    if (!exam) {
        return nullptr;
    }
    examineToMouthTool(game, exam);
    if (!findObject(game) || !lightToIncision(game) || !harness::waitForTouches(game)) {
        return nullptr;
    }
    auto* scene = game.find<Cutting_common>();
    if (until == Cut::kReady) {
        return scene;
    }
    game.drag({124, 228}, {354, 765}, 0.5);
    if (until == Cut::kCottonRubbing) {
        game.advance(1.0);
        return scene;
    }
    game.advance(3.2);
    game.drag({316, 238}, {480, 790}, 0.5);
    if (until == Cut::kKnifePlaced) {
        game.advance(0.5);
        return scene;
    }
    game.touchDown({450, 805});
    const int moves = until == Cut::kHalfway ? 20 : 40;
    for (int i = 0; i < moves; ++i) {
        game.touchMove({450, 800.0f - 10 * i});
    }
    game.touchUp({450, 800.0f - 10 * moves});
    game.advance(0.6);
    if (until == Cut::kHalfway) {
        return scene;
    }
    game.drag({478, 229}, {295, 620}, 0.5);
    game.advance(0.6);
    game.drag({594, 229}, {355, 620}, 0.5);
    // The gap has widened and the incision zooms away; the organ layer comes at 1.8 s and
    // speaks 1.0 s later, inside a press's fade.
    game.advance(1.4);
    return scene;
}

// The stomach layer.

enum class Organ {
    kReady,
    kGrowing,
    kScalpelOnLevel,
    kScalpelOnNext,
    kCutHalfway,
    kExtracting,
    kTubeOnLevel,
    kTubeOnNext,
    kSpreading
};

// A panel let go over a button slides home; the finger goes up the left edge first, clear of
// the targets, and lets go where the panel covers the button for the frame that follows.
Node* letGoOn(GameHarness& game, Node* stomach, Vec2 panel, const char* picture, Vec2 finger,
              Vec2 button) {
    game.dragPath({panel, {panel.x, 900}, finger}, 0.3);
    return withToolOn(stomach, surgerytest::spriteWith(game, picture), button);
}

Node* stomachAt(GameHarness& game, Organ at) {
    if (!incisionAt(game, at == Organ::kGrowing ? Cut::kOpening : Cut::kReady)) {
        return nullptr;
    }
    if (at == Organ::kGrowing) {
        // Touches come 2.0 s after the layer, while its holder still grows (until about 3.1 s).
        auto* stomach = shellroad::waitFor<StomachOperation_KeyView>(game, 3);
        if (!stomach || !harness::waitForTouches(game)) {
            return nullptr;
        }
        game.advance(0.3);
        return stomach;
    }
    StomachOperation_KeyView* stomach = incisionToStomach(game);
    if (!stomach) {
        return nullptr;
    }
    constexpr const char* kScalpelPicture = "opera_Opration_Scalpel_Panel 02.png";
    constexpr const char* kTubePicture = "StomachOperation_keyView_Tube_Panel.png";
    harness::Timeline timeline(game);
    switch (at) {
        case Organ::kReady:
        case Organ::kGrowing:
            return stomach;
        case Organ::kScalpelOnLevel:
            return letGoOn(game, stomach, kScalpelPanel, kScalpelPicture, {10, 950},
                           kIncisionRow.level);
        case Organ::kScalpelOnNext:
            return letGoOn(game, stomach, kScalpelPanel, kScalpelPicture, {670, 950},
                           kIncisionRow.next);
        case Organ::kCutHalfway: {
            std::vector<Vec2> stroke = scalpelStroke();
            stroke.resize(16);
            game.dragPath(stroke, 0.1);
            game.advance(0.3);
            return stomach;
        }
        default:
            break;
    }
    game.dragPath(scalpelStroke(), 0.1);
    game.advance(0.6);
    game.drag(kTweezersPanel, kTweezersDrop, 0.5);
    if (at == Organ::kExtracting) {
        // The tweezers carry the object to the tray 2.0 s after the grab.
        surgerytest::advanceAfter(game, timeline, "Kay Pick.mp3", 1.7);
        return stomach;
    }
    game.advance(3.3);
    switch (at) {
        case Organ::kTubeOnLevel:
            return letGoOn(game, stomach, kTubePanel, kTubePicture, {70, 960}, kIncisionRow.level);
        case Organ::kTubeOnNext:
            return letGoOn(game, stomach, kTubePanel, kTubePicture, {760, 960}, kIncisionRow.next);
        default:
            // The three "cream put.mp3" run on for 1.56 s.
            game.drag(kTubePanel, kTubeDrop, 0.5);
            surgerytest::advanceAfter(game, timeline, "cream put.mp3", 0.3);
            return stomach;
    }
}

// The bandaging layer.

enum class Bandage { kReady, kStitchJustMade, kStitched, kBandageOn, kPraised, kClosingLine };

Node* bandagingAt(GameHarness& game, Bandage until) {
    if (!stomachAt(game, Organ::kReady)) {
        return nullptr;
    }
    operateStomach(game);
    Node* layer = stomach_bandage_Class;
    if (until == Bandage::kReady) {
        return layer;
    }
    using surgerytest::kStitchPoints;
    // The finger lets go on the frame after the stitch, before its sound is due.
    const int stitches = until == Bandage::kStitchJustMade ? 3 : Bandage_Common_View::kStitches;
    Vec2 finger = surgerytest::kNeedleSlot;
    game.touchDown(finger);
    for (int s = 0; s < stitches; ++s) {
        const Vec2 from = finger;
        finger = kStitchPoints[s] + surgerytest::kNeedleOffset;
        for (int i = 1; i <= 6; ++i) {
            game.touchMove(from.lerp(finger, i / 6.0f));
        }
    }
    game.touchUp(finger);
    if (until == Bandage::kStitchJustMade) {
        return layer;
    }
    if (until == Bandage::kStitched) {
        game.advance(0.3);
        return layer;
    }
    game.advance(2.5);
    harness::Timeline timeline(game);
    game.drag(surgerytest::kBandageSlot, surgerytest::kBandageDrop, 0.5);
    if (until == Bandage::kBandageOn) {
        surgerytest::advanceAfter(game, timeline, "bandage.mp3", 0.3);
    } else {
        harness::waitForSound(game, "PhaseCompleted.mp3", 2);
        // The closing line starts 1.0 s after the burst and the popup follows it 4.51 s later.
        surgerytest::advanceAfter(game, timeline, "PhaseCompleted.mp3",
                                  until == Bandage::kPraised ? 0.5 : 4.7);
    }
    return layer;
}

// A scene of the table: reached at `stage` along `reach`, pressed on `row`.
template <class Stage>
LevelScene at(const char* name, Node* (*reach)(GameHarness&, Stage), Stage stage,
              const TopRow& row) {
    return {name, [reach, stage](GameHarness& g) { return reach(g, stage); }, row, {}, levelState};
}

const LevelScene kScenes[] = {
    at("Examination", examinationAt, Exam::kReady, kExaminationRow),
    at("ExaminationSyringeIn", examinationAt, Exam::kSyringeIn, kExaminationRow),
    at("ExaminationPumping", examinationAt, Exam::kPumping, kExaminationRow),
    at("ExaminationSalineRunning", examinationAt, Exam::kSalineRunning, kExaminationRow),
    at("ExaminationScanComing", examinationAt, Exam::kScanComing, kExaminationRow),
    at("ExaminationLightOn", examinationAt, Exam::kLightOn, kExaminationRow),
    at("ProbeScan", probeScanAt, false, kScanRow),
    at("ProbeScanObjectFound", probeScanAt, true, kScanRow),
    at("Incision", incisionAt, Cut::kReady, kIncisionRow),
    at("IncisionCottonRubbing", incisionAt, Cut::kCottonRubbing, kIncisionRow),
    at("IncisionKnifePlaced", incisionAt, Cut::kKnifePlaced, kIncisionRow),
    at("IncisionCutHalfway", incisionAt, Cut::kHalfway, kIncisionRow),
    at("IncisionOpening", incisionAt, Cut::kOpening, kIncisionRow),
    at("Stomach", stomachAt, Organ::kReady, kIncisionRow),
    at("StomachGrowing", stomachAt, Organ::kGrowing, kIncisionRow),
    at("StomachScalpelLetGoOnTheLevelButton", stomachAt, Organ::kScalpelOnLevel, kIncisionRow),
    at("StomachScalpelLetGoOnTheNextButton", stomachAt, Organ::kScalpelOnNext, kIncisionRow),
    at("StomachCutHalfway", stomachAt, Organ::kCutHalfway, kIncisionRow),
    at("StomachExtracting", stomachAt, Organ::kExtracting, kIncisionRow),
    at("StomachTubeLetGoOnTheLevelButton", stomachAt, Organ::kTubeOnLevel, kIncisionRow),
    at("StomachTubeLetGoOnTheNextButton", stomachAt, Organ::kTubeOnNext, kIncisionRow),
    at("StomachSpreading", stomachAt, Organ::kSpreading, kIncisionRow),
    at("Bandaging", bandagingAt, Bandage::kReady, kIncisionRow),
    at("BandagingStitchJustMade", bandagingAt, Bandage::kStitchJustMade, kIncisionRow),
    at("BandagingStitched", bandagingAt, Bandage::kStitched, kIncisionRow),
    at("BandagingBandageOn", bandagingAt, Bandage::kBandageOn, kIncisionRow),
    at("BandagingPraised", bandagingAt, Bandage::kPraised, kIncisionRow),
    at("BandagingClosingLine", bandagingAt, Bandage::kClosingLine, kIncisionRow),
};

class LevelOneTopRow : public harness::TopRowTest {};

TEST_P(LevelOneTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelOneTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

}  // namespace
