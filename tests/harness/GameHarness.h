#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "host/core/GameRuntime.h"

namespace engine {
class Node;
class Scene;
class Image;
}  // namespace engine

namespace harness {

// Drives the game the way the phone does, one 1/60 s frame at a time. Every harness gets a fresh
// writable folder, a fixed seed and freshly reset engine singletons.
class GameHarness {
public:
    struct Options {
        engine::Size frameSize{768, 1024};
        uint32_t seed = 1;
        // Run the game's launch (start hook, application launch, asset mount).
        bool launch = true;
        bool mountAssets = true;
        bool drawing = false;
        std::string assetsDir = DOCTOR_ASSETS_DIR;
        // Stored settings written before launch (key, value as the typed setters would).
        std::function<void()> beforeLaunch;
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    host::GameRuntime& runtime() { return *runtime_; }

    // Called after every frame, in the order added; the id removes it again.
    int addFrameObserver(std::function<void()> observer);
    void removeFrameObserver(int id);

    // Time.
    void step();
    void frames(int count);
    void advance(double seconds);
    // Steps frames until the predicate holds; false when `maxSeconds` passed first.
    bool waitUntil(const std::function<bool()>& predicate, double maxSeconds);
    double now() const;

    // Input at design coordinates (origin bottom left). Each call queues the event and steps one
    // frame so it is dispatched.
    void touchDown(engine::Vec2 point, int id = 0);
    void touchMove(engine::Vec2 point, int id = 0);
    void touchUp(engine::Vec2 point, int id = 0);
    void tap(engine::Vec2 point);
    // A finger pressed at `from`, moved in a straight line over `seconds`, lifted at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5);
    // A finger moved through each point in turn, `secondsPerLeg` per leg.
    void dragPath(const std::vector<engine::Vec2>& points, double secondsPerLeg = 0.2);
    void pressBack();
    // From now on every input above is also written to `lines` as the headless host's script
    // reads it, each after a wait for the frames run since the one before; null stops, after a
    // last wait for the frames since the last input.
    void recordScript(std::vector<std::string>* lines);

    // The running scene and its nodes.
    engine::Scene* runningScene() const;
    template <class T>
    T* find() const {
        T* hit = nullptr;
        visitNodes([&](engine::Node* n) {
            if (!hit)
                hit = dynamic_cast<T*>(n);
        });
        return hit;
    }
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> hits;
        visitNodes([&](engine::Node* n) {
            if (auto* t = dynamic_cast<T*>(n))
                hits.push_back(t);
        });
        return hits;
    }
    engine::Node* findByTag(int tag) const;
    engine::Node* findByName(const std::string& name) const;
    // Depth-first over the running scene (the scene stack's covered scenes are not visited).
    void visitNodes(const std::function<void(engine::Node*)>& visitor) const;
    // A node's centre in design (world) coordinates, for tapping it.
    static engine::Vec2 centreOf(const engine::Node* node);

    // What the game did.
    std::vector<std::string> soundsPlayed() const;
    std::vector<std::string> analyticsScreens() const;
    bool logContains(const std::string& text) const;
    std::vector<std::string> logLines() const;
    const std::string& writablePath() const;

    engine::Image screenshot();

private:
    std::unique_ptr<host::GameRuntime> runtime_;
    std::vector<std::pair<int, std::function<void()>>> frameObservers_;
    int nextObserverId_ = 1;
    std::vector<std::string>* script_ = nullptr;
    int framesSinceInput_ = 0;

    void writeWait();
    void writeInput(const char* what, std::initializer_list<double> numbers);
};

// How often `name` stands in `names` (sounds played, screens reported).
int countOf(const std::vector<std::string>& names, const std::string& name);

}  // namespace harness
