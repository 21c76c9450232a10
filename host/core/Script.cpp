/*
 * Turns script text into a list of commands, all checked before the first one is played. Each
 * line's first word is looked up in a table that says what must follow it; then the argument
 * count, the numbers and their ranges are checked. The first bad line ends the parse with its
 * number and a message, so the result is either a whole script or an error.
 */
#include "host/core/Script.h"

#include <cmath>
#include <map>
#include <sstream>

namespace host {
namespace {

// What may follow a command word. When `file` is set, `numbers` is not looked at.
struct Shape {
    ScriptCommand::Kind kind;
    int numbers;  // how many numeric arguments follow the word
    bool file;    // a file name follows instead
};

// The table is built on the first call and then shared. A new command needs a row here and, if it
// takes numbers, a case in the switch of parse().
const std::map<std::string, Shape>& shapes() {
    using K = ScriptCommand::Kind;
    static const std::map<std::string, Shape> table = {
        {"wait", {K::WAIT, 1, false}}, {"tap", {K::TAP, 2, false}},
        {"down", {K::DOWN, 2, false}}, {"move", {K::MOVE, 2, false}},
        {"up", {K::UP, 2, false}},     {"drag", {K::DRAG, 5, false}},
        {"back", {K::BACK, 0, false}}, {"screenshot", {K::SCREENSHOT, 0, true}},
        {"quit", {K::QUIT, 0, false}},
    };
    return table;
}

// A day of frames is more than any script plays; beyond it a wait would overflow the frame count.
constexpr double kMaxSeconds = 24 * 60 * 60;
// Far beyond the 768 x 1024 canvas, still exact as a float.
constexpr double kMaxCoordinate = 1e6;

// The whole word must be one finite number: "12px" fails because reading stops before the end of
// the word.
bool parseNumber(const std::string& word, double& out) {
    std::istringstream in(word);
    in >> out;
    return in && in.eof() && std::isfinite(out);
}

}  // namespace

std::variant<Script, ScriptError> Script::parse(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines are counted too, so an error names the line as an editor shows it.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string word;
        // Reading a word skips leading spaces, so an indented '#' also starts a comment. A '#'
        // after a command is an ordinary argument and fails the count.
        if (!(words >> word) || word[0] == '#')
            continue;

        auto shape = shapes().find(word);
        if (shape == shapes().end()) {
            return ScriptError{number, "unknown command '" + word + "'"};
        }
        ScriptCommand command;
        command.kind = shape->second.kind;
        command.line = number;
        std::vector<std::string> args;
        for (std::string arg; words >> arg;)
            args.push_back(arg);

        if (shape->second.file) {
            // Arguments are split at white space, so a file name cannot contain a space.
            if (args.size() != 1)
                return ScriptError{number, word + " takes one file name"};
            command.file = args[0];
        } else {
            if (static_cast<int>(args.size()) != shape->second.numbers) {
                return ScriptError{
                    number, word + " takes " + std::to_string(shape->second.numbers) + " numbers"};
            }
            std::vector<double> values;
            for (const std::string& arg : args) {
                double value = 0;
                if (!parseNumber(arg, value))
                    return ScriptError{number, "not a number: '" + arg + "'"};
                values.push_back(value);
            }
            // Every command's seconds come last; all numbers before them are coordinates.
            const bool timed = command.kind == ScriptCommand::Kind::WAIT ||
                               command.kind == ScriptCommand::Kind::DRAG;
            // For "drag 10 20 30 40 0.5" the loop checks the first four values and leaves the 0.5;
            // for "wait 5" it checks none.
            for (size_t i = 0; i + (timed ? 1 : 0) < values.size(); ++i) {
                if (std::fabs(values[i]) > kMaxCoordinate)
                    return ScriptError{number, "coordinate out of range: '" + args[i] + "'"};
            }
            // The list cannot be empty here, since wait takes one number and drag takes five.
            if (timed && values.back() > kMaxSeconds)
                return ScriptError{number, "seconds out of range: '" + args.back() + "'"};
            switch (command.kind) {
                case ScriptCommand::Kind::WAIT:
                    command.seconds = values[0];
                    break;
                case ScriptCommand::Kind::TAP:
                case ScriptCommand::Kind::DOWN:
                case ScriptCommand::Kind::MOVE:
                case ScriptCommand::Kind::UP:
                    command.from = {static_cast<float>(values[0]), static_cast<float>(values[1])};
                    break;
                case ScriptCommand::Kind::DRAG:
                    command.from = {static_cast<float>(values[0]), static_cast<float>(values[1])};
                    command.to = {static_cast<float>(values[2]), static_cast<float>(values[3])};
                    command.seconds = values[4];
                    break;
                // Back and quit land here, as they have no values to store.
                default:
                    break;
            }
            // Kinds without a time keep the default 0 and pass.
            if (command.seconds < 0)
                return ScriptError{number, "seconds must not be negative"};
        }
        script.commands_.push_back(command);
    }
    return script;
}

}  // namespace host
