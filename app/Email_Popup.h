#pragma once

#include "app/ShellLayer.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine

// The rate-us prompt behind the thirteenth tile: rate opens the store page, level goes back to
// the level select, previous starts level 12.
class Email_Popup : public ShellLayer {
public:
    static engine::Scene* createScene();
    static Email_Popup* create();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

private:
    // Leaves through `button` to the scene `next` makes, 0.5 s after the press.
    void leaveBy(engine::Sprite* button, engine::Scene* (*next)());

    engine::Label* message = nullptr;
    int touchCount = 0;
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* rateButton = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
};
