#include "levels/kitten_birth/BirthBaby.h"

#include "toolkit/SpriteBuilders.h"

BirthBaby* BirthBaby::create() {
    return engine::createAutoreleased<BirthBaby>();
}

engine::Scene* BirthBaby::scene() {
    return createSceneWith(create());
}
