#pragma once

#include <array>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "levels/surgery_common/SurgeryLayer.h"

namespace engine {
class Event;
class Layer;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;

// A chest view whose first tool strokes the chest and fades in a cover, and whose second tool
// opens a cut that grows as it is drawn down; tools 3 and 4 are never offered. No level opens it.
class HeartSurgery_startview : public SurgeryLayer {
public:
    static constexpr int kTools = 4;

    static HeartSurgery_startview* create();
    static engine::Scene* createScene();
    bool init() override;

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // All panel tools dimmed; `tool` comes to full opacity after `delay` seconds and pulses.
    void toolScaleEffect(int tool, int delay);
    void Start_Vocal(float dt = 0);

    int selectedTool() const { return selectedTool_; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    HeartSurgery_startview() = default;

private:
    void setTopButtonsVisible(bool visible);
    void moveMaskTool();
    void moveCutter();
    bool meetsRing(const engine::Sprite* sprite) const;

    engine::Layer* contentLayer = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    int selectedTool_ = 0;
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    // Indexed by tool number; entry 0 is unused.
    std::array<engine::Sprite*, kTools + 1> panelTools{};
    std::array<engine::Sprite*, kTools + 1> inHandTools{};
    std::array<engine::Sprite*, kTools + 1> hintPictures{};
    engine::Sprite* maskItem = nullptr;
    engine::Sprite* cutLine = nullptr;
    engine::Sprite* secondCut = nullptr;
    engine::Vec2 touchPoint;
    // In scene coordinates, not converted into the layer.
    engine::Vec2 previousTouchPoint;
};

extern HintAnimation* hint_HeartSurgeryStart;
