#include <gtest/gtest.h>

#include <string>

#include "tests/host/HostScriptTrace.h"

namespace {

// The level 6 script plays, in the headless host, the hub and every station to its end: tail,
// x-ray, teeth and fever, each back to a new hub.
TEST(LevelSixScript, HeadlessHostPlaysTheHubAndEveryStation) {
    const std::string lines = traceOfHostScript("level6.txt", 1);
    ASSERT_FALSE(lines.empty());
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
