/*
 * Builds a shell command for the game binary, waits for it to finish and returns what it wrote to
 * a temporary trace file as one string. The second helper takes such a string and looks for marks
 * in it, naming the first one it cannot find.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs one of the repository's example scripts in the headless host and hands back its trace.
namespace scripttrace {

inline std::string run(const std::string& scriptName, const std::string& options) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run the same script side by side from sharing a
    // trace file.
    const fs::path trace = fs::temp_directory_path() /
                           ("doctor-" + scriptName + "-" + std::to_string(getpid()) + ".txt");
    const std::string script = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/" + scriptName;
    // Paths are quoted so that spaces survive the shell, while options stays unquoted and may hold
    // several arguments.
    const std::string command = std::string("'") + DOCTOR_GAME_BINARY + "' --headless " + options +
                                " --script '" + script + "' --trace '" + trace.string() +
                                "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A failed run does not stop here: the test is marked failed and still gets the trace, or an
    // empty string if no file was written.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(trace);
    return text.str();
}

// Each mark is found in the trace after the one before it.
inline testing::AssertionResult inOrder(const std::string& trace,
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

}  // namespace scripttrace
