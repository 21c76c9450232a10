#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "engine/sprites/ProgressTimer.h"
#include "tests/levels/heart_surgery/LevelFiveRoad.h"

namespace {

using harness::GameHarness;
using namespace levelfive;

int timesHeard(const GameHarness& game, const std::string& file) {
    return harness::countOf(game.soundsPlayed(), file);
}

engine::Sprite* panelSprite(GameHarness& game, const std::string& file, int nth = 0) {
    engine::Sprite* plate = surgerytest::spriteWith(game, "Panel_plate.png");
    return surgerytest::spriteWith(game, file, [plate, nth](engine::Sprite* s) mutable {
        return s->getParent() == plate->getParent() && nth-- == 0;
    });
}

// A tool of a later step lies parked: touching where it will be offered picks nothing up, and
// the syringe's mark takes no tap before the syringe has been there.
TEST(LevelFiveWrongMoves, ToolsOfLaterStepsCannotBeUsed) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 1);
    ASSERT_NE(surgery, nullptr);
    const Layers l = layersOf(game);
    const int taps = timesHeard(game, "tap button.mp3");
    pourIodine(game);
    placeConnector(game);
    game.tap(l.inBody(600, 720));
    game.advance(1.2);
    EXPECT_EQ(timesHeard(game, "tap button.mp3"), taps);
    EXPECT_EQ(surgery->getToolInHand(), Phase5_HeartSurgery::kNothing);
    EXPECT_EQ(timesHeard(game, "injection.mp3"), 0);
    EXPECT_EQ(panelSprite(game, "Panel_Red_Bottal.png")->getPosition(), Vec2(403000, 41));

    // With the syringe waiting on the arm, a touch beside its mark does nothing.
    game.touchDown(l.inScene(420, 280));
    game.advance(0.6);
    game.touchMove(l.inBody(600, 760));
    game.touchUp(l.inBody(600, 760));
    game.advance(0.6);
    game.tap(pickerItem(game, 40));
    game.advance(0.2);
    ASSERT_EQ(surgery->getToolInHand(), Phase5_HeartSurgery::kSyringeOnArm);
    game.tap(l.inScene(150, 500));
    game.advance(0.2);
    EXPECT_EQ(surgery->getToolInHand(), Phase5_HeartSurgery::kSyringeOnArm);
    EXPECT_EQ(timesHeard(game, "injection.mp3"), 0);
}

// A tool let go short of its target flies back to its slot, input is off until it lands and the
// step waits for it again; the new heart comes back 13 points right of its first slot.
TEST(LevelFiveWrongMoves, ToolsLetGoShortGoHomeAndTheStepWaits) {
    struct ShortDrop {
        int step;
        Vec2 pick;
        const char* picture;
        Vec2 home;
    };
    const ShortDrop drops[] = {
        {2, {403, 200}, "Panel_Red_Bottal.png", {403, 120}},
        {4, {450, 300}, "Panel_Marker.png", {480, 384}},
        {5, {460, 300}, "Use_Cutter_10.png", {485, 347}},
        {6, {381, 180}, "connector.png", {381, 123}},
        {7, {384, 200}, "Panel_Scissor.png", {384, 135}},
        {9, {390, 170}, "Heart1.png", {403, 120}},
        {10, {464, 138}, "P5_Electric_Tool_L.png", {464, 138}},
        {12, {300, 290}, "Stepler_Close.png", {241, 317}},
        {13, {403, 200}, "Panel_Green_Bottal.png", {403, 120}},
    };
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 1);
    ASSERT_NE(surgery, nullptr);
    int played = 1;
    for (const ShortDrop& d : drops) {
        for (; played < d.step; ++played) {
            ASSERT_TRUE(playStep(game, surgery, played)) << "step " << played;
        }
        SCOPED_TRACE(d.picture);
        const Layers l = layersOf(game);
        engine::Sprite* tool = panelSprite(game, d.picture);
        ASSERT_NE(tool, nullptr);
        press(game, l.inScene(d.pick.x, d.pick.y), l.inScene(650, 300), 6);
        // The common end of the touch blocks input for 1 s, but the tool's return switches it
        // back on when it lands, 0.5 s after the release.
        EXPECT_FALSE(inputOn());
        game.advance(0.45);
        EXPECT_FALSE(inputOn());
        EXPECT_TRUE(waitForInput(game, 0.1));
        EXPECT_EQ(tool->getPosition(), d.home);
        EXPECT_EQ(surgery->getToolInHand(), Phase5_HeartSurgery::kNothing);
        EXPECT_EQ(surgery->getCurrentStep(), 0);
        // The new heart takes no second pick-up within 2 s of the first.
        game.advance(2.1);
    }
    // Every step still plays to the end.
    for (; played <= 14; ++played) {
        ASSERT_TRUE(playStep(game, surgery, played)) << "step " << played;
    }
}

