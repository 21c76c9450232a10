#pragma once

#include <string>

namespace engine::skeleton {

// Setup pose of a bone, relative to its parent. Rotation in degrees, counter-clockwise; y up.
struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, always lower than the bone's own; -1 for a root
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float length = 0;
};

}  // namespace engine::skeleton
