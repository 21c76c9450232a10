#include <gtest/gtest.h>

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

struct Result {
    int exitCode = -1;
    std::string output;
};

// Runs doctor-game with the arguments, stdout and stderr together.
Result runHost(const std::string& args, const std::string& environment = "") {
    std::string command = environment + " '" + DOCTOR_GAME_BINARY + "' " + args + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class HostBinaryTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("doctor-host-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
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
    std::string script = write("run.txt", "wait 2\nscreenshot " + shot + "\nquit\nwait 100\n");
    Result r = runHost("--headless --seed 7 --script '" + script + "' --trace '" + trace + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(" scene "), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("SplashScreen"), std::string::npos) << text.str();
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 100u);
}

TEST_F(HostBinaryTest, WindowPathRunsUnderSdlsDummyDrivers) {
    std::string script = write("window.txt", "wait 2\ntap 384 512\nwait 1\nback\nquit\n");
    std::string trace = (dir_ / "trace.txt").string();
    const fs::path data = dir_ / "data";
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
    fs::create_symlink("/dev/full", writable / "UserDefault.xml.tmp");
    const std::string trace = (dir_ / "trace.txt").string();
    Result r = runHost("--headless --seconds 3 --writable '" + writable.string() + "' --trace '" +
                       trace + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("UserDefault: cannot write"), std::string::npos) << r.output;
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("SplashScreen"), std::string::npos) << text.str();
}

}  // namespace
