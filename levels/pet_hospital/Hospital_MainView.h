#pragma once

#include "app/LevelStandIn.h"

// Level 6's first scene, the pet hospital's hub: for now its top buttons and back key only.
class Hospital_MainView : public LevelStandIn {
public:
    Hospital_MainView() = default;
    static Hospital_MainView* create();
    static engine::Scene* createScene();
};
