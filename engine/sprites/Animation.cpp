/*
 * Builds and copies flip-book frame lists. The factories and the file and texture variants all add
 * through addSpriteFrame, so its null check covers each of them.
 */
#include "engine/sprites/Animation.h"

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned int loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

// Appends to the frames already present instead of replacing them. Null frames are skipped and
// take no time: three pointers, one of them null, at 0.1 s per frame last 0.2 s.
bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                     unsigned int loops) {
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        frames_.emplace_back(frame);
    }
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    addSpriteFrame(SpriteFrame::create(file));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    Animation* copy = create();
    // Copies the list but not the frames: both animations point to the same SpriteFrame objects.
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    copy->loops_ = loops_;
    return copy;
}

}  // namespace engine
