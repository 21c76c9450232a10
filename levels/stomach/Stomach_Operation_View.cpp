#include "levels/stomach/Stomach_Operation_View.h"

Stomach_Operation_View* Stomach_Operation_View::create() { return engine::createAutoreleased<Stomach_Operation_View>(); }

engine::Scene* Stomach_Operation_View::createScene() { return sceneWith(create()); }
