/*
 * Plays a named script in the headless host and checks its trace for marks in order. The two
 * functions are meant to be chained: a failed run becomes an empty trace, and the order check
 * turns that into a failed assertion with its own message.
 */
#include "tests/host/LevelScript.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace levelscript {

namespace fs = std::filesystem;

std::string traceOf(const std::string& name, unsigned seed) {
    const fs::path trace =
        fs::temp_directory_path() / ("doctor-" + name + "-" + std::to_string(getpid()) + ".txt");
    const std::string script = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/" + name;
    const std::string command = std::string("'") + DOCTOR_GAME_BINARY + "' --headless --seed " +
                                std::to_string(seed) + " --script '" + script + "' --trace '" +
                                trace.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // A trace from a run that ended badly is not used, even if part of it was written.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "";
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(trace);
    return text.str();
}

testing::AssertionResult inOrder(const std::string& trace,
                                 std::initializer_list<const char*> marks) {
    // Without this, an empty trace would be blamed on the first mark, or would pass if the list of
    // marks were empty.
    if (trace.empty())
        return testing::AssertionFailure() << "the host wrote no trace";
    size_t at = 0;
    for (const char* mark : marks) {
        // The search goes on from the last match, never from the start, so a mark found only
        // earlier fails.
        at = trace.find(mark, at);
        if (at == std::string::npos)
            return testing::AssertionFailure() << "missing after the previous mark: " << mark;
    }
    return testing::AssertionSuccess();
}

}  // namespace levelscript
