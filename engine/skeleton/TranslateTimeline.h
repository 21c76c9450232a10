#pragma once

#include "engine/skeleton/BoneXYTimeline.h"

namespace engine::skeleton {

// A bone's position, as an offset added to its setup position.
class TranslateTimeline : public BoneXYTimeline {
public:
    using BoneXYTimeline::BoneXYTimeline;

    void apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const override;
};

}  // namespace engine::skeleton
