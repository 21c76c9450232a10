/*
 * Drives a scene change from a single action sequence on one picture. Entering adds the picture,
 * hides the incoming scene and starts the sequence, whose callbacks swap the scenes halfway and
 * finish the transition at the end. Leaving takes the picture out again.
 */
#include "toolkit/TransitionRoundFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "QvTransitionRoundFade.png";
constexpr float kLargeScale = 17.0f;
constexpr float kSmallScale = 1.0f;
constexpr int kPictureZ = 2;

}  // namespace

TransitionRoundFade* TransitionRoundFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionRoundFade* TransitionRoundFade::create(float duration, Scene* scene,
                                                 const Color3B& color) {
    auto* transition = new TransitionRoundFade();
    // Only an initialised transition goes to the autorelease pool; a failed one is deleted here
    // and the caller gets null.
    if (transition->initWithDuration(duration, scene, color)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

bool TransitionRoundFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    // The class name is needed: the two-argument override calls this method, so an unqualified
    // call would recurse without end.
    if (!TransitionScene::initWithDuration(duration, scene)) {
        return false;
    }
    color_ = Color4B(color, 0);
    return true;
}

bool TransitionRoundFade::initWithDuration(float duration, Scene* scene) {
    return initWithDuration(duration, scene, Color3B::BLACK);
}

void TransitionRoundFade::onEnter() {
    TransitionScene::onEnter();
    const Size win = Director::getInstance()->getWinSize();
    Sprite* picture = Sprite::create(kPicture);
    picture->setPosition(win.width / 2, win.height / 2);
    picture->setScale(kLargeScale);
    // Hidden until the swap, so only the outgoing scene shows while the picture shrinks.
    inScene_->setVisible(false);
    // Above both scenes, which the transition draws before its own children.
    addChild(picture, kPictureZ, kPictureTag);
    // With a duration of 1 s the swap comes at 0.5 s, when the picture is at its smallest.
    const float half = getDuration() / 2;
    getChildByTag(kPictureTag)
        ->runAction(Sequence::create(
            ScaleTo::create(half, kSmallScale), CallFunc::create([this] { hideOutShowIn(); }),
            ScaleTo::create(half, kLargeScale), CallFunc::create([this] { finish(); }), nullptr));
}

void TransitionRoundFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kPictureTag, false);
}
