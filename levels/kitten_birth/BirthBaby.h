#pragma once

#include "app/LevelStandIn.h"

// Level 12's first scene, the kitten birth: for now its top buttons and back key only.
class BirthBaby : public LevelStandIn {
public:
    BirthBaby() = default;
    static BirthBaby* create();
    static engine::Scene* scene();
};
