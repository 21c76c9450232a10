/*
 * Fades one scene in over another. A per-frame step turns elapsed time into alpha_, and visit()
 * reads it to draw the outgoing scene directly and the incoming one through an off-screen layer.
 * The step that reaches the duration unschedules itself and finishes the transition.
 */
#include "engine/scene/TransitionCrossFade.h"

#include <algorithm>

#include "engine/base/FrameClock.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

const std::string kStepKey = "TransitionCrossFade.step";

}  // namespace

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    return createAutoreleasedWith<TransitionCrossFade>([&](TransitionCrossFade& transition) {
        return transition.initWithDuration(duration, scene);
    });
}

void TransitionCrossFade::onEnter() {
    TransitionScene::onEnter();
    elapsed_ = 0.0;
    alpha_ = 0.0f;
    schedule([this](float dt) { step(dt); }, kStepKey);
}

void TransitionCrossFade::step(float dt) {
    elapsed_ += dt;
    const bool done = elapsed_ + kTimeEpsilon >= duration_;
    // Halfway through a 2 second fade gives 0.5. A zero duration is done on its first step, so the
    // division is not reached.
    alpha_ = done ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    if (done) {
        unschedule(kStepKey);
        finish();
    }
}

void TransitionCrossFade::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_) {
        return;
    }
    const AffineTransform transform = parentTransform.after(getNodeToParentTransform());
    if (outScene_) {
        outScene_->visit(renderer, transform);
    }
    Canvas* target = renderer.currentTarget();
    if (alpha_ >= 1.0f || !target) {
        inScene_->visit(renderer, transform);
    } else if (alpha_ > 0.0f) {
        // Blending the finished layer once keeps overlapping nodes of the scene from showing
        // through each other, as fading each node would.
        Image layer(target->width(), target->height());
        Canvas layerCanvas(layer);
        renderer.pushTarget(&layerCanvas);
        inScene_->visit(renderer, transform);
        renderer.popTarget();
        target->drawTexturedQuad(
            layer, TexRect::whole(layer), Affine2D{}, static_cast<float>(layer.width()),
            static_cast<float>(layer.height()), Color4F(1.0f, 1.0f, 1.0f, alpha_),
            BlendFunc::ALPHA_PREMULTIPLIED, renderer.getColorMask(), Sampling::Nearest);
        // The layer goes at the end of this scope.
        target->flush();
    }
    // Skips TransitionScene::visit, which would draw both scenes a second time; only the
    // transition's own children remain.
    Node::visit(renderer, parentTransform);
}

}  // namespace engine
