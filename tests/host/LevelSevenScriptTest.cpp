#include <gtest/gtest.h>

#include <string>

#include "tests/host/HostScriptRun.h"

namespace {

// The level 7 script plays the injury care in the headless host, from launch to the popup.
TEST(LevelSevenScript, HeadlessHostPlaysLevelSevenToTheCompletionPopup) {
    const std::string trace = traceOfScript("level7.txt", 1);
    ASSERT_FALSE(trace.empty());
    // Both scenes in order, the washing's and a kit's voice lines, the cast and the popup.
    EXPECT_EQ(
        firstMarkMissing(
            trace, {"scene Scene [Playarea1]", "\"clean it with the water.mp3\"",
                    "\"wipe it with the clean cloth.mp3\"", "\"give an injection.mp3\"",
                    "\"use a bandage for the scar.mp3\"", "scene Scene [Playarea2]",
                    "\"plaster_voice.mp3\"", "\"Thank_You.mp3\"", "(\"sarnevo : welldone\")"}),
        "");
}

}  // namespace
