#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine::skeleton {

// Setup pose of a slot: the bone it rides on, its colour and the attachment it shows.
struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color;
    std::string attachment;  // empty: shows nothing
};

}  // namespace engine::skeleton
