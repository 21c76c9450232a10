#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/HostScriptRun.h"

namespace {

// host/scripts/all-levels.txt plays the whole game in the headless host: from the first tile
// every level in a row, each to its completion popup and through its next button into the next
// level (the pet hospital by its top bar after one station), up to level 12's popup.
TEST(AllLevelsScript, HeadlessHostPlaysEveryLevelInARow) {
    const std::string trace = traceOfScript("all-levels.txt", 2);
    ASSERT_FALSE(trace.empty());
    const std::string popup = "(\"sarnevo : welldone\")";
    const std::vector<std::vector<std::string>> levels = {
        {"Stomach_Operation_View", "Blood_Bacteria11", "Stomach_Operation_View", "Cutting_common"},
        {"phase_3", "phase3_EarView"},
        {"Heart_Operation_View", "Cutting_common"},
        {"phase4_liver_surgery", "Blood_Bacteria1", "phase4_liver_surgery", "Cutting_common"},
        {"Phase5_HeartSurgery"},
        {"Hospital_MainView", "Hospital_XrayMachineView", "Hospital_XrayView", "Hospital_MainView"},
        {"Playarea1", "Playarea2"},
        {"headSurgery2"},
        {"phase1Eyeview1", "phase1Eye_view2"},
        {"Phase9EyeSurgery"},
        {"CheckupView"},
        {"BirthBaby"}};
    std::vector<std::string> marks = {"scene Scene [MainScreen]", "scene Scene [Level_screen]"};
    for (size_t level = 0; level < levels.size(); ++level) {
        marks.push_back("scene Scene [LoadingScene]");
        marks.push_back("scene Scene [IntroductionScreen]");
        for (const std::string& scene : levels[level]) {
            marks.push_back("scene Scene [" + scene + "]");
        }
        // The pet hospital has no popup.
        if (level != 5) {
            marks.push_back(popup);
        }
    }
    EXPECT_EQ(firstMarkMissing(trace, marks), "");
    const size_t home = trace.find("scene Scene [MainScreen]");
    ASSERT_NE(home, std::string::npos);
    EXPECT_EQ(trace.find("missing picture", home), std::string::npos);
}

}  // namespace