// The syringe let go before the mark undoes the patient's zoom.
TEST(LevelFiveWrongMoves, TheSyringeLetGoShortUndoesTheZoom) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 1);
    ASSERT_NE(surgery, nullptr);
    const Layers l = layersOf(game);
    game.touchDown(l.inScene(420, 280));
    game.advance(0.6);
    EXPECT_FLOAT_EQ(l.body->getScaleX(), 1.18f);
    game.touchUp(l.inScene(200, 300));
    game.advance(0.6);
    EXPECT_FLOAT_EQ(l.body->getScaleX(), 1.0f);
    EXPECT_EQ(l.body->getPosition(), Vec2(0, 0));
    EXPECT_EQ(panelSprite(game, "InjectionOnBody1.png")->getPosition(), Vec2(504, 322));
    EXPECT_EQ(surgery->getPickerOpen(), 0);
}

// A cut end dropped on another wire's end stays cut; the cable sound stops with the release.
TEST(LevelFiveWrongMoves, AWireDroppedOnTheWrongEndStaysUnjoined) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 9);
    ASSERT_NE(surgery, nullptr);
    newHeartIn(game);
    game.advance(1.1);
    Phase5_SubView* popup = popupOf(game);
    ASSERT_NE(popup, nullptr);
    dragWire(game, 0, true, 1);
    dragWire(game, 2, false, 0);
    EXPECT_EQ(popup->getJoinedCount(), 0);
    EXPECT_FALSE(popup->isWireHeld());
    EXPECT_EQ(timesHeard(game, "New heart tube joint.mp3"), 0);
    EXPECT_EQ(surgerytest::spriteWith(game, "FullWire1.png")->getOpacity(), 0);
    // Either half of a wire joins it; a joined wire's ends are out of reach.
    dragWire(game, 1, false, 1);
    dragWire(game, 1, true, 1);
    EXPECT_EQ(popup->getJoinedCount(), 1);
    dragWire(game, 0, false, 0);
    dragWire(game, 2, true, 2);
    EXPECT_EQ(popup->getJoinedCount(), 3);
    game.advance(0.9);
    EXPECT_NE(popupOf(game), nullptr);
    game.advance(0.2);
    EXPECT_EQ(popupOf(game), nullptr);
}

// The spreader opens with four taps and closes with four more; a fifth tap either way is ignored.
// The meter reads 25 % a tap.
TEST(LevelFiveCounts, TheSpreaderTakesFourTapsEachWay) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 6);
    ASSERT_NE(surgery, nullptr);
    engine::ProgressTimer* meter = nullptr;
    for (engine::ProgressTimer* bar : game.findAll<engine::ProgressTimer>()) {
        if (bar->getSprite()->getTexture() == surgerytest::picture("ProgerssBar_2.png")) {
            meter = bar;
        }
    }
    ASSERT_NE(meter, nullptr);
    placeConnector(game);
    game.advance(0.6);
    for (int tap = 1; tap <= 3; ++tap) {
        tapSpreader(game, 1);
        EXPECT_EQ(surgery->getConnecterCount(), tap);
        EXPECT_FLOAT_EQ(meter->getPercentage(), 25.0f * static_cast<float>(tap));
    }
    EXPECT_EQ(surgery->getCurrentStep(), 0);
    tapSpreader(game, 2);
    EXPECT_EQ(surgery->getConnecterCount(), 4);
    EXPECT_EQ(timesHeard(game, "Skin pull With Claw.mp3"), 4);

    ASSERT_TRUE(waitForNextStep(game, surgery));
    for (int step = 7; step <= 10; ++step) {
        ASSERT_TRUE(playStep(game, surgery, step));
    }
    EXPECT_FLOAT_EQ(meter->getPercentage(), 0);
    tapSpreader(game, 3);
    EXPECT_EQ(surgery->getConnecterCount(), 1);
    EXPECT_FLOAT_EQ(meter->getPercentage(), 75);
    EXPECT_EQ(surgery->getToolInHand(), Phase5_HeartSurgery::kClosingTaps);
    tapSpreader(game, 2);
    EXPECT_EQ(surgery->getConnecterCount(), 0);
    EXPECT_EQ(timesHeard(game, "Skin pull With Claw.mp3"), 8);
}

