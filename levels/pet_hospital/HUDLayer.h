#pragma once

#include <array>
#include <string>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine

// The pet hospital's animated cat: a skeletal cat that plays random mood animations for the
// mood word, dresses itself from the stored dress-up settings, shows the asked station's injury
// and offers a need popup. Its creators switch parts of it off through three of its nodes' own
// values: the popup's opacity (255 on), the cat's tag (100: the cat answers touches) and the
// cat's opacity (255: the mood machine may choose the next animations).
class HUDLayer : public engine::Layer {
public:
    static constexpr int kPlayTag = 100;
    static constexpr uint8_t kOn = 255;
    static constexpr uint8_t kOff = 254;

    static HUDLayer* create();
    static engine::Scene* createScene();
    bool init() override;

    // The symptom of a station (1 teeth, 2 x-ray, 3 tail, 4 fever) on the cat.
    static void showInjury(engine::SkeletonAnimation* cat, int station);
    void setDressup();
    void HideDressup();

    // The need popup's cycle.
    void ShowPopup(float dt = 0);
    void HidePopup(float dt = 0);
    void Navigation();

    // The mood machine.
    static void setCurrentState(const std::string& word);
    void PlayAnimation(float dt = 0);
    void RunAnimation(float delay, float hold, const std::string& name);
    float getAnimationDuration(const std::string& name) const;
    void IdelWalk();

    // The touch play.
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) override {}
    void EnabledKeyBack(float dt = 0);

    // Reached by the creators directly.
    engine::Sprite* popup = nullptr;
    engine::SkeletonAnimation* cat = nullptr;

    // Open to tests.
    int touchModeNow() const { return touchMode; }
    engine::Vec2 touchPointNow() const { return touchPoint; }
    engine::Sprite* popupIconSprite() const { return popupIcon; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    HUDLayer();

private:
    // The injury slots of the station the hub asked for.
    void showAskedInjury();
    // Sets track 1 to the first animation and queues the rest; a set with a sound stops the
    // last mood sound first.
    void playSet(const char* sound, std::initializer_list<const char*> animations);
    void playMoodSound(const std::string& file);
    bool catHit(const engine::Vec2& point) const;
    void walkTo(float targetX, float seconds);
    void startTapReaction();

    engine::Vec2 touchPoint;
    engine::Vec2 dragOffset;
    engine::Vec2 beganPoint;
    engine::Sprite* shadow = nullptr;
    float groundY = 100;
    engine::Sprite* popupIcon = nullptr;
    std::array<std::string, 20> popupImages;
    engine::Sprite* timerSprite = nullptr;
    int touchMode = 0;
    int sofaJumpCount = 0;
    // 0 until the first mood sound: nothing to stop before it.
    unsigned effectId = 0;
    std::string savedState;
};
