#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "levels/surgery_common/SurgeryLayer.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class welldone;

// The closing step of the stomach, heart and liver operations: eleven stitches with the needle,
// then the bandage, then the completion popup. The organ layer keeps it in a holder at scale 0
// until its own work is done and then zooms it in; while the holder has no size the layer takes
// no touch.
class Bandage_Common_View : public SurgeryLayer {
public:
    static Bandage_Common_View* create();
    static engine::Scene* createScene();
    bool init() override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // The ring at the stitch point of the current count.
    void hintShow();
    void appre();
    void Tool1_Complete(float dt = 0);
    void Tool_Stop(float dt = 0);
    void Tool2_Complete(float dt = 0);

    static constexpr int kStitches = 11;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Bandage_Common_View() = default;

private:
    void createTopButtons();
    void createPictures();
    void pickTools();
    void setTopButtonsVisible(bool visible);
    void showHintPicture();
    void hideHintPicture();
    void startSlotPulse(engine::Sprite* sprite);
    void moveNeedle();
    void moveBandage();
    void openPopup();

    welldone* popup = nullptr;
    engine::Vec2 touchPoint;
    std::array<engine::Vec2, kStitches> stitchPoints{};
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    int stitchCount = 0;
    engine::Layer* contentLayer = nullptr;
    engine::Sprite* hintPicture = nullptr;
    engine::Sprite* skin = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* firstFrame = nullptr;
    engine::Sprite* stitchFrame = nullptr;
    // Never shown: its box is where the needle is picked, its opacity the needle's state.
    engine::Sprite* needleSlot = nullptr;
    engine::Sprite* needle = nullptr;
    engine::Sprite* bandageSlot = nullptr;
    engine::Sprite* draggedBandage = nullptr;
    engine::Sprite* bandageStrip = nullptr;
    // Never shown: follows the dragged needle; its box is what meets the ring.
    engine::Sprite* needleTip = nullptr;
    bool needleHeld = false;
    bool bandageHeld = false;
    bool stitchVoicePlayed = false;
    bool voiceBusy = false;
};

// The bandaging layer's hint layer; its ring is the target of both tools.
extern HintAnimation* hint_bandage;
