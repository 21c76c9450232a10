#include "engine/scene/TransitionScene.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

// A plain transition has no timeline of its own: a subclass calls finish().
TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return createAutoreleasedWith<TransitionScene>(
        [&](TransitionScene& transition) { return transition.initWithDuration(duration, scene); });
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || scene == this || !Scene::init()) {
        return false;
    }
    duration_ = duration;
    inScene_ = scene;
    return true;
}

void TransitionScene::takeOutgoing(Scene* outgoing, bool cleanupOutgoing) {
    outScene_ = outgoing;
    cleanupOutgoing_ = cleanupOutgoing;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    getEventDispatcher()->setEnabled(false);
    if (outScene_) {
        outScene_->onExitTransitionDidStart();
    }
    // The incoming scene's timers and actions start now, while the outgoing one still runs.
    inScene_->onEnter();
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    if (outScene_) {
        outScene_->setVisible(false);
    }
}

void TransitionScene::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    hideOutShowIn();
    Director::getInstance()->endTransition(this);
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (outScene_ && outScene_->isRunning()) {
        outScene_->onExit();
    }
    if (handedOver_) {
        inScene_->onEnterTransitionDidFinish();
    } else if (inScene_->isRunning()) {
        // Replaced before its finish: the incoming scene goes with it.
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
    }
    if (outScene_ && !cleanupOutgoing_) {
        // A held scene is shown again when it is popped back.
        outScene_->setVisible(true);
    }
    getEventDispatcher()->setEnabled(true);
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (outScene_ && cleanupOutgoing_) {
        outScene_->cleanup();
    }
    if (!handedOver_) {
        inScene_->cleanup();
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_) {
        return;
    }
    const AffineTransform transform = parentTransform.after(getNodeToParentTransform());
    Scene* back = isInSceneOnTop() ? outScene_.get() : inScene_.get();
    Scene* front = isInSceneOnTop() ? inScene_.get() : outScene_.get();
    if (back) {
        back->visit(renderer, transform);
    }
    if (front) {
        front->visit(renderer, transform);
    }
    // The transition's own children (a fade colour, a picture) draw over both scenes.
    Scene::visit(renderer, parentTransform);
}

}  // namespace engine
