#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class ParticleSetup;
class welldone;

// The scene's hint and burst layers, for the tool steps.
extern HintAnimation* hint_earzoom;
extern HintAnimation* hint_earzoom1;
extern HintAnimation* hint_tool3hint[5];
extern ParticleSetup* par_earzoom;

// Level 2's close view into the ear: suction, laser, ointment, tweezers and spray in turn, then
// the completion popup.
class phase3_EarView : public engine::Layer {
public:
    enum Tool { kSuction = 1, kLaser = 2, kOintment = 3, kTweezers = 4, kSpray = 5 };
    static constexpr int kTools = 5;

    static phase3_EarView* create();
    static engine::Scene* createScene();
    bool init() override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void TouchManageFalse(float dt = 0);
    void EnabledKeyBack(float dt = 0);
    void Start_Vocal(float dt = 0);
    void Touch_Enable(float dt = 0);
    void Touch_Disable();

    void nextToolcome(int tool, int delay);
    // The praise line through the voice gate (whose timer is "funSoundON").
    void appre(float dt = 0);
    void phase_complete(float dt = 0);
    void liquidSoundOFF(float dt = 0);
    void laserSFXStop(float dt = 0);

    // Open to tests.
    engine::Sprite* panelTool(int tool) const { return toolSprite[tool]; }
    welldone* popup() const { return completionPopup; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    phase3_EarView() = default;

private:
    void buildLayout();
    void showNavigation(bool shown);
    void pickTool(int tool);
    void placeInHand();
    // Whether the tip's box meets the ring of the hint layer.
    bool tipOn(const HintAnimation* hint) const;
    static bool isOpen(const engine::Sprite* target);
    // The engine's repeat count that stands for "for ever" in this scene's loops.
    static constexpr unsigned kEndless = 4294967295u;

    void suck();
    void burnSpot();
    void applyCream();
    void pluckGerm();
    void sprayWorms();

    welldone* completionPopup = nullptr;
    unsigned laserSoundId = 0;
    engine::Sprite* stepPicture = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    int currentTool = 0;
    int laserCount = 0;
    int creamCount = 0;
    int plateCount = 0;
    int germHeld = 0;
    int sprayCount = 0;
    bool germOnTweezers = false;
    unsigned suckSoundId = 0;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* panelSprite = nullptr;
    std::array<engine::Sprite*, kTools + 1> toolSprite{};
    std::array<engine::Sprite*, kTools + 1> toolInHand{};
    // Drawn behind the background: the held tool's hit box.
    engine::Sprite* tipMarker = nullptr;
    engine::Sprite* plateSprite = nullptr;
    std::array<engine::Sprite*, 3> plateGerm{};
    std::array<engine::Sprite*, 3> tweezerGerm{};
    engine::Sprite* sprayMist = nullptr;
    engine::Sprite* laserBeam = nullptr;
    engine::Sprite* tweezerFront = nullptr;
    engine::Sprite* earDirt = nullptr;
    std::array<engine::Sprite*, 3> laserSpot{};
    std::array<engine::Sprite*, 4> woundSprite{};
    std::array<engine::Sprite*, 4> creamSprite{};
    std::array<engine::Sprite*, 3> germSprite{};
    std::array<engine::Sprite*, 3> wormSprite{};
    std::array<engine::Sprite*, 3> germRing{};
    engine::Vec2 touchPoint;
    std::array<engine::Vec2, 5> targetPoint{};
    int pickedGerm = 0;
    bool voiceBusy = false;
};
