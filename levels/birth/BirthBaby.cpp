/*
 * create() makes an autoreleased layer, and scene() wraps one in a scene.
 */
#include "levels/birth/BirthBaby.h"

BirthBaby* BirthBaby::create() {
    return engine::createAutoreleased<BirthBaby>();
}

engine::Scene* BirthBaby::scene() {
    return sceneWith(create());
}
