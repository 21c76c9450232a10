#pragma once

#include "app/LevelStandIn.h"

// Level 11's first scene, the pregnancy checkup: for now its top buttons and back key only.
class CheckupView : public LevelStandIn {
public:
    CheckupView() = default;
    static CheckupView* create();
    static engine::Scene* scene();
};
