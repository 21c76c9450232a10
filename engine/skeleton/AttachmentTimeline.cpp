/*
 * Switches a slot's attachment when a key was crossed since the last pose, by comparing running
 * key counts at both times.
 */
#include "engine/skeleton/AttachmentTimeline.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

double AttachmentTimeline::keysPassed(const Playhead& playhead, double time) const {
    if (time < 0) {
        return -1;
    }
    double perCycle = static_cast<double>(keys_.size());
    return playhead.cycle(time) * perCycle +
           static_cast<double>(keys_.countAtOrBefore(playhead.localTime(time))) - 1;
}

void AttachmentTimeline::apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const {
    double now = keysPassed(playhead, playhead.time);
    // Without keys the count is -1, so this return also keeps fmod from dividing by zero.
    if (now < 0 || now <= keysPassed(playhead, playhead.lastTime)) {
        return;
    }
    // The latest key crossed wins.
    size_t key = static_cast<size_t>(std::fmod(now, static_cast<double>(keys_.size())));
    skeleton.setAttachment(slotIndex_, names_[key]);
}

}  // namespace engine::skeleton
