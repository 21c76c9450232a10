#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "host/core/FramePacer.h"

namespace {

using host::FramePacer;

// Wakes as a real loop does: at the time the pacer asks for, late by a random jitter.
uint64_t runFor(FramePacer& pacer, double seconds, double maxJitter, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(0, maxJitter);
    double now = 0;
    while (now < seconds) {
        pacer.framesDue(now);
        now += pacer.secondsToNext(now) + jitter(random);
    }
    return pacer.framesRun();
}

TEST(FramePacer, RunsSixtyFramesASecondWithoutDrift) {
    for (double jitter : {0.0, 0.001, 0.004, 0.015}) {
        FramePacer pacer;
        // Slots begin at 0, 1/60, ...: by just under 100 s, 6000 of them have begun.
        EXPECT_EQ(runFor(pacer, 100.0 - 1e-3, jitter, 7), 6000u) << "jitter " << jitter;
        EXPECT_EQ(pacer.framesDropped(), 0u);
    }
}

TEST(FramePacer, CatchesUpShortDelaysAndDropsLongStalls) {
    FramePacer pacer;
    EXPECT_EQ(pacer.framesDue(0), 1u);
    EXPECT_EQ(pacer.framesDue(0.001), 0u);
    EXPECT_NEAR(pacer.secondsToNext(0.001), 1.0 / 60 - 0.001, 1e-12);
    // Four slots late: all four run.
    EXPECT_EQ(pacer.framesDue(4.5 / 60), FramePacer::kMaxCatchUp);
    // A one-second stall: one frame, the rest dropped, and pacing goes on from there.
    EXPECT_EQ(pacer.framesDue(1.0 + 4.5 / 60), 1u);
    EXPECT_EQ(pacer.framesDropped(), 59u);
    EXPECT_EQ(pacer.framesDue(1.0 + 5.5 / 60), 1u);
    EXPECT_EQ(pacer.framesRun() + pacer.framesDropped(), 66u);
}

}  // namespace
