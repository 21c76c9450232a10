#pragma once

#include <optional>
#include <string>

#include "engine/math/AffineTransform.h"
#include "engine/skeleton/AtlasRegion.h"

namespace engine::skeleton {

// A picture placed on a bone: centred at (x, y) in bone space, turned and scaled about its centre.
struct RegionAttachment {
    std::string name;
    std::string path;  // region name in the atlas
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    std::optional<AtlasRegion> region;  // none when the skeleton was read without an atlas

    // Maps region-local points (the region's page rectangle, y up, (0, 0) its lower-left
    // corner as it lies in the page) into bone space. Identity without a region.
    AffineTransform regionToBone() const;
};

}  // namespace engine::skeleton
