// The sprite frame: 128 x 128 soft discs blended over a 768 x 1024 frame, the renderer's hot loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/VectorSpans.h"
#include "tests/bench/Interleaved.h"
#include "tests/bench/SpriteScene.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace bench;

namespace {

// The least the frame can cost: its memory traffic with no work on it. The clear, then every
// covered pixel read and written once, copied in frame-sized pieces between two frames.
class TrafficFloor {
public:
    explicit TrafficFloor(long coveredPixels)
        : bytes_(static_cast<size_t>(coveredPixels) * 4),
          frame_(static_cast<size_t>(kFrameWidth) * kFrameHeight * 4),
          source_(frame_.size(), 7) {}

    void operator()() {
        std::memset(frame_.data(), 0x33, frame_.size());
        for (size_t done = 0; done < bytes_;) {
            const size_t piece = std::min(bytes_ - done, frame_.size());
            std::memcpy(frame_.data(), source_.data(), piece);
            done += piece;
        }
        benchmark::DoNotOptimize(frame_.data());
        benchmark::ClobberMemory();
    }

private:
    size_t bytes_;
    std::vector<uint8_t> frame_, source_;
};

// Straight into the canvas, which measures the span loops over every covered pixel, or kept and
// made at the end as the renderer makes the game's frame, leaving out what opaque middles hide.
enum class Drawing { AtOnce, AsTheFrame };

// The frame against its memory floor: x_floor is how many times the floor it takes. The span
// loop is the processor's widest unless `level` names a narrower one.
void frameAgainstFloor(benchmark::State& state, int sprites, bool rotated,
                       engine::pixel::VectorLevel level = engine::pixel::bestVectorLevel(),
                       Drawing drawing = Drawing::AtOnce) {
    const render_test::AtVectorLevel atLevel(level);
    if (engine::pixel::vectorLevel() != level) {
        state.SkipWithError("this processor lacks the span loop");
        return;
    }
    const engine::Image texture = spriteTexture();
    const std::vector<SpriteDraw> draws = spriteScene(sprites, rotated);
    engine::Image frame(kFrameWidth, kFrameHeight);
    engine::Canvas canvas(frame);
    canvas.deferDraws(drawing == Drawing::AsTheFrame);
    const long covered = coveredPixels(draws);
    TrafficFloor floor(covered);
    timeAgainst(
        state, "floor",
        [&] {
            drawSprites(canvas, texture, draws);
            canvas.flush();
            benchmark::DoNotOptimize(frame.pixels().data());
            benchmark::ClobberMemory();
        },
        floor);
    state.counters["covered_Mpx"] = covered / 1e6;
    state.counters["per_px"] = benchmark::Counter(
        static_cast<double>(covered),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FullFrame200Sprites(benchmark::State& state) {
    frameAgainstFloor(state, 200, true);
}
BENCHMARK(BM_FullFrame200Sprites)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FullFrame200SpritesUnrotated(benchmark::State& state) {
    frameAgainstFloor(state, 200, false);
}
BENCHMARK(BM_FullFrame200SpritesUnrotated)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FullFrame200SpritesAsTheFrame(benchmark::State& state) {
    frameAgainstFloor(state, 200, true, engine::pixel::bestVectorLevel(), Drawing::AsTheFrame);
}
BENCHMARK(BM_FullFrame200SpritesAsTheFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same frames through the AVX2 loop, which processors without AVX-512 run.
void BM_FullFrame200SpritesAvx2(benchmark::State& state) {
    frameAgainstFloor(state, 200, true, engine::pixel::VectorLevel::Avx2);
}
BENCHMARK(BM_FullFrame200SpritesAvx2)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FullFrame200SpritesUnrotatedAvx2(benchmark::State& state) {
    frameAgainstFloor(state, 200, false, engine::pixel::VectorLevel::Avx2);
}
BENCHMARK(BM_FullFrame200SpritesUnrotatedAvx2)->Unit(benchmark::kMillisecond)->UseManualTime();

// The cost per covered pixel should stay flat from a light frame to a crowded one.
void BM_SpriteFrame(benchmark::State& state) {
    frameAgainstFloor(state, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_SpriteFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
