#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventKeyboard.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

class JNIEnv;

namespace engine {
class Application;
class GLView;
class Image;
}  // namespace engine

namespace host {

class StandInActivity;

// Starts the game as the phone does and owns everything that lives for one run: reset engine
// singletons, a writable folder, the seed, the stand-in Java activity, the application object.
class GameRuntime {
public:
    struct Config {
        engine::Size frameSize{768, 1024};
        uint32_t seed = 1;
        std::filesystem::path assetsDir;
        // Empty: a fresh temporary folder, removed when the runtime ends.
        std::filesystem::path writableDir;
        bool mountAssets = true;
        bool drawing = false;
    };

    explicit GameRuntime(Config config);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    // The start hook, the application launch, then the activity's mount of the asset folder.
    void launch();
    void mountAssets();

    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static int framesFor(double seconds);
    void step();
    void frames(int count);
    void advance(double seconds);
    double now() const;

    // Input in design coordinates, origin bottom left. Each event is queued and one frame is
    // stepped, so it is dispatched at once.
    void touchDown(engine::Vec2 design, int id = 0);
    void touchMove(engine::Vec2 design, int id = 0);
    void touchUp(engine::Vec2 design, int id = 0);
    void tap(engine::Vec2 design);
    // Down at `from`, one move a frame along a straight line for `seconds`, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void key(engine::EventKeyboard::KeyCode code);
    void back();

    // Called after every frame (the desktop window presents it there).
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

    // Draws the running scene now and returns the frame.
    engine::Image captureFrame();

    void enterBackground();
    void enterForeground();

    const Config& config() const { return config_; }
    const std::string& writablePath() const { return writablePath_; }
    StandInActivity& activity() { return *activity_; }

private:
    // Design point (bottom-left origin) to frame pixels (top-left origin).
    engine::Vec2 designToFrame(engine::Vec2 design) const;
    engine::GLView* view() const;

    Config config_;
    std::string writablePath_;
    bool ownsWritableDir_ = false;
    std::unique_ptr<StandInActivity> activity_;
    std::unique_ptr<JNIEnv> jni_;
    std::unique_ptr<engine::Application> application_;
    std::function<void()> frameHook_;
};

}  // namespace host
