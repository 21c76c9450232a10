#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vec2.h"

namespace host {

// One line of a host script. Coordinates are design points, origin bottom left.
struct ScriptCommand {
    enum class Kind { WAIT, TAP, DOWN, MOVE, UP, DRAG, BACK, SCREENSHOT, QUIT };
    Kind kind = Kind::WAIT;
    int line = 0;
    double seconds = 0.0;
    engine::Vec2 from;
    engine::Vec2 to;
    std::string file;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// A whole script, parsed before anything runs so a bad line never leaves a half-played run.
class Script {
public:
    // Blank lines and lines starting with '#' are skipped.
    static std::variant<Script, ScriptError> parse(const std::string& text);

    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace host
