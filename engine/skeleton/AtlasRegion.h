#pragma once

#include <string>

namespace engine::skeleton {

// One picture of a text atlas. Page pixels count from the page's top-left corner, rows downward.
struct AtlasRegion {
    std::string name;
    std::string page;           // picture file of the page holding the region
    int x = 0, y = 0;           // top-left corner of the region in the page
    int width = 0, height = 0;  // upright size of the packed picture
    // Stored turned 90 degrees clockwise: the region then covers height x width page pixels.
    bool rotate = false;
    int originalWidth = 0, originalHeight = 0;  // size before blank borders were stripped
    int offsetX = 0, offsetY = 0;  // packed picture's lower-left corner inside the original

    // Size of the rectangle the region covers in its page.
    int pageWidth() const { return rotate ? height : width; }
    int pageHeight() const { return rotate ? width : height; }
};

struct AtlasPage {
    std::string name;
    int width = 0, height = 0;  // 0 when the atlas does not say
};

}  // namespace engine::skeleton
