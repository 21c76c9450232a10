// One frame step of a busy scene with drawing off: the cost the game pays every 1/60 s.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class TimedNode : public Node {
public:
    ENGINE_CREATE_FUNC(TimedNode)
    void tick(float) { ++ticks; }
    long ticks = 0;

private:
    template <class T, class... A>
    friend T* engine::createAutoreleased(A&&...);
    TimedNode() = default;
};

// What the process's heap holds, small blocks and mapped ones alike.
size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What a step over the whole scene costs in memory alone: every cache line of the heap the scene
// holds (its nodes, actions, timers and the lists of them) read and written once, with no work.
class HeapSweep {
public:
    explicit HeapSweep(size_t bytes) : lines_(bytes / sizeof(Line) + 1) {}

    // Timed on its own, after the steps: run between them, it would push the scene out of the
    // caches that hold it.
    double secondsPerSweep() {
        using Clock = std::chrono::steady_clock;
        sweep();
        long sweeps = 0;
        const auto start = Clock::now();
        std::chrono::duration<double> spent{};
        while (spent.count() < 0.2) {
            sweep();
            ++sweeps;
            spent = Clock::now() - start;
        }
        return spent.count() / static_cast<double>(sweeps);
    }

private:
    struct alignas(64) Line {
        uint64_t word = 0;
    };

    void sweep() {
        for (Line& line : lines_) {
            ++line.word;
        }
        benchmark::DoNotOptimize(lines_.data());
        benchmark::ClobberMemory();
    }

    std::vector<Line> lines_;
};

void BM_FrameStep(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Director::destroyInstance();
    const size_t heapBefore = heapInUse();
    Director* director = Director::getInstance();
    RefPtr<Scene> scene = Scene::create();
    director->runWithScene(scene.get());
    director->setDrawingEnabled(false);

    for (int i = 0; i < nodes; ++i) {
        TimedNode* node = TimedNode::create();
        node->setPosition(static_cast<float>(i % 768), static_cast<float>(i % 1024));
        scene->addChild(node, i % 7);
        // A mix of the game's usual moves: stacked moves, absolute scales, fades.
        ActionInterval* body = nullptr;
        switch (i % 3) {
            case 0:
                body = Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                        MoveBy::create(0.5f, Vec2(-10, 0)), nullptr);
                break;
            case 1:
                body = Sequence::create(ScaleTo::create(0.4f, 1.2f), ScaleTo::create(0.4f, 1.0f),
                                        nullptr);
                break;
            default:
                body =
                    Sequence::create(FadeTo::create(0.3f, 100), FadeTo::create(0.3f, 255), nullptr);
                break;
        }
        node->runAction(RepeatForever::create(body));
        if (i % 10 == 0)
            node->schedule(schedule_selector(TimedNode::tick), 0.1f);
    }
    director->mainLoop(1.0f / 60.0f);
    const size_t sceneBytes = heapInUse() - heapBefore;

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
    const std::chrono::duration<double> stepping = Clock::now() - start;
    if (state.iterations() > 0) {
        const double floor = HeapSweep(sceneBytes).secondsPerSweep();
        state.counters["floor_ms"] = floor * 1e3;
        state.counters["x_floor"] =
            stepping.count() / static_cast<double>(state.iterations()) / floor;
    }
    // Flat from 1k to 100k nodes, or something in the step grows faster than the tree; past the
    // caches, x_floor near 1 says the step waits only on memory.
    state.counters["heap_per_node"] = static_cast<double>(sceneBytes) / nodes;
    state.counters["per_node"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    scene.reset();
    Director::destroyInstance();
    AutoreleasePool::getInstance().clear();
}

BENCHMARK(BM_FrameStep)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
