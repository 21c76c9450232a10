/*
 * Shows an Animation on a sprite by turning the action's fraction of time into a loop number and a
 * frame index. Starting clears the record of what was shown and may save the sprite's current
 * frame; updates then set frames, and stop puts the saved one back. Cloning and reversing build
 * new actions from the animation, without any playing state.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/ActionCreate.h"
#include "engine/base/Log.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {
namespace {

// A null target gives null quietly, while a node of another type trips the assertion; callers
// still test the result.
Sprite* spriteTarget(Node* target) {
    if (!target) {
        return nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    ENGINE_ASSERT(sprite, "Animate runs on sprites");
    return sprite;
}

}  // namespace

Animate* Animate::create(Animation* animation) {
    return createAction<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        return false;
    }
    animation_ = animation;
    // One pass times the loop count: a 0.5 second animation with 3 loops makes a 1.5 second
    // action.
    return ActionInterval::initWithDuration(animation->getDuration() *
                                            static_cast<float>(animation->getLoops()));
}

Animate* Animate::clone() const {
    return Animate::create(animation_->clone());
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    const auto& ours = animation_->getFrames();
    for (auto it = ours.rbegin(); it != ours.rend(); ++it) {
        // These plain pointers stay valid because animation_ still holds the frames.
        frames.push_back(it->get());
    }
    Animation* reversed = Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(),
                                                            animation_->getLoops());
    if (!reversed) {
        return nullptr;
    }
    // The factory call above takes no restore setting, so it has to be carried over separately.
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return Animate::create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shownLoop_ = -1;
    shownFrame_ = -1;
    originalFrame_.reset();
    Sprite* sprite = spriteTarget(target);
    if (sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->getSpriteFrame();
    }
}

void Animate::update(float t) {
    Sprite* sprite = spriteTarget(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) {
        return;
    }
    const long long count = static_cast<long long>(frames.size());
    // At least one loop, so that the last loop index below is never negative.
    const long long loops = std::max(1u, animation_->getLoops());
    long long loop = loops - 1;
    long long frame = count - 1;
    if (t < 1.0f) {
        const double played = std::max(0.0, static_cast<double>(t)) * static_cast<double>(loops);
        loop = static_cast<long long>(std::floor(played));
        // With 4 frames and 2 loops, t = 0.7 gives played = 1.4, so loop 1 and frame 1 (0.4 * 4 =
        // 1.6, cut to 1). The min keeps a product rounded up to count inside the list.
        frame = std::min(count - 1, static_cast<long long>((played - loop) * count));
    }
    if (loop == shownLoop_ && frame == shownFrame_) {
        return;
    }
    shownLoop_ = loop;
    shownFrame_ = frame;
    sprite->setSpriteFrame(frames[static_cast<size_t>(frame)].get());
}

void Animate::stop() {
    if (Sprite* sprite = spriteTarget(target_); sprite && originalFrame_) {
        sprite->setSpriteFrame(originalFrame_.get());
    }
    ActionInterval::stop();
}

}  // namespace engine
