#pragma once

#include "app/LevelStandIn.h"

// Level 10's first scene, the eye surgery: for now its top buttons and back key only.
class Phase9EyeSurgery : public LevelStandIn {
public:
    Phase9EyeSurgery() = default;
    static Phase9EyeSurgery* create();
    static engine::Scene* createScene();
};
