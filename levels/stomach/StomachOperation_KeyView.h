#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class ParticleSystemQuad;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class Bandage_Common_View;
class HintAnimation;

// Level 1's second half, inside the incision scene: the stomach is cut along a fixed path, the
// swallowed coin or key is pulled out with the tweezers and carried to a tray, ointment goes on
// the cut, and then the bandaging layer, kept hidden in a holder since the start, zooms in.
class StomachOperation_KeyView : public engine::Layer {
public:
    static StomachOperation_KeyView* create();
    static engine::Scene* createScene();
    bool init() override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void TouchManageFalse(float dt = 0);
    void Touch_Enable(float dt = 0);
    void Touch_Disable();
    void Start_Vocal(float dt = 0);
    void EnabledKeyBack(float dt = 0);
    void Processing_Tool2();
    void Processing_Tool2_Step2();
    void Processing_Tool2_Step3();
    void Particle_Show(float dt = 0);
    void Tube_Opacity_Less(float dt = 0);
    void Scene_Replace(float dt = 0);

    // The cut ends when the cut step reaches this.
    static constexpr int kLastCutStep = 29;
    static constexpr int kCutPathPoints = 50;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    StomachOperation_KeyView() = default;

private:
    void createTopButtons();
    void createPictures();
    void createObject();
    void createCutPath();
    void holdStepRunners();
    void pickTool();
    void showToolCard(const char* picture);
    void hideToolCard();
    void setButtonsVisible(bool visible);

    // One group each, on the moves of the held tool.
    void moveScalpel();
    bool isCutMove() const;
    void cutMove();
    void finishCut();
    void moveTweezers();
    void moveTube();
    void spreadOintment();
    void startStrokeHint();

    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Vec2 touchPoint;
    // Entries 1 to 31 are filled; point k + 1 is where the scalpel stands after step k.
    std::array<engine::Vec2, kCutPathPoints> cutPath{};
    engine::Layer* bandageHolder = nullptr;
    engine::Layer* stomachHolder = nullptr;
    engine::Sprite* hand = nullptr;
    engine::ParticleSystemQuad* bloodBurst = nullptr;
    unsigned cutterSound = 0;
    bool scalpelTaken = false;
    bool tweezersTaken = false;
    bool tubeTaken = false;
    int cutStep = 0;
    std::array<float, 32> cutScale{};
    engine::Sprite* toolCard = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* stomach = nullptr;
    engine::Sprite* toolsPanel = nullptr;
    engine::Sprite* scalpelPanel = nullptr;
    engine::Sprite* tweezersPanel = nullptr;
    engine::Sprite* tubePanel = nullptr;
    engine::Sprite* sign = nullptr;
    engine::Sprite* cutLine = nullptr;
    engine::Sprite* ointment = nullptr;
    engine::Sprite* tray = nullptr;
    // The coin or the key; none when no probe scan chose one.
    engine::Sprite* object = nullptr;
    engine::Sprite* stomachPart = nullptr;
    // Never shown: the tweezers' tip, the box that meets the ring.
    engine::Sprite* tipBox = nullptr;
    engine::Sprite* menuButton = nullptr;
    engine::Sprite* scalpel = nullptr;
    engine::Sprite* movingTube = nullptr;
    engine::Sprite* tweezers1 = nullptr;
    engine::Sprite* tweezers2 = nullptr;
    // In world coordinates, not converted into the layer.
    engine::Vec2 previousTouch;
};

// The bandaging layer this layer keeps hidden until the stomach is done, and its own hint layer.
extern Bandage_Common_View* stomach_bandage_Class;
extern HintAnimation* hint_stomachkey;
