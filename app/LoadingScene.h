#pragma once

#include "app/ShellLayer.h"

namespace engine {
class Scene;
}

// The waiting screen on the way into a level: hopping letters and a bar that fills in 7 s,
// then the level's introduction. It takes no input.
class LoadingScene : public ShellLayer {
public:
    static engine::Scene* createScene();
    static LoadingScene* create();
    bool init() override;

    void Redirect(float dt);

private:
    void countVisit();
};
