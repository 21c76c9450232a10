/*
 * Starts the game from the command line. Options are parsed first, then the script, asset folder,
 * writable folder and trace file are checked, and a refusal prints one message and returns 2. Only
 * then is the runtime launched, either in a window through runDesktop() or headless, where a
 * script or a fixed number of seconds drives it.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "host/core/AssetFolder.h"
#include "host/core/GameRuntime.h"
#include "host/core/HostOptions.h"
#include "host/core/Script.h"
#include "host/core/ScriptRunner.h"
#include "host/core/Trace.h"
#include "host/desktop/DesktopHost.h"

namespace {

int fail(const std::string& message) {
    // Returns the exit code as well, so a caller can print and leave main in one statement.
    std::fprintf(stderr, "doctor-game: %s\n", message.c_str());
    return 2;
}

std::optional<std::string> readFile(const std::string& path) {
    // A folder opens as a stream and reads as empty: it is not a script.
    std::error_code ec;
    // Nullopt means unreadable, while an empty regular file gives an empty string, which still
    // goes to the script parser.
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::error_code ignored;
    // On Linux this link names the running program. If it can't be read, the path is simply empty
    // and the error is ignored.
    const std::filesystem::path executable =
        std::filesystem::read_symlink("/proc/self/exe", ignored);
    auto parsed = host::HostOptions::parse(
        std::vector<std::string>(argv + 1, argv + argc),
        host::defaultAssetFolder(executable, DOCTOR_DEFAULT_ASSETS).string());
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "doctor-game: %s\n%s", error->c_str(), host::HostOptions::usage());
        return 2;
    }
    auto& options = std::get<host::HostOptions>(parsed);
    // Resolved once here, so the checks below, their messages and the runtime use the same path.
    options.assetsDir = host::absoluteAssetFolder(options.assetsDir).string();

    // Everything that can be refused is refused before the game starts.
    std::optional<host::Script> script;
    if (!options.scriptFile.empty()) {
        auto text = readFile(options.scriptFile);
        if (!text)
            return fail("cannot read script " + options.scriptFile);
        auto result = host::Script::parse(*text);
        if (auto* error = std::get_if<host::ScriptError>(&result)) {
            // Gives the form file:line: message, such as demo.txt:7: followed by the parser's
            // text.
            return fail(options.scriptFile + ":" + std::to_string(error->line) + ": " +
                        error->message);
        }
        script = std::get<host::Script>(std::move(result));
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assetsDir + "/Ulm", ec)) {
        return fail("asset folder not found: " + options.assetsDir + " (it must hold Ulm/)");
    }
    // A missing manifest only warns, unlike a missing Ulm folder, which ends the run.
    if (!std::filesystem::is_regular_file(options.assetsDir + "/Ulm/manifest.txt", ec)) {
        std::fprintf(stderr,
                     "doctor-game: %s/Ulm has no manifest.txt: pictures without a file are drawn "
                     "64 x 64\n",
                     options.assetsDir.c_str());
    }

    host::GameRuntime::Config config;
    config.writableDir = options.writableFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!config.writableDir.empty()) {
        std::filesystem::create_directories(config.writableDir, ec);
        // The folder's existence decides, not the result of create_directories, which also answers
        // false when the folder was already there.
        if (!std::filesystem::is_directory(config.writableDir, ec))
            return fail("cannot use writable folder " + config.writableDir.string());
    }
    config.frameSize = options.frameSize;
    config.seed = options.seed;
    config.assetsDir = options.assetsDir;
    config.drawing = !options.headless;
    host::GameRuntime runtime(config);
    std::optional<host::Trace> trace;
    if (!options.traceFile.empty()) {
        trace.emplace(options.traceFile);
        if (!trace->isOpen())
            return fail("cannot write trace " + options.traceFile);
    }
    runtime.launch();

    // The window gets a null pointer when no script was given.
    if (!options.headless)
        return host::runDesktop(runtime, script ? &*script : nullptr);
    if (script) {
        host::ScriptRunner runner(runtime);
        if (!runner.run(*script))
            return fail(runner.error());
    } else {
        // The number of seconds counts only in a headless run without a script.
        runtime.advance(options.seconds);
    }
    return 0;
}
