#include "levels/ear_treatment/phase_3.h"

#include "toolkit/SpriteBuilders.h"

phase_3* phase_3::create() {
    return engine::createAutoreleased<phase_3>();
}

engine::Scene* phase_3::createScene() {
    return createSceneWith(create());
}
