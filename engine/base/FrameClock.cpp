#include "engine/base/FrameClock.h"

#include <atomic>

namespace engine {
namespace {
// Atomic because a playback thread of the desktop host may stamp log lines.
std::atomic<double> gNow{0.0};
std::atomic<uint64_t> gFrame{0};
}  // namespace

double FrameClock::now() {
    return gNow.load();
}

uint64_t FrameClock::frame() {
    return gFrame.load();
}

void FrameClock::advance(double dt) {
    gNow.store(gNow.load() + dt);
    ++gFrame;
}

void FrameClock::reset() {
    gNow.store(0.0);
    gFrame.store(0);
}

}  // namespace engine
