#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/welldone.h"
#include "engine/input/EventDispatcher.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Menu.h"
#include "engine/sprites/MenuItem.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "levels/heart_surgery/Phase5_SubView.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

// Level 5 played with real touches where a child would put them: each step's points are taken
// from the scene's own layers (the scene is squeezed, the body layer zooms), so a touch lands
// on the picture the step needs.
namespace levelfive {

using engine::Vec2;
using harness::GameHarness;

inline bool inputOn() {
    return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
}

// The scene's layers: the scene layer itself and the body layer (the chest's parent).
struct Layers {
    Phase5_HeartSurgery* scene = nullptr;
    engine::Node* body = nullptr;

    Vec2 inScene(float x, float y) const { return scene->convertToWorldSpace(Vec2(x, y)); }
    Vec2 inBody(float x, float y) const { return body->convertToWorldSpace(Vec2(x, y)); }
};

inline Layers layersOf(GameHarness& game) {
    Layers layers;
    layers.scene = game.find<Phase5_HeartSurgery>();
    if (engine::Sprite* inside = surgerytest::spriteWith(game, "Heart_Inside.png")) {
        layers.body = inside->getParent();
    }
    return layers;
}

// From launch through the level select's fifth tile to the heart surgery.
inline Phase5_HeartSurgery* toSurgery(GameHarness& game) {
    return shellroad::roadTo<Phase5_HeartSurgery>(game, 5);
}

// Waits until the input dispatch is on again (a step's block, a panel change).
inline bool waitForInput(GameHarness& game, double maxSeconds = 5) {
    return game.waitUntil(inputOn, maxSeconds);
}

// The shown picker's menu item with the tag, or null (the other picker is parked off screen).
inline engine::Node* shownPickerItem(GameHarness& game, int tag) {
    engine::Node* shown = nullptr;
    game.visitNodes([&](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        if (!shown && item && item->getTag() == tag &&
            engine::Rect(0, 0, 768, 1024)
                .containsPoint(item->getParent()->convertToWorldSpace(item->getPosition()))) {
            shown = item;
        }
    });
    return shown;
}

// Where to tap that item, in window points; (-1, -1) when it is not shown.
inline Vec2 pickerItem(GameHarness& game, int tag) {
    engine::Node* item = shownPickerItem(game, tag);
    return item ? item->getParent()->convertToWorldSpace(item->getPosition()) : Vec2(-1, -1);
}

// A finger pressed at `from`, held `holdSeconds` (for a zoom), then moved in `moves` even steps
// to `to` and lifted there.
inline void press(GameHarness& game, Vec2 from, Vec2 to, int moves, double holdSeconds = 0) {
    game.touchDown(from);
    game.advance(holdSeconds);
    for (int i = 1; i <= moves; ++i) {
        game.touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    game.touchUp(to);
}

// Rubs back and forth around `point` until `count` moves were made.
inline void rub(GameHarness& game, Vec2 grab, Vec2 point, int count) {
    game.touchDown(grab);
    game.advance(0.6);
    for (int i = 0; i < count; ++i) {
        game.touchMove(point + Vec2((i % 2) ? 4.0f : -4.0f, 0));
    }
    game.touchUp(point);
}

// Step 1's first half: the syringe onto the arm opens the syringe picker.
inline void syringeToArm(GameHarness& game) {
    Layers l = layersOf(game);
    game.touchDown(l.inScene(420, 280));
    game.advance(0.6);
    game.touchMove(l.inBody(600, 760));
    game.touchUp(l.inBody(600, 760));
}

// Step 1: the syringe onto the arm, the picker's design `design` and OK, then the injection tap.
inline void giveInjection(GameHarness& game, int design) {
    Layers l = layersOf(game);
    syringeToArm(game);
    game.advance(0.6);
    if (design != 1) {
        game.tap(pickerItem(game, design));
        game.advance(0.5);
    }
    game.tap(pickerItem(game, 40));
    game.advance(0.6);
    engine::Sprite* mark =
        surgerytest::spriteWith(game, "InjectionOnBody" + std::to_string(design) + ".png",
                                [&](engine::Sprite* s) { return s->getParent() == l.body; });
    ASSERT_NE(mark, nullptr);
    game.tap(GameHarness::centreOf(mark));
}

inline void pourIodine(GameHarness& game) {
    Layers l = layersOf(game);
    press(game, l.inScene(403, 200), l.inScene(382, 420), 10);
}

inline void rubIodine(GameHarness& game, int moves = 89) {
    Layers l = layersOf(game);
    // The body zooms to 1.15 about its centre while the cotton is held.
    const Vec2 finger = l.inScene(384 + 1.15f * (417 - 384), 512 + 1.15f * (239 - 512));
    rub(game, l.inScene(350, 200), finger, moves);
}

inline void drawLine(GameHarness& game) {
    Layers l = layersOf(game);
    game.touchDown(l.inScene(450, 300));
    game.touchMove(l.inScene(503, 1040));
    for (int i = 1; i <= 40; ++i) {
        game.touchMove(l.inScene(503, 1040.0f - 12 * i));
    }
    game.touchUp(l.inScene(503, 560));
}

// Step 5's first half: the cutter onto the line opens the cutter picker.
inline void cutterToLine(GameHarness& game) {
    Layers l = layersOf(game);
    press(game, l.inScene(460, 300), l.inScene(440, 760), 12);
}

// Step 5's second half: the cutter, waiting beside the cut point, drawn down the line.
inline void cutChest(GameHarness& game) {
    Layers l = layersOf(game);
    game.touchDown(l.inScene(480, 960));
    game.touchMove(l.inScene(498, 1009));
    for (int i = 1; i <= 75; ++i) {
        game.touchMove(l.inScene(498, 1009.0f - 7 * i));
    }
    game.touchUp(l.inScene(498, 480));
}

inline void placeConnector(GameHarness& game) {
    Layers l = layersOf(game);
    press(game, l.inScene(381, 180), l.inScene(430, 382), 10);
}

inline void tapSpreader(GameHarness& game, int taps) {
    Layers l = layersOf(game);
    for (int i = 0; i < taps; ++i) {
        game.tap(l.inBody(430, 582));
        game.advance(0.1);
    }
}

inline void placeScissors(GameHarness& game) {
    Layers l = layersOf(game);
    press(game, l.inScene(384, 200), l.inScene(353, 700), 12);
}

// The three cuts, each once the scissors have stopped moving.
inline void cutThreeTimes(GameHarness& game) {
    Layers l = layersOf(game);
    game.tap(l.inBody(370, 810));
    game.advance(1.2);
    game.tap(l.inBody(383, 420));
    game.advance(1.2);
    game.tap(l.inBody(503, 474));
}

inline void oldHeartToPlate(GameHarness& game) {
    Layers l = layersOf(game);
    press(game, l.inBody(409, 760), l.inScene(400, 200), 12);
}

// The new heart into the chest, once the body has zoomed in.
inline void newHeartIn(GameHarness& game) {
    Layers l = layersOf(game);
    game.touchDown(l.inScene(390, 170));
    game.advance(0.6);
    game.touchMove(l.inBody(447, 570));
    game.touchUp(l.inBody(447, 570));
}

inline Phase5_SubView* popupOf(GameHarness& game) {
    return game.find<Phase5_SubView>();
}

inline constexpr Vec2 kLeftEnds[3] = {{295, 678}, {154, 462}, {283, 342}};
inline constexpr Vec2 kRightEnds[3] = {{612, 579}, {658, 739}, {567, 307}};

// A cut end of one wire dragged onto an end of `toWire` (the other side).
inline void dragWire(GameHarness& game, int fromWire, bool fromLeft, int toWire) {
    Phase5_SubView* popup = popupOf(game);
    ASSERT_NE(popup, nullptr);
    const Vec2 from =
        popup->convertToWorldSpace(fromLeft ? kLeftEnds[fromWire] : kRightEnds[fromWire]);
    const Vec2 to = popup->convertToWorldSpace(fromLeft ? kRightEnds[toWire] : kLeftEnds[toWire]);
    press(game, from, to, 10);
}

inline void joinWires(GameHarness& game) {
    dragWire(game, 0, true, 0);
    dragWire(game, 1, false, 1);
    dragWire(game, 2, true, 2);
}

inline void shockHeart(GameHarness& game) {
    Layers l = layersOf(game);
    press(game, l.inScene(464, 138), l.inScene(409, 600), 12);
}

inline void staple(GameHarness& game) {
    Layers l = layersOf(game);
    game.touchDown(l.inScene(300, 290));
    game.touchMove(l.inScene(190, 890));
    for (int i = 1; i <= 40; ++i) {
        game.touchMove(l.inScene(190, 890.0f - 10 * i));
    }
    game.touchUp(l.inScene(190, 490));
}

inline void pourGel(GameHarness& game) {
    Layers l = layersOf(game);
    press(game, l.inScene(403, 200), l.inScene(382, 420), 10);
}

inline void rubGel(GameHarness& game, int moves = 89) {
    Layers l = layersOf(game);
    const Vec2 finger = l.inScene(384 + 1.15f * (417 - 384), 512 + 1.15f * (260 - 512));
    rub(game, l.inScene(350, 200), finger, moves);
}

}  // namespace levelfive

namespace levelfive {

// Waits until the step that comes next is laid out: its panel back and input on.
inline bool waitForNextStep(GameHarness& game, Phase5_HeartSurgery* surgery) {
    engine::Sprite* plate = surgerytest::spriteWith(game, "Panel_plate.png");
    return game.waitUntil(
        [&] {
            return surgery->getCurrentStep() == 0 && inputOn() &&
                   plate->getParent()->getPositionX() == 0 &&
                   plate->getParent()->getNumberOfRunningActions() == 0;
        },
        8);
}

// Plays step `step` (1 to 14) with the default designs and waits for the next one.
inline bool playStep(GameHarness& game, Phase5_HeartSurgery* surgery, int step) {
    switch (step) {
        case 1:
            giveInjection(game, 1);
            break;
        case 2:
            pourIodine(game);
            break;
        case 3:
            rubIodine(game);
            break;
        case 4:
            drawLine(game);
            break;
        case 5:
            cutterToLine(game);
            game.advance(0.6);
            game.tap(pickerItem(game, 40));
            game.advance(0.6);
            cutChest(game);
            break;
        case 6:
            placeConnector(game);
            game.advance(0.6);
            tapSpreader(game, 4);
            break;
        case 7:
            placeScissors(game);
            game.advance(0.6);
            cutThreeTimes(game);
            break;
        case 8:
            oldHeartToPlate(game);
            break;
        case 9:
            newHeartIn(game);
            game.advance(1.1);
            joinWires(game);
            game.advance(1.1);
            break;
        case 10:
            shockHeart(game);
            // Step 11 is laid out 4.5 s after the shock, without a panel change.
            return game.waitUntil(
                [&] { return surgery->getToolInHand() == Phase5_HeartSurgery::kClosingTaps; }, 6);
        case 11:
            tapSpreader(game, 4);
            break;
        case 12:
            staple(game);
            break;
        case 13:
            pourGel(game);
            break;
        case 14:
            rubGel(game);
            return game.waitUntil([&] { return game.find<welldone>() != nullptr; }, 4);
        default:
            return false;
    }
    return waitForNextStep(game, surgery);
}

// From the surgery just opened to the layout of `step` (1 to 15), every step before it played.
inline Phase5_HeartSurgery* toStep(GameHarness& game, Phase5_HeartSurgery* surgery, int step) {
    if (!surgery || !waitForInput(game)) {
        return nullptr;
    }
    game.advance(0.6);
    for (int done = 1; done < step; ++done) {
        if (!playStep(game, surgery, done)) {
            ADD_FAILURE() << "step " << done << " did not hand over";
            return nullptr;
        }
    }
    return surgery;
}

// From launch to the layout of `step` (1 to 15), every step before it played.
inline Phase5_HeartSurgery* toStep(GameHarness& game, int step) {
    return toStep(game, toSurgery(game), step);
}

// Step 9 played up to the wire popup, once it takes touches (1 s after the drop).
inline Phase5_SubView* toWirePopup(GameHarness& game) {
    if (!toStep(game, 9)) {
        return nullptr;
    }
    newHeartIn(game);
    game.advance(1.1);
    return popupOf(game);
}

}  // namespace levelfive
