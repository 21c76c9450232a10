#pragma once

#include <string>

#include "host/core/Script.h"

namespace host {

class GameRuntime;

// Plays a parsed script on a launched runtime. Returns false when a screenshot cannot be written.
class ScriptRunner {
public:
    explicit ScriptRunner(GameRuntime& runtime) : runtime_(runtime) {}

    bool run(const Script& script);
    const std::string& error() const { return error_; }

private:
    bool screenshot(const std::string& file);

    GameRuntime& runtime_;
    std::string error_;
};

}  // namespace host
