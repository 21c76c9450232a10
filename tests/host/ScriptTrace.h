#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Runs one of the repository's scripts in the headless host under the seed and hands back its
// trace; empty, with a failure added, when the host does not exit cleanly.
inline std::string traceOfScript(const std::string& scriptName, int seed) {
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

// Whether every mark shows in the trace, each after the one before it.
inline testing::AssertionResult marksInOrder(const std::string& trace,
                                             std::initializer_list<const char*> marks) {
    size_t at = 0;
    for (const char* mark : marks) {
        at = trace.find(mark, at);
        if (at == std::string::npos) {
            return testing::AssertionFailure() << "missing after the previous mark: " << mark;
        }
    }
    return testing::AssertionSuccess();
}
