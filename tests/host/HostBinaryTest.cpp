/*
 * Runs the built game as a separate process through the shell and judges it from outside: by its
 * exit code, its combined output and the files it leaves. Each test gets a folder of its own for
 * scripts, traces, settings and even an installed tree, and the fixture removes it afterwards. The
 * tests cover refused arguments, headless and windowed runs, stored settings, and the ways the
 * assets are found.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The exit code stays -1 when the shell could not be started or did not end by a normal exit, so
// it matches neither 0 nor 2.
struct Result {
    int exitCode = -1;
    std::string output;
};

// Runs a shell command, stdout and stderr together.
Result runCommand(const std::string& command) {
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    // The pipe is read to its end before closing, because a child with much to say would otherwise
    // block on a full pipe or be cut off.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    // Waits for the command and returns a wait status, from which the exit code still has to be
    // extracted.
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Runs doctor-game with the arguments.
Result runHost(const std::string& args, const std::string& environment = "",
               const std::string& binary = DOCTOR_GAME_BINARY) {
    // The environment goes in unquoted, so it can be a list of assignments or a whole `env`
    // command in front of the binary. The binary's path is in single quotes and must not contain
    // one.
    return runCommand(environment + " '" + binary + "' " + args + " 2>&1");
}

// A file that cannot be opened reads as an empty string, so callers look for some expected text as
// well.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HostBinaryTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("doctor-host-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    // Runs after a failed assertion too. Symbolic links are removed without touching what they
    // point to, which matters for the link to /dev/full below.
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game is started.
        std::ofstream(p) << text;
        return p.string();
    }

    fs::path dir_;
};

TEST_F(HostBinaryTest, MalformedScriptIsRefusedBeforeAnythingRuns) {
    std::string script = write("bad.txt", "wait 1\ntap 10\n");
    std::string trace = (dir_ / "trace.txt").string();
    Result r = runHost("--headless --script '" + script + "' --trace '" + trace + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("bad.txt:2:"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(trace)) << "the game must not have started";
}

TEST_F(HostBinaryTest, AFolderAsTheScriptIsAClearError) {
    // The fixture's folder exists, so this is about a path of the wrong kind and not a missing
    // one.
    Result r = runHost("--headless --script '" + dir_.string() + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("cannot read script"), std::string::npos) << r.output;
}

TEST_F(HostBinaryTest, MissingAssetFolderIsAClearError) {
    Result r = runHost("--headless --seconds 1 --assets '" + (dir_ / "nowhere").string() + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("asset folder not found"), std::string::npos) << r.output;
}

TEST_F(HostBinaryTest, UnknownOptionPrintsUsage) {
    Result r = runHost("--bogus");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("usage: doctor-game"), std::string::npos) << r.output;
}

TEST_F(HostBinaryTest, HeadlessRunWritesATraceOfTheLaunch) {
    std::string trace = (dir_ / "trace.txt").string();
    std::string shot = (dir_ / "shot.png").string();
    // The long wait after `quit` is there to be skipped: a run that ignored `quit` would go on for
    // another 100 seconds.
    std::string script = write("run.txt", "wait 2\nscreenshot " + shot + "\nquit\nwait 100\n");
    Result r = runHost("--headless --seed 7 --script '" + script + "' --trace '" + trace + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(" scene "), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("SplashScreen"), std::string::npos) << text.str();
    EXPECT_TRUE(fs::exists(shot));
    // The size rules out a file that was created but left empty.
    EXPECT_GT(fs::file_size(shot), 100u);
}

TEST_F(HostBinaryTest, WindowPathRunsUnderSdlsDummyDrivers) {
    std::string script = write("window.txt", "wait 2\ntap 384 512\nwait 1\nback\nquit\n");
    std::string trace = (dir_ / "trace.txt").string();
    const fs::path data = dir_ / "data";
    // SDL's dummy drivers need neither a screen nor a sound device, and XDG_DATA_HOME moves the
    // settings into the fixture's folder, away from those of the user running the tests.
    Result r = runHost(
        "--script '" + script + "' --trace '" + trace + "'",
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" + data.string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("SplashScreen"), std::string::npos) << text.str();
    // The window game keeps its settings for the next run.
    EXPECT_TRUE(fs::is_regular_file(data / "doctor-game" / "UserDefault.xml"));
}

// The stored switches outlive the run in the folder --writable names.
TEST_F(HostBinaryTest, WritableFolderKeepsTheSettingsFromRunToRun) {
    const fs::path writable = dir_ / "keep";
    // The second run starts with the file the first one left, so the key must survive being loaded
    // and stored again.
    for (int run = 0; run < 2; ++run) {
        Result r = runHost("--headless --seconds 1 --writable '" + writable.string() + "'");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::ifstream in(writable / "UserDefault.xml");
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("\"SpineResetData\""), std::string::npos) << text.str();
    }
}

// A disk that is full when the settings are written: the game plays on and says so on stderr.
TEST_F(HostBinaryTest, AFailedSettingsWriteIsReportedOnStderr) {
    const fs::path writable = dir_ / "full";
    fs::create_directories(writable);
    // Writes to /dev/full fail as on a full disk. The link sits at the temporary name the settings
    // are written under, so the failure comes without filling anything.
    fs::create_symlink("/dev/full", writable / "UserDefault.xml.tmp");
    const std::string trace = (dir_ / "trace.txt").string();
    Result r = runHost("--headless --seconds 3 --writable '" + writable.string() + "' --trace '" +
                       trace + "'");
    // The failed write must not change the exit code, and the trace below shows that the game got
    // going.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("UserDefault: cannot write"), std::string::npos) << r.output;
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("SplashScreen"), std::string::npos) << text.str();
}

// A driver that needs a display it cannot have: one line that points at --headless, exit 2.
TEST_F(HostBinaryTest, WithoutADisplayTheWindowGameSaysSoAndStops) {
    const auto started = std::chrono::steady_clock::now();
    // Clearing both display variables while forcing the x11 driver leaves SDL no display to open,
    // even on a desktop machine.
    Result r = runHost("--seconds 1", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    // A game that had started would play for the one second asked for, so ending sooner shows that
    // it stopped at startup.
    EXPECT_LT(took, std::chrono::seconds(1));
}

// "assets" from the source tree and its absolute path mount the same folder, so the traces match
// line for line (the mount's log line names the folder).
TEST_F(HostBinaryTest, RelativeAndAbsoluteAssetFoldersGiveTheSameTrace) {
    const std::string script = write("home.txt", "wait 3\ntap 560 408\nwait 2\nquit\n");
    // The run starts in the source folder, because the relative "assets" is resolved from there.
    // The script is the same for both runs, and only the trace's name and the asset path differ.
    auto traceWith = [&](const std::string& assets, const std::string& name) {
        const std::string trace = (dir_ / name).string();
        Result r = runCommand("cd '" DOCTOR_SOURCE_DIR "' && '" DOCTOR_GAME_BINARY
                              "' --headless --assets '" +
                              assets + "' --script '" + script + "' --trace '" + trace + "' 2>&1");
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // A complaint about a folder without a manifest would show up here, so neither spelling
        // may cause one.
        EXPECT_EQ(r.output.find("manifest"), std::string::npos) << r.output;
        return readText(trace);
    };
    const std::string relative = traceWith("assets", "relative.txt");
    const std::string absolute = traceWith(DOCTOR_SOURCE_DIR "/assets", "absolute.txt");
    // Two empty or equally broken traces would be equal too, so one must first be shown to have
    // reached the level select.
    EXPECT_NE(relative.find("Level_screen"), std::string::npos) << relative;
    EXPECT_EQ(relative, absolute);
}

TEST_F(HostBinaryTest, AFolderWithoutAManifestIsNamedInOneLine) {
    // The empty subfolder is found but has nothing to mount by. That is reported and the run still
    // ends with 0, unlike a missing asset folder, which ends with 2.
    fs::create_directories(dir_ / "bare" / "Ulm");
    Result r = runHost("--headless --seconds 1 --assets '" + (dir_ / "bare").string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find((dir_ / "bare" / "Ulm").string() + " has no manifest.txt"),
              std::string::npos)
        << r.output;
}

// Installed into a prefix, the binary finds its assets under PREFIX/share/doctor-game by itself.
TEST_F(HostBinaryTest, AnInstalledTreeStartsAndReachesTheHomeScene) {
    const fs::path prefix = dir_ / "prefix";
    // Installs from the build folder, so the build has to be complete before this test runs.
    Result install = runCommand("cmake --install '" DOCTOR_BUILD_DIR "' --prefix '" +
                                prefix.string() + "' 2>&1");
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const std::string trace = (dir_ / "trace.txt").string();
    // No --assets is given, since the installed binary has to find the folder from its own place.
    Result r = runHost("--headless --seconds 3 --trace '" + trace + "'", "",
                       (prefix / "bin" / "doctor-game").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string text = readText(trace);
    // The trace must name the folder under the prefix; otherwise assets found in the source tree
    // would let the test pass.
    EXPECT_NE(text.find((prefix / "share" / "doctor-game" / "Ulm").string()), std::string::npos)
        << text;
    EXPECT_NE(text.find("MainScreen"), std::string::npos) << text;
}

}  // namespace
