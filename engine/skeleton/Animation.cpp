/*
 * Runs a set of timelines as one animation: each apply hands them a shared playhead holding both
 * track times, the duration and the loop flag.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

namespace engine::skeleton {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines)
    : name_(std::move(name)), timelines_(std::move(timelines)) {
    // Without timelines the duration stays 0.
    for (const auto& timeline : timelines_) {
        duration_ = std::max(duration_, timeline->getLastKeyTime());
    }
}

void Animation::apply(Skeleton& skeleton, double lastTime, double time, bool loop,
                      float alpha) const {
    Playhead playhead{lastTime, time, duration_, loop};
    for (const auto& timeline : timelines_) {
        timeline->apply(skeleton, playhead, alpha);
    }
}

}  // namespace engine::skeleton
