#include <gtest/gtest.h>

#include <string>

#include "tests/host/HostScriptRun.h"

namespace {

// The level 8 script plays the head surgery in the headless host, from the level select's eighth
// tile through the inner layer's seven phases to the completion popup.
TEST(LevelEightScript, HeadlessHostPlaysLevelEightToTheCompletionPopup) {
    const std::string lines = traceOfScript("level8.txt", 8);
    ASSERT_FALSE(lines.empty());
    // The road through the level, in order, ending in the popup and its burst.
    EXPECT_EQ(
        firstMarkMissing(
            lines,
            {"\"THERE IS INFECTION IN THE HEAD CAN YOU CURE IT.mp3\"", "scene Scene [headSurgery2]",
             "\"APPLY THE OINTMENT .mp3\"", "\"USE THE MAGNIFIEER.mp3\"",
             "\"CUT THE LAYOR AND PEEL THE LAYOR OFF .mp3\"", "\"USE HE LASER LIGHT .mp3\"",
             "\"REMOVE THE UNWANTED THINGS .mp3\"", "\"WIPE IT PROPERLY .mp3\"",
             "\"SCREW IT PROPERLY .mp3\"", "\"STITCHING TIME .mp3\"", "\"PUT THE BANDAGE .mp3\"",
             "\"USE HE SCISSOR AND REMOVE THE LAYOR IN THE HEAD .mp3\"", "(\"sarnevo : welldone\")",
             "\"PhaseCompleted.mp3\""}),
        "");
    // Every picture the level asks for is a file or has its size in the manifest.
    const size_t level = lines.find("scene Scene [headSurgery2]");
    EXPECT_EQ(lines.find("missing picture", level), std::string::npos);
}

}  // namespace
