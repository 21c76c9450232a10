/*
 * Gathers sounds, scene arrivals and watched conditions into one list of timed events and checks
 * that list against a table of expected times. Sounds arrive through an audio observer and carry
 * the time of their call, while scenes and watches are polled by a frame observer and carry the
 * frame clock's time. The lookups and the matcher scan the list from its front, so they rely on
 * events being appended as they happen.
 */
#include "tests/harness/Timeline.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioEngine.h"
#include "engine/base/FrameClock.h"
#include "host/core/GameRuntime.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"

namespace harness {
namespace {

std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", t);
    return text;
}

// The 1e-9 on both ends keeps an event on the boundary from being lost to rounding.
void describeAround(const Timeline& timeline, double from, double to, testing::Message& out) {
    out << "\n  recorded between " << seconds(from) << " and " << seconds(to) << ":";
    for (const TimedEvent& e : timeline.events()) {
        if (e.time >= from - 1e-9 && e.time <= to + 1e-9)
            out << "\n    " << seconds(e.time) << "  " << e.what;
    }
}

}  // namespace

// Starting from the scene already running keeps it from being recorded as an arrival.
Timeline::Timeline(GameHarness& game)
    : game_(game),
      audioObserver_(engine::AudioEngine::getInstance()->recorder().addObserver(
          [this](const engine::AudioCall& call) {
              if (call.op == "playEffect" || call.op == "playBackgroundMusic")
                  events_.push_back({call.time, sound(call.file)});
          })),
      frameObserver_(game.addFrameObserver([this] { onFrame(); })),
      lastScene_(runningSceneClass()) {}

// Both callbacks hold `this`, so they must be gone before the members are, and the game must
// outlive the timeline.
Timeline::~Timeline() {
    game_.removeFrameObserver(frameObserver_);
    engine::AudioEngine::getInstance()->recorder().removeObserver(audioObserver_);
}

void Timeline::watch(const std::string& name, std::function<bool()> condition) {
    // A condition that already holds is noted as held, so it is recorded only after it has turned
    // false and true again.
    const bool held = condition();
    watches_.push_back({name, std::move(condition), held});
}

void Timeline::onFrame() {
    const double now = engine::FrameClock::now();
    const std::string running = runningSceneClass();
    // With no scene name the last one is kept, so a gap between two scenes of the same class
    // records nothing.
    if (!running.empty() && running != lastScene_) {
        lastScene_ = running;
        events_.push_back({now, scene(running)});
    }
    for (Watch& w : watches_) {
        const bool holds = w.condition();
        if (holds && !w.held)
            events_.push_back({now, w.name});
        w.held = holds;
    }
}

std::optional<double> Timeline::timeOf(const std::string& what, int occurrence) const {
    int seen = 0;
    for (const TimedEvent& e : events_) {
        // The count rises only on a matching name, and an occurrence below 1 finds nothing.
        if (e.what == what && ++seen == occurrence)
            return e.time;
    }
    return std::nullopt;
}

std::optional<double> Timeline::timeAfter(const std::string& what, double from) const {
    for (const TimedEvent& e : events_) {
        if (e.what == what && e.time >= from - 1e-9)
            return e.time;
    }
    return std::nullopt;
}

testing::AssertionResult followsTimeline(const Timeline& timeline, const std::string& anchor,
                                         const std::vector<Expect>& expected,
                                         int anchorOccurrence) {
    const std::optional<double> at = timeline.timeOf(anchor, anchorOccurrence);
    if (!at) {
        testing::Message out;
        out << "the anchor \"" << anchor << "\" (occurrence " << anchorOccurrence
            << ") was never recorded";
        describeAround(timeline, 0, 1e300, out);
        return testing::AssertionFailure() << out;
    }
    return followsTimeline(timeline, *at, expected);
}

testing::AssertionResult followsTimeline(const Timeline& timeline, double anchorTime,
                                         const std::vector<Expect>& expected) {
    const double halfFrame = host::GameRuntime::kFrameSeconds / 2;
    const auto& events = timeline.events();
    size_t from = 0;
    // Events on the anchor's own frame still count, even the anchor itself if the table names it
    // again.
    double previous = anchorTime;
    for (const Expect& e : expected) {
        const double want = anchorTime + e.after;
        size_t i = from;
        while (i < events.size() && (events[i].time < previous - 1e-9 || events[i].what != e.what))
            ++i;
        // The first event of the name decides: if it is off by more than half a frame, a later one
        // at the right time does not help.
        if (i == events.size() || std::fabs(events[i].time - want) > halfFrame) {
            testing::Message out;
            out << "expected \"" << e.what << "\" at " << seconds(want) << " (anchor "
                << seconds(anchorTime) << " + " << e.after << " s)";
            if (i == events.size())
                out << ", but it was not recorded after " << seconds(previous);
            else
                out << ", but it came at " << seconds(events[i].time) << " (anchor + "
                    << seconds(events[i].time - anchorTime) << ")";
            describeAround(timeline, std::min(previous, want) - 0.5, want + 0.5, out);
            return testing::AssertionFailure() << out;
        }
        previous = events[i].time;
        // Moving past the match makes two equal entries in the table need two recorded events.
        from = i + 1;
    }
    return testing::AssertionSuccess();
}

}  // namespace harness
