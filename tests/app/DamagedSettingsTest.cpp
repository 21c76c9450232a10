#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/MainScreen.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/app/ShellRoad.h"

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;
using harness::GameHarness;

std::string settingsFile() {
    return engine::FileUtils::getInstance()->getWritablePath() + "UserDefault.xml";
}

void writeText(const std::string& path, const std::string& text) {
    UserDefault::destroyInstance();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A stored "SpineResetData" with names recorded under the list keys around the cache's limit:
// the cache has 199 slots, so it can have written the keys 1000 to 1198 and never 1199.
void resetDataAtTheLimit(int resetData) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("SpineResetData", resetData);
    for (int key : {1000, 1198, 1199}) {
        const std::string name = "skeleton" + std::to_string(key) + ".json";
        store->setStringForKey(std::to_string(key), name);
        store->setBoolForKey("SpineDataFlag_" + name, true);
    }
    store->flush();
}

// As many entries as fit the largest settings file that is still read.
std::string largestReadableFile() {
    std::string text = "<?xml version=\"1.0\"?>\n<userDefault version=\"1\">\n";
    const std::string end = "</userDefault>\n";
    for (int i = 0;; ++i) {
        const std::string entry =
            "  <entry key=\"k" + std::to_string(i) + "\" type=\"int\" value=\"1\"/>\n";
        if (text.size() + entry.size() + end.size() > UserDefault::kMaxFileBytes) {
            break;
        }
        text += entry;
    }
    return text + end;
}

struct DamagedFile {
    const char* name;
    std::function<void()> damage;
};

void PrintTo(const DamagedFile& c, std::ostream* os) {
    *os << c.name;
}

class DamagedSettings : public testing::TestWithParam<DamagedFile> {};

// Whatever the file holds, the launch takes well under a second and the home scene opens.
TEST_P(DamagedSettings, TheGameStillReachesHomeQuickly) {
    GameHarness::Options options;
    options.beforeLaunch = GetParam().damage;
    options.launch = false;
    GameHarness game(options);
    const auto start = std::chrono::steady_clock::now();
    game.runtime().launch();
    const std::chrono::duration<double> launch = std::chrono::steady_clock::now() - start;
    EXPECT_LT(launch.count(), 1.0);
    // The launch's writes reached a real settings file again.
    EXPECT_TRUE(fs::is_regular_file(settingsFile()));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("SpineResetData"), 1000);

    EXPECT_NE(shellroad::toHome(game), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    testing::Values(DamagedFile{"AFolder",
                                [] {
                                    UserDefault::destroyInstance();
                                    fs::create_directories(settingsFile() + "/inside");
                                }},
                    DamagedFile{"Truncated",
                                [] {
                                    writeText(settingsFile(),
                                              "<?xml version=\"1.0\"?>\n<userDefault version=\"1\">"
                                              "\n  <entry key=\"LevelNo\" type=\"int\" val");
                                }},
                    DamagedFile{"Empty", [] { writeText(settingsFile(), ""); }},
                    DamagedFile{"FarTooLarge",
                                [] {
                                    writeText(settingsFile(),
                                              std::string(UserDefault::kMaxFileBytes + 1, ' '));
                                }},
                    DamagedFile{"LargestReadable",
                                [] { writeText(settingsFile(), largestReadableFile()); }},
                    DamagedFile{"SpineResetDataAtIntMax", [] { resetDataAtTheLimit(2147483647); }},
                    DamagedFile{"SpineResetData3000", [] { resetDataAtTheLimit(3000); }}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

// A damaged file is set aside, not deleted, so it can still be looked at.
TEST(DamagedSettings, AFolderInPlaceOfTheFileIsSetAside) {
    GameHarness::Options options;
    options.mountAssets = false;
    options.beforeLaunch = [] {
        UserDefault::destroyInstance();
        fs::create_directories(settingsFile() + "/inside");
    };
    GameHarness game(options);
    EXPECT_TRUE(fs::is_directory(settingsFile() + ".corrupt-1/inside"));
    EXPECT_TRUE(game.logContains("set aside as"));
}

// The reset clears what the cache can have recorded, up to the last list key it can use.
TEST(DamagedSettings, AHugeResetBoundStopsAtTheCachesLastListKey) {
    GameHarness::Options options;
    options.mountAssets = false;
    options.beforeLaunch = [] { resetDataAtTheLimit(2147483647); };
    GameHarness game(options);
    UserDefault* store = UserDefault::getInstance();
    EXPECT_FALSE(store->getBoolForKey("SpineDataFlag_skeleton1000.json"));
    EXPECT_FALSE(store->getBoolForKey("SpineDataFlag_skeleton1198.json"));
    EXPECT_TRUE(store->getBoolForKey("SpineDataFlag_skeleton1199.json"));
}

}  // namespace
