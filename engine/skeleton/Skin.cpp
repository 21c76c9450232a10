/*
 * Stores attachments in a map keyed by slot index and name; a failed lookup gives null.
 */
#include "engine/skeleton/Skin.h"

namespace engine::skeleton {

void Skin::addAttachment(int slotIndex, RegionAttachment attachment) {
    // The name is copied here, before the attachment is moved from.
    std::pair<int, std::string> key{slotIndex, attachment.name};
    attachments_.insert_or_assign(std::move(key), std::move(attachment));
}

const RegionAttachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    auto it = attachments_.find({slotIndex, name});
    return it == attachments_.end() ? nullptr : &it->second;
}

}  // namespace engine::skeleton
