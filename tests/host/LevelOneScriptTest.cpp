#include <gtest/gtest.h>

#include <string>

#include "tests/host/HostScriptTrace.h"

namespace {

// The example script of the repository plays level 1 in the headless host, from the level
// select's first tile to the completion popup.
TEST(LevelOneScript, HeadlessHostPlaysLevelOneToTheCompletionPopup) {
    const std::string lines = traceOfHostScript("level1.txt", 7);
    ASSERT_FALSE(lines.empty());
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
