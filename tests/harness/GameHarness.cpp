/*
 * Runs the game for tests through a host runtime that it owns, one frame at a time. Each basic
 * input takes the same path: a script line is written if recording is on, the runtime performs the
 * input, and the frame counter returns to zero. The runtime's frame hook advances that counter and
 * calls the observers, and the count becomes the wait before the next script line. The queries
 * walk the running scene's tree or read what the engine recorded.
 */
#include "tests/harness/GameHarness.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/core/StandInActivity.h"

namespace harness {

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) {
    host::GameRuntime::Config config;
    config.frameSize = options.frameSize;
    config.seed = options.seed;
    config.assetsDir = options.assetsDir;
    config.mountAssets = options.mountAssets;
    config.drawing = options.drawing;
    runtime_ = std::make_unique<host::GameRuntime>(config);
    // The hook keeps `this`, which stays valid because the harness can be neither copied nor
    // moved. It is set before launch, so frames run while launching reach it too.
    runtime_->setFrameHook([this] {
        ++framesSinceInput_;
        // Copy: an observer may remove itself.
        const auto observers = frameObservers_;
        // An observer removed by another one during this loop still runs this frame, from the
        // copy; one added here starts with the next frame.
        for (const auto& [id, observer] : observers)
            observer();
    });
    if (options.beforeLaunch)
        options.beforeLaunch();
    if (options.launch)
        runtime_->launch();
    framesSinceInput_ = 0;
}

GameHarness::~GameHarness() = default;

int GameHarness::addFrameObserver(std::function<void()> observer) {
    // Ids count up and are not reused, so removing one a second time matches nothing.
    frameObservers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void GameHarness::removeFrameObserver(int id) {
    std::erase_if(frameObservers_, [id](const auto& entry) { return entry.first == id; });
}

void GameHarness::step() {
    runtime_->step();
}
void GameHarness::frames(int count) {
    runtime_->frames(count);
}
void GameHarness::advance(double seconds) {
    runtime_->advance(seconds);
}
double GameHarness::now() const {
    return runtime_->now();
}

bool GameHarness::waitUntil(const std::function<bool()>& predicate, double maxSeconds) {
    const int limit = host::GameRuntime::framesFor(maxSeconds);
    // Checks once before stepping and once after each step. With a limit of 2 that is check, step,
    // check, step, check, and a predicate that already holds costs no frame.
    for (int i = 0; i <= limit; ++i) {
        if (predicate())
            return true;
        if (i < limit)
            step();
    }
    return false;
}

void GameHarness::touchDown(engine::Vec2 point, int id) {
    // Written before the runtime call, because that call steps a frame and the hook would count it
    // into the wait before this input. The reset afterwards keeps the input's own frame out of the
    // next wait.
    writeInput("down", {point.x, point.y});
    runtime_->touchDown(point, id);
    framesSinceInput_ = 0;
}
void GameHarness::touchMove(engine::Vec2 point, int id) {
    writeInput("move", {point.x, point.y});
    runtime_->touchMove(point, id);
    framesSinceInput_ = 0;
}
void GameHarness::touchUp(engine::Vec2 point, int id) {
    writeInput("up", {point.x, point.y});
    runtime_->touchUp(point, id);
    framesSinceInput_ = 0;
}
void GameHarness::tap(engine::Vec2 point) {
    writeInput("tap", {point.x, point.y});
    runtime_->tap(point);
    framesSinceInput_ = 0;
}

void GameHarness::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    // One line stands for the whole gesture, and the frames it takes are not written as a wait.
    writeInput("drag", {from.x, from.y, to.x, to.y, seconds});
    runtime_->drag(from, to, seconds);
    framesSinceInput_ = 0;
}

