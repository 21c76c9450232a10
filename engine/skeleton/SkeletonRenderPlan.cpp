/*
 * Flattens a posed skeleton into a list of textured quads. The slots are walked in the order
 * getSlots() returns them, and that order becomes the draw order of the result.
 */
#include "engine/skeleton/SkeletonRenderPlan.h"

namespace engine::skeleton {

std::vector<SkeletonQuad> buildRenderPlan(const Skeleton& skeleton) {
    std::vector<SkeletonQuad> quads;
    const Color4F& tint = skeleton.getColor();
    for (const Slot& slot : skeleton.getSlots()) {
        const RegionAttachment* attachment = slot.getAttachment();
        if (!attachment || !attachment->region) {
            continue;
        }
        const Color4F& own = slot.getColor();
        Color4F color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
        // Tested on the product, so a transparent slot and a transparent skeleton both drop the
        // quad.
        if (color.a <= 0) {
            continue;
        }
        const AtlasRegion& region = *attachment->region;
        SkeletonQuad quad;
        quad.page = region.page;
        quad.u = static_cast<float>(region.x);
        quad.v = static_cast<float>(region.y);
        quad.w = static_cast<float>(region.pageWidth());
        quad.h = static_cast<float>(region.pageHeight());
        // The attachment's placement on the bone applies first, then the bone's world transform;
        // swapping them would misplace every attachment.
        quad.transform = slot.getBone().getWorldTransform().after(attachment->regionToBone());
        quad.color = color;
        quads.push_back(std::move(quad));
    }
    return quads;
}

}  // namespace engine::skeleton
