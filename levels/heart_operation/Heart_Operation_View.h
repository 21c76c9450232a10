#pragma once

#include "app/LevelStandIn.h"

// Level 3's first scene, the heart examination: for now its top buttons and back key only.
class Heart_Operation_View : public LevelStandIn {
public:
    Heart_Operation_View() : LevelStandIn(3) {}
    static Heart_Operation_View* create();
    static engine::Scene* createScene();
};
