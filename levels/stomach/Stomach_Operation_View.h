#pragma once

#include "app/LevelStandIn.h"

// Level 1's first scene, the stomach examination: for now its top buttons and back key only.
class Stomach_Operation_View : public LevelStandIn {
public:
    Stomach_Operation_View() : LevelStandIn(1) {}
    static Stomach_Operation_View* create();
    static engine::Scene* createScene();
};
