/*
 * Plays the game's named sound effects and slides tools across the window edge with a sound.
 * Voices and rub sounds each have a global lock that is shared by all callers: the first call
 * closes it, and a delayed action on the caller's node opens it again. Each also keeps its last
 * effect id, so that a new sound can cut the previous one. Tool slides use a third gate, which
 * lives in the user defaults instead of a global.
 */
#include "toolkit/SoundHelpers.h"

#include <array>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "toolkit/SoundAction.h"

using namespace engine;

int appmanage = 0;
unsigned sndVocal = 0;
bool isRubbed = false;
unsigned rubSFX = 0;

namespace {

constexpr const char* kTapButton = "tap button.mp3";
constexpr const char* kObjectEntry = "object entry.mp3";
constexpr const char* kSoundEntryKey = "Sound_Entry";
constexpr float kEntrySoundSeconds = 0.31f;
constexpr float kEntryRearmSeconds = 2.0f;
constexpr float kVocalLockSeconds = 2.0f;
constexpr float kRubLockSeconds = 0.5f;
constexpr float kSlide = 1000.0f;
constexpr float kOvershoot = 70.0f;

constexpr std::array<const char*, 4> kSparkles = {"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3",
                                                  "Sparkle 5.mp3"};
constexpr std::array<const char*, 7> kPraise = {
    "thats perfect.mp3",   "thats splended.mp3",   "great.mp3", "great job.mp3", "excellent.mp3",
    "thats beautiful.mp3", "thats suprer nice.mp3"};

// "Sound_Entry" is written without a flush: it only spaces the entry sounds out.
void storeSoundEntry(int value) {
    UserDefault::getInstance()->setIntegerForKey(kSoundEntryKey, value);
}

// The entry sound of a tool slide, at most once every 2 s and only for slides longer than 0.1 s.
void gatedEntrySound(Node* node, float delay, float duration) {
    // The key must already hold 1 for a sound to play: this function only writes 1 back after a
    // slide that found it armed.
    if (UserDefault::getInstance()->getIntegerForKey(kSoundEntryKey) != 1 || duration <= 0.1f) {
        return;
    }
    node->runAction(Sequence::create(DelayTime::create(delay),
                                     SoundAction::create(kObjectEntry, kEntrySoundSeconds, 0),
                                     nullptr));
    // Disarmed at once rather than when the sound starts, so a second tool sent off in the same
    // frame stays silent. The 2 s also count from this call: with a delay of 0.5 s the sound
    // starts at 0.5 s and the key is 1 again at 2 s.
    storeSoundEntry(0);
    node->runAction(Sequence::create(DelayTime::create(kEntryRearmSeconds),
                                     CallFunc::create([] { storeSoundEntry(1); }), nullptr));
}

float windowWidth() {
    return Director::getInstance()->getWinSize().width;
}

}  // namespace

unsigned playSFX(const std::string& file) {
    return AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void TapSound() {
    playSFX(kTapButton);
}
void TapButtonSound() {
    playSFX(kTapButton);
}
void ToolEntry() {
    playSFX(kObjectEntry);
}
void ToolExit() {
    playSFX(kObjectEntry);
}
void PopUpEntry() {
    playSFX("pop up Window open.mp3");
}
void PopUpExit() {
    playSFX("pop up Window close.mp3");
}
void PopupOpenSound() {
    playSFX("window pop up open.mp3");
}
void PopupCloseSound() {
    playSFX("window pop up close.mp3");
}
void PutSound() {
    playSFX("put sound.mp3");
}
void ToolEntrySound() {
    playSFX("tool entry.mp3");
}
void ToolBackSound() {
    playSFX("Tool back.mp3");
}

void PlaySparkle() {
    // The mask keeps the two low bits, giving 0 to 3, which fits because there are exactly four
    // sparkle files. Changing their number means changing the mask.
    playSFX(kSparkles[Random::next() & 3u]);
}

void playVocal(Node* node, const std::string& file) {
    // A refused voice is dropped, not queued.
    if (appmanage > 0) {
        return;
    }
    appmanage = 1;
    node->runAction(Sequence::create(DelayTime::create(kVocalLockSeconds),
                                     CallFunc::create(Appriciation_Manage), nullptr));
    // The lock lasts 2 s whatever the length of the file, so a longer voice may still be sounding
    // here. It has to be stopped before its id is overwritten on the next line.
    AudioEngine::getInstance()->stopEffect(sndVocal);
    sndVocal = playSFX(file);
}

void Appriciation_Manage() {
    appmanage = 0;
}

void Appriciation(Node* node) {
    // The index follows the array size, so praise lines can be added freely. The pick goes through
    // the voice lock and is dropped while another voice holds it.
    playVocal(node, kPraise[Random::next() % kPraise.size()]);
}

void playRubSFX(Node* node, const std::string& file) {
    // Calls inside the lock leave the playing sound alone. With a call every 0.1 s, only about one
    // in five starts a sound.
    if (isRubbed) {
        return;
    }
    isRubbed = true;
    node->runAction(Sequence::create(DelayTime::create(kRubLockSeconds),
                                     CallFunc::create(reSetIsRub), nullptr));
    AudioEngine::getInstance()->stopEffect(rubSFX);
    rubSFX = playSFX(file);
}

void reSetIsRub() {
    isRubbed = false;
}

void enterTool(Node* node, bool rightSide, float delay, float duration) {
    gatedEntrySound(node, delay, duration);
    const float x = node->getPositionX();
    // In from the right moves left, in from the left moves right; both overshoot and settle.
    const float inwards = rightSide ? -1.0f : 1.0f;
    // Only a tool waiting beyond its own edge is moved; one that is already inside the window
    // stays where it is.
    if (rightSide ? x > windowWidth() : x < 0) {
        // The three moves share the duration 80, 10 and 10 percent. From the right with 1 s, x
        // changes by -1000 in 0.8 s, then +70 and -70 in 0.1 s each. The net shift is 1000, so the
        // tool must wait exactly that far from its final place.
        node->runAction(Sequence::create(
            DelayTime::create(delay), Show::create(),
            MoveBy::create(0.8f * duration, Vec2(inwards * kSlide, 0)),
            MoveBy::create(0.1f * duration, Vec2(-inwards * kOvershoot, 0)),
            MoveBy::create(0.1f * duration, Vec2(inwards * kOvershoot, 0)), nullptr));
    }
}

void exitTool(Node* node, bool rightSide, float delay, float duration) {
    gatedEntrySound(node, delay, duration);
    const float x = node->getPositionX();
    const float outwards = rightSide ? 1.0f : -1.0f;
    if (rightSide ? x < windowWidth() : x > 0) {
        // The nudge of 70 out and back cancels itself, leaving a net 1000 outwards, which undoes
        // the shift of enterTool. Hide comes last so that the tool stays visible all the way out.
        node->runAction(Sequence::create(
            DelayTime::create(delay),
            MoveBy::create(0.1f * duration, Vec2(outwards * kOvershoot, 0)),
            MoveBy::create(0.1f * duration, Vec2(-outwards * kOvershoot, 0)),
            MoveBy::create(0.8f * duration, Vec2(outwards * kSlide, 0)), Hide::create(), nullptr));
    }
}
