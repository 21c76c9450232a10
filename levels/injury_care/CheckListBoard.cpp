/*
 * Builds a pad with twelve ticks and a progress bar straight into a scene layer, and animates it
 * open and shut. The constructor creates the nodes once, parked or hidden; opening asks rowDone
 * about each row, fades in the ticks that pass and widens the bar, and closing takes that back.
 * The tests read global step flags at every opening, so nothing is cached in between. Opening adds
 * to the bar's width, so it counts on the constructor or a close having set that to 0.
 */
#include "levels/injury_care/CheckListBoard.h"

#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprites/Menu.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

constexpr Vec2 kPadRest{698, 450};
constexpr Vec2 kCentre{384, 512};
// Indexed by row, with entry 0 as a filler. Row n waits 0.85 + 0.05 * (n - 1) seconds, so row 12
// waits 1.4 s. The pad lands after 0.5 s, and ticks must not show sooner: they are children of the
// scene and do not travel with it.
constexpr float kRowDelay[CheckListBoard::kRows + 1] = {
    0, 0.85f, 0.9f, 0.95f, 1.0f, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.35f, 1.4f};

// The item sits in a menu of its own at the centre, so later positions of the item are offsets
// from (384, 512), not scene coordinates.
MenuItemImage* addAlone(Node* scene, const char* file, std::function<void(Ref*)> action, int z,
                        Menu*& menu) {
    MenuItemImage* item = MenuItemImage::create(file, file, std::move(action));
    menu = Menu::create(item, nullptr);
    menu->setPosition(kCentre);
    scene->addChild(menu, z);
    return item;
}

void pressSound() {
    AudioEngine::getInstance()->playEffect("button_pressed.mp3");
}

}  // namespace

const CheckListBoard::Layout& CheckListBoard::firstScene() {
    static const Layout layout{
        5000001,
        {Vec2(), Vec2(185, 743), Vec2(185, 657), Vec2(185, 569), Vec2(185, 471), Vec2(185, 372),
         Vec2(185, 274), Vec2(428, 743), Vec2(428, 657), Vec2(428, 569), Vec2(428, 471),
         Vec2(428, 372), Vec2(428, 274)},
        Vec2(314, 330),
        0,
        Vec2(1000314, -62),
        1.1f,
        Vec2(314, -62),
        Vec2(1000314, -62),
        false};
    return layout;
}

const CheckListBoard::Layout& CheckListBoard::secondScene() {
    static const Layout layout{
        50,
        {Vec2(), Vec2(207, 720), Vec2(207, 641), Vec2(207, 561), Vec2(207, 472), Vec2(207, 380),
         Vec2(207, 292), Vec2(427, 721), Vec2(427, 642), Vec2(427, 561), Vec2(427, 472),
         Vec2(427, 381), Vec2(427, 292)},
        Vec2(314, 320),
        1,
        Vec2(100000, 100000),
        1.0f,
        Vec2(314, -62),
        Vec2(100314, -62),
        true};
    return layout;
}

CheckListBoard::CheckListBoard(Node* scene, const Layout& layout, std::function<void()> onOpen,
                               std::function<void()> onClose)
    : layout_(layout), onOpen_(std::move(onOpen)), onClose_(std::move(onClose)) {
    // The action captures this, so the board must stay alive at the same address while the button
    // can be pressed; the close button needs the same.
    boardButton = addAlone(
        scene, "NB_pad_button.png", [this](Ref*) { open_complete_board(); }, layout.z,
        boardButtonMenu);
    boardButton->setTag(6000);
    boardButton->setPosition(100000, 100000);
    boardBg = addAlone(scene, "playarea_injury_complete_bg.png", nullptr, layout.z, boardBgMenu);
    boardBg->setScale(layout.backdropParkedScale);
    boardBg->setPosition(layout.backdropParked);
    boardPad = Sprite::create("NB_pad.png");
    boardPad->setPosition(kPadRest);
    boardPad->setScale(0);
    scene->addChild(boardPad, layout.z);
    boardClose = addAlone(
        scene, "playarea_injury_complete_close.png", [this](Ref*) { close_complete_board(); },
        layout.z, boardCloseMenu);
    boardClose->setTag(6000);
    boardClose->setPosition(layout.closeOffset);
    // It already stands at its open place, in the first scene (384 + 314, 512 + 330) = (698, 842),
    // so it must be hidden and disabled until the pad opens.
    boardClose->setVisible(false);
    boardClose->setEnabled(false);
    for (int row = 1; row <= kRows; ++row) {
        boardTicks[row] = Sprite::create("NB_right.png");
        boardTicks[row]->setOpacity(0);
        scene->addChild(boardTicks[row], layout.z);
    }
    for (int row = 1; row <= kRows; ++row) {
        boardTicks[row]->setPosition(layout.ticks[row]);
    }
    boardProgressBar = Sprite::create("NB_time.png");
    boardProgressBar->setPosition(225, 189);
    boardProgressBar->setAnchorPoint(Vec2(0, 0.5f));
    boardProgressBar->setScale(0, 1);
    boardProgressBar->setOpacity(0);
    scene->addChild(boardProgressBar, layout.z);
}

