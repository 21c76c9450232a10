#pragma once

#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

// A bone's rotation, in degrees added to its setup rotation. Keys blend the short way round.
class RotateTimeline : public Timeline {
public:
    RotateTimeline(int boneIndex, Keyframes keys, std::vector<float> angles)
        : Timeline(std::move(keys)), boneIndex_(boneIndex), angles_(std::move(angles)) {}

    void apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const override;

private:
    int boneIndex_;
    std::vector<float> angles_;
};

}  // namespace engine::skeleton
