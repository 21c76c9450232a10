#pragma once

#include <array>
#include <string>

#include "levels/pet_hospital/HospitalScene.h"

namespace engine {
class Layer;
class ParticleSystemQuad;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine
class HUDLayer;

// Station 4 of the pet hospital: the feverish cat under a blanket and a two-page tool panel.
// Page 1 in order: the thermometer, the ice bag and three pills, which drive the fever gauge;
// page 2 in any order: eye drops twice, the cream on four pimples and the laser, which opens a
// zoomed view of four wandering germs. Six finished treatments end the station.
class Hospital_FeverView : public HospitalScene {
public:
    enum Tool {
        kThermometer = 1,
        kIceBag = 2,
        kPills = 3,
        kEyeDrops = 4,
        kCream = 5,
        kLaserTool = 6,
        kLaserInView = 11
    };
    static constexpr int kTreatments = 6;

    static Hospital_FeverView* create();
    static engine::Scene* createScene();
    bool init() override;
    void CreateTool();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void ToolCompleted();
    void PannelChnage(float dt = 0);
    void imgMove(const std::string& picture);
    void hide_ui();
    void show_ui(float dt = 0);
    void Tap_Sound();
    void ApplyPath(engine::Sprite* germSprite);
    void GermDone(float dt = 0);

    // Open to tests.
    engine::Sprite* tool(int i) const { return panelTool[i]; }
    engine::Sprite* hand() const { return handTool; }
    engine::Sprite* germSprite(int k) const { return germ[k]; }
    engine::Sprite* laserSprite() const { return laser; }
    engine::Layer* germLayer() const { return germView; }
    engine::Sprite* cream() const { return creamSpot; }
    engine::ProgressTimer* gauge() const { return gaugeBar; }
    HUDLayer* catLayerNow() const { return catLayer; }
    int step() const { return currentStep; }
    int treatments() const { return treatmentsDone; }
    int germState() const { return germViewState; }
    int germHitsOf(int k) const { return germHits[k]; }
    int toolInHandNow() const { return toolInHand; }
    const engine::Vec2& mouth() const { return mouthPoint; }
    engine::Vec2 eye(int i) const { return eyePoint[i]; }
    engine::Vec2 pimple(int k) const { return pimplePoint[k]; }
    engine::Vec2 iceBagTarget() const;
    engine::Vec2 germMark() const;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Hospital_FeverView() = default;
    // Once the germ view has opened, the top bar is out of play for the rest of the station.
    bool topBarInPlay() const override { return germViewState == 0; }

private:
    static const char* toolHint(int tool);
    static engine::Vec2 handOffset(int tool);
    void buildCat();
    void buildGauge();
    void buildGermView();
    void pickTool(int i);
    bool refuses(int i) const;
    void refuse();
    void sendToolBack();

    // Treatments, on the moves of the tool in hand.
    void dragTool();
    void useThermometer();
    void useIceBag();
    void usePill();
    void useEyeDrops();
    void dropLanded();
    void useCream();
    void openGermView();
    void sweepLaser();
    void tapGerms();
    void letGoOfLaser();
    void killGerm(int k);

    engine::Sprite* hintSprite = nullptr;
    HUDLayer* catLayer = nullptr;
    engine::Layer* blanketLayer = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* blanket = nullptr;
    engine::Sprite* gaugeFrame = nullptr;
    engine::Sprite* gaugeCover = nullptr;
    engine::ProgressTimer* gaugeBar = nullptr;
    std::array<engine::Sprite*, 7> panelTool{};
    engine::Sprite* handTool = nullptr;
    int toolInHand = 0;
    int currentStep = 0;
    std::array<int, 4> pimpleDone{};
    int pillCount = 0;
    int dropCount = 0;
    int pimpleCount = 0;
    engine::Vec2 mouthPoint;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* creamSpot = nullptr;
    std::array<engine::Vec2, 10> eyePoint{};
    std::array<engine::Vec2, 10> pimplePoint{};
    engine::Layer* germView = nullptr;
    engine::Sprite* germViewBack = nullptr;
    engine::Sprite* germViewBg = nullptr;
    engine::Sprite* germViewFrame = nullptr;
    std::array<engine::Sprite*, 5> germ{};
    engine::Sprite* laser = nullptr;
    engine::Sprite* laserBeam = nullptr;
    engine::ParticleSystemQuad* germBlast = nullptr;
    std::array<int, 4> germHits{};
    int germKills = 0;
    int germViewState = 0;
    int treatmentsDone = 0;
    unsigned laserSoundId = 0;
    engine::Vec2 germPoint;
};
