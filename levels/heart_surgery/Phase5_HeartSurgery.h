#pragma once

#include "app/LevelStandIn.h"

// Level 5's first scene, the heart surgery: for now its top buttons and back key only.
class Phase5_HeartSurgery : public LevelStandIn {
public:
    Phase5_HeartSurgery() = default;
    static Phase5_HeartSurgery* create();
    static engine::Scene* scene();
};
