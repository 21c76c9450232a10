#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs one of the repository's host scripts in the headless host and checks its trace.
namespace hostscript {

// The trace of `host/scripts/<name>.txt` run with the seed; empty when the host failed.
inline std::string traceOf(const std::string& name, int seed) {
    namespace fs = std::filesystem;
    const fs::path trace =
        fs::temp_directory_path() / ("doctor-" + name + "-" + std::to_string(getpid()) + ".txt");
    const std::string script = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/" + name + ".txt";
    const std::string command = std::string("'") + DOCTOR_GAME_BINARY + "' --headless --seed " +
                                std::to_string(seed) + " --script '" + script + "' --trace '" +
                                trace.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(trace);
    return text.str();
}

// Each mark is found in the trace after the one before it.
inline testing::AssertionResult marksInOrder(const std::string& lines,
                                             const std::vector<std::string>& marks) {
    size_t at = 0;
    for (const std::string& mark : marks) {
        at = lines.find(mark, at);
        if (at == std::string::npos) {
            return testing::AssertionFailure() << "missing after the previous mark: " << mark;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace hostscript
