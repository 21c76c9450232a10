/*
 * Keeps a process-wide map from names to frames, made on the first getInstance(). The map holds a
 * reference to its frames; lookups return plain pointers, so a caller that keeps one past a
 * removal or destroyInstance() needs its own reference.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::unique_ptr<SpriteFrameCache>& instance() {
    static std::unique_ptr<SpriteFrameCache> cache;
    return cache;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance()) {
        instance() = std::make_unique<SpriteFrameCache>();
    }
    return instance().get();
}

void SpriteFrameCache::destroyInstance() {
    instance().reset();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        // Adding under a name already in use replaces the earlier frame.
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        log("sprite frame not found: %s", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

}  // namespace engine
