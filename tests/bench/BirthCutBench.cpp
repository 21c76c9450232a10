// One frame of the kitten birth's skin cut: a single move whose stroke spans the whole incision
// stamps one erasing brush per unit of travel into the window-sized canvas.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "host/core/GameRuntime.h"
#include "levels/kitten_birth/BirthBaby.h"

namespace {

using engine::Vec2;

// A birth scene with the knife in hand, its finger on the icon.
BirthBaby* knifeInHand(host::GameRuntime& runtime) {
    runtime.touchUp({0, 0});
    engine::Director::getInstance()->replaceScene(BirthBaby::scene());
    runtime.step();
    auto* level = dynamic_cast<BirthBaby*>(
        engine::Director::getInstance()->getRunningScene()->getChildren().front());
    engine::Sprite* icon = level->icon(BirthBaby::kSkinKnife);
    icon->setOpacity(BirthBaby::kRaised);
    runtime.touchDown(level->convertToWorldSpace(icon->getPosition()));
    return level;
}

// Where the finger stands for the knife's probe (-156, -120 from it) to meet a target.
Vec2 fingerFor(BirthBaby* level, int target) {
    return level->convertToWorldSpace(level->incisionTarget(target)->getPosition() +
                                      Vec2(156, 120));
}

void BM_BirthSkinCutFrame(benchmark::State& state) {
    host::GameRuntime::Config config;
    config.assetsDir = std::filesystem::path(DOCTOR_SOURCE_DIR) / "assets";
    host::GameRuntime runtime(config);
    runtime.launch();
    runtime.advance(1.0);
    BirthBaby* level = knifeInHand(runtime);
    const Vec2 first = fingerFor(level, 1);
    const Vec2 end = fingerFor(level, BirthBaby::kIncisionTargets);
    long cuts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each frame cuts the last target; a fresh scene before the cut would end.
        if (level->skinCuts() >= BirthBaby::kIncisionTargets - 2)
            level = knifeInHand(runtime);
        engine::Sprite* last = level->incisionTarget(BirthBaby::kIncisionTargets);
        last->setTag(BirthBaby::kTargetLive);
        last->setPosition(level->convertToNodeSpace(end) - Vec2(156, 120));
        runtime.touchMove(first);
        const int before = level->skinCuts();
        state.ResumeTiming();
        runtime.touchMove(end);
        state.PauseTiming();
        cuts += level->skinCuts() - before;
        state.ResumeTiming();
    }
    // One cut a frame, 342 stamps each.
    state.counters["cuts"] =
        benchmark::Counter(static_cast<double>(cuts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BirthSkinCutFrame)->Unit(benchmark::kMillisecond);

}  // namespace
