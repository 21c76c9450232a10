#include <gtest/gtest.h>

#include "tests/host/ScriptTrace.h"

namespace {

// The example script plays level 10 in the headless host, from the level select's tenth tile
// through the sixteen tools to the completion popup.
TEST(LevelTenScript, HeadlessHostPlaysLevelTenToTheCompletionPopup) {
    const std::string lines = scripttrace::run("level10.txt", "");
    EXPECT_TRUE(scripttrace::inOrder(
        lines, {"scene Scene [Phase9EyeSurgery]", "\"CLEAN IT.mp3\"", "\"USe the tong.mp3\"",
                "\"Make a cut caefuly.mp3\"", "\"MARK IT PROPERLY.mp3\"",
                "\"rotate it carefully.mp3\"", "\"MARK IT WELL.mp3\"", "\"make cut.mp3\"",
                "\"PUT ON THE BANDADE .mp3\"", "\"cotton put.mp3\"",
                "\"wow the surgery was successfull.mp3\"", "(\"sarnevo : welldone\")"}));
}

}  // namespace
