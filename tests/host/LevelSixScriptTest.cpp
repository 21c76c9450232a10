#include <string>

#include <gtest/gtest.h>

#include "tests/host/HostScriptRun.h"

namespace {

// host/scripts/level6.txt plays, in the headless host, the hub and every station to its end:
// tail, x-ray, teeth and fever, each back to a new hub.
TEST(LevelSixScript, HeadlessHostPlaysTheHubAndEveryStation) {
    const std::string lines = traceOfScript("level6.txt", 8);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(
        firstMarkMissing(
            lines, {"scene Scene [Hospital_MainView]", "scene Scene [Hospital_TailView]",
                    "\"Bandage Apply.mp3\"", "scene Scene [Hospital_MainView]",
                    "scene Scene [Hospital_XrayMachineView]", "scene Scene [Hospital_XrayView]",
                    "\"Cat_Happy_7.mp3\"", "scene Scene [Hospital_MainView]",
                    "scene Scene [Hospital_TeethView]", "\"PhaseCompleted.mp3\"",
                    "scene Scene [Hospital_MainView]", "scene Scene [Hospital_FeverView]",
                    "\"Cat_Happy_1.mp3\"", "scene Scene [Hospital_MainView]"}),
        "");
    // Every picture of the hospital has its stand-in.
    const size_t hub = lines.find("scene Scene [Hospital_MainView]");
    ASSERT_NE(hub, std::string::npos);
    EXPECT_EQ(lines.find("missing picture", hub), std::string::npos);
}

}  // namespace
