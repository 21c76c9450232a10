/*
 * Declares the layer that turns touches into five tool steps. Two flag arrays drive it:
 * toolEnabled decides what a touch may pick up, and toolInHand decides which move method gets the
 * drag. A good drop clears both flags and starts a timer; for tools 1 to 4 that timer's completion
 * enables the next tool, and for the lamp it changes the scene. A release without a good drop
 * clears only toolInHand, so the tool can be tried again.
 */
#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "levels/surgery_common/SurgeryLayer.h"

namespace engine {
class Event;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class SkeletonSprite;

// Level 3's first scene: the cat's heart is examined with stethoscope, scanner, ECG monitor,
// saline drip and lamp, in that order; the placed lamp fades over into the incision scene.
class Heart_Operation_View : public SurgeryLayer {
public:
    // Tool numbers; the flag arrays are indexed from 0 for tool 1.
    enum Tool { kStethoscope = 1, kScanner, kEcg, kSaline, kLamp };
    // Sizes both flag arrays and must match the last number in Tool, as tool 5 uses index 4.
    static constexpr int kTools = 5;

    static Heart_Operation_View* create();
    static engine::Scene* createScene();
    bool init() override;
    void CreateAll();

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void Tap_Sound();
    // The float parameter gives these methods the shape that the scheduler's callbacks need.
    void Sound_Delay_Play(float dt = 0);
    void Heart_Sound_Play(float dt = 0);
    void Start_Vocal(float dt = 0);
    void SadAnimationCall(float dt = 0);
    void SadAnimation(float dt = 0);
    void Tool1_Complete(float dt = 0);
    void Tool2_Complete(float dt = 0);
    void Tool3_Complete(float dt = 0);
    void Tool4_Complete(float dt = 0);
    void Heart_Bit_Update(float dt = 0);
    void Scene_Change(float dt = 0);

    // Takes 1 to kTools. There is no range check, so 0 or 6 would read outside the array.
    bool isToolEnabled(int tool) const { return toolEnabled[tool - 1]; }

protected:
    // Lets the factory behind create() reach the protected constructor.
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Heart_Operation_View() = default;

private:
    void createPanel();
    void pickTool(int tool);
    // The cat's reaction and the sounds of a good drop of tools 1 to 4.
    void commonReaction(int tool);
    void hintPictureOff();
    void setTopButtonsVisible(bool visible);
    // A completion's shared part: picture off, burst, next tool, voice.
    void completeStep(int nextTool, const engine::Vec2& burstAt, const char* voice);

    void moveStethoscope();
    void moveScanner();
    void moveEcg();
    void moveSaline();
    void moveLamp();
    void releaseTool(int tool);

    SkeletonSprite* salineBagSprite = nullptr;
    SkeletonSprite* bandsSprite = nullptr;
    // The last touch in this layer's coordinates. The touch handlers set it first, because the
    // move methods take no argument and read it from here.
    engine::Vec2 touchPoint;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* lampTouchArea = nullptr;
    HintAnimation* hint = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* hintPicture = nullptr;
    engine::Sprite* dropProbe = nullptr;
    engine::SkeletonAnimation* patient = nullptr;
    engine::Sprite* heartPicture = nullptr;
    engine::Sprite* liverPicture = nullptr;
    engine::Sprite* tabletBackground = nullptr;
    engine::Sprite* lamp = nullptr;
    engine::Sprite* lampGlow = nullptr;
    engine::Sprite* monitorFrame = nullptr;
    engine::Sprite* ecgTrace = nullptr;
    engine::Sprite* stethoscopeIcon = nullptr;
    engine::Sprite* stethoscopeInHand = nullptr;
    // One sprite serves as both panel icon and dragged tool, while the stethoscope, ECG and saline
    // have a separate sprite for each role.
    engine::Sprite* scannerSprite = nullptr;
    engine::Sprite* ecgIcon = nullptr;
    engine::Sprite* ecgInHand = nullptr;
    engine::Sprite* salineIcon = nullptr;
    engine::Sprite* salineInHand = nullptr;
    // Ids of the looping tool sounds, kept so that the step's completion can stop them. Saline
    // plays once and needs none.
    unsigned heartbeatSoundId = 0;
    unsigned xraySoundId = 0;
    unsigned ecgSoundId = 0;
    std::array<bool, kTools> toolEnabled{};
    // At most one entry is true, since no two tools are enabled at the same time.
    std::array<bool, kTools> toolInHand{};
};
