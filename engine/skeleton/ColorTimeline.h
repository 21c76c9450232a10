#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

// A slot's colour (absolute, not relative to the setup colour), blended channel by channel.
class ColorTimeline : public Timeline {
public:
    ColorTimeline(int slotIndex, Keyframes keys, std::vector<Color4F> colors)
        : Timeline(std::move(keys)), slotIndex_(slotIndex), colors_(std::move(colors)) {}

    void apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const override;

private:
    int slotIndex_;
    std::vector<Color4F> colors_;
};

}  // namespace engine::skeleton
