// Level 1's examination scene as the game draws it, at the phone's frame size and at twice it,
// and the screenshot a traced run writes of it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameGlobals.h"
#include "app/MainScreen.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/core/GameRuntime.h"
#include "levels/stomach/Stomach_Operation_View.h"

namespace {

// A launched game with the examination open and its opening moves played.
class Examination {
public:
    // Steps until the home scene runs, giving up after 600 steps, then puts the examination in its
    // place and plays 3.5 s of it. Nothing is thrown on failure; callers must check ok() before
    // they measure.
    explicit Examination(engine::Size frame) : runtime_(config(frame)) {
        runtime_.launch();
        engine::Director* director = engine::Director::getInstance();
        for (int i = 0; i < 600 && !homeIsRunning(); ++i) {
            runtime_.step();
        }
        // These globals are set before the scene is created, so that its construction already sees
        // them.
        RunningLevel = 1;
        whichlevel = 0;
        TouchManage = false;
        BTN_ScaleY = 0;
        // This reference keeps the scene alive to the end of the constructor, so the address
        // compared below cannot belong to a later scene.
        engine::RefPtr<engine::Scene> scene(Stomach_Operation_View::createScene());
        director->replaceScene(scene.get());
        runtime_.advance(3.5);
        // False if another scene is running after the 3.5 s.
        ok_ = director->getRunningScene() == scene.get();
    }

    bool ok() const { return ok_; }
    // Goes to the director directly, without stepping the runtime as the constructor does.
    void draw() { engine::Director::getInstance()->drawScene(); }
    engine::Image capture() { return runtime_.captureFrame(); }

private:
    // Static because it runs in the initializer list, before runtime_ exists.
    static host::GameRuntime::Config config(engine::Size frame) {
        host::GameRuntime::Config c;
        c.frameSize = frame;
        c.assetsDir = DOCTOR_ASSETS_DIR;
        c.drawing = true;
        return c;
    }
    static bool homeIsRunning() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // The order matters: front() on an empty list is undefined, so the null and empty checks
        // come first.
        return running && !running->getChildren().empty() &&
               dynamic_cast<MainScreen*>(running->getChildren().front()) != nullptr;
    }

    host::GameRuntime runtime_;
    bool ok_ = false;
};

void BM_ExaminationScene(benchmark::State& state) {
    const auto side = static_cast<float>(state.range(0));
    // The height is 4/3 of the width: 768 gives 768 x 1024 and 1536 gives 1536 x 2048, four times
    // the pixels.
    Examination exam({side, side * 4 / 3});
    if (!exam.ok()) {
        state.SkipWithError("the examination did not open");
        return;
    }
    for (auto _ : state) {
        exam.draw();
    }
}
BENCHMARK(BM_ExaminationScene)->Arg(768)->Arg(1536)->Unit(benchmark::kMillisecond);

// One frame written as a PNG file; the drawing is done before the clock starts.
void BM_ScreenshotPng(benchmark::State& state) {
    const auto side = static_cast<float>(state.range(0));
    Examination exam({side, side * 4 / 3});
    if (!exam.ok()) {
        state.SkipWithError("the examination did not open");
        return;
    }
    const engine::Image frame = exam.capture();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "doctor-bench-screenshot.png";
    // Every pass writes the same image to the same path, so one file is left to measure and
    // remove.
    for (auto _ : state) {
        if (!frame.savePng(file.string())) {
            state.SkipWithError("the screenshot was not written");
            return;
        }
    }
    // Read before the file is removed; a kB here is 1000 bytes.
    state.counters["png_kB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e3;
    std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotPng)->Arg(768)->Arg(1536)->Unit(benchmark::kMillisecond);

}  // namespace
