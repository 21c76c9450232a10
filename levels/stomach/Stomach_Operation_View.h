#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class ProgressTimer;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;

// Level 1's first scene: the cat is examined with five tools from a panel, one at a time, in the
// order injection, blood pressure, saline, mouth tool, light. The mouth tool pushes the probe
// scan over the scene; the light fades over into the incision scene.
class Stomach_Operation_View : public engine::Layer {
public:
    // Tool numbers; the flag arrays are indexed by them (index 0 is unused).
    enum Tool { kInjection = 1, kBloodPressure = 2, kMouthTool = 3, kSaline = 4, kLight = 5 };
    static constexpr int kTools = 5;

    static Stomach_Operation_View* create();
    static engine::Scene* createScene();
    bool init() override;
    void Create_All();

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void Tool1_Complete(float dt = 0);
    void Tool2_Complete(float dt = 0);
    void Tool3_Complete(float dt = 0);
    void Tool4_Complete(float dt = 0);
    void Push_Class(float dt = 0);
    void Scene_Change(float dt = 0);
    void SadAnimationCall(float dt = 0);
    void SadAnimation(float dt = 0);
    void Entry_Sound(float dt = 0);
    void Heart_Sound_Play(float dt = 0);
    void Start_Vocal(float dt = 0);
    void EnabledKeyBack(float dt = 0);
    void TouchManageFalse(float dt = 0);
    void Touch_Enable(float dt = 0);
    void Touch_Disable();
    void hide_ui();
    void show_ui();

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Stomach_Operation_View() = default;

private:
    void createTools();
    void pickTool(int tool);
    void pickLight();
    // The cat's animation and voice line; the idle cycle comes back when the animation has run.
    void catReaction(const char* animation, const char* voice);
    void hintPictureOff();
    void burst(const engine::Vec2& position, int z);
    void startToolPulse(engine::Sprite* tool);

    // One group each: the drag of a held tool, and what its drop and its timed end do.
    void moveInjection();
    void pushSyringe();
    void moveBloodPressure();
    void pump();
    void moveSaline();
    void moveMouthTool();
    void moveLight();
    void releaseTool(int tool);

    // Design point plus the tall-layout raise of level 1's targets.
    static engine::Vec2 raised(float x, float y);
    static float raise();

    engine::Sprite* Menu_Sprite = nullptr;
    engine::Vec2 Touch_Point;
    engine::Sprite* Level_Btn = nullptr;
    engine::Sprite* Next_Btn = nullptr;
    std::array<engine::Sprite*, 2> Tool_Shadow{};  // tools 1 and 2
    HintAnimation* Hint = nullptr;
    engine::Sprite* Hint_Picture = nullptr;
    // Never shown: follows a dragged tool; its box meets the drop targets, later the pump's.
    engine::Sprite* Hit_Probe = nullptr;
    engine::Sprite* IPad_Sprite = nullptr;
    engine::Sprite* Light_Tool = nullptr;
    engine::Sprite* Light_Glow = nullptr;
    engine::Sprite* Tool_Panel = nullptr;
    engine::SkeletonAnimation* Cat_Skeleton = nullptr;
    // Never shown: where a touch picks the light.
    engine::Sprite* Light_Target = nullptr;
    engine::Sprite* Injection_Tool = nullptr;
    engine::Sprite* Injection_Shot = nullptr;
    engine::Sprite* Bp_Tool = nullptr;
    engine::Sprite* Bp_Device = nullptr;
    engine::Sprite* Mouth_Tool = nullptr;
    engine::Sprite* Mouth_Tool_Drag = nullptr;
    engine::Sprite* Saline_Tool = nullptr;
    engine::Sprite* Saline_Bag = nullptr;
    engine::Sprite* Drip_Strip = nullptr;
    unsigned Saline_Sound = 0;
    int Injection_Step = 0;
    bool Injection_Armed = false;
    engine::ProgressTimer* Bp_Meter = nullptr;
    engine::Sprite* Bp_Machine = nullptr;
    int Pump_Count = 0;
    bool Pump_Armed = false;
    std::array<bool, kTools + 1> Tool_Enabled{};
    std::array<bool, kTools + 1> Tool_Dragging{};
};
