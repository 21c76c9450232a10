/*
 * create() makes an autoreleased layer, and scene() wraps one in a scene.
 */
#include "levels/checkup/CheckupView.h"

CheckupView* CheckupView::create() {
    return engine::createAutoreleased<CheckupView>();
}

engine::Scene* CheckupView::scene() {
    return sceneWith(create());
}
