#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/harness/Timeline.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/liver_surgery/LevelFourRoad.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using harness::GameHarness;
using harness::kFrame;
using harness::scene;
using harness::SceneSequence;
using harness::sound;
using namespace levelfour;

// A condition on a sprite of the examination, false while the examination is not running.
std::function<bool()> onExamination(GameHarness& game, const std::string& picture,
                                    std::function<bool(Sprite*)> holds) {
    return [&game, picture, holds] {
        return game.find<phase4_liver_surgery>() && holds(surgerytest::spriteWith(game, picture));
    };
}

int spritesShowing(const GameHarness& game, const std::vector<std::string>& files,
                   const std::function<bool(Sprite*)>& accept) {
    int count = 0;
    for (const std::string& file : files) {
        engine::Texture2D* texture = surgerytest::picture(file);
        game.visitNodes([&](engine::Node* node) {
            auto* sprite = dynamic_cast<Sprite*>(node);
            if (sprite && sprite->getTexture() == texture && accept(sprite)) {
                ++count;
            }
        });
    }
    return count;
}

bool heard(const GameHarness& game, const std::string& file) {
    return harness::countOf(game.soundsPlayed(), file) > 0;
}

// From the level select's fourth tile through the examination, the germ scan, the incision, the
// liver and the bandaging to the popup, whose next button opens level 5.
TEST(LevelFour, PlaysFromTheFourthTileToTheNextLevel) {
    GameHarness game;
    SceneSequence sequence(game);
    harness::Timeline timeline(game);
    const auto offered = [](Sprite* s) { return s->getOpacity() == 250; };
    timeline.watch("probe offered", onExamination(game, "phase4_pnl_sonographytool.png", offered));
    timeline.watch("tissue offered", onExamination(game, "pase4_pnl_Tishu-paper.png", offered));
    timeline.watch("mask offered", onExamination(game, "New_04_NewOxyzen2.png", offered));
    timeline.watch("gel wiped off", onExamination(game, "phase4_Gel_drooped_Spread.png",
                                                  [](Sprite* s) { return !s->isVisible(); }));
    timeline.watch("scan done", [] { return level_liver_comp == 1; });
    timeline.watch("touches taken", [] {
        return !TouchManage && engine::Director::getInstance()->getEventDispatcher()->isEnabled();
    });
    timeline.watch("liver layer", [&game] { return game.find<liver_surgery_phase4>(); });
    timeline.watch("tube offered", [&game] {
        return game.find<liver_surgery_phase4>() &&
               surgerytest::spriteWith(game, "phase4_Tube.png")->getOpacity() == 255;
    });
    // The global outlives the layer: it is read only while the liver layer runs.
    timeline.watch("bandaging zoomed in", [&game] {
        return game.find<liver_surgery_phase4>() && bandage_Class->getParent()->getScale() == 1.0f;
    });
    phase4_liver_surgery* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(RunningLevel, 4);
    EXPECT_EQ(whichlevel, 4);
    Sprite* tissueIcon = surgerytest::spriteWith(game, "pase4_pnl_Tishu-paper.png");
    ASSERT_NE(tissueIcon, nullptr);

    gelAndProbe(game, exam);
    Blood_Bacteria1* scan = shellroad::waitFor<Blood_Bacteria1>(game, 2);
    ASSERT_NE(scan, nullptr);
    ASSERT_TRUE(waitForTouches(game));
    ASSERT_TRUE(findGerms(game, scan));
    // Until the scan pops, the covered examination runs no update.
    game.advance(1.0);
    EXPECT_EQ(game.find<Blood_Bacteria1>(), scan);
    EXPECT_EQ(level_liver_comp, 1);
    EXPECT_EQ(tissueIcon->getOpacity(), 150);
    ASSERT_TRUE(game.waitUntil([] { return level_liver_comp == 5; }, 1.0));
    EXPECT_EQ(game.find<phase4_liver_surgery>(), exam);
    EXPECT_EQ(tissueIcon->getOpacity(), 250);

    ASSERT_NE(tissueMaskLamp(game, exam), nullptr);
    liver_surgery_phase4* liver = incisionToLiver(game);
    ASSERT_NE(liver, nullptr);
    EXPECT_EQ(cutting_liver_start, liver);

    const std::vector<std::string> damage = {"phase4_Damage_01.png", "phase4_Damage_02.png"};
    const std::vector<std::string> cream = {"phase4_Damagecream_01.png",
                                            "phase4_Damagecream_02.png"};
    laserSpots(game);
    EXPECT_EQ(spritesShowing(game, damage, [](Sprite* s) { return s->getOpacity() == 0; }), 20);
    EXPECT_EQ(spritesShowing(game, cream, [](Sprite* s) { return s->isVisible(); }), 20);
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "Laser Gun.mp3"), 20);
    creamMarks(game);
    EXPECT_EQ(spritesShowing(game, {"phase4_Tube_02.png"},
                             [](Sprite* s) { return s->getOpacity() == 255; }),
              10);
    EXPECT_EQ(bandage_Class->getParent()->getScale(), 1.0f);

    welldone* popup = surgerytest::stitchAndBandage(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), bandage_Class);
    EXPECT_EQ(RunningLevel, 4);
    EXPECT_EQ(firstVoiceLines(game), voiceLines());
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
    const std::vector<std::string> road = {
        "SplashScreen",    "MainScreen",           "Level_screen",
        "LoadingScene",    "IntroductionScreen",   "phase4_liver_surgery",
        "Blood_Bacteria1", "phase4_liver_surgery", "Cutting_common"};
    EXPECT_EQ(sequence.scenes(), road);

    // The examination: its line as it is built, the fade of 1.0 s, touches from 3.0 s; the gel
    // step closes 4.0 s after its hit, the scan comes 1.0 s after the probe's and goes 1.2 s
    // after its last germ, the tissue offered on the examination's first frame back; the mask
    // 0.5 s after the last rub, the oxygen line every 4.0 s, the incision 0.8 s after the lamp.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, sound("oh this patient needs a lever  surgery.mp3"),
        {{1.0 + kFrame, scene("phase4_liver_surgery")}, {3.0, "touches taken"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Cat_Surgery_Sad.mp3"),
                                         {{1.2 + kFrame, sound("cream put.mp3")},
                                          {4.0, sound("particle 1.mp3")},
                                          {4.0, "probe offered"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("sonography machine.mp3"),
                                         {{1.0, scene("Blood_Bacteria1")}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "scan done",
        {{1.2, scene("phase4_liver_surgery")}, {1.2 + kFrame, "tissue offered"}}));
    // The gel is first seen hidden when the examination opens; then spread, then wiped off.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "gel wiped off", {{0.5, sound("particle 1.mp3")}, {0.5, "mask offered"}}, 2));
    const auto maskVoice = timeline.timeOf(sound("lets put on an oxygen mask.mp3"));
    ASSERT_TRUE(maskVoice.has_value());
    const auto maskOn = timeline.timeAfter(sound("particle 1.mp3"), *maskVoice);
    ASSERT_TRUE(maskOn.has_value());
    EXPECT_TRUE(harness::followsTimeline(timeline, *maskOn, {{4.0, sound("oxygen mask.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, sound("light put.mp3"),
        {{0, sound("particle 1.mp3")}, {1.8 + kFrame, scene("Cutting_common")}}));
    // The liver layer: its line at 1.0 s, touches at 2.0 s (the bandaging layer's timer); each
    // hit's step ends 2.0 s later, the last spot's with the tube offered, the last mark's with
    // the bandaging layer zoomed in 1.1 s after it.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "liver layer",
        {{1.0, sound("lets use the lasor gun.mp3")}, {2.0, "touches taken"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Laser Gun.mp3"),
                                         {{2.0, sound("particle 1.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("Laser Gun.mp3"),
                                         {{2.0, sound("particle 1.mp3")},
                                          {2.0, sound("now appy some ointment.mp3")},
                                          {2.0, "tube offered"}},
                                         20));
    // The tube's cream is heard 0.4 s after its hit (the gel's three come first).
    EXPECT_TRUE(harness::followsTimeline(
        timeline, sound("cream put.mp3"),
        {{1.6, sound("particle 1.mp3")}, {2.7 + kFrame, "bandaging zoomed in"}}, 3 + 10));
    EXPECT_EQ(timeline.timeOf("bandaging zoomed in", 2), std::nullopt);
    game.advance(1.5);
    shellroad::tapIn(game, popup, shellroad::kPopupNext);
    EXPECT_EQ(RunningLevel, 5);
    EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
}

// Dimmed tools pick nothing, a drop short of the target sends the tool home and the step stays
// open, and one back press leaves for one level select.
TEST(LevelFourExamination, WrongMovesChangeNothing) {
    GameHarness game;
    phase4_liver_surgery* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    Sprite* gelIcon = surgerytest::spriteWith(game, "phase4_pnl_Gel.png");
    ASSERT_NE(gelIcon, nullptr);
    const Vec2 gelHome = gelIcon->getPosition();

    // The probe is dimmed until the gel step ends.
    dragIn(game, exam, kProbeIcon, kProbeDrop);
    game.advance(1.5);
    EXPECT_FALSE(heard(game, "lets perform a sonography.mp3"));
    EXPECT_EQ(game.find<Blood_Bacteria1>(), nullptr);

    // The gel dropped on the panel goes back.
    dragIn(game, exam, kGelIcon, kGelIcon + Vec2(60, 40));
    game.advance(0.5);
    EXPECT_TRUE(gelIcon->isVisible());
    EXPECT_EQ(gelIcon->getPosition(), gelHome);
    EXPECT_FALSE(heard(game, "Cat_Surgery_Sad.mp3"));
    dragIn(game, exam, kGelIcon, kGelDrop);
    EXPECT_TRUE(heard(game, "Cat_Surgery_Sad.mp3"));

    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                               "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(RunningLevel, 4);
}

class LiverLayer : public testing::Test {
protected:
    void SetUp() override {
        surgerytest::setSurgeryGlobals(4, 4);
        surgerytest::runScene(game, Cutting_common::createScene());
        liver = incisionToLiver(game);
        ASSERT_NE(liver, nullptr);
    }
    int marksCreamed() const {
        return spritesShowing(game, {"phase4_Tube_02.png"},
                              [](Sprite* s) { return s->getOpacity() > 0; });
    }
    GameHarness game;
    liver_surgery_phase4* liver = nullptr;
};

TEST_F(LiverLayer, DimmedTubeAndShortLaserDoNothing) {
    Sprite* laserIcon = surgerytest::spriteWith(game, "phase4_laser_Panel.png");
    ASSERT_NE(laserIcon, nullptr);
    // The tube is not live during the laser step.
    useToolOn(game, kTubeIcon, liver_surgery_phase4::markPosition(1), kTubeTipOffset);
    EXPECT_EQ(marksCreamed(), 0);
    // A laser lifted between spots goes back to the panel.
    game.touchDown(kLaserIcon);
    game.touchMove({700, 250});
    EXPECT_FALSE(laserIcon->isVisible());
    game.touchUp({700, 250});
    EXPECT_TRUE(laserIcon->isVisible());
    EXPECT_FALSE(heard(game, "Laser Gun.mp3"));
    // A pick and a release without a move lasers nothing either.
    game.tap(kLaserIcon);
    EXPECT_FALSE(heard(game, "Laser Gun.mp3"));
    // One spot; the laser must be picked again for the next.
    useToolOn(game, kLaserIcon, liver_surgery_phase4::spotPosition(1), kLaserTipOffset);
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "Laser Gun.mp3"), 1);
    EXPECT_EQ(laserIcon->getOpacity(), 255);
}

TEST_F(LiverLayer, OneBackPressOpensOneLevelSelect) {
    game.touchDown(kLaserIcon);
    game.touchMove({700, 250});
    const auto before = game.analyticsScreens().size();
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    const auto screens = game.analyticsScreens();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(screens.begin() + before, screens.end()),
                               "Brisqueth : Level_screen"),
              1);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

// From the examination ready for play to the tissue offered, after the germ scan.
bool toTissue(GameHarness& game, phase4_liver_surgery* exam) {
    gelAndProbe(game, exam);
    Blood_Bacteria1* scan = shellroad::waitFor<Blood_Bacteria1>(game, 2);
    return scan && waitForTouches(game) && findGerms(game, scan) &&
           game.waitUntil([] { return level_liver_comp == 5; }, 2.0) && waitForTouches(game);
}

// The tissue wipes the gel off on the 51st move counted over it: the 30th dims the gel, the
// 50th dims it more, and only the 51st ends the step, the mask offered 0.5 s later.
struct Rubs {
    int count;
    int gelOpacity;  // 0: wiped off
};
void PrintTo(const Rubs& c, std::ostream* os) {
    *os << c.count << " rubs";
}

class LevelFourRubs : public testing::TestWithParam<Rubs> {};

TEST_P(LevelFourRubs, EndTheTissueStepOnTheFiftyFirst) {
    const Rubs& rubs = GetParam();
    GameHarness game;
    phase4_liver_surgery* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    ASSERT_TRUE(toTissue(game, exam));
    Sprite* gel = surgerytest::spriteWith(game, "phase4_Gel_drooped_Spread.png");
    Sprite* mask = surgerytest::spriteWith(game, "New_04_NewOxyzen2.png");
    ASSERT_TRUE(gel && mask);
    game.touchDown(shellroad::onScreen(exam, kTissueIcon));
    for (int rub = 0; rub < rubs.count; ++rub) {
        game.touchMove(shellroad::onScreen(exam, kRubCentre + Vec2(rub % 2 ? 12.0f : -12.0f, 0)));
    }
    if (rubs.gelOpacity) {
        EXPECT_TRUE(gel->isVisible());
        EXPECT_EQ(gel->getOpacity(), rubs.gelOpacity);
    } else {
        EXPECT_FALSE(gel->isVisible());
    }
    game.touchUp(shellroad::onScreen(exam, kRubCentre));
    game.advance(1.0);
    EXPECT_EQ(mask->getOpacity(), rubs.gelOpacity ? 150 : 250);
}

INSTANTIATE_TEST_SUITE_P(Counts, LevelFourRubs,
                         testing::Values(Rubs{29, 255}, Rubs{30, 150}, Rubs{50, 100}, Rubs{51, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.count) + "Rubs";
                         });

// The mask dragged to y 700 goes back to the panel while the finger is down; just short of it
// the same finger still puts it on.
class LevelFourMaskLine : public testing::TestWithParam<bool> {};

TEST_P(LevelFourMaskLine, PutsTheMaskBackFromItsLine) {
    const bool pastTheLine = GetParam();
    GameHarness game;
    phase4_liver_surgery* exam = toExamination(game);
    ASSERT_NE(exam, nullptr);
    ASSERT_TRUE(toTissue(game, exam));
    game.touchDown(shellroad::onScreen(exam, kTissueIcon));
    for (int rub = 0; rub < 60; ++rub) {
        game.touchMove(shellroad::onScreen(exam, kRubCentre + Vec2(rub % 2 ? 12.0f : -12.0f, 0)));
    }
    game.touchUp(shellroad::onScreen(exam, kRubCentre));
    game.advance(1.2);
    Sprite* lamp = surgerytest::spriteWith(game, "SOV_light.png");
    ASSERT_NE(lamp, nullptr);
    const float y = pastTheLine ? 700.01f : 699.99f;
    harness::dragPathIn(game, exam, {kMaskIcon, {kMaskIcon.x, y}, kMaskDrop});
    // Once on, the mask offers the lamp, which starts to pulse.
    EXPECT_EQ(lamp->getNumberOfRunningActions() > 0, !pastTheLine);
    EXPECT_EQ(surgerytest::spriteWith(game, "phase4_Oxyzen_Mouth.png")->isVisible(), !pastTheLine);
}

INSTANTIATE_TEST_SUITE_P(Lines, LevelFourMaskLine, testing::Bool(), [](const auto& info) {
    return info.param ? "JustPastTheLine" : "JustShort";
});

// The laser step ends with the 20th spot and the ointment step with the 10th mark, each 2.0 s
// after its hit; one short leaves the step open.
TEST_F(LiverLayer, LaserStepEndsOnTheTwentiethSpot) {
    Sprite* tube = surgerytest::spriteWith(game, "phase4_Tube.png");
    ASSERT_NE(tube, nullptr);
    for (int spot = 1; spot <= 19; ++spot) {
        useToolOn(game, kLaserIcon, liver_surgery_phase4::spotPosition(spot), kLaserTipOffset);
    }
    game.advance(1.0);
    EXPECT_EQ(tube->getOpacity(), 155);
    useToolOn(game, kLaserIcon, liver_surgery_phase4::spotPosition(20), kLaserTipOffset);
    EXPECT_EQ(tube->getOpacity(), 255);
}

TEST_F(LiverLayer, OintmentStepEndsOnTheTenthMark) {
    laserSpots(game);
    for (int mark = 1; mark <= 9; ++mark) {
        useToolOn(game, kTubeIcon, liver_surgery_phase4::markPosition(mark), kTubeTipOffset);
    }
    game.advance(2.0);
    EXPECT_EQ(bandage_Class->getParent()->getScale(), 0.0f);
    EXPECT_EQ(marksCreamed(), 9);
    useToolOn(game, kTubeIcon, liver_surgery_phase4::markPosition(10), kTubeTipOffset);
    game.advance(1.2);
    EXPECT_EQ(bandage_Class->getParent()->getScale(), 1.0f);
}

// The top row of the examination and the germ scan (their layers are squeezed) and of the
// other scenes and layers.
const harness::TopRow kSqueezedRow = harness::topRowAt(969 + 2.5f * 44);
const harness::TopRow kRow = harness::topRowAt(969);

Vec2 onScreen(engine::Node* layer, Vec2 point) {
    return shellroad::onScreen(layer, point);
}

// The gel on the belly, its drops falling one a second from 0.5 s after the hit, each with its
// cream sound 0.7 s into the fall, and the step's end 4.0 s after the hit still to come.
engine::Node* examinationGelDropping(GameHarness& g) {
    phase4_liver_surgery* exam = toExamination(g);
    if (!exam || !surgerytest::dragUntilHeard(g, onScreen(exam, kGelIcon), onScreen(exam, kGelDrop),
                                              "Cat_Surgery_Sad.mp3")) {
        return nullptr;
    }
    // Early in the second drop's fall: two sounds still to come.
    if (!harness::waitForSound(g, "cream put.mp3", 2)) {
        return nullptr;
    }
    g.advance(0.6);
    return harness::countOf(g.soundsPlayed(), "cream put.mp3") == 1 ? exam : nullptr;
}

// The probe on the gel, the germ scan 1.0 s after the hit still to come.
engine::Node* examinationProbePlaced(GameHarness& g) {
    phase4_liver_surgery* exam = toExamination(g);
    if (!exam) {
        return nullptr;
    }
    spreadGel(g, exam);
    if (!surgerytest::dragUntilHeard(g, onScreen(exam, kProbeIcon), onScreen(exam, kProbeDrop),
                                     "sonography machine.mp3")) {
        return nullptr;
    }
    g.advance(0.3);
    return g.find<Blood_Bacteria1>() ? nullptr : exam;
}

// The examination with the mask on and the lamp offered, or null.
phase4_liver_surgery* examinationMaskOn(GameHarness& g) {
    phase4_liver_surgery* exam = toExamination(g);
    if (!exam || !toTissue(g, exam)) {
        return nullptr;
    }
    wipeAndMask(g, exam);
    return exam;
}

// The lamp dragged under the next button and let go, then dragged there once more before its
// return lock of 0.6 s is over, so it stays there and stays the tool in hand.
engine::Node* examinationLampUnderTheBar(GameHarness& g) {
    phase4_liver_surgery* exam = examinationMaskOn(g);
    if (!exam) {
        return nullptr;
    }
    g.advance(1.0);
    dragIn(g, exam, kLamp, kSqueezedRow.next);
    dragIn(g, exam, kSqueezedRow.next - Vec2(0, 100), kSqueezedRow.next, 0.2);
    g.advance(0.7);
    Sprite* lamp = surgerytest::spriteWith(g, "SOV_light.png");
    return lamp && lamp->getBoundingBox().containsPoint(kSqueezedRow.next) &&
                   !heard(g, "light put.mp3")
               ? exam
               : nullptr;
}

// The lamp on the belly, the incision scene 0.8 s after the hit still to come.
engine::Node* examinationLampPlaced(GameHarness& g) {
    phase4_liver_surgery* exam = examinationMaskOn(g);
    if (!exam) {
        return nullptr;
    }
    g.advance(4.5);
    if (!surgerytest::dragUntilHeard(g, onScreen(exam, kLamp), onScreen(exam, kLampDrop),
                                     "light put.mp3")) {
        return nullptr;
    }
    g.advance(0.3);
    return g.find<Cutting_common>() ? nullptr : exam;
}

// Moments of the germ scan over the examination: taking touches, the knob held north by a
// second finger with the lens moving and the drag sound looping, and every germ found with the
// scan's pop 1.2 s later still to come.
enum class ScanMoment { kReady, kKnobHeld, kGermsFound };

engine::Node* germScanAt(GameHarness& g, ScanMoment moment) {
    phase4_liver_surgery* exam = toExamination(g);
    if (!exam) {
        return nullptr;
    }
    gelAndProbe(g, exam);
    Blood_Bacteria1* scan = shellroad::waitFor<Blood_Bacteria1>(g, 2);
    if (!scan || !waitForTouches(g)) {
        return nullptr;
    }
    switch (moment) {
        case ScanMoment::kReady:
            return scan;
        case ScanMoment::kKnobHeld:
            g.touchDown(onScreen(scan, kGermKnob), 1);
            g.touchMove(onScreen(scan, kGermKnob + Vec2(0, 39)), 1);
            g.advance(0.3);
            return heard(g, "Navigator button Drag 2.mp3") ? scan : nullptr;
        case ScanMoment::kGermsFound:
            return findGerms(g, scan) ? scan : nullptr;
    }
    return nullptr;
}

Cutting_common* toIncision(GameHarness& g) {
    phase4_liver_surgery* exam = toExamination(g);
    return exam && toTissue(g, exam) ? tissueMaskLamp(g, exam) : nullptr;
}

liver_surgery_phase4* toLiver(GameHarness& g) {
    return toIncision(g) ? incisionToLiver(g) : nullptr;
}

// The laser held by a second finger, lifted up the right side clear of the spots and over to
// the left, its long picture under the level button.
engine::Node* liverLaserUnderTheBar(GameHarness& g) {
    liver_surgery_phase4* liver = toLiver(g);
    if (!liver) {
        return nullptr;
    }
    g.touchDown(kLaserIcon, 1);
    for (const Vec2 to : {Vec2(740, 165), Vec2(740, 900), Vec2(460, 900)}) {
        g.touchMove(to, 1);
    }
    Sprite* laser = surgerytest::spriteWith(g, "phase4_laser.png");
    return laser && laser->getBoundingBox().containsPoint(kRow.level) && !heard(g, "Laser Gun.mp3")
               ? liver
               : nullptr;
}

Bandage_Common_View* toBandaging(GameHarness& g) {
    if (!toLiver(g)) {
        return nullptr;
    }
    laserSpots(g);
    creamMarks(g);
    return bandage_Class->getParent()->getScale() == 1.0f ? bandage_Class : nullptr;
}

// Every scene and layer of the level with its top row and the back key, at the steps where
// something lies under the row or a step's end or a hand-over is still to come; the germ scan
// has a suite of its own below.
std::vector<harness::LevelScene> levelScenes() {
    std::vector<harness::LevelScene> scenes = {
        {"Examination", [](GameHarness& g) -> engine::Node* { return toExamination(g); },
         kSqueezedRow},
        {"ExaminationGelDropping", examinationGelDropping, kSqueezedRow},
        {"ExaminationProbePlaced", examinationProbePlaced, kSqueezedRow},
        {"ExaminationLampUnderTheBar", examinationLampUnderTheBar, kSqueezedRow},
        {"ExaminationLampPlaced", examinationLampPlaced, kSqueezedRow},
        {"Liver", [](GameHarness& g) -> engine::Node* { return toLiver(g); }, kRow},
        {"LiverLaserUnderTheBar", liverLaserUnderTheBar, kRow},
    };
    for (const auto& more :
         {surgerytest::incisionScenes(toIncision), surgerytest::bandagingScenes(toBandaging)}) {
        scenes.insert(scenes.end(), more.begin(), more.end());
    }
    return scenes;
}

const std::vector<harness::LevelScene> kScenes = levelScenes();

class LevelFourTopRow : public harness::TopRowTest {};

TEST_P(LevelFourTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(4);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelFourTopRow,
                         testing::ValuesIn(harness::topRowCaseList(kScenes.data(), kScenes.size())),
                         harness::topRowCaseName);

// The germ scan, pushed over the examination, leaves with it: the scene it opens is alone on
// the stack.
const harness::LevelScene kScanScenes[] = {
    {"GermScan", [](GameHarness& g) { return germScanAt(g, ScanMoment::kReady); }, kSqueezedRow},
    {"GermScanKnobHeld", [](GameHarness& g) { return germScanAt(g, ScanMoment::kKnobHeld); },
     kSqueezedRow},
    {"GermScanGermsFound", [](GameHarness& g) { return germScanAt(g, ScanMoment::kGermsFound); },
     kSqueezedRow},
};

class LevelFourScanTopRow : public harness::TopRowTest {};

TEST_P(LevelFourScanTopRow, LeavesWithTheExaminationItCovers) {
    const auto& [scene, input] = GetParam();
    GameHarness game;
    engine::Node* scan = scene.reach(game);
    ASSERT_NE(scan, nullptr) << scene.name;
    ASSERT_EQ(engine::Director::getInstance()->getSceneStackSize(), 2u);
    harness::expectLeavesBy(game, scan, scene, input, 4);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelFourScanTopRow, harness::topRowCases(kScanScenes),
                         harness::topRowCaseName);

}  // namespace
