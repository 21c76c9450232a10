#include <gtest/gtest.h>

#include "tests/host/ScriptTrace.h"

namespace {

// The example script of the repository plays level 1 in the headless host, from the level
// select's first tile to the completion popup.
TEST(LevelOneScript, HeadlessHostPlaysLevelOneToTheCompletionPopup) {
    const std::string lines = scripttrace::run("level1.txt", "--seed 7");
    // The road through the level, in order, ending in the popup's analytics screen.
    EXPECT_TRUE(scripttrace::inOrder(
        lines, {"scene Scene [Stomach_Operation_View]", "scene Scene [Blood_Bacteria11]",
                "log coing is show", "scene Scene [Cutting_common]",
                "\"lets make a cut on the stomach.mp3\"",
                "\"remove the object from the stomach now .mp3\"", "\"Kay Pick.mp3\"",
                "\"cream put.mp3\"", "\"stitch it up properly.mp3\"",
                "\"wow you did the surgery well great work.mp3\"", "(\"sarnevo : welldone\")"}));
}

}  // namespace
