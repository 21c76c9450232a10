#pragma once

#include "app/ShellLayer.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine
class ParticleSetup;

// The story of the running level, told before the level starts; then the level dispatch.
class IntroductionScreen : public ShellLayer {
public:
    static engine::Scene* createScene();
    static IntroductionScreen* create();
    bool init() override;

    void Create_PlayArea(float dt);
    void level_transfer();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

private:
    enum class Exit { OK_PULSE, OK_TAP, BACK_KEY };
    // Every way out: stops the story and input, then dispatches 0.3 s later.
    void leave(Exit exit);

    ParticleSetup* particle = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* okButton = nullptr;
    engine::Label* storyLabel = nullptr;
    engine::Sprite* background = nullptr;
};
