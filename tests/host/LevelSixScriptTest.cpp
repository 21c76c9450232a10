#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The level 6 script plays, in the headless host, the hub and every station to its end: tail,
// x-ray, teeth and fever, each back to a new hub.
TEST(LevelSixScript, HeadlessHostPlaysTheHubAndEveryStation) {
    const fs::path trace =
        fs::temp_directory_path() / ("doctor-level6-" + std::to_string(getpid()) + ".txt");
    const std::string script = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/level6.txt";
    const std::string command = std::string("'") + DOCTOR_GAME_BINARY +
                                "' --headless --seed 1 --script '" + script + "' --trace '" +
                                trace.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(trace);
    const std::string lines = text.str();
    size_t at = 0;
    for (const char* mark :
         {"scene Scene [Hospital_MainView]", "scene Scene [Hospital_TailView]",
          "\"Bandage Apply.mp3\"", "scene Scene [Hospital_MainView]",
          "scene Scene [Hospital_XrayMachineView]", "scene Scene [Hospital_XrayView]",
          "\"Cat_Happy_7.mp3\"", "scene Scene [Hospital_MainView]",
          "scene Scene [Hospital_TeethView]", "\"PhaseCompleted.mp3\"",
          "scene Scene [Hospital_MainView]", "scene Scene [Hospital_FeverView]",
          "\"Cat_Happy_1.mp3\"", "scene Scene [Hospital_MainView]"}) {
        at = lines.find(mark, at);
        ASSERT_NE(at, std::string::npos) << "missing after the previous mark: " << mark;
    }
    // Every picture of the hospital has its stand-in.
    const size_t hub = lines.find("scene Scene [Hospital_MainView]");
    EXPECT_EQ(lines.find("missing picture", hub), std::string::npos);
}

}  // namespace
