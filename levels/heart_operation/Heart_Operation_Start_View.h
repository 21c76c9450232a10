#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "levels/surgery_common/SurgeryLayer.h"

namespace engine {
class Event;
class Layer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class Bandage_Common_View;
class HintAnimation;

// Level 3's second half, inside the incision scene: the damaged vessel is clamped twice, cut out
// with two scissor placements and taps, a new tube goes in and ointment is spread twice; then
// the bandaging layer, held at scale 0 since the start, zooms in.
class Heart_Operation_Start_View : public SurgeryLayer {
public:
    enum Tool { kClamp1 = 1, kClamp2, kScissors, kNewTube, kOintment };
    static constexpr int kTools = 5;

    static Heart_Operation_Start_View* create();
    static engine::Scene* createScene();
    bool init() override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void Tap_Sound();
    void Start_Vocal(float dt = 0);
    void appre();
    void Tool3_Complete(float dt = 0);
    void Tube_Particle(float dt = 0);
    void Set_Touch_True(float dt = 0);
    void Tube_Opactity_Less(float dt = 0);
    void Scene_Replace(float dt = 0);

    bool isToolEnabled(int tool) const { return toolEnabled[tool - 1]; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Heart_Operation_Start_View() = default;

private:
    void createPictures();
    void setTopButtonsVisible(bool visible);
    void hintPictureOff();
    void burst(float x, float y);
    bool meetsRing(const engine::Sprite* tool) const;
    void pickTool(int tool);
    void firstCut();
    void secondCut();

    // One each, on the moves of the held tool.
    void moveClamp(int tool);
    void moveScissors();
    void moveNewTube();
    void moveOintment();
    // The tube drawn over the vessel from B to T and back twice, then home.
    void spreadOintment(const engine::Vec2& base, const engine::Vec2& turn);
    void releaseTool(int tool);

    engine::Vec2 touchPoint;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Layer* contentLayer = nullptr;
    engine::Layer* bandageHolder = nullptr;
    unsigned creamSoundId = 0;
    engine::Sprite* hintPicture = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* clampTool1 = nullptr;
    engine::Sprite* clampTool2 = nullptr;
    engine::Sprite* scissorsTool = nullptr;
    engine::Sprite* newTubeTool = nullptr;
    engine::Sprite* ointmentTool = nullptr;
    engine::Sprite* heartSprite = nullptr;
    engine::Sprite* cutVessel = nullptr;
    engine::Sprite* vesselPiece = nullptr;
    engine::Sprite* placedClamp2A = nullptr;
    engine::Sprite* placedClamp2B = nullptr;
    engine::Sprite* placedClamp1A = nullptr;
    engine::Sprite* placedClamp1B = nullptr;
    bool firstPlacementPending = false;
    bool secondPlacementAllowed = false;
    bool firstCutArmed = false;
    bool secondCutArmed = false;
    engine::Sprite* ointmentSpread = nullptr;
    bool ointmentPass1Armed = false;
    bool ointmentPass2Armed = false;
    bool voiceBusy = false;
    engine::Sprite* placedScissorsFront = nullptr;
    engine::Sprite* placedScissorsBack = nullptr;
    // Kept 2500 right of the window; they never come into view.
    engine::Sprite* fullVessel = nullptr;
    engine::Sprite* vesselPipe2 = nullptr;
    engine::Sprite* cutPart1 = nullptr;
    engine::Sprite* cutPart2 = nullptr;
    std::array<bool, kTools> toolEnabled{};
    std::array<bool, kTools> toolInHand{};
};

// This layer's hint layer and the bandaging layer it holds.
extern HintAnimation* hint_hearStart;
extern Bandage_Common_View* bandage_hearStart;
