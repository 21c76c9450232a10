#include "levels/heart_surgery/Phase5_HeartSurgery.h"

#include "toolkit/SpriteBuilders.h"

Phase5_HeartSurgery* Phase5_HeartSurgery::create() {
    return engine::createAutoreleased<Phase5_HeartSurgery>();
}

engine::Scene* Phase5_HeartSurgery::scene() {
    return createSceneWith(create());
}
