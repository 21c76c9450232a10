#pragma once

#include <string>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

// One picture to draw. Region-local points run from (0, 0) to (w, h), y up, (0, 0) being the
// lower-left corner of the page rectangle: local (lx, ly) shows page pixel (u + lx, v + h - ly).
// `transform` takes them to skeleton space; rotated atlas regions are turned upright by it.
struct SkeletonQuad {
    std::string page;                  // picture file of the atlas page
    float u = 0, v = 0, w = 0, h = 0;  // pixel rectangle in the page, rows downward
    AffineTransform transform;
    Color4F color;  // slot colour x skeleton colour
};

// The quads of the skeleton's current pose (call updateWorldTransform first), back to front.
// Slots showing nothing, attachments without an atlas region and fully transparent slots are
// left out.
std::vector<SkeletonQuad> buildRenderPlan(const Skeleton& skeleton);

}  // namespace engine::skeleton
