#pragma once

#include "app/LevelStandIn.h"

// Level 8's first scene, the outer view of the head surgery: for now its top buttons and back key
// only.
class headSurgery2 : public LevelStandIn {
public:
    headSurgery2() = default;
    static headSurgery2* create();
    static engine::Scene* scene();
};
