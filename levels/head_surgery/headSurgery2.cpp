#include "levels/head_surgery/headSurgery2.h"

headSurgery2* headSurgery2::create() {
    return engine::createAutoreleased<headSurgery2>();
}

engine::Scene* headSurgery2::scene() {
    return sceneWith(create());
}
