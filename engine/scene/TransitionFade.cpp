/*
 * Covers the scene change with a colour layer. onEnter() lays the layer, fully transparent, over
 * the scenes and hides the incoming one; step() raises its opacity until the midpoint, swaps the
 * scenes under it, lowers it again and then finishes.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FrameClock.h"
#include "engine/scene/LayerColor.h"

namespace engine {
namespace {

const std::string kStepKey = "TransitionFade.step";

}  // namespace

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleasedWith<TransitionFade>([&](TransitionFade& transition) {
        return transition.initWithDuration(duration, scene, color);
    });
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    color_ = color;
    return TransitionScene::initWithDuration(duration, scene);
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    inScene_->setVisible(false);
    fadeLayer_ = LayerColor::create(Color4B(color_, 0));
    addChild(fadeLayer_);
    elapsed_ = 0.0;
    swapped_ = false;
    schedule([this](float dt) { step(dt); }, kStepKey);
}

void TransitionFade::step(float dt) {
    elapsed_ += dt;
    const double half = duration_ / 2.0;
    const bool done = elapsed_ + kTimeEpsilon >= duration_;
    // A frame long enough to pass both marks swaps and finishes in this one step.
    if (!swapped_ && elapsed_ + kTimeEpsilon >= half) {
        hideOutShowIn();
        swapped_ = true;
    }
    double strength = 0.0;
    if (!done && half > 0.0) {
        // Over 2 seconds, both 0.5 and 1.5 give strength 0.5, which rounds to opacity 128.
        strength = swapped_ ? 1.0 - (elapsed_ - half) / half : elapsed_ / half;
    }
    // The swap may come within kTimeEpsilon before half, putting strength just above 1, hence the
    // clamp.
    fadeLayer_->setOpacity(
        static_cast<uint8_t>(std::lround(255.0 * std::clamp(strength, 0.0, 1.0))));
    if (done) {
        unschedule(kStepKey);
        finish();
    }
}

}  // namespace engine
