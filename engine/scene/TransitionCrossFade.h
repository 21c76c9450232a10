#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

// The incoming scene fades in over the outgoing one.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);

    void onEnter() override;
    // Draws the incoming scene off screen and lays it over the outgoing one at the fade's alpha.
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);

    TransitionCrossFade() = default;

private:
    void step(float dt);

    double elapsed_ = 0.0;
    float alpha_ = 0.0f;
};

}  // namespace engine
