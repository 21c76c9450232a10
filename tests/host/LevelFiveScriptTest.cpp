/*
 * Starts the host on a level script, waits for it to end, and reads the trace back from a
 * temporary file. The exit status is checked first, then the part of the trace from the level's
 * opening on is searched twice: once for missing pictures and once for the marks of the steps in
 * order.
 */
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

// The level 5 script plays the heart surgery in the headless host, from the level select's fifth
// tile through the fifteen steps to the completion popup, and no picture it asks for is missing.
TEST(LevelFiveScript, HeadlessHostPlaysLevelFiveToTheCompletionPopup) {
    // The process id in the name keeps parallel test processes off each other's trace.
    const fs::path trace =
        fs::temp_directory_path() / ("doctor-level5-" + std::to_string(getpid()) + ".txt");
    const std::string script = std::string(DOCTOR_SOURCE_DIR) + "/host/scripts/level5.txt";
    // Single quotes keep a path with spaces as one shell word. The host's own output is thrown
    // away, since the test reads only the trace file.
    const std::string command = std::string("'") + DOCTOR_GAME_BINARY +
                                "' --headless --seed 1 --script '" + script + "' --trace '" +
                                trace.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code; WEXITSTATUS has a meaning only when
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    // The text is already held in memory, so the file can go before the checks below, which may
    // leave the test early.
    fs::remove(trace);
    const std::string lines = text.str();
    // The level's opening line is the starting point for both searches. It must be found first,
    // because a search from npos finds nothing and the missing picture check would then pass
    // without looking at the level.
    const size_t start = lines.find("(\"lunderfell : Wex_Phase5_HeartSurgery\")");
    ASSERT_NE(start, std::string::npos);
    // A missing picture reported before the level opens does not count here.
    EXPECT_EQ(lines.find("missing picture", start), std::string::npos);
    size_t at = start;
    for (const char* mark : {"scene Scene [Phase5_HeartSurgery]",
                             "\"lets give anesthesia.mp3\"",
                             "\"injection.mp3\"",
                             "\"apply the iodine.mp3\"",
                             "\"rub the iodine now.mp3\"",
                             "\"MAKE A MARK .mp3\"",
                             "\"lets make an incision.mp3\"",
                             "\"open it up.mp3\"",
                             "\"MAKE A CUT CAREFULLY TO PULL THE HEART OUT .mp3\"",
                             "\"put in plate.mp3\"",
                             "\"PLACE THE NEW HEART .mp3\"",
                             "(\"lunderfell : Wex_Phase5_SubView\")",
                             "\"New heart tube joint.mp3\"",
                             "\"NOW LET'S CHECK IF THE HEART FUNCTIONING WELL.mp3\"",
                             "\"Electric Shock.mp3\"",
                             "\"close them up properly  and you are done.mp3\"",
                             "\"Stapler Use.mp3\"",
                             "\"APPLY SOME GEL .mp3\"",
                             "\"USE SOME COTTON .mp3\"",
                             "\"THE HEART SURGERY IS DONE YOU DONE A FANTASTIC JOB .mp3\"",
                             "(\"sarnevo : welldone\")"}) {
        // Moving at forward enforces the order: a sound that was heard only before the previous
        // mark is not accepted.
        at = lines.find(mark, at);
        ASSERT_NE(at, std::string::npos) << "missing after the previous mark: " << mark;
    }
}

}  // namespace
