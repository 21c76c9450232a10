/*
 * Formats printf-style lines, stamps them with game time and keeps them in one process-wide state
 * guarded by a mutex. The public writers all go through append(), which stores the line, echoes it
 * if asked, and then calls the observers on the writing thread.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

#include "engine/base/FrameClock.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogLine> lines;
    // Ids only grow and the map is sorted by them, so observers run in the order they were added.
    std::map<int, std::function<void(const LogLine&)>> observers;
    int nextObserverId = 1;
    bool echo = false;
};

LogState& state() {
    static LogState s;
    return s;
}

// Formats twice, first only to measure. That first pass uses up its va_list, hence the copy.
// "hp=%d" with 42 measures 5, and the second pass gets 6 bytes, its terminator landing on the
// string's own. Empty output and a formatting error both give an empty string.
std::string format(const char* fmt, va_list args) {
    va_list sizing;
    va_copy(sizing, args);
    const int size = std::vsnprintf(nullptr, 0, fmt, sizing);
    va_end(sizing);
    if (size <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(size), '\0');
    std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    return text;
}

void append(int priority, const char* tag, const char* fmt, va_list args, bool toStderr = false) {
    LogState& s = state();
    LogLine line{FrameClock::now(), tag ? tag : "", format(fmt, args), priority};
    std::vector<std::function<void(const LogLine&)>> observers;
    {
        std::lock_guard lock(s.mutex);
        s.lines.push_back(line);
        if (s.echo || toStderr) {
            // Text that brings its own line break is not given a second one on stderr; the stored
            // text stays as it was.
            const bool newline = !line.text.empty() && line.text.back() == '\n';
            if (line.tag.empty()) {
                std::fprintf(stderr, "%s%s", line.text.c_str(), newline ? "" : "\n");
            } else {
                std::fprintf(stderr, "[%s] %s%s", line.tag.c_str(), line.text.c_str(),
                             newline ? "" : "\n");
            }
        }
        // Since these are copies, an observer removed by an earlier one still receives the current
        // line.
        for (const auto& [id, observer] : s.observers) {
            observers.push_back(observer);
        }
    }
    // Outside the lock: an observer may log or remove itself.
    for (const auto& observer : observers) {
        observer(line);
    }
}

}  // namespace

void Log::write(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    append(INFO, nullptr, fmt, args);
    va_end(args);
}

void Log::writeTagged(int priority, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    append(priority, tag, fmt, args);
    va_end(args);
}

void Log::writeError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    append(ERROR, nullptr, fmt, args, true);
    va_end(args);
}

const std::vector<LogLine>& Log::lines() {
    return state().lines;
}

void Log::clear() {
    std::lock_guard lock(state().mutex);
    state().lines.clear();
}

int Log::addObserver(std::function<void(const LogLine&)> observer) {
    std::lock_guard lock(state().mutex);
    const int id = state().nextObserverId++;
    state().observers.emplace(id, std::move(observer));
    return id;
}

void Log::removeObserver(int id) {
    std::lock_guard lock(state().mutex);
    state().observers.erase(id);
}

void Log::setEcho(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    append(Log::INFO, nullptr, fmt, args);
    va_end(args);
}

}  // namespace engine
