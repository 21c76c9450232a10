#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/sprites/Grid3D.h"

namespace engine {

// A node whose children can be bent by grid actions (Ripple3D, Liquid): with a grid set, the
// children are drawn flat into a picture of the grid's size (in the node's space, one texel
// per point), and each grid cell of that picture is then drawn stretched onto its moved
// vertices. Without a grid it draws like any node.
class NodeGrid : public Node {
public:
    static NodeGrid* create();

    void setGrid(std::unique_ptr<Grid3D> grid) { grid_ = std::move(grid); }
    Grid3D* getGrid() const { return grid_.get(); }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    NodeGrid() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    std::unique_ptr<Grid3D> grid_;
};

}  // namespace engine
