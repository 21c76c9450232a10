#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs one of the repository's host scripts in the headless host with the seed and returns the
// trace it wrote; empty (with a failure) when the host did not end well.
inline std::string traceOfHostScript(const std::string& scriptName, int seed) {
    namespace fs = std::filesystem;
    const fs::path trace = fs::temp_directory_path() /
                           ("doctor-" + scriptName + "-" + std::to_string(getpid()) + ".txt");
    const std::string script = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/" + scriptName;
    const std::string command = std::string("'") + DOCTOR_GAME_BINARY + "' --headless --seed " +
                                std::to_string(seed) + " --script '" + script + "' --trace '" +
                                trace.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the host failed on " << scriptName;
        return {};
    }
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(trace);
    return text.str();
}
