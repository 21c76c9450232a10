#pragma once

#include <array>

#include "app/ShellLayer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
class ParticleSetup;

// The level select: thirteen tiles on four pages, page arrows and a home button.
class Level_screen : public ShellLayer {
public:
    static engine::Scene* createScene();
    static Level_screen* create();
    // Replaces the running scene with a new level select through the round fade. One back
    // press heard by several nested layers asks several times in one frame; only the first
    // request of a frame builds a level select, so one is created and it reports itself once.
    static void open(float fadeSeconds);
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    static constexpr int kTiles = 13;
    static constexpr int kPages = 4;
    // The page a tile sits on, 1..4.
    static int pageOfTile(int tile);
    // Sets the page flags so that the next level select opens on `page`; 1 clears them.
    static void openOnPage(int page);

private:
    bool isBusy() const;
    // Shows `page` with the arrows and page flags it goes with; its tiles grow in.
    void turnTo(int page, engine::Sprite* arrow);
    void openTile(int tile);
    void goHome();

    ParticleSetup* particle = nullptr;
    std::array<engine::Sprite*, kTiles + 1> tiles{};  // 1..13
    engine::Sprite* nextArrow = nullptr;
    engine::Sprite* prevArrow = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* background = nullptr;
    int pageShown = 1;
};
