#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The cat patient's face in the eyelid scene. It lives by itself: it breathes, blinks, its eyes
// follow the finger anywhere in the window, and after a touch it glances about and at last looks
// around once. The treatment steps put it to sleep or shut and open its eyes.
class Main_Character : public engine::Layer {
public:
    static Main_Character* create();
    static engine::Scene* scene();
    bool init() override;

    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    // The host's top bar. The face is in front of the host, so it gets every touch first: a
    // touch that presses a button is the host's alone, and the face lets it be.
    void setTopBar(std::function<bool(engine::Touch*)> pressTopBar) {
        Top_Bar = std::move(pressTopBar);
    }

    void Sleeping_Expression();
    void close_eyes();
    void eyes_open();
    void Normal_Expression(float dt = 0);
    void Idle_Expression(float dt = 0);
    void Sad_Expression(float dt = 0);

    // Open to tests: the pictures the face moves.
    engine::Sprite* eyeBall() const { return Eye_Ball; }
    engine::Sprite* openLashes() const { return Eye_Lash; }
    engine::Sprite* closedLids() const { return Eye_Closed; }
    bool isSleeping() const { return Sleeping_Flag; }
    // Its moods and clocks, which the nodes do not show, as text.
    std::string stepState() const;

    static constexpr int kEyeBallHome = 8;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Main_Character() = default;

private:
    void Character_Boy();
    void Breathing(float dt = 0);
    void Clock(float dt = 0);
    void ResetToNormal(float dt = 0);
    void Happy_Expression_Left();
    void Happy_Expression_Right();
    // Eyes aside by `dx`, held 1.5 s, and back.
    void glance(float dx);

    engine::Vec2 Touch_Location;
    bool Sleeping_Flag = false;
    bool Can_Animate = false;
    int Clock_Count = 0;
    engine::Layer* Lid_Layer = nullptr;
    engine::Layer* Middle_Layer = nullptr;
    engine::Layer* Face_Layer = nullptr;
    engine::Sprite* Eye_Ball = nullptr;
    engine::Sprite* Eye_White = nullptr;
    engine::Sprite* Eye_Lash = nullptr;
    engine::Sprite* Eye_Closed = nullptr;
    engine::Sprite* Face_Sprite = nullptr;
    // Entry 8 is the eyeball's rest; 20 to 22 the start of the three sub-layers, never set.
    std::array<engine::Vec2, 24> Points{};
    std::function<bool(engine::Touch*)> Top_Bar;
};
