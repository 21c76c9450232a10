#pragma once

#include <array>

#include "levels/pet_hospital/HospitalScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
class ParticleSetup;

// Station 3 of the pet hospital: nine pieces stuck in the cat's wagging tail are pulled with the
// tweezers onto a tray, the cotton rubs four wounds away, and then one of three bandages dresses
// the tail, which marks the station done and returns to a new hub.
class Hospital_TailView : public HospitalScene {
public:
    enum Tool { kTweezers = 1, kCotton = 2, kFirstBandage = 3, kLastBandage = 5 };
    static constexpr int kPieces = 9;
    static constexpr int kWounds = 4;

    static Hospital_TailView* create();
    static engine::Scene* createScene();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void changePanel_Item(float dt = 0);

    // Open to tests.
    engine::Sprite* piece(int k) const { return injury[k]; }
    engine::Sprite* woundSprite(int k) const { return wound[k]; }
    engine::Sprite* tool(int i) const { return panelTool[i]; }
    engine::Sprite* traySprite() const { return tray; }
    engine::Sprite* tailSprite() const { return tail; }
    int toolInHandNow() const { return toolInHand; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Hospital_TailView() = default;

private:
    // Where the tray comes down to while the tweezers are held; it waits 500 above.
    static engine::Vec2 trayOnScreen();
    void buildTail();
    void moveTweezers();
    void releaseTweezers();
    void moveCotton();
    void releaseCotton();
    void moveBandage();
    void releaseBandage();

    ParticleSetup* particleLayer = nullptr;
    engine::Sprite* hintSprite = nullptr;
    engine::Sprite* background = nullptr;
    std::array<engine::Vec2, 10> toolHome{};
    int toolInHand = 0;
    engine::Sprite* tailBase = nullptr;
    engine::Sprite* tail = nullptr;
    std::array<engine::Sprite*, 14> injury{};
    std::array<engine::Sprite*, 5> wound{};
    engine::Sprite* bandageOnTail = nullptr;
    engine::Sprite* heldPiece = nullptr;
    engine::Sprite* toolPanel = nullptr;
    std::array<engine::Sprite*, 6> panelTool{};
    engine::Sprite* tweezers = nullptr;
    engine::Sprite* tray = nullptr;
};
