#pragma once

#include "engine/math/Color.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

class LayerColor;

// Fades the outgoing scene into a colour, then the colour into the incoming scene.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    using TransitionScene::initWithDuration;
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;

protected:
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);

    TransitionFade() = default;
    Color3B color_ = Color3B::BLACK;

private:
    // Per frame: the colour rises to full over the first half, the scenes swap, it falls again.
    void step(float dt);

    LayerColor* fadeLayer_ = nullptr;
    double elapsed_ = 0.0;
    bool swapped_ = false;
};

}  // namespace engine
