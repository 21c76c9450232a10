#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

class Bone;

// A bone property keyed as an x and a y value (a translation, a scale).
class BoneXYTimeline : public Timeline {
public:
    BoneXYTimeline(int boneIndex, Keyframes keys, std::vector<float> xs, std::vector<float> ys)
        : Timeline(std::move(keys)),
          boneIndex_(boneIndex),
          xs_(std::move(xs)),
          ys_(std::move(ys)) {}

protected:
    Bone& boneOf(Skeleton& skeleton) const;
    // The keyed pair at the playhead.
    Vec2 keyedAt(const Playhead& playhead) const;

private:
    int boneIndex_;
    std::vector<float> xs_, ys_;
};

}  // namespace engine::skeleton
