#pragma once

#include "app/ShellLayer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// What a level's first scene is before the level itself is built: the level's top buttons
// (level select, previous and next level) and the back key, nothing else.
class LevelStandIn : public ShellLayer {
public:
    bool init() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

protected:
    LevelStandIn() = default;

private:
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextButton = nullptr;
};
