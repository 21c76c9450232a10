#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// The stand-in picture for an asset without a file: a box tinted from the name (the same name
// always gets the same colour), a darker 2-pixel border, and the name written across it.
class Placeholder {
public:
    // Empty when either side is not positive.
    static Image makePlaceholder(const std::string& name, int width, int height);
};

}  // namespace engine