// The tests are exact: rows 8 and 10 need 2, so a 1 leaves them open. For row 9 a value of 1 is
// enough in the first scene, while the second waits for 2. Rows outside 1 to 12 give false.
bool CheckListBoard::rowDone(int row) const {
    switch (row) {
        case 1:
            return var_CB_injection == 1;
        case 2:
            return var_CB_spray == 1;
        case 3:
            return var_CB_drayer == 1;
        case 4:
            return var_CB_germspinch == 1;
        case 5:
            return var_CB_pusremover == 1;
        case 6:
            return var_CB_cutton == 1;
        case 7:
            return var_CB_ice == 1;
        case 8:
            return var_CB_cream == 2;
        case 9:
            return layout_.antisepticDoneAtTwoOnly ? var_CB_fingerspray == 2
                                                   : var_CB_fingerspray > 0;
        case 10:
            return var_CB_bandage == 2;
        case 11:
            return var_CB_plaster == 1;
        case 12:
            return var_CB_xray == 1;
        default:
            return false;
    }
}

void CheckListBoard::open_complete_board() {
    pressSound();
    boardClose->setVisible(true);
    boardClose->setEnabled(true);
    boardProgressBar->stopAllActions();
    boardProgressBar->runAction(Sequence::create(DelayTime::create(0.85f), FadeIn::create(0.001f)));
    for (int row = 1; row <= kRows; ++row) {
        if (rowDone(row)) {
            boardTicks[row]->runAction(
                Sequence::create(DelayTime::create(kRowDelay[row]), FadeIn::create(0.001f)));
            // The bar gets its width at once but stays transparent until 0.85 s. Five done rows
            // give 0.415 and all twelve 0.996.
            boardProgressBar->setScaleX(boardProgressBar->getScaleX() + 0.083f);
        }
    }
    boardPad->runAction(ScaleTo::create(0.4f, layout_.padOpenScale));
    boardPad->runAction(EaseBackIn::create(MoveTo::create(0.5f, kCentre)));
    boardClose->runAction(ScaleTo::create(0.4f, 1));
    boardClose->runAction(EaseBackOut::create(MoveTo::create(0.5f, layout_.closeOffset)));
    boardBg->runAction(ScaleTo::create(0.01f, 1.3f));
    boardBg->runAction(EaseBackIn::create(MoveTo::create(0.01f, Vec2(0, 0))));
    // The callbacks default to empty, and calling an empty std::function throws.
    if (onOpen_) {
        onOpen_();
    }
}

void CheckListBoard::close_complete_board() {
    pressSound();
    boardClose->setVisible(false);
    boardClose->setEnabled(false);
    for (int row = 1; row <= kRows; ++row) {
        // A close within the first 1.4 s finds fades still waiting; without the stop they would
        // show ticks on a closed board.
        boardTicks[row]->stopAllActions();
        boardTicks[row]->setOpacity(0);
    }
    boardProgressBar->stopAllActions();
    boardProgressBar->setScaleX(0);
    boardProgressBar->setOpacity(0);
    boardPad->runAction(ScaleTo::create(0.5f, 0));
    boardPad->runAction(EaseBackIn::create(MoveTo::create(0.5f, kPadRest)));
    boardClose->runAction(ScaleTo::create(0.5f, 0));
    boardClose->runAction(EaseBackOut::create(MoveTo::create(0.5f, layout_.closeOffset)));
    // Moves stack, so the parking right after the start carries the short slide off screen.
    boardBg->runAction(ScaleTo::create(0.01f, 0));
    boardBg->runAction(EaseBackOut::create(MoveTo::create(0.01f, layout_.backdropClosedOffset)));
    // In the second scene the move from (0, 0) has the delta (314, -62), which is added to the
    // parked (100314, -62), so the backdrop ends at (100628, -124).
    boardBg->setPosition(layout_.backdropAfterClose);
    if (onClose_) {
        onClose_();
    }
}
