/*
 * Launches the game with a prepared settings store or frame size, then reads back what the launch
 * left in the store, the globals, the director and the list of Java calls. Stored values are put
 * in by `beforeLaunch`, so the launch finds them as if a previous run had left them. Without
 * mounted assets the game stays on the splash, which keeps later scenes from changing what is
 * checked.
 */
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/SplashScreen.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "tests/harness/GameHarness.h"

namespace {

using engine::UserDefault;
using harness::GameHarness;

UserDefault* store() {
    return UserDefault::getInstance();
}

// Reads the file itself, because the getter used here gives false both for an absent flag and for
// one stored as false.
std::string storeFileText() {
    std::ifstream file(store()->getFilePath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// What a previous run left in the store, and which skeleton flags the launch must leave.
struct CacheFixture {
    const char* name;
    std::function<void()> stored;
    std::vector<std::string> clearedFlags;
    std::vector<std::string> keptFlags;
};

void PrintTo(const CacheFixture& c, std::ostream* os) {
    *os << c.name;
}

void previousRun(int resetData, const std::vector<std::string>& names,
                 const std::vector<std::string>& flagged) {
    // `resetData` is the list key after the last one the previous run used, while `names` fill the
    // keys from 1000 up and may go past it.
    store()->setIntegerForKey("SpineResetData", resetData);
    for (size_t i = 0; i < names.size(); ++i) {
        store()->setStringForKey(std::to_string(1000 + i), names[i]);
    }
    for (const std::string& name : flagged) {
        store()->setBoolForKey("SpineDataFlag_" + name, true);
    }
    // A value other than 1 lets the launch's reset to 1 be seen; the flush then puts everything
    // into the file.
    store()->setIntegerForKey("SpineIndex", 7);
    store()->flush();
}

class LaunchCacheReset : public testing::TestWithParam<CacheFixture> {};

TEST_P(LaunchCacheReset, ClearsExactlyTheFlagsOfThePreviousRun) {
    const CacheFixture& fixture = GetParam();
    GameHarness::Options options;
    options.mountAssets = false;  // stay on the splash: no skeleton is made
    options.beforeLaunch = fixture.stored;
    GameHarness game(options);

    // An absent flag reads as false too, so this accepts a flag that was removed as well as one
    // set to false.
    for (const std::string& name : fixture.clearedFlags) {
        EXPECT_FALSE(store()->getBoolForKey("SpineDataFlag_" + name)) << name;
    }
    for (const std::string& name : fixture.keptFlags) {
        EXPECT_TRUE(store()->getBoolForKey("SpineDataFlag_" + name)) << name;
    }
    EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
    EXPECT_EQ(store()->getIntegerForKey("SpineResetData"), 1000);
    EXPECT_FALSE(store()->getBoolForKey("IsAppOpenFirsTime_Spine"));
    // A pass over an absent list key would store the flag of the empty name.
    if (fixture.clearedFlags.empty()) {
        // The closing quote in the search text matters: without it a flag with a real name, such
        // as the one kept for A.json, would match as well.
        EXPECT_EQ(storeFileText().find("\"SpineDataFlag_\""), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoredKeys, LaunchCacheReset,
    testing::Values(CacheFixture{"NoKeys", [] {}, {}, {}},
                    CacheFixture{"ThreeCachedFiles",
                                 [] {
                                     // The bound 1003 is exclusive: keys 1000 to 1002 hold A, B
                                     // and C, whose flags are cleared, while D sits at 1003 and
                                     // keeps its flag.
                                     previousRun(1003, {"A.json", "B.json", "C.json", "D.json"},
                                                 {"A.json", "B.json", "C.json", "D.json"});
                                 },
                                 {"A.json", "B.json", "C.json"},
                                 {"D.json"}},
                    CacheFixture{"NothingCachedLastRun",
                                 [] { previousRun(1000, {"A.json"}, {"A.json"}); },
                                 {},
                                 {"A.json"}}),
    [](const testing::TestParamInfo<CacheFixture>& info) { return info.param.name; });

TEST(Launch, WritesTheStoredDefaultsOverEarlierValues) {
    GameHarness::Options options;
    options.mountAssets = false;
    options.beforeLaunch = [] {
        // Each value differs from the one expected below, so a default that the launch did not
        // write would show.
        store()->setFloatForKey("AdScaleRatio", 0.5f);
        store()->setFloatForKey("Scale_Ratio", 0.25f);
        store()->setBoolForKey("Ad_Gravity_Bottom", false);
        store()->setBoolForKey("isSmallAdLoaded", true);
        store()->flush();
    };
    GameHarness game(options);

    // Read back from the file: every write is flushed.
    UserDefault::destroyInstance();
    EXPECT_EQ(store()->getFloatForKey("AdScaleRatio"), 1.0f);
    EXPECT_EQ(store()->getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(store()->getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_FALSE(store()->getBoolForKey("isSmallAdLoaded"));
    EXPECT_EQ(store()->getIntegerForKey("SpineIndex"), 1);
}

TEST(Launch, TellsTheJavaSideTheLanguageAndTheTracker) {
    GameHarness::Options options;
    options.mountAssets = false;
    GameHarness game(options);

    std::vector<std::string> language, tracker;
    for (const engine::JavaCall& call : engine::JavaBridge::calls()) {
        if (call.method == "call_multilang") {
            EXPECT_EQ(call.classPath, "org/tessaly/cpp/AppActivity");
            EXPECT_EQ(call.signature, "(Ljava/lang/String;)V");
            language.push_back(std::get<std::string>(call.args.at(0)));
        }
        if (call.method == "setTrackerWithTrackingId") {
            EXPECT_EQ(call.classPath, "org/tessaly/lib/TessalyGoogleAnalytics");
            tracker.push_back(std::get<std::string>(call.args.at(0)));
        }
    }
    // Comparing whole lists checks that each call was made exactly once, not only that its
    // argument is right.
    EXPECT_EQ(language, std::vector<std::string>{"13"});
    EXPECT_EQ(tracker, std::vector<std::string>{AppConfig::kAnalyticsTrackingId});
    EXPECT_TRUE(game.logContains("native_app_init"));
}

struct FrameCase {
    float width, height;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class LaunchLayout : public testing::TestWithParam<FrameCase> {};

TEST_P(LaunchLayout, EveryDeviceGetsTheTallLayoutOnTheDesignCanvas) {
    // These globals survive from one game to the next, so they are cleared first to prove that
    // this launch sets them.
    isIphone5 = false;
    I5_Height = 0;
    I5_Width = 0;
    GameHarness::Options options;
    options.frameSize = {GetParam().width, GetParam().height};
    options.mountAssets = false;
    GameHarness game(options);

    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Height, 44);
    EXPECT_EQ(I5_Width, 44);
    engine::Director* director = engine::Director::getInstance();
    // The design size stays 768 x 1024 even for the 1080 x 1920 frame, so the factors below are 1
    // in both cases.
    EXPECT_EQ(director->getWinSize(), engine::Size(768, 1024));
    EXPECT_EQ(DesignFactors::x(), 1.0f);
    EXPECT_EQ(DesignFactors::y(), 1.0f);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    game.step();
    EXPECT_NE(game.find<SplashScreen>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, LaunchLayout,
                         testing::Values(FrameCase{768, 1024}, FrameCase{1080, 1920}),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                             // Test names may hold only letters, digits and underscores; the cast
                             // avoids the decimal point that to_string writes for a float, as in
                             // 768.000000.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
