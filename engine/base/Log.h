#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct LogLine {
    double time = 0.0;  // FrameClock::now() when written
    std::string tag;    // empty for untagged lines
    std::string text;   // exactly as formatted, no newline added
    int priority = 4;   // Log::INFO for untagged lines
};

// The engine's log. Every line is kept in memory so tests and the host trace can read it; echo to
// stderr is off unless the host turns it on.
class Log {
public:
    // Android log priorities, for the tagged lines.
    static constexpr int DEBUG = 3;
    static constexpr int INFO = 4;
    static constexpr int WARN = 5;
    static constexpr int ERROR = 6;

    static void write(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void writeTagged(int priority, const char* tag, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));
    // A failure the person running the game must see (a file that could not be written): an
    // untagged ERROR line that also goes to stderr when echo is off.
    static void writeError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    static const std::vector<LogLine>& lines();
    static void clear();

    // Observers see each line as it is written; the id removes it again.
    static int addObserver(std::function<void(const LogLine&)> observer);
    static void removeObserver(int id);

    static void setEcho(bool echo);
};

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine

// Engine assertions only log: a broken expectation must not end a child's game.
#define ENGINE_ASSERT(cond, msg)                                                                 \
    do {                                                                                         \
        if (!(cond)) {                                                                           \
            ::engine::Log::writeTagged(::engine::Log::ERROR, "engine", "assert failed: %s (%s)", \
                                       (msg), #cond);                                            \
        }                                                                                        \
    } while (0)
