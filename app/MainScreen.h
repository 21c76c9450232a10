#pragma once

#include "app/ShellLayer.h"

namespace engine {
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace engine
class ParticleSetup;

// The home scene: title, the dressed-up cat, play, share and the two sound switches.
class MainScreen : public ShellLayer {
public:
    static engine::Scene* createScene();
    static MainScreen* create();
    bool init() override;

    void setDressup();
    void HideDressup();
    void Button_Effects(float dt);

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

private:
    void addCat();
    // Drops a side button in from below the screen.
    void dropIn(engine::Sprite* button);
    // Flips the music or effects switch, with the tap sound and a 0.5 s busy time.
    void toggleSwitch(int& soundSwitch);
    void share();
    void play();
    // The home screen without its buttons as "Image_Save.png"; false when it was not written
    // whole (nothing is left behind then).
    bool saveSharePicture();

    engine::Sprite* background = nullptr;
    ParticleSetup* particle = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* shareButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    engine::Sprite* voiceButton = nullptr;
    engine::SkeletonAnimation* cat = nullptr;
};
