#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/skeleton/RegionAttachment.h"

namespace engine::skeleton {

// A named set of attachments, each keyed by slot and attachment name.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }
    // A second attachment of the same slot and name replaces the first.
    void addAttachment(int slotIndex, RegionAttachment attachment);
    const RegionAttachment* getAttachment(int slotIndex, const std::string& name) const;

private:
    std::string name_;
    std::map<std::pair<int, std::string>, RegionAttachment> attachments_;
};

}  // namespace engine::skeleton
