/*
 * Fills the window only after the base node initialises; a failed base init stops creation.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene() = default;

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    fillWindow();
    return true;
}

}  // namespace engine
