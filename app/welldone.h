#pragma once

#include "app/ShellLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ParticleSetup;

// The completion popup a level adds on top of itself: a message and voice line for the level,
// and the level select, replay and next-level buttons. It swallows every touch it claims.
class welldone : public ShellLayer {
public:
    static welldone* create();
    bool init() override;

    void start_story();
    void Tap_Sound();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

private:
    // The press of the level or replay button: the popup stops and its input goes off.
    void press(engine::Sprite* button);

    ParticleSetup* particle = nullptr;
    engine::Sprite* background = nullptr;  // runs a delay while replay or next is accepted
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* board = nullptr;
    engine::Sprite* replayButton = nullptr;
    engine::Sprite* levelButton = nullptr;
    engine::Label* messageLabel = nullptr;
};
