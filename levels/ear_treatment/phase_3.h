#pragma once

#include "app/LevelStandIn.h"

// Level 2's first scene, the ear-start scene: for now its top buttons and back key only.
class phase_3 : public LevelStandIn {
public:
    phase_3() : LevelStandIn(2) {}
    static phase_3* create();
    static engine::Scene* createScene();
};
