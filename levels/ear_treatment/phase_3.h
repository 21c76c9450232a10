#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class ParticleSystemQuad;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;

// The scene's hint layer, for the tool steps.
extern HintAnimation* hint_phase_3;

// Level 2's first scene: the cat's sore ear is examined with four tools taken from a panel in
// turn (trimmer, torch, ear drops, ear machine); the ear machine in place leads into the
// ear-cleaning scene.
class phase_3 : public engine::Layer {
public:
    enum Tool { kTrimmer = 1, kTorch = 2, kEarDrops = 3, kEarMachine = 4 };
    static constexpr int kTools = 4;
    // Tool states.
    static constexpr int kWaiting = 0;
    static constexpr int kHeld = 1;
    static constexpr int kDone = 11;
    static constexpr int kPutBack = 15;

    static phase_3* create();
    static engine::Scene* createScene();
    bool init() override;
    void CreateAll();
    void update(float dt) override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void EnabledKeyBack(float dt = 0);
    void TouchManageFalse(float dt = 0);
    void Start_Vocal(float dt = 0);
    void sound_delay(float dt = 0);
    void Touch_Enable(float dt = 0);
    void Touch_Disable();
    void SadAnimationCall(float dt = 0);
    void SadAnimation(float dt = 0);
    void EnableTorchTool(float dt = 0);
    void phase_3_partical(float dt = 0);
    void drop_move();
    void allaction_part(float dt = 0);
    void redirect_earview(float dt = 0);

    // Open to tests: what the steps read and write.
    int stateOf(int tool) const { return toolState[tool]; }
    bool isEnabled(int tool) const { return toolEnabled[tool]; }
    engine::Sprite* panelTool(int tool) const { return toolSprite[tool]; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    phase_3() = default;

private:
    void pickTool(int tool);
    void showNavigation(bool shown);
    // The idle loop gives way to the reaction; it comes back when the reaction has run.
    void catReaction(const char* animation, const char* voice);
    void pulse(engine::Sprite* tool, float seconds, float high, float delay = 0);

    void moveTrimmer();
    void moveTorch();
    void moveEarDrops();
    void moveEarMachine();
    void releaseTool(int tool);

    engine::Sprite* bgSprite = nullptr;
    engine::Vec2 touchPoint;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* torchShadow = nullptr;
    engine::ParticleSystemQuad* trimmerParticles = nullptr;
    engine::Sprite* panelSprite = nullptr;
    std::array<engine::Sprite*, kTools + 1> toolSprite{};
    // Never shown: the torch's target, later the ear machine's tip.
    engine::Sprite* torchTarget = nullptr;
    // Never shown: the ear drops' target.
    engine::Sprite* dropTarget = nullptr;
    engine::Sprite* dropSprite = nullptr;
    std::array<engine::Sprite*, kTools + 1> stepPicture{};
    engine::Sprite* lampSprite = nullptr;
    // Never shown: follows the trimmer's tip.
    engine::Sprite* trimmerTip = nullptr;
    std::array<int, kTools + 1> toolState{};
    std::array<bool, kTools + 1> toolEnabled{};
    engine::Sprite* lightBeam = nullptr;
    engine::Sprite* earMachine = nullptr;
    float earAlpha = 1.0f;
    engine::SkeletonAnimation* catSkeleton = nullptr;
};
