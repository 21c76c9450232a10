/*
 * Builds the layer as an autoreleased object and wraps it in a scene.
 */
#include "levels/liver/phase4_liver_surgery.h"

phase4_liver_surgery* phase4_liver_surgery::create() {
    return engine::createAutoreleased<phase4_liver_surgery>();
}

engine::Scene* phase4_liver_surgery::createScene() {
    return sceneWith(create());
}
