/*
 * Turns the command line into a HostOptions value and picks the folder for the game's settings.
 * The parser walks the arguments once from left to right and stops at the first bad one, so a
 * caller gets either complete options or a message, never a half-filled result. Numbers and sizes
 * count only when the whole text is used up. Choosing the settings folder is a separate step on
 * the parsed options, because it also needs environment values that the caller supplies.
 */
#include "host/core/HostOptions.h"

#include <charconv>
#include <cstdio>

namespace host {
namespace {

// from_chars skips no leading spaces, and the pointer check refuses leftovers: "12" gives 12,
// while "12a" and "" fail. A value too large for T fails through ec.
template <class T>
bool parseValue(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x', so "1x2x3" fails because "2x3" is not a whole number. `out` is written
// only on success.
bool parseFrame(const std::string& text, engine::Size& out) {
    auto x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !parseValue(text.substr(0, x), w) ||
        !parseValue(text.substr(x + 1), h) || w <= 0 || h <= 0) {
        return false;
    }
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace

const char* HostOptions::usage() {
    return "usage: doctor-game [--headless] [--script FILE] [--trace FILE] [--seed N]\n"
           "                   [--assets DIR] [--writable DIR] [--frame WIDTHxHEIGHT]\n"
           "                   [--seconds S]\n";
}

std::variant<HostOptions, std::string> HostOptions::parse(const std::vector<std::string>& args,
                                                          const std::string& defaultAssets) {
    HostOptions options;
    options.assetsDir = defaultAssets;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--script") {
            if (!value(options.scriptFile))
                return arg + " needs a file";
        } else if (arg == "--trace") {
            if (!value(options.traceFile))
                return arg + " needs a file";
        } else if (arg == "--assets") {
            if (!value(options.assetsDir))
                return arg + " needs a folder";
        } else if (arg == "--writable") {
            // An empty name is refused because writableFolder() reads an empty writableDir as "not
            // given".
            if (!value(options.writableDir) || options.writableDir.empty())
                return arg + " needs a folder";
        } else if (arg == "--seed") {
            if (!value(text) || !parseValue(text, options.seed))
                return arg + " needs a whole number";
        } else if (arg == "--frame") {
            if (!value(text) || !parseFrame(text, options.frameSize))
                return arg + " needs WIDTHxHEIGHT";
        } else if (arg == "--seconds") {
            if (!value(text) || !parseValue(text, options.seconds) || options.seconds < 0) {
                return arg + " needs a number of seconds";
            }
        } else {
            return "unknown option '" + arg + "'";
        }
    }
    return options;
}

std::string HostOptions::writableFolder(const char* xdgDataHome, const char* home) const {
    if (!writableDir.empty())
        return writableDir;
    if (headless)
        return {};
    // The XDG rules ignore a relative data home.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return std::string(xdgDataHome) + "/doctor-game";
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share/doctor-game";
    // With no absolute path to build on, the answer is the same empty one that a headless run
    // gets.
    return {};
}

}  // namespace host
