#pragma once

#include <array>

#include "engine/math/Vec2.h"
#include "levels/surgery_common/SurgeryLayer.h"

namespace engine {
class ParticleSystemQuad;
class Scene;
class Sprite;
}  // namespace engine
class Bandage_Common_View;
class HintAnimation;

// Level 4's liver layer inside the incision scene: a laser burns away 20 damage spots, then an
// ointment tube fills 10 marks; then the liver shrinks away and the bandaging layer, held at
// scale 0 since creation, zooms in and ends the level.
class liver_surgery_phase4 : public SurgeryLayer {
public:
    static constexpr int kSpots = 20;
    static constexpr int kMarks = 10;

    static liver_surgery_phase4* create();
    static engine::Scene* createScene();
    bool init() override;
    void Create_All();

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void Start_Vocal(float dt = 0);
    void Tap_Sound();
    void tool_Complete(float dt = 0);

    // Design positions of spot i (1..20) and mark k (1..10).
    static engine::Vec2 spotPosition(int spot);
    static engine::Vec2 markPosition(int mark);

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    liver_surgery_phase4() = default;

private:
    void createSpots();
    void createMarks();
    void createTools();
    void setTopButtonsVisible(bool visible);
    void hideAllRings();
    void growStepPicture();
    void moveLaser();
    void moveTube();
    void laserHit(int spot);
    void ointmentHit(int mark);
    void burstAtHit();
    void finishLaserStep();
    void handOverToBandage();
    bool laserLive() const;
    bool tubeLive() const;

    engine::Vec2 touchPoint;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::ParticleSystemQuad* toolDoneParticles = nullptr;
    engine::Layer* contentLayer = nullptr;
    engine::Layer* bandageHolder = nullptr;
    // Entry 0 is never used.
    std::array<engine::Sprite*, kSpots + 1> damageSprites{};
    std::array<engine::Sprite*, kSpots + 1> creamSprites{};
    std::array<HintAnimation*, kSpots + 1> spotHints{};
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* liverSprite = nullptr;
    engine::Sprite* laserIcon = nullptr;
    engine::Sprite* tubeIcon = nullptr;
    engine::Sprite* laserTool = nullptr;
    engine::Sprite* tubeTool = nullptr;
    engine::Sprite* laserBeam = nullptr;
    engine::Sprite* stepPicture = nullptr;
    engine::Sprite* toolTip = nullptr;
    std::array<engine::Sprite*, kMarks + 1> ointmentMarks{};
    bool toolHeld = false;
    // After the last mark the top buttons stay hidden and answer nothing.
    bool handedOver = false;
    engine::ParticleSystemQuad* laserParticles = nullptr;
};

// The bandaging layer the liver layer holds; set by the build, read by nothing in the game.
extern Bandage_Common_View* bandage_Class;
