#pragma once

#include "engine/skeleton/BoneXYTimeline.h"

namespace engine::skeleton {

// A bone's scale, as factors of its setup scale.
class ScaleTimeline : public BoneXYTimeline {
public:
    using BoneXYTimeline::BoneXYTimeline;

    void apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const override;
};

}  // namespace engine::skeleton
