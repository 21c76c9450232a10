#pragma once

#include "levels/surgery_common/BloodScan.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The probe scan of level 1, pushed over the stomach examination: a coin or a key lies at one of
// ten places, and the player steers the lens over it. When it is found the scan leaves its
// result for the examination and the stomach layer and pops itself.
class Blood_Bacteria11 : public BloodScan {
public:
    static Blood_Bacteria11* create();
    static engine::Scene* createScene();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Ends the scan once the object was found: the lens goes back and the scan pops.
    void replace_Scene(float dt = 0);

    static constexpr int kPlaces = 10;
    // The hiding places, 1..10, in design coordinates.
    static engine::Vec2 placePosition(int place);

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Blood_Bacteria11() = default;

    void Entry_Sound(float dt = 0) override;
    engine::Rect lensArea() const override;
    bool lensMayMove() const override { return scanActive; }
    void moveLens(const engine::Vec2& next) override;
    void afterLensStep(const engine::Rect& lensBoxBefore) override;
    void knobSteered() override;

private:
    void createPictures();

    bool scanActive = false;
    bool found = false;
    bool dragSoundStopped = false;
    engine::Sprite* background = nullptr;
    // A 1.5-times copy of the object that travels with the lens; its box is the find test.
    engine::Sprite* detector = nullptr;
    engine::Sprite* object = nullptr;
    engine::Sprite* joystickBack = nullptr;
    engine::Sprite* joystickRing = nullptr;
};
