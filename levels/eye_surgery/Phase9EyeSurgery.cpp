#include "levels/eye_surgery/Phase9EyeSurgery.h"

#include "toolkit/SpriteBuilders.h"

Phase9EyeSurgery* Phase9EyeSurgery::create() {
    return engine::createAutoreleased<Phase9EyeSurgery>();
}

engine::Scene* Phase9EyeSurgery::createScene() {
    return createSceneWith(create());
}
