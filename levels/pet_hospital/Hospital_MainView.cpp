#include "levels/pet_hospital/Hospital_MainView.h"

#include "toolkit/SpriteBuilders.h"

Hospital_MainView* Hospital_MainView::create() {
    return engine::createAutoreleased<Hospital_MainView>();
}

engine::Scene* Hospital_MainView::createScene() {
    return createSceneWith(create());
}
