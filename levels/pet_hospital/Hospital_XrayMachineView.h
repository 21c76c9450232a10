#pragma once

#include "levels/pet_hospital/HospitalScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
class HUDLayer;

// Station 2 of the pet hospital, first half: a tap pulls the film out of the x-ray machine and a
// tap on its switch starts the exposure; the machine shakes, sparks flash near the cat, and the
// bone scene follows through a round fade.
class Hospital_XrayMachineView : public HospitalScene {
public:
    // The film's opacity marks the step.
    static constexpr uint8_t kFilmIn = 255;
    static constexpr uint8_t kFilmOut = 254;
    static constexpr uint8_t kExposing = 253;

    static Hospital_XrayMachineView* create();
    static engine::Scene* createScene();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void StartXray();
    void callXray();
    void Tap_Sound();

    // Open to tests.
    engine::Sprite* filmSprite() const { return film; }
    engine::Sprite* switchSprite() const { return machineSwitch; }
    HUDLayer* catLayerNow() const { return catLayer; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Hospital_XrayMachineView() = default;

private:
    void buildMachine();
    void tapFilm();
    void tapSwitch();
    void dialStep(engine::Sprite* dial);
    void changeLights();

    engine::Sprite* switchHand = nullptr;
    engine::Sprite* filmHand = nullptr;
    HUDLayer* catLayer = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* frontMachine = nullptr;
    engine::Sprite* film = nullptr;
    engine::Sprite* machineSwitch = nullptr;
    engine::Sprite* light1 = nullptr;
    engine::Sprite* light2 = nullptr;
    engine::Sprite* light3 = nullptr;
    engine::Sprite* circle1 = nullptr;
    engine::Sprite* circle2 = nullptr;
    engine::Sprite* spark = nullptr;
    engine::Sprite* flash = nullptr;
};
