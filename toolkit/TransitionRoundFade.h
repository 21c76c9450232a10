#pragma once

#include "engine/math/Color.h"
#include "engine/scene/TransitionScene.h"

// The game's scene change: a picture at the window centre shrinks from 17 times its size to its
// own size over the first half, the scenes swap, and it grows back to 17 times over the second.
class TransitionRoundFade : public engine::TransitionScene {
public:
    static constexpr int kPictureTag = static_cast<int>(0xFADEFADEu);

    static TransitionRoundFade* create(float duration, engine::Scene* scene);
    // The colour is kept but never drawn.
    static TransitionRoundFade* create(float duration, engine::Scene* scene,
                                       const engine::Color3B& color);
    virtual bool initWithDuration(float duration, engine::Scene* scene,
                                  const engine::Color3B& color);
    bool initWithDuration(float duration, engine::Scene* scene) override;

    void onEnter() override;
    void onExit() override;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    TransitionRoundFade() = default;

private:
    engine::Color4B color_;
};
