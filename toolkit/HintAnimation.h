#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The hint layer of a level scene: a pointing hand, a pulsing ring and an arrow that show where
// to tap, drag and drop, parked far off screen between hints. It also pulses, bumps and resets
// tool nodes handed to it. It takes no touches of its own.
class HintAnimation : public engine::Layer {
public:
    static HintAnimation* create();
    static engine::Scene* scene();
    bool init() override;

    // The hand glides from one point to the other (both moved 50 design points right), vanishes,
    // jumps back and repeats; the count is taken as unsigned, so -1 runs until the next hint.
    void OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY,
                             int repeatCount, int moveSeconds);
    // The hand glides to the target and back, repeatCount times.
    void TwoWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY,
                             int repeatCount, int moveSeconds);
    // Parks hand, ring and arrow at opacity 0.
    void HideHint();
    void BlinkHint(const engine::Vec2& position);
    // The hand stays at scale 0 until the delay has passed.
    void BlinkHint(const engine::Vec2& position, float delay);
    // Direction 0-7: down, up, right, left, down-left, up-right, down-right, up-left.
    void ShowArrowHint(const engine::Vec2& position, float rotation, float delay, int direction);
    void HideArrowHint();
    void RoundHint(const engine::Vec2& position, float delay);
    void HideRoundHint();

    // Endless pulse of a tool node around the design scale.
    void setScalingEffect(engine::Node* node);
    void setScalingEffect(engine::Node* node, float delay);
    void scale_start(float dt = 0);
    // One squash bump of a tool that was put down.
    void ToolPut(engine::Node* node);
    // Stops the node's actions and puts its scale back to the design scale.
    void StopScalingEffect(engine::Node* node);

    // Open to the scenes: they test the ring's and hand's boxes and may tint or mirror them.
    engine::Sprite* hand = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Sprite* arrow = nullptr;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    HintAnimation() = default;

private:
    void startBlink(const engine::Vec2& position);
    void park(engine::Sprite* picture);

    // Held until the delayed pulse starts, so a node removed meanwhile stays valid.
    engine::RefPtr<engine::Node> scalingTarget_;
    // Applied to the hand or ring at the start of every hint; nothing changes it.
    int rotation_ = 0;
};
