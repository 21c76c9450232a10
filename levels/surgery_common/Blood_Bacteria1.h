#pragma once

#include <array>

#include "levels/surgery_common/BloodScan.h"

namespace engine {
class ParticleSystemQuad;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

// The germ scan of level 4, pushed over the liver examination: eight germ spots lie in the
// picture, and a bar grows by 11 % for each one the lens passes over. When all eight are found
// it tells the examination through `level_liver_comp` and pops itself.
class Blood_Bacteria1 : public BloodScan {
public:
    static Blood_Bacteria1* create();
    static engine::Scene* createScene();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // The background, the bar and the hidden germ markers.
    void Create_All();
    void replace_scene(float dt = 0);

    static constexpr int kSpots = 8;
    // Spots 1..8 in design coordinates.
    static engine::Vec2 spotPosition(int spot);

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Blood_Bacteria1() = default;

    void Start_Vocal(float dt = 0) override;
    engine::Rect lensArea() const override;
    void afterLensStep(const engine::Rect& lensBoxBefore) override;

private:
    int foundCount = 0;
    std::array<bool, kSpots> foundSpot{};
    bool completed = false;
    bool spotVoicePlayed = false;
    engine::Sprite* background = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    std::array<engine::Sprite*, kSpots> markers{};
    engine::Sprite* joystickRing = nullptr;
    engine::Sprite* radiusGauge = nullptr;
    engine::ParticleSystemQuad* burst = nullptr;
};
