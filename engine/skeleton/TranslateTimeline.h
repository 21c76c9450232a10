#pragma once

#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

// A bone's position, as an offset added to its setup position.
class TranslateTimeline : public Timeline {
public:
    TranslateTimeline(int boneIndex, Keyframes keys, std::vector<float> xs, std::vector<float> ys)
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
