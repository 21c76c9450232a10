#pragma once

#include <array>

#include "levels/pet_hospital/HospitalScene.h"

namespace engine {
class ParticleSystemQuad;
class Scene;
class Sprite;
}  // namespace engine
class HUDLayer;
class ParticleSetup;
class SkeletonSprite;

// Station 1 of the pet hospital: the cat's face close up and five dental tools. A tool dragged
// onto the mouth opens it and works on what is inside: the plucker takes out dust, the suction
// machine sucks pieces away, the pliers pull two bad teeth, the drill clears three holes and the
// brush five stains. Each visit two of the tasks count as done from the start, at random; when
// all five are done the cat is happy and a new hub follows.
class Hospital_TeethView : public HospitalScene {
public:
    enum Tool { kPlucker = 1, kSuction = 2, kPliers = 3, kDrill = 4, kBrush = 5 };

    static Hospital_TeethView* create();
    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    // Open to tests.
    bool isToolDone(int tool) const { return toolDone[tool]; }
    bool isStationDone() const { return stationDone; }
    engine::Sprite* tool(int t) const { return panelTool[t]; }
    engine::Sprite* handToolSprite(int t) const { return handTool[t]; }
    engine::Sprite* tip() const { return tipMarker; }
    SkeletonSprite* mouth() const { return openMouth; }
    engine::Sprite* dust(int i) const { return dustPiece[i]; }
    engine::Sprite* suction(int i) const { return suctionPiece[i]; }
    engine::Sprite* tooth(int i) const { return badTooth[i]; }
    engine::Sprite* drillHole(int i) const { return drillSpot[i]; }
    engine::Sprite* stainSprite(int i) const { return stain[i]; }
    HUDLayer* catLayerNow() const { return catLayer; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Hospital_TeethView() = default;

private:
    void buildMouth();
    void buildPanel();
    bool catIsIdle() const;
    void openTheMouth();
    void closeTheMouth();
    bool tipMeets(const engine::Sprite* part) const;
    // The tool in hand follows the finger, and its tip with it, when it may.
    void placeTool();
    void pluck();
    void suck(bool upwards, bool downwards);
    void pull(bool upwards, bool downwards);
    void drill();
    void brush();
    void testCompletion();
    void finishStation();

    ParticleSetup* particleLayer = nullptr;
    HUDLayer* catLayer = nullptr;
    engine::Sprite* hintSprite = nullptr;
    int toolInHand = 0;
    unsigned toolSoundId = 0;
    std::array<bool, 10> toolDone{};
    bool noShown = false;
    bool dragging = false;
    bool stationDone = false;
    engine::Sprite* background = nullptr;
    std::array<engine::Vec2, 10> toolHome{};
    std::array<engine::Vec2, 10> toothRestPos{};
    engine::ParticleSystemQuad* brushParticle = nullptr;
    engine::ParticleSystemQuad* drillParticle = nullptr;
    engine::Sprite* toolPanel = nullptr;
    std::array<engine::Sprite*, 10> panelTool{};
    std::array<engine::Sprite*, 10> handTool{};
    engine::Sprite* tipMarker = nullptr;
    SkeletonSprite* openMouth = nullptr;
    engine::Sprite* noseOverlay = nullptr;
    engine::Sprite* mouthInner = nullptr;
    engine::Sprite* heldPiece = nullptr;
    std::array<engine::Sprite*, 10> dustPiece{};
    std::array<engine::Sprite*, 10> suctionPiece{};
    std::array<engine::Sprite*, 10> badTooth{};
    std::array<engine::Sprite*, 10> drillSpot{};
    std::array<engine::Sprite*, 10> stain{};
    std::array<engine::Sprite*, 10> newTooth{};
};
