#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace harness {

class GameHarness;

// Something a player notices, stamped with the game time of the frame it happened on.
struct TimedEvent {
    double time = 0;
    // "sound FILE" (an effect or music started), "scene CLASS" (a scene came to run, its
    // transition over), or the name given to `Timeline::watch`.
    std::string what;
};

// One frame. An action takes its first step in the frame after it was run, unless a touch ran it
// (touches come before the frame's action step), so what a transition, or an action run by a
// timer or by another action, brings about comes one frame after its nominal time.
inline constexpr double kFrame = 1.0 / 60;

inline std::string sound(const std::string& file) {
    return "sound " + file;
}
inline std::string scene(const std::string& layerClass) {
    return "scene " + layerClass;
}

// Records, from its creation on, every sound started, every scene that comes to run and each
// watched condition on the frame it turns true.
class Timeline {
public:
    explicit Timeline(GameHarness& game);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Records `name` on each frame `condition` turns from false to true, checked after every
    // frame from now on (a tool offer: its opacity reaching 255, its pulse starting).
    void watch(const std::string& name, std::function<bool()> condition);
    // Drops every watch, before the nodes they look at go (a scene change frees them).
    void stopWatching() { watches_.clear(); }

    const std::vector<TimedEvent>& events() const { return events_; }
    // The time of the `occurrence`-th (from 1) event named `what`.
    std::optional<double> timeOf(const std::string& what, int occurrence = 1) const;
    // The time of the first event named `what` at or after `from`.
    std::optional<double> timeAfter(const std::string& what, double from) const;

private:
    struct Watch {
        std::string name;
        std::function<bool()> condition;
        bool held;
    };
    void onFrame();

    GameHarness& game_;
    int audioObserver_;
    int frameObserver_;
    std::string lastScene_;
    std::vector<Watch> watches_;
    std::vector<TimedEvent> events_;
};

// One expected event, `after` seconds after the anchor.
struct Expect {
    double after;
    std::string what;
};

// Checks the expected events against what was recorded, to the frame: each one, in the order
// given, must be the first event of its name at or after the one matched before it (so the
// table's order is checked too), at anchor + `after` within half a frame. The anchor is the
// `anchorOccurrence`-th event named `anchor`.
testing::AssertionResult followsTimeline(const Timeline& timeline, const std::string& anchor,
                                         const std::vector<Expect>& expected,
                                         int anchorOccurrence = 1);
// The same from a game time.
testing::AssertionResult followsTimeline(const Timeline& timeline, double anchorTime,
                                         const std::vector<Expect>& expected);

}  // namespace harness
