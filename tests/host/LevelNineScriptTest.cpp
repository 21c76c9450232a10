#include <gtest/gtest.h>

#include <string>

#include "tests/host/HostScriptRun.h"

namespace {

// The level 9 script plays the eyelid and eyelash treatment in the headless host, from the level
// select's ninth tile to the completion popup.
TEST(LevelNineScript, HeadlessHostPlaysLevelNineToTheCompletionPopup) {
    const std::string trace = traceOfScript("level9.txt", 7);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(firstMarkMissing(
                  trace, {"scene Scene [phase1Eyeview1]", "\"TIME TO CLEAN THE EYE LID .mp3\"",
                          "\"AW THAT'S PAINFUL .mp3\"", "\"MARK IT PROPERLY .mp3\"",
                          "\"DRAG THE LIGHT .mp3\"", "scene Scene [phase1Eye_view2]",
                          "\"USE THE ANTISEPTIC SOLUTION .mp3\"", "\"USE THE LASER .mp3\"",
                          "\"APPLY THE CREAM .mp3\"", "\"CUT IT CAREFULLY .mp3\"",
                          "\"WOW MY EYES LOOK BEAUTIFUL .mp3\"", "(\"sarnevo : welldone\")"}),
              "");
    // Every picture of the level is in the manifest.
    const size_t levelStart = trace.find("scene Scene [phase1Eyeview1]");
    EXPECT_EQ(trace.find("missing picture", levelStart), std::string::npos);
}

}  // namespace
