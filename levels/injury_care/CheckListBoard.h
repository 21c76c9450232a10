#pragma once

#include <array>
#include <functional>

#include "engine/math/Vec2.h"

namespace engine {
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine

// The pad that ticks the twelve steps of the injury care. Both scenes of the level build one
// whose open button stays off screen; they differ in their places, their z-order and in when the
// antiseptic spray counts as done.
class CheckListBoard {
public:
    static constexpr int kRows = 12;

    struct Layout {
        int z;
        std::array<engine::Vec2, kRows + 1> ticks;  // index 1..12
        engine::Vec2 closeOffset;
        float backdropParkedScale;
        engine::Vec2 backdropParked;
        float padOpenScale;
        engine::Vec2 backdropClosedOffset;
        engine::Vec2 backdropAfterClose;
        bool antisepticDoneAtTwoOnly;
    };
    static const Layout& firstScene();
    static const Layout& secondScene();

    // Builds every node, closed, into the scene layer. `onOpen` and `onClose` run after the
    // board's own work (the second scene keeps its open flag there).
    CheckListBoard(engine::Node* scene, const Layout& layout, std::function<void()> onOpen = {},
                   std::function<void()> onClose = {});

    void open_complete_board();
    void close_complete_board();
    // The twelve rows' tests against the step flags.
    bool rowDone(int row) const;

    engine::MenuItemImage* button() const { return boardButton; }
    engine::Menu* buttonMenu() const { return boardButtonMenu; }
    engine::Sprite* tick(int row) const { return boardTicks[row]; }
    engine::Sprite* bar() const { return boardProgressBar; }
    engine::MenuItemImage* closeButton() const { return boardClose; }

private:
    const Layout& layout_;
    std::function<void()> onOpen_;
    std::function<void()> onClose_;
    engine::MenuItemImage* boardButton = nullptr;
    engine::Menu* boardButtonMenu = nullptr;
    engine::MenuItemImage* boardBg = nullptr;
    engine::Menu* boardBgMenu = nullptr;
    engine::Sprite* boardPad = nullptr;
    engine::MenuItemImage* boardClose = nullptr;
    engine::Menu* boardCloseMenu = nullptr;
    std::array<engine::Sprite*, kRows + 1> boardTicks{};
    engine::Sprite* boardProgressBar = nullptr;
};
