#pragma once

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SlotData.h"

namespace engine::skeleton {

// A live slot: colour (channels 0..1; alpha 0 hides what it shows) and current attachment.
// The name is kept even when no skin has it, so a later skin change can find it.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone), color_(data.color) {}

    const SlotData& getData() const { return *data_; }
    Bone& getBone() const { return *bone_; }

    Color4F& getColor() { return color_; }
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }

    const std::string& getAttachmentName() const { return attachmentName_; }
    // Null when the slot shows nothing.
    const RegionAttachment* getAttachment() const { return attachment_; }
    // Use Skeleton::setAttachment, which looks the name up in the skins.
    void setAttachment(std::string name, const RegionAttachment* attachment) {
        attachmentName_ = std::move(name);
        attachment_ = attachment;
    }

private:
    const SlotData* data_;
    Bone* bone_;
    Color4F color_;
    std::string attachmentName_;
    const RegionAttachment* attachment_ = nullptr;
};

}  // namespace engine::skeleton
