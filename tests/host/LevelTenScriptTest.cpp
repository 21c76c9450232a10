#include <gtest/gtest.h>

#include <string>

#include "tests/host/HostScriptRun.h"

namespace {

// The example script plays level 10 in the headless host, from the level select's tenth tile
// through the sixteen tools to the completion popup.
TEST(LevelTenScript, HeadlessHostPlaysLevelTenToTheCompletionPopup) {
    const std::string trace = traceOfScript("level10.txt", 1);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(
        firstMarkMissing(
            trace, {"scene Scene [Phase9EyeSurgery]", "\"CLEAN IT.mp3\"", "\"USe the tong.mp3\"",
                    "\"Make a cut caefuly.mp3\"", "\"MARK IT PROPERLY.mp3\"",
                    "\"rotate it carefully.mp3\"", "\"MARK IT WELL.mp3\"", "\"make cut.mp3\"",
                    "\"PUT ON THE BANDADE .mp3\"", "\"cotton put.mp3\"",
                    "\"wow the surgery was successfull.mp3\"", "(\"sarnevo : welldone\")"}),
        "");
}

}  // namespace
