#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Size.h"

namespace host {

// The command line of doctor-game.
struct HostOptions {
    bool headless = false;
    std::string scriptFile;
    std::string traceFile;
    std::string assetsDir;
    // Where the game keeps its settings; see writableFolder().
    std::string writableDir;
    uint32_t seed = 1;
    engine::Size frameSize{768, 1024};
    // Headless without a script: how long to run.
    double seconds = 10.0;

    static std::variant<HostOptions, std::string> parse(const std::vector<std::string>& args,
                                                        const std::string& defaultAssets);
    static const char* usage();

    // --writable when given; else the window game keeps its settings from run to run in the
    // user's data folder ($XDG_DATA_HOME, else ~/.local/share, then "doctor-game"), while the
    // headless host gets "" (a fresh folder per run, so scripts replay the same). The two
    // variables are passed in (null when unset) so the choice can be tested.
    std::string writableFolder(const char* xdgDataHome, const char* home) const;
};

}  // namespace host
