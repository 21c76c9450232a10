#include "levels/pregnancy_checkup/CheckupView.h"

#include "toolkit/SpriteBuilders.h"

CheckupView* CheckupView::create() {
    return engine::createAutoreleased<CheckupView>();
}

engine::Scene* CheckupView::scene() {
    return createSceneWith(create());
}
