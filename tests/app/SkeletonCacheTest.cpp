/*
 * Checks that a skeleton's json is parsed once in a run and shared afterwards, and that a new run
 * parses it again. The first test makes a second skeleton beside the home scene's cat and compares
 * the data behind both. The second launches the runtime twice over one writable folder. Both read
 * the bookkeeping kept in UserDefault and tell a cache hit from a parse by counting a log line.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/NativeExports.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "host/core/GameRuntime.h"
#include "tests/app/ShellRoad.h"

namespace {

using engine::SkeletonAnimation;
using engine::UserDefault;

// The match is exact, trailing space included; each comparison adds 0 or 1.
int cacheLines() {
    int count = 0;
    for (const engine::LogLine& line : engine::Log::lines()) {
        count += line.text == "Cat.json Created From Cache Animations ";
    }
    return count;
}

TEST(SkeletonCache, TheHomeCatIsParsedOnceAndSharedAfterwards) {
    harness::GameHarness game;
    ASSERT_NE(shellroad::toHome(game), nullptr);
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("SpineDataFlag_Cat.json"));
    EXPECT_EQ(store->getIntegerForKey("SpineDataIndexNumber_Cat.json"), 1);
    EXPECT_EQ(store->getIntegerForKey("SpineIndex"), 2);
    EXPECT_EQ(store->getStringForKey("1000"), "Cat.json");
    EXPECT_EQ(store->getIntegerForKey("SpineResetData"), 1001);
    EXPECT_EQ(cacheLines(), 0);

    // A hit is expected even with this atlas name, and the address comparison below proves one
    // shared data object rather than two equal copies.
    SkeletonAnimation* again = SkeletonAnimation::createWithJsonFile("Cat.json", "Other.atlas", 2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(cacheLines(), 1);
    // The second skeleton is never added to the scene, so this finds the home scene's own cat.
    SkeletonAnimation* first = game.find<SkeletonAnimation>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&again->getSkeleton()->getData(), &first->getSkeleton()->getData());
    EXPECT_EQ(store->getIntegerForKey("SpineIndex"), 2);
}

TEST(SkeletonCache, ARestartParsesAgainThoughTheFlagsWereStored) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("skeleton-cache-restart-" +
         std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an earlier run with the same seed may have left, so that run 0 starts without
    // stored flags.
    std::filesystem::remove_all(folder);
    host::GameRuntime::Config config;
    config.assetsDir = DOCTOR_ASSETS_DIR;
    config.writableDir = folder;
    // Each pass destroys its runtime before the next launch. Run 1 is the telling one: run 0 ended
    // with the flag true in the same folder, yet it must read false straight after launch.
    for (int run = 0; run < 2; ++run) {
        host::GameRuntime runtime(config);
        runtime.launch();
        EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("SpineDataFlag_Cat.json"));
        runtime.advance(1.0);  // the home scene makes the cat
        EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("SpineDataFlag_Cat.json"));
        EXPECT_EQ(cacheLines(), 0) << "run " << run;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
