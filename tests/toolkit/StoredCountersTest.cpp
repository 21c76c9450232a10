/*
 * Checks the stored counters from both ends: through their own getter, and by reading the saved
 * file from disk.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/UserDefault.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/StoredCounters.h"

using namespace engine;

namespace toolkit_test {
namespace {

using StoredCountersTest = ToolkitTest;

// Counters have no floor at zero: a missing key counts as 0, so two decrements give -1 and then
// -2.
TEST_F(StoredCountersTest, AbsentKeysCountFromZeroInBothDirections) {
    EXPECT_EQ(GetValueForKey("Stars"), 0);
    IncrementItem("Stars");
    EXPECT_EQ(GetValueForKey("Stars"), 1);
    DecrementItem("Coins");
    EXPECT_EQ(GetValueForKey("Coins"), -1);
    DecrementItem("Coins");
    EXPECT_EQ(GetValueForKey("Coins"), -2);
}

// Each change is flushed: the file holds it before anything else saves the store.
TEST_F(StoredCountersTest, ChangesReachTheStoredFileAtOnce) {
    for (int i = 0; i < 3; ++i)
        IncrementItem("LevelNo");
    std::ifstream file(UserDefault::getInstance()->getFilePath());
    std::stringstream text;
    text << file.rdbuf();
    const std::string saved = text.str();
    const size_t entry = saved.find("key=\"LevelNo\"");
    ASSERT_NE(entry, std::string::npos) << saved;
    // Cuts the text off at the end of this key's tag, so another entry's value of 3 cannot satisfy
    // the check.
    const std::string line = saved.substr(entry, saved.find('>', entry) - entry);
    EXPECT_NE(line.find("value=\"3\""), std::string::npos) << line;
}

}  // namespace
}  // namespace toolkit_test
