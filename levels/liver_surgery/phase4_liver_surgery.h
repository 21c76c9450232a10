#pragma once

#include "app/LevelStandIn.h"

// Level 4's first scene, the liver examination: for now its top buttons and back key only.
class phase4_liver_surgery : public LevelStandIn {
public:
    phase4_liver_surgery() : LevelStandIn(4) {}
    static phase4_liver_surgery* create();
    static engine::Scene* createScene();
};
