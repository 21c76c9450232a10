/*
 * Ties one sound effect to the life of an interval action. Starting the action plays the file and
 * keeps the effect id, and stopping it uses that id to end the sound.
 */
#include "toolkit/SoundAction.h"

#include "engine/actions/ActionCreate.h"
#include "engine/audio/AudioEngine.h"

using namespace engine;

SoundAction* SoundAction::create(const std::string& file, float duration, int loop) {
    return createAction<SoundAction>(
        [&](SoundAction& action) { return action.init(file, duration, loop); });
}

bool SoundAction::init(const std::string& file, float duration, int loop) {
    if (!initWithDuration(duration)) {
        return false;
    }
    fileName_ = file;
    loop_ = loop;
    return true;
}

SoundAction* SoundAction::clone() {
    return create(fileName_, getDuration(), loop_);
}

// A sound has no backward form here, so the reverse is built exactly like the clone.
SoundAction* SoundAction::reverse() {
    return create(fileName_, getDuration(), loop_);
}

void SoundAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The int is only a flag: 0 plays the file once, and any other value loops it until stop()
    // cuts it.
    effectId_ = AudioEngine::getInstance()->playEffect(fileName_, loop_ != 0, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
    ActionInterval::stop();
    AudioEngine::getInstance()->stopEffect(effectId_);
}
