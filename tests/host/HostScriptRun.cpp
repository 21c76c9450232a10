/*
 * Runs the game binary through the shell as a separate process, collects the trace it leaves in a
 * temporary file, and looks for marks in that text in order. Both functions answer with plain
 * strings, so a caller must test the trace for emptiness before searching it.
 */
#include "tests/host/HostScriptRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string traceOfScript(const std::string& scriptName, int seed) {
    // The process id keeps test processes running at the same time from sharing one trace file.
    const fs::path trace = fs::temp_directory_path() /
                           ("doctor-" + scriptName + "-" + std::to_string(getpid()) + ".txt");
    const std::string script = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/" + scriptName;
    const std::string command = std::string("'") + DOCTOR_GAME_BINARY + "' --headless --seed " +
                                std::to_string(seed) + " --script '" + script + "' --trace '" +
                                trace.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // Read and removed before the status is judged, so a failed run leaves no file behind either.
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(trace);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "";
    }
    return text.str();
}

std::string firstMarkMissing(const std::string& trace, const std::vector<std::string>& marks) {
    size_t at = 0;
    for (const std::string& mark : marks) {
        // The next search starts where this mark begins, so the order of the marks matters but not
        // what lies between them.
        at = trace.find(mark, at);
        if (at == std::string::npos) {
            return mark;
        }
    }
    return "";
}
