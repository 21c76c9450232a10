#pragma once

#include <string>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/JsonFields.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// Reads one entry of a skeleton file's "animations" (FORMAT.md). Throws JsonFormatError.
class AnimationJson {
public:
    // Bones and slots are looked up in `data`; translations are multiplied by `scale`.
    static Animation read(const std::string& name, const Json& animation, const SkeletonData& data,
                          float scale);
};

}  // namespace engine::skeleton
