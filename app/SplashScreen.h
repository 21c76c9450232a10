#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The first scene: shows the splash picture until the expansion file is mounted, then opens
// the home scene.
class SplashScreen : public engine::Layer {
public:
    static engine::Scene* createScene();
    static SplashScreen* create();
    bool init() override;

    void CheckOBB(float dt);
    void RunMyScene(float dt);

private:
    engine::Sprite* splash = nullptr;
};
