#pragma once

#include <array>

#include "levels/pet_hospital/HospitalScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
class HintAnimation;
class HUDLayer;
class ParticleSetup;

// Level 6's first scene, the pet hospital's hub: the cat walks in showing the symptom of a
// station drawn at random, a bubble asks for that station and a hint hand points at its icon on
// the panel. The right icon opens the station; a wrong one makes the cat refuse. Every station
// comes back to a new hub, which asks again.
class Hospital_MainView : public HospitalScene {
public:
    static Hospital_MainView* create();
    static engine::Scene* createScene();
    bool init() override;

    void replaceLevel();
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    // Open to tests.
    HUDLayer* catLayerNow() const { return catLayer; }
    engine::Sprite* icon(int station) const { return stationIcon[station]; }
    engine::Sprite* panel() const { return stationPanel; }
    engine::Sprite* bubble() const { return speechBubble; }
    HintAnimation* hint() const { return hintLayer; }
    bool cameBackFromXray() const { return xrayReturned; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Hospital_MainView() = default;

private:
    static void drawStation();
    void buildPlants();
    void startHint();

    ParticleSetup* particleLayer = nullptr;
    HUDLayer* catLayer = nullptr;
    HintAnimation* hintLayer = nullptr;
    engine::Sprite* background = nullptr;
    int selectedStation = 0;
    bool xrayReturned = false;
    engine::Sprite* stationPanel = nullptr;
    std::array<engine::Sprite*, 5> stationIcon{};
    engine::Sprite* speechBubble = nullptr;
    engine::Sprite* bubbleIcon = nullptr;
};
