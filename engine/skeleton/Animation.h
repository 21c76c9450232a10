#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

class Skeleton;

// Named timelines over a skeleton. Its duration is its last key time over all timelines.
class Animation {
public:
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines);

    const std::string& getName() const { return name_; }
    float getDuration() const { return duration_; }

    // Poses the skeleton at track time `time`; `lastTime` is the track time of the previous
    // apply (negative for the first), so that attachment keys in between take effect. Looping
    // wraps both times into the duration; otherwise the pose holds at the end.
    void apply(Skeleton& skeleton, double lastTime, double time, bool loop, float alpha) const;

private:
    std::string name_;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    float duration_ = 0;
};

}  // namespace engine::skeleton