void GameHarness::dragPath(const std::vector<engine::Vec2>& points, double secondsPerLeg) {
    if (points.empty())
        return;
    // Built from the harness's own touch calls, so a recording holds a down, the single moves and
    // an up. A lone point has no legs and becomes a press and release on the spot.
    touchDown(points.front());
    // At least one move per leg, so even a zero duration reaches each point.
    const int movesPerLeg = std::max(1, host::GameRuntime::framesFor(secondsPerLeg));
    for (size_t leg = 1; leg < points.size(); ++leg) {
        for (int i = 1; i <= movesPerLeg; ++i) {
            // With 4 moves per leg the finger goes to 1/4, 1/2, 3/4 and then the next point
            // itself; i starts at 1 because the leg's start has been touched already.
            touchMove(points[leg - 1].lerp(points[leg], static_cast<float>(i) / movesPerLeg));
        }
    }
    touchUp(points.back());
}

void GameHarness::pressBack() {
    writeInput("back", {});
    runtime_->back();
    framesSinceInput_ = 0;
}

void GameHarness::recordScript(std::vector<std::string>* lines) {
    // The closing wait must be written while `script_` still points at the old list. The harness
    // only borrows that list, so the caller must keep it alive until recording stops.
    if (!lines) {
        writeWait();
    }
    framesSinceInput_ = 0;
    script_ = lines;
}

void GameHarness::writeWait() {
    if (script_ && framesSinceInput_ > 0) {
        char line[32];
        // Frames become seconds at 60 per second: 90 frames give "wait 1.500000".
        std::snprintf(line, sizeof line, "wait %.6f", framesSinceInput_ / 60.0);
        script_->emplace_back(line);
    }
    framesSinceInput_ = 0;
}

// Floats in full, so that the host hits the very points the harness did.
void GameHarness::writeInput(const char* what, std::initializer_list<double> numbers) {
    if (!script_) {
        return;
    }
    writeWait();
    std::string line = what;
    for (double number : numbers) {
        char text[32];
        // Nine significant digits are enough to restore a float exactly.
        std::snprintf(text, sizeof text, " %.9g", number);
        line += text;
    }
    script_->push_back(line);
}

engine::Scene* GameHarness::runningScene() const {
    return engine::Director::getInstance()->getRunningScene();
}

void GameHarness::visitNodes(const std::function<void(engine::Node*)>& visitor) const {
    // A std::function, so that the lambda can call itself. The visitor sees a node before its
    // children, and siblings in child list order.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        visitor(node);
        // Copy: a visitor may not change the tree, but a child list can be re-sorted.
        std::vector<engine::Node*> children = node->getChildren();
        for (engine::Node* child : children)
            walk(child);
    };
    if (engine::Scene* scene = runningScene())
        walk(scene);
}

engine::Node* GameHarness::findByTag(int tag) const {
    engine::Node* hit = nullptr;
    visitNodes([&](engine::Node* n) {
        // The walk cannot stop early, so this guard keeps the first match while the remaining
        // nodes are still visited.
        if (!hit && n->getTag() == tag)
            hit = n;
    });
    return hit;
}

engine::Node* GameHarness::findByName(const std::string& name) const {
    engine::Node* hit = nullptr;
    visitNodes([&](engine::Node* n) {
        if (!hit && n->getName() == name)
            hit = n;
    });
    return hit;
}

engine::Vec2 GameHarness::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // Takes the middle in the node's own space, so the conversion applies its transform and those
    // of its parents.
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::vector<std::string> GameHarness::soundsPlayed() const {
    std::vector<std::string> sounds;
    // Keeps the order of the calls and any repeats, which countOf relies on; other audio
    // operations are left out.
    for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->recorder().calls()) {
        if (call.op == "playEffect" || call.op == "playBackgroundMusic")
            sounds.push_back(call.file);
    }
    return sounds;
}

std::vector<std::string> GameHarness::analyticsScreens() const {
    return runtime_->activity().analyticsScreens();
}

std::vector<std::string> GameHarness::logLines() const {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::lines())
        lines.push_back(line.text);
    return lines;
}

bool GameHarness::logContains(const std::string& text) const {
    const auto& lines = engine::Log::lines();
    return std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& l) {
        return l.text.find(text) != std::string::npos;
    });
}

const std::string& GameHarness::writablePath() const {
    return runtime_->writablePath();
}

engine::Image GameHarness::screenshot() {
    return runtime_->captureFrame();
}

int countOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace harness
