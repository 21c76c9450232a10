/*
 * Feeds a game a seeded stream of taps, drags, back presses and waits until a span of game time
 * has passed or a stop condition holds, and counts what it sent. One generator draws the kind of
 * input, the points and the durations in turn, so a replay depends on the order of the draws as
 * well as on the seed. The level variant only narrows the options of that loop, and the
 * playability check wraps it between a reading of the claimed-touch counter and a look at the
 * level after it has settled.
 */
#include "tests/harness/RandomPlay.h"

#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/welldone.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/harness/GameHarness.h"

namespace harness {
namespace {

class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}

    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    // Both ends of the distribution are inclusive, hence the minus one. The bound must be at least
    // 1, so the weights of a run may not add up to zero.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

    // Null when a hundred draws were all refused: the caller then waits instead of touching.
    std::optional<engine::Vec2> point(const RandomPlayOptions& options) {
        const engine::Rect& r = options.region;
        for (int attempt = 0; attempt < 100; ++attempt) {
            engine::Vec2 p(static_cast<float>(uniform(r.getMinX(), r.getMaxX())),
                           static_cast<float>(uniform(r.getMinY(), r.getMaxY())));
            if (!options.acceptPoint || options.acceptPoint(p)) {
                return p;
            }
        }
        return std::nullopt;
    }

private:
    std::mt19937 engine_;
};

}  // namespace

RandomPlayResult randomPlay(GameHarness& game, uint32_t seed, double seconds,
                            const RandomPlayOptions& options) {
    Dice dice(seed);
    RandomPlayResult result;
    const double start = game.now();
    const int total =
        options.tapWeight + options.dragWeight + options.backWeight + options.waitWeight;
    while (game.now() - start < seconds) {
        if (options.stopWhen && options.stopWhen()) {
            result.stoppedEarly = true;
            break;
        }
        int pick = dice.below(total);
        // Each kind takes its weight off the pick until it falls below zero. With the default
        // weights 50, 20, 8 and 22 the total is 100, and a pick of 73 becomes 23, then 3, then -5:
        // a back press.
        if ((pick -= options.tapWeight) < 0) {
            if (auto p = dice.point(options)) {
                game.tap(*p);
                ++result.taps;
            } else {
                // The clock has to move even without a touch, or a filter that refuses every point
                // would keep the loop from ending.
                game.step();
            }
        } else if ((pick -= options.dragWeight) < 0) {
            const auto from = dice.point(options);
            const auto to = dice.point(options);
            if (from && to) {
                game.drag(*from, *to, dice.uniform(0.05, 1.0));
                ++result.drags;
            } else {
                game.step();
            }
        } else if ((pick -= options.backWeight) < 0) {
            game.pressBack();
            ++result.backPresses;
        } else {
            game.advance(dice.uniform(0.1, 4.0));
        }
    }
    result.secondsPlayed = game.now() - start;
    return result;
}

void PrintTo(const LevelStage& stage, std::ostream* os) {
    *os << stage.name << ", " << stage.minutes << " min";
}

RandomPlayResult playInsideLevel(GameHarness& game, const LevelStage& stage, uint32_t seed) {
    RandomPlayOptions options;
    options.acceptPoint = [](engine::Vec2 p) { return p.y < 920; };
    options.backWeight = 0;
    options.stopWhen = [&game] { return game.find<welldone>() != nullptr; };
    return randomPlay(game, seed, stage.minutes * 60, options);
}

void expectLevelStaysPlayable(GameHarness& game, const LevelStage& stage, uint32_t seed, int level,
                              double settleSeconds, const std::function<bool()>& inLevel) {
    const auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The counter may already hold touches from the way to this stage, so only its growth counts.
    const uint64_t claimedBefore = dispatcher->getClaimedTouchCount();
    const RandomPlayResult played = playInsideLevel(game, stage, seed);
    // The level took the touches, not only the harness made them.
    EXPECT_GT(dispatcher->getClaimedTouchCount() - claimedBefore, 50u);
    // A run cut short by the completion popup has played less than the stage's minutes, so only a
    // full run is held to them.
    if (!played.stoppedEarly) {
        EXPECT_GE(played.secondsPlayed, stage.minutes * 60);
    }
    game.advance(settleSeconds);
    EXPECT_TRUE(inLevel());
    EXPECT_EQ(RunningLevel, level);
    EXPECT_FALSE(engine::Director::getInstance()->isSceneChangePending());
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
}

}  // namespace harness
