#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

// Which attachment a slot shows. A key takes effect when the playhead crosses it (loops
// included), so an attachment set by the game stays until the next key comes by.
class AttachmentTimeline : public Timeline {
public:
    // An empty name hides the slot's attachment.
    AttachmentTimeline(int slotIndex, Keyframes keys, std::vector<std::string> names)
        : Timeline(std::move(keys)), slotIndex_(slotIndex), names_(std::move(names)) {}

    // Attachment switches ignore alpha.
    void apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const override;

private:
    // Keys crossed from the start of the track up to `time`, minus one; -1 before the first.
    double keysPassed(const Playhead& playhead, double time) const;

    int slotIndex_;
    std::vector<std::string> names_;
};

}  // namespace engine::skeleton
