#include "levels/eyelid/phase1Eyeview1.h"

#include "toolkit/SpriteBuilders.h"

phase1Eyeview1* phase1Eyeview1::create() {
    return engine::createAutoreleased<phase1Eyeview1>();
}

engine::Scene* phase1Eyeview1::scene() {
    return createSceneWith(create());
}
