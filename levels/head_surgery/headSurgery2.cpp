#include "levels/head_surgery/headSurgery2.h"

#include "toolkit/SpriteBuilders.h"

headSurgery2* headSurgery2::create() {
    return engine::createAutoreleased<headSurgery2>();
}

engine::Scene* headSurgery2::scene() {
    return createSceneWith(create());
}
