#include "host/core/GameRuntime.h"

#include <atomic>
#include <cmath>
#include <system_error>

#include <unistd.h>

#include "app/NativeExports.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FrameClock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Jni.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/core/StandInActivity.h"

namespace host {
namespace {

// The process id and counter keep runs apart, both within a process and between processes.
// Whatever an earlier process with the same id left behind is removed first.
std::filesystem::path makeTempFolder() {
    static std::atomic<unsigned> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("doctor-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}

// Every singleton the game can touch starts empty, so one run never sees another's state.
void resetEngine() {
    engine::Director::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::JavaBridge::unregisterAll();
    engine::JavaBridge::clearCalls();
    engine::AutoreleasePool::getInstance().clear();
    // Cleared after the singletons and the pool, so lines logged during their teardown go too.
    engine::Log::clear();
    engine::FrameClock::reset();
}

}  // namespace

GameRuntime::GameRuntime(Config config) : config_(std::move(config)) {
    // Has to come first: it would otherwise throw away the writable path, the drawing switch and
    // the Java registrations made below.
    resetEngine();
    engine::Random::setSeed(config_.seed);

    std::filesystem::path writable = config_.writableDir;
    // Only a folder made here is deleted by the destructor; one named in the config is left in
    // place.
    if (writable.empty()) {
        writable = makeTempFolder();
        ownsWritableDir_ = true;
    }
    std::error_code ec;
    std::filesystem::create_directories(writable, ec);  // a failure shows at the first write
    writablePath_ = writable.string();
    // The path has at least one character by now, since an empty setting was replaced above, so
    // back() is valid.
    if (writablePath_.back() != '/')
        writablePath_ += '/';
    engine::FileUtils::getInstance()->setWritablePath(writablePath_);

    engine::GLView::setDefaultFrameSize(config_.frameSize);
    engine::Director::getInstance()->setDrawingEnabled(config_.drawing);

    activity_ = std::make_unique<StandInActivity>();
    activity_->install();
    jni_ = std::make_unique<JNIEnv>();
}

GameRuntime::~GameRuntime() {
    // The engine is torn down while the application object still exists. The object goes next, and
    // the bridge is emptied once more after its destructor has run.
    resetEngine();
    application_.reset();
    engine::JavaBridge::unregisterAll();
    if (ownsWritableDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(writablePath_, ignored);
    }
}

void GameRuntime::launch() {
    // Runs before getInstance() below, which picks up the application object this hook leaves
    // behind.
    native_app_init(jni_.get());
    // The start hook leaves the application object to the platform; this run owns it.
    application_.reset(engine::Application::getInstance());
    application_->initGLContextAttrs();
    application_->applicationDidFinishLaunching();
    if (config_.mountAssets)
        mountAssets();
}

void GameRuntime::mountAssets() {
    // Passes the folder in through the exported JNI function, the way the Java side would, after
    // the application has finished launching.
    jstring folder = jni_->NewStringUTF(config_.assetsDir.string().c_str());
    Java_com_olvenmarsh_tessaly_jni_AndroidJNI_getMountFilePath(jni_.get(), nullptr, folder);
}

void GameRuntime::step() {
    // The time step is fixed, so game time depends on the number of frames and not on the real
    // time they take. The hook runs after the frame is complete.
    engine::Director::getInstance()->mainLoop(kFrameSeconds);
    if (frameHook_)
        frameHook_();
}

void GameRuntime::frames(int count) {
    for (int i = 0; i < count; ++i)
        step();
}

void GameRuntime::advance(double seconds) {
    frames(framesFor(seconds));
}

int GameRuntime::framesFor(double seconds) {
    // Rounds to the nearest whole frame and treats negative times as none. With a frame of 1/60 s,
    // 0.51 s is 30.6 frames and gives 31.
    return std::max(0, static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

double GameRuntime::now() const {
    return engine::FrameClock::now();
}

engine::Vec2 GameRuntime::designToFrame(engine::Vec2 design) const {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    engine::Size frame = view ? view->getFrameSize() : config_.frameSize;
    engine::Size designSize = view ? view->getDesignResolutionSize() : config_.frameSize;
    // Design y counts up from the bottom and frame y down from the top, so y is flipped as well as
    // scaled. With a 960 by 640 design on a 1920 by 1280 frame, (100, 40) becomes (200, 1200).
    // Without a view both sizes are the same and only the flip remains.
    return {design.x * frame.width / designSize.width,
            (designSize.height - design.y) * frame.height / designSize.height};
}

engine::GLView* GameRuntime::view() const {
    return engine::Director::getInstance()->getOpenGLView();
}

void GameRuntime::touchDown(engine::Vec2 design, int id) {
    if (auto* v = view()) {
        engine::Vec2 p = designToFrame(design);
        v->handleTouchesBegin(id, p.x, p.y);
    }
    // The frame runs even when there is no view to take the touch, so scripted input takes the
    // same number of frames either way.
    step();
}

void GameRuntime::touchMove(engine::Vec2 design, int id) {
    if (auto* v = view()) {
        engine::Vec2 p = designToFrame(design);
        v->handleTouchesMove(id, p.x, p.y);
    }
    step();
}

void GameRuntime::touchUp(engine::Vec2 design, int id) {
    if (auto* v = view()) {
        engine::Vec2 p = designToFrame(design);
        v->handleTouchesEnd(id, p.x, p.y);
    }
    step();
}

void GameRuntime::tap(engine::Vec2 design) {
    // Press and release are followed by a step each, so a tap takes two frames.
    touchDown(design);
    touchUp(design);
}

void GameRuntime::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    touchDown(from);
    // Even a drag of no length in time makes one move.
    int moves = std::max(1, framesFor(seconds));
    for (int i = 1; i <= moves; ++i) {
        // Counting from 1 makes the last move land on the end point: four moves go to 0.25, 0.5,
        // 0.75 and 1 of the way. With the press and the release that drag takes six frames.
        touchMove(from.lerp(to, static_cast<float>(i) / moves));
    }
    touchUp(to);
}

void GameRuntime::key(engine::EventKeyboard::KeyCode code) {
    if (auto* v = view()) {
        v->handleKey(code, true);
        // Unlike a tap, both halves of a key press arrive before the same single frame.
        v->handleKey(code, false);
    }
    step();
}

void GameRuntime::back() {
    key(engine::EventKeyboard::KeyCode::KEY_BACK);
}

engine::Image GameRuntime::captureFrame() {
    engine::Director* director = engine::Director::getInstance();
    // Draws directly instead of through step(), so the frame hook does not run for a capture.
    director->drawScene();
    return director->getRenderer()->captureFrame();
}

void GameRuntime::enterBackground() {
    // Before launch() there is no application, and the call does nothing.
    if (application_)
        application_->applicationDidEnterBackground();
}

void GameRuntime::enterForeground() {
    if (application_)
        application_->applicationWillEnterForeground();
}

}  // namespace host
