#pragma once

#include <array>
#include <string>

#include "levels/pet_hospital/HospitalScene.h"

namespace engine {
class Layer;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

// Station 2 of the pet hospital, second half: the cat as an x-ray, nine broken bones each
// marked by a pulsing ring. Five taps set a bone and raise the bar; nine set bones finish the
// station. A switch turns the x-ray off and on, which starts every bone's taps again.
class Hospital_XrayView : public HospitalScene {
public:
    static constexpr int kBrokenBones = 9;
    // The switch's opacity holds its state.
    static constexpr uint8_t kOn = 255;
    static constexpr uint8_t kOff = 254;

    static Hospital_XrayView* create();
    static engine::Scene* createScene();
    bool init() override;
    void CreateCat();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void RepairSkeleton(engine::Sprite* bone, std::string wholeImage, engine::Sprite* target);
    void Happy();

    // Open to tests: the hit area and bone of each broken bone, in the order a touch tests them.
    engine::Sprite* hitArea(int row) const;
    engine::Sprite* bone(int row) const;
    engine::Sprite* ring(int index) const { return boneRings[index]; }
    engine::Sprite* switchSprite() const { return xraySwitch; }
    engine::ProgressTimer* bar() const { return progressBar; }
    int repairsCounted() const { return repairs; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Hospital_XrayView() = default;

private:
    void tapSwitch();
    void checkCompletion();
    // The sixteen skeleton pieces that the switch fades.
    std::array<engine::Sprite*, 16> skeletonPieces() const;

    engine::Sprite* background = nullptr;
    engine::Sprite* xraySwitch = nullptr;
    engine::Sprite* progressFrame = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    engine::Layer* bodyLayer = nullptr;
    engine::Layer* headLayer = nullptr;
    engine::Sprite* catBody = nullptr;
    engine::Sprite* catHand1 = nullptr;
    engine::Sprite* catHand2 = nullptr;
    engine::Sprite* catLeg1 = nullptr;
    engine::Sprite* catLeg2 = nullptr;
    engine::Sprite* catTail = nullptr;
    engine::Sprite* catFace = nullptr;
    engine::Sprite* catEar1 = nullptr;
    engine::Sprite* catEar2 = nullptr;
    engine::Sprite* boneFace = nullptr;
    engine::Sprite* boneEar1 = nullptr;
    engine::Sprite* boneEar2 = nullptr;
    engine::Sprite* boneHand2 = nullptr;
    engine::Sprite* boneTail = nullptr;
    engine::Sprite* boneBodyPart = nullptr;
    engine::Sprite* boneBody = nullptr;
    engine::Sprite* boneBody1 = nullptr;
    engine::Sprite* boneBody2 = nullptr;
    engine::Sprite* boneBody3 = nullptr;
    engine::Sprite* boneLeg1 = nullptr;
    engine::Sprite* boneLeg2 = nullptr;
    engine::Sprite* boneLeg3 = nullptr;
    engine::Sprite* boneLegLeg2 = nullptr;
    engine::Sprite* boneHand1Part = nullptr;
    engine::Sprite* boneHand1 = nullptr;
    engine::Sprite* catShadow = nullptr;
    engine::Sprite* offPanel = nullptr;
    std::array<engine::Sprite*, kBrokenBones> boneRings{};
    int ringIndex = 0;
    // Repairs made: the bar shows 12.125 for each, so nine always finish the station.
    int repairs = 0;
    bool happy = false;
};
