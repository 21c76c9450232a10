#pragma once

#include "app/LevelStandIn.h"

// Level 9's first scene, the eyelid scene: for now its top buttons and back key only.
class phase1Eyeview1 : public LevelStandIn {
public:
    phase1Eyeview1() = default;
    static phase1Eyeview1* create();
    static engine::Scene* scene();
};
