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

// The example script of the repository plays level 1 in the headless host, from the level
// select's first tile to the completion popup.
TEST(LevelOneScript, HeadlessHostPlaysLevelOneToTheCompletionPopup) {
    const fs::path trace =
        fs::temp_directory_path() / ("doctor-level1-" + std::to_string(getpid()) + ".txt");
    const std::string script = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/level1.txt";
    const std::string command = std::string("'") + DOCTOR_GAME_BINARY +
                                "' --headless --seed 7 --script '" + script + "' --trace '" +
                                trace.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(trace);
    const std::string lines = text.str();
    // The road through the level, in order, ending in the popup's analytics screen.
    size_t at = 0;
    for (const char* mark :
         {"scene Scene [Stomach_Operation_View]", "scene Scene [Blood_Bacteria11]",
          "log coing is show", "scene Scene [Cutting_common]",
          "\"lets make a cut on the stomach.mp3\"",
          "\"remove the object from the stomach now .mp3\"", "\"Kay Pick.mp3\"",
          "\"cream put.mp3\"", "\"stitch it up properly.mp3\"",
          "\"wow you did the surgery well great work.mp3\"", "(\"sarnevo : welldone\")"}) {
        at = lines.find(mark, at);
        ASSERT_NE(at, std::string::npos) << "missing after the previous mark: " << mark;
    }
}

}  // namespace
