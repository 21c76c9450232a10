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
    uint32_t seed = 1;
    engine::Size frameSize{768, 1024};
    // Headless without a script: how long to run.
    double seconds = 10.0;

    static std::variant<HostOptions, std::string> parse(const std::vector<std::string>& args,
                                                        const std::string& defaultAssets);
    static const char* usage();
};

}  // namespace host
