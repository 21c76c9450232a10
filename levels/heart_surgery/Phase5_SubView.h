#pragma once

#include <array>

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class ParticleSystemQuad;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class HintAnimation;
class Phase5_HeartSurgery;

// The wire-joining popup that the new heart opens over the heart surgery: three wires, each cut
// in two; a cut end dragged onto the other end of its own wire joins it. Three joins close the
// popup and the heart is in; the close button gives up and the heart goes back to the panel.
class Phase5_SubView : public engine::Layer {
public:
    static constexpr int kWires = 3;

    ~Phase5_SubView() override;
    static Phase5_SubView* create();
    static engine::Scene* scene();
    bool init() override;

    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    void CloseView();

    // Open to tests.
    int getJoinedCount() const { return joinedCount; }
    bool isWireHeld() const { return wireHeld; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Phase5_SubView() = default;

private:
    // The parent, when it is the heart surgery (the popup is only ever opened by it).
    Phase5_HeartSurgery* surgery() const;
    void pick(int wire, bool left);
    void join(int wire);
    void dropHeldHalf();

    HintAnimation* wireHint = nullptr;
    engine::Sprite* popupBg = nullptr;
    engine::Sprite* popupBackground = nullptr;
    engine::Sprite* popupFrame = nullptr;
    engine::Vec2 wireTouchPoint;
    std::array<engine::Sprite*, 6> leftHalves{};
    std::array<engine::Sprite*, 6> rightHalves{};
    std::array<engine::Sprite*, 6> fullWires{};
    std::array<engine::Sprite*, 6> leftEnds{};
    std::array<engine::Sprite*, 6> rightEnds{};
    engine::Sprite* wireProbe = nullptr;
    engine::Sprite* popupClose = nullptr;
    engine::ParticleSystemQuad* wireParticle = nullptr;
    engine::ParticleSystemQuad* popupBubbles = nullptr;
    bool wireHeld = false;
    int heldLeft = -1;
    int heldRight = -1;
    int joinedCount = 0;
};

// The open popup, set by the heart surgery when it opens one.
extern Phase5_SubView* SubView;
