#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "levels/surgery_common/SurgeryLayer.h"

namespace engine {
class Event;
class Layer;
class ParticleSystemQuad;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class Heart_Operation_Start_View;
class StomachOperation_KeyView;
class liver_surgery_phase4;

// The incision scene shared by the stomach, heart and liver operations: cotton, knife and the
// two scissors halves open the belly, then the organ layer chosen by `whichlevel` grows in and
// plays the rest of the level by itself.
class Cutting_common : public SurgeryLayer {
public:
    static Cutting_common* create();
    static engine::Scene* createScene();
    bool init() override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void Start_Vocal(float dt = 0);
    // The knife becomes pickable once the cotton has rubbed the line.
    void tools_delay_call(float dt = 0);
    void WidenGap(float dt = 0);
    // Adds the organ layer of `whichlevel` to its holder.
    void viewCreate(float dt = 0);
    void Particle_Show();
    void appre();

    static constexpr int kCutStages = 10;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Cutting_common() = default;

private:
    void createTopButtons();
    void createIncisionPictures();
    void createToolsInHand();
    void setTopButtonsVisible(bool visible);
    void parkTopButtons();
    void pickTool();
    void showHintPicture();
    void hideHintPicture();
    const char* hintPictureFor(int use) const;

    // One step each, on every move while its tool is held.
    void moveCotton();
    void moveKnife();
    void drawCut();
    void fireCutStage(int stage);
    void completeKnife();
    void moveFirstHalf();
    void moveSecondHalf();
    void handOver();

    engine::Vec2 touchPoint;
    engine::Vec2 previousTouch;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* hand = nullptr;
    float knifeDepth = 0;
    engine::Layer* incisionLayer = nullptr;
    engine::Layer* heartHolder = nullptr;
    engine::Layer* stomachHolder = nullptr;
    engine::Layer* liverHolder = nullptr;
    std::array<int, kCutStages> stageFlags{};
    engine::ParticleSystemQuad* bloodBurst = nullptr;
    engine::ParticleSystemQuad* completionBurst = nullptr;
    engine::Sprite* hintPicture = nullptr;
    engine::Sprite* incisionSign = nullptr;
    engine::Sprite* cutLine = nullptr;
    unsigned rubSound = 0;
    unsigned cutterSound = 0;
    bool cottonHeld = false;
    bool knifeHeld = false;
    bool firstHalfHeld = false;
    bool secondHalfHeld = false;
    bool knifePlaced = false;
    engine::Sprite* skin = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* cotton = nullptr;
    engine::Sprite* knife = nullptr;
    engine::Sprite* knifeInCut = nullptr;
    engine::Sprite* firstHalf = nullptr;
    engine::Sprite* secondHalf = nullptr;
    engine::Sprite* cleanedArea = nullptr;
    engine::Sprite* openedIncision = nullptr;
    bool voiceBusy = false;
    engine::Sprite* firstBlade = nullptr;
    engine::Sprite* secondBlade = nullptr;
    engine::Sprite* cottonInHand = nullptr;
    engine::Sprite* knifeInHand = nullptr;
    engine::Sprite* firstHalfInHand = nullptr;
    engine::Sprite* secondHalfInHand = nullptr;
    engine::Sprite* cottonTarget = nullptr;
};

// The scene's hint layer, and the organ layer it made for `whichlevel` 1, 2 or 4.
extern HintAnimation* hint_cutting;
extern StomachOperation_KeyView* stomach_StartView;
extern Heart_Operation_Start_View* cutting_operation_Start;
extern liver_surgery_phase4* cutting_liver_start;
