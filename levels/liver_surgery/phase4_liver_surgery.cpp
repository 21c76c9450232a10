#include "levels/liver_surgery/phase4_liver_surgery.h"

#include "toolkit/SpriteBuilders.h"

phase4_liver_surgery* phase4_liver_surgery::create() {
    return engine::createAutoreleased<phase4_liver_surgery>();
}

engine::Scene* phase4_liver_surgery::createScene() {
    return createSceneWith(create());
}
