#pragma once

#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

// A bone's scale, as factors of its setup scale.
class ScaleTimeline : public Timeline {
public:
    ScaleTimeline(int boneIndex, Keyframes keys, std::vector<float> xs, std::vector<float> ys)
        : Timeline(std::move(keys)),
          boneIndex_(boneIndex),
          xs_(std::move(xs)),
          ys_(std::move(ys)) {}

    void apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const override;

private:
    int boneIndex_;
    std::vector<float> xs_, ys_;
};

}  // namespace engine::skeleton
