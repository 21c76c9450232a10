#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Root of a running node tree; window-sized and placed by its lower-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    Scene();
};

}  // namespace engine
