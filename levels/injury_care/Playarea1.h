#pragma once

#include "app/LevelStandIn.h"

// Level 7's first scene, the first injury-care scene: for now its top buttons and back key only.
class Playarea1 : public LevelStandIn {
public:
    Playarea1() = default;
    static Playarea1* create();
    static engine::Scene* scene();
};
