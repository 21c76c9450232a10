#include "levels/heart_operation/Heart_Operation_View.h"

#include "toolkit/SpriteBuilders.h"

Heart_Operation_View* Heart_Operation_View::create() {
    return engine::createAutoreleased<Heart_Operation_View>();
}

engine::Scene* Heart_Operation_View::createScene() {
    return createSceneWith(create());
}
