/*
 * Helpers for level runs that wait on game state and note which sounds and scenes came up. The
 * waits step frames themselves, while SceneSequence listens as a frame observer and so records
 * scenes whichever call is stepping.
 */
#include "tests/harness/LevelRoad.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/GameGlobals.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace harness {

bool waitForTouches(GameHarness& game, double maxSeconds) {
    return game.waitUntil([] { return !TouchManage; }, maxSeconds);
}

bool waitForSound(GameHarness& game, const std::string& file, double maxSeconds) {
    return game.waitUntil([&] { return countOf(game.soundsPlayed(), file) > 0; }, maxSeconds);
}

std::vector<std::string> firstTimesOf(const GameHarness& game,
                                      const std::vector<std::string>& known) {
    std::vector<std::string> heard;
    for (const std::string& sound : game.soundsPlayed()) {
        // The result follows playing order, not the order of `known`: with a and b known, playing
        // b, x, b, a gives b, a.
        if (std::find(known.begin(), known.end(), sound) != known.end() &&
            std::find(heard.begin(), heard.end(), sound) == heard.end()) {
            heard.push_back(sound);
        }
    }
    return heard;
}

std::string runningSceneClass() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || dynamic_cast<engine::TransitionScene*>(scene) || scene->getChildren().empty())
        return "";
    engine::Node* layer = scene->getChildren().front();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free. If it
    // fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(*layer).name();
}

SceneSequence::SceneSequence(GameHarness& game)
    : game_(game), observer_(game.addFrameObserver([this] { record(); })) {}

SceneSequence::~SceneSequence() {
    // The observer captures `this`, so it has to go before the object does; the harness must
    // outlive the sequence.
    game_.removeFrameObserver(observer_);
}

void SceneSequence::record() {
    const std::string text = runningSceneClass();
    // Runs after each frame and stores a class only when it differs from the last one: A, A, "",
    // B, A becomes A, B, A.
    if (!text.empty() && (scenes_.empty() || scenes_.back() != text))
        scenes_.push_back(text);
}

}  // namespace harness