// The cut counts 4 % a move that meets the cut point: the 25th such move, the one that finds 96 %,
// ends the step.
TEST(LevelFiveCounts, TheCutEndsOnTheMoveThatFindsNinetySixPercent) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 5);
    ASSERT_NE(surgery, nullptr);
    cutterToLine(game);
    game.advance(0.6);
    game.tap(pickerItem(game, 40));
    game.advance(0.6);
    cutChest(game);
    std::vector<std::string> counted;
    for (const std::string& line : game.logLines()) {
        if (line.size() > 7 && line.compare(line.size() - 7, 7, ".000000") == 0) {
            counted.push_back(line);
        }
    }
    ASSERT_EQ(counted.size(), 25u);
    EXPECT_NE(counted.front().find("0.000000"), std::string::npos);
    EXPECT_NE(counted[23].find("92.000000"), std::string::npos);
    EXPECT_NE(counted.back().find("96.000000"), std::string::npos);
    EXPECT_EQ(surgery->getCurrentStep(), 6);
}

// Seven pins, then a release: the step waits, and the next pick-up marks only the eighth.
TEST(LevelFiveCounts, StapledPinsStayAfterARelease) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 12);
    ASSERT_NE(surgery, nullptr);
    const Layers l = layersOf(game);
    game.touchDown(l.inScene(300, 290));
    game.touchMove(l.inScene(190, 890));
    // The probe rides 130 below the finger: down to 550 it reaches the seventh pin (439), not
    // the eighth (393).
    for (int i = 1; i <= 34; ++i) {
        game.touchMove(l.inScene(190, 890.0f - 10 * i));
    }
    game.touchUp(l.inScene(190, 550));
    const auto shownPins = [&] {
        int shown = 0;
        game.visitNodes([&](engine::Node* n) {
            auto* s = dynamic_cast<engine::Sprite*>(n);
            shown += s && s->getTexture() == surgerytest::picture("Pin.png") && s->isVisible();
        });
        return shown;
    };
    EXPECT_EQ(shownPins(), 7);
    EXPECT_EQ(surgery->getCurrentStep(), 0);
    game.advance(1.1);
    game.touchDown(l.inScene(300, 290));
    int arrows = 0;
    for (engine::Node* child : l.body->getChildren()) {
        arrows += child->getTag() >= Phase5_HeartSurgery::kFirstArrowTag;
    }
    EXPECT_EQ(arrows, 1);
    game.touchMove(l.inScene(190, 520));
    game.touchUp(l.inScene(190, 520));
    EXPECT_EQ(shownPins(), 8);
    EXPECT_EQ(surgery->getCurrentStep(), 13);
}

// The picker pages: designs 1-3 with "previous" dimmed, next twice to 7-9 with "next" dimmed and
// deaf, back twice to 1-3. A tap at y 177 or below that misses the buttons leaves it open, one
// just above closes it; the cutter without a design chosen takes design 10.
TEST(LevelFivePickers, PagesDimmingAndClosing) {
    GameHarness game;
    Phase5_HeartSurgery* surgery = toStep(game, 5);
    ASSERT_NE(surgery, nullptr);
    const Layers l = layersOf(game);
    cutterToLine(game);
    game.advance(0.6);
    ASSERT_EQ(surgery->getPickerOpen(), 2);
    EXPECT_EQ(surgery->getCutterDesign(), 10);
    const auto shownDesigns = [&game] {
        std::vector<int> shown;
        for (int design = 1; design <= 10; ++design) {
            if (pickerItem(game, design).x >= 0) {
                shown.push_back(design);
            }
        }
        return shown;
    };
    const auto opacityOf = [&game](int tag) { return shownPickerItem(game, tag)->getOpacity(); };
    EXPECT_EQ(shownDesigns(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(opacityOf(20), 150);
    game.tap(pickerItem(game, 20));
    game.advance(0.5);
    EXPECT_EQ(shownDesigns(), (std::vector<int>{1, 2, 3}));
    const int taps = timesHeard(game, "tap button.mp3");
    game.tap(pickerItem(game, 30));
    // A page button still pulsing takes no tap.
    game.tap(pickerItem(game, 30));
    EXPECT_EQ(shownDesigns(), (std::vector<int>{4, 5, 6}));
    game.advance(0.5);
    game.tap(pickerItem(game, 30));
    game.advance(0.5);
    EXPECT_EQ(shownDesigns(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(opacityOf(30), 150);
    game.tap(pickerItem(game, 30));
    game.advance(0.5);
    EXPECT_EQ(shownDesigns(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(timesHeard(game, "tap button.mp3"), taps + 2);
    game.tap(pickerItem(game, 20));
    game.advance(0.5);
    game.tap(pickerItem(game, 20));
    game.advance(0.5);
    EXPECT_EQ(shownDesigns(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(opacityOf(20), 150);

    // Between the previous-page button and the first design.
    game.tap(l.inScene(114, 177));
    EXPECT_EQ(surgery->getPickerOpen(), 2);
    game.tap(l.inScene(114, 178));
    EXPECT_EQ(surgery->getPickerOpen(), 0);
    EXPECT_NE(panelSprite(game, "Use_Cutter_10.png"), nullptr);
}

}  // namespace
