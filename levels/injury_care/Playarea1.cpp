#include "levels/injury_care/Playarea1.h"

#include "toolkit/SpriteBuilders.h"

Playarea1* Playarea1::create() {
    return engine::createAutoreleased<Playarea1>();
}

engine::Scene* Playarea1::scene() {
    return createSceneWith(create());
}
