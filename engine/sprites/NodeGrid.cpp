#include "engine/sprites/NodeGrid.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The eye sits this far in front of the picture, as a 60-degree view of its height would.
float eyeDistance(const Size& size) {
    return size.height / 1.1566f;
}

// A vertex with its z seen from the eye over the picture's centre.
Vec2 projected(const GridVertex& v, const Size& size) {
    const float eye = eyeDistance(size);
    const float k = eye > v.z ? eye / (eye - v.z) : 1.0f;
    const float cx = size.width / 2;
    const float cy = size.height / 2;
    return {cx + (v.x - cx) * k, cy + (v.y - cy) * k};
}

}  // namespace

NodeGrid* NodeGrid::create() {
    return createAutoreleased<NodeGrid>();
}

void NodeGrid::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!grid_ || !visible_) {
        Node::visit(renderer, parentTransform);
        return;
    }
    const Size& size = grid_->getSize();
    const int width = static_cast<int>(std::ceil(size.width));
    const int height = static_cast<int>(std::ceil(size.height));
    Canvas* target = renderer.currentTarget();
    if (!target || width <= 0 || height <= 0) {
        return;
    }

    Image flat(width, height);
    Canvas canvas(flat);
    renderer.pushTarget(&canvas);
    // The inverse cancels the node's own transform, so the picture is in the node's space.
    Node::visit(renderer, getNodeToParentTransform().inverted());
    renderer.popTarget();

    const AffineTransform toTarget = parentTransform.after(getNodeToParentTransform());
    const float cellW = size.width / grid_->getColumns();
    const float cellH = size.height / grid_->getRows();
    for (int y = 0; y < grid_->getRows(); ++y) {
        for (int x = 0; x < grid_->getColumns(); ++x) {
            const Vec2 p00 = projected(grid_->getVertex(x, y), size);
            const Vec2 p10 = projected(grid_->getVertex(x + 1, y), size);
            const Vec2 p01 = projected(grid_->getVertex(x, y + 1), size);
            // Each cell is drawn as the parallelogram on three of its corners.
            const AffineTransform cell{(p10.x - p00.x) / cellW,
                                       (p10.y - p00.y) / cellW,
                                       (p01.x - p00.x) / cellH,
                                       (p01.y - p00.y) / cellH,
                                       p00.x,
                                       p00.y};
            const TexRect part{x * cellW, size.height - (y + 1) * cellH, cellW, cellH};
            target->drawTexturedQuad(flat, part, toAffine2D(toTarget.after(cell)), cellW, cellH,
                                     Color4F(1, 1, 1, 1), BlendFunc::ALPHA_PREMULTIPLIED,
                                     renderer.getColorMask(), Sampling::Linear);
        }
    }
    // The picture goes at the end of this scope.
    target->flush();
}

}  // namespace engine
