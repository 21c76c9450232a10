/*
 * Calls the functions that Java calls in the game, and some that call Java, without launching the
 * game. The mount export is checked through the search paths and the stored flag, the secret
 * exports through the strings they return, and the outgoing calls through the list the bridge
 * records. The log is evidence in both directions: some messages must be there, while secret
 * values must not.
 */
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/AppSecrets.h"
#include "app/NativeExports.h"
#include "app/demoClass.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/UserDefault.h"
#include "host/core/StandInActivity.h"
#include "tests/harness/GameHarness.h"

namespace {

using harness::GameHarness;

// With launch off, a test reaches the exports without the game's start having run first.
GameHarness::Options notLaunched() {
    GameHarness::Options options;
    options.launch = false;
    return options;
}

TEST(MountExport, TheMountedFoldersUlmIsTheOnlySearchPath) {
    GameHarness game(notLaunched());
    JNIEnv env;
    // This path and the one from the first mount must both be gone at the end; if a mount added to
    // the list instead of replacing it, the size would be more than 1.
    engine::FileUtils::getInstance()->setSearchPaths({"/somewhere/else"});
    Java_com_olvenmarsh_tessaly_jni_AndroidJNI_getMountFilePath(&env, nullptr,
                                                                env.NewStringUTF("/first"));
    Java_com_olvenmarsh_tessaly_jni_AndroidJNI_getMountFilePath(&env, nullptr,
                                                                env.NewStringUTF("/data/obb"));
    const auto& paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_EQ(paths.size(), 1u);
    // The search path ends in a slash, though the folder in the log lines does not.
    EXPECT_EQ(paths[0], "/data/obb/Ulm/");
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isObbLoaded"));
    EXPECT_TRUE(game.logContains("getMountFilePath  1: /data/obb/Ulm"));
    EXPECT_TRUE(game.logContains("getMountFilePath : /data/obb/Ulm"));
}

TEST(ShareExport, LogsThatSharingIsDone) {
    GameHarness game(notLaunched());
    // Both arguments are null, so this export has to manage without the Java environment.
    Java_com_olvenmarsh_tessaly_jni_AndroidJNI_saveShareCallback(nullptr, nullptr);
    EXPECT_TRUE(game.logContains("Sharing Done"));
}

// The secrets come from a settings file outside the code and never reach the log.
class SecretExports : public testing::Test {
protected:
    // A variable inherited from the shell would lead the fallback tests to some other file.
    void SetUp() override { unsetenv(AppSecrets::kEnvironmentVariable); }
    void TearDown() override { unsetenv(AppSecrets::kEnvironmentVariable); }

    void writeSecrets(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // an export reads it. An existing file is overwritten.
        std::ofstream(path) << text;
    }

    std::string accessString() {
        return Java_com_olvenmarsh_tessaly_jni_AndroidJNI_GetAccessModifier(&env, nullptr)->chars();
    }
    std::string extractorKey() {
        return Java_org_tessaly_lib_AsyncExtractor_getKeyValue(&env, nullptr)->chars();
    }
    bool logMentions(const std::string& text) {
        // Looks for the text anywhere in a line, so a secret inside a longer message is found too.
        for (const engine::LogLine& line : engine::Log::lines()) {
            if (line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // gtest builds a new fixture for each test, and this member with it, before `SetUp` runs.
    GameHarness game{notLaunched()};
    JNIEnv env;
    // An acceptable value of 49 digits and lower-case letters, in contrast to the five capitals
    // refused further down.
    const std::string access = "0123456789abcdefghijklmnopqrstuvwxyz0123456789abc";
};

TEST_F(SecretExports, ReadsTheFileNamedByTheEnvironment) {
    const std::string path = game.writablePath() + "elsewhere.conf";
    // The text mixes a comment line, a leading space, and equals signs with and without spaces
    // around them. The key must come back as `042`: it is text, and reading it as a number would
    // lose the zero.
    writeSecrets(path, "# game secrets\n access_string = " + access + "\nextractor_key=042\n");
    setenv(AppSecrets::kEnvironmentVariable, path.c_str(), 1);
    EXPECT_EQ(accessString(), access);
    EXPECT_EQ(extractorKey(), "042");
    EXPECT_FALSE(logMentions(access));
    EXPECT_FALSE(logMentions("042"));
}

TEST_F(SecretExports, FallsBackToSecretsConfInTheWritableFolder) {
    writeSecrets(game.writablePath() + "secrets.conf", "extractor_key = 317\n");
    EXPECT_EQ(extractorKey(), "317");
    // One missing setting gives an empty string without spoiling the other one in the same file.
    EXPECT_EQ(accessString(), "");
    EXPECT_TRUE(game.logContains("secret setting \"access_string\" is missing"));
}

TEST_F(SecretExports, MissingOrMalformedSettingsGiveEmptyStringsAndNameTheSetting) {
    // No file has been written yet, so both settings count as missing, not malformed.
    EXPECT_EQ(accessString(), "");
    EXPECT_EQ(extractorKey(), "");
    EXPECT_TRUE(game.logContains("secret setting \"access_string\" is missing"));
    EXPECT_TRUE(game.logContains("secret setting \"extractor_key\" is missing"));

    // The file appears after a first failed read, so the malformed message can come only from
    // reading the settings again. Five digits are refused here, where the other tests have three
    // accepted.
    writeSecrets(game.writablePath() + "secrets.conf",
                 "access_string = SHORT\nextractor_key = 12345\n");
    EXPECT_EQ(accessString(), "");
    EXPECT_EQ(extractorKey(), "");
    EXPECT_TRUE(game.logContains("secret setting \"extractor_key\" is malformed"));
    // A refused value must stay out of the log as well; the message names the setting alone.
    EXPECT_FALSE(logMentions("SHORT"));
    EXPECT_FALSE(logMentions("12345"));
}

TEST(JavaCalls, ThePromotionPopupSwitchCallsOnlyItsOwnMethod) {
    GameHarness game(notLaunched());
    // Starting from an empty list, a size of 1 proves that the switch made this call and no other.
    engine::JavaBridge::clearCalls();
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    ASSERT_EQ(engine::JavaBridge::calls().size(), 1u);
    const engine::JavaCall& call = engine::JavaBridge::calls()[0];
    EXPECT_EQ(call.classPath, "org/tessaly/cpp/AppActivity");
    EXPECT_EQ(call.method, "mainScreenFalse");
    // In JNI notation this is a method that takes no arguments and returns an `AppActivity`
    // object.
    EXPECT_EQ(call.signature, "()Lorg/tessaly/cpp/AppActivity;");
}

TEST(JavaCalls, AMissingClassSkipsTheCallWithoutAWord) {
    GameHarness game(notLaunched());
    game.runtime().activity().removeClass("org/tessaly/cpp/AppActivity");
    // Both lists are emptied after the class is removed, so anything found in them below comes
    // from the three calls.
    engine::JavaBridge::clearCalls();
    engine::Log::clear();
    demoClass::UlmPromotion_HideMoreButton();
    demoClass::Show_Banner();
    // A query has to return something even when its class is missing, and that answer is false.
    EXPECT_FALSE(demoClass::Is_Small_Ad_Loaded());
    EXPECT_TRUE(engine::JavaBridge::calls().empty());
    EXPECT_TRUE(engine::Log::lines().empty());
}

}  // namespace
