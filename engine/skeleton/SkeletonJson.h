#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// Reads the skeleton file format of FORMAT.md.
class SkeletonJson {
public:
    // Null on any fault (bad JSON, wrong types, unknown names, a region missing from the atlas),
    // with the reason in getError(). Without an atlas, attachments have no region. Lengths and
    // positions are multiplied by `scale`.
    std::shared_ptr<SkeletonData> readSkeletonData(const std::string& jsonText, const Atlas* atlas,
                                                   float scale = 1.0f);
    const std::string& getError() const { return error_; }

private:
    std::string error_;
};

}  // namespace engine::skeleton
