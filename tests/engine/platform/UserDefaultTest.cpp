/*
 * Saves typed settings, drops the store and reads them back through a new instance, to show what
 * survives on disk. The fixture points FileUtils at a temporary folder, so a test starts without a
 * settings file. The store, FileUtils and the log are process-wide, which is why setup and
 * teardown reset them around each test. Later tests plant damaged files, or fork a child that is
 * killed while it saves, and then check that the parent finds one complete set of values.
 */
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored. A file that cannot be opened also gives an empty string,
// so callers that expect empty content must check existence first.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old instance goes before the writable path changes, so the next getInstance() is
        // built against this test's folder.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(temp_.str());
        Log::clear();
    }
    void TearDown() override {
        // Destroying the store can write pending values, which would run the hook, so the hook is
        // removed first. temp_ is destroyed only after TearDown(), so the folder still exists for
        // such a write.
        UserDefault::setBeforeRenameHookForTesting(nullptr);
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        Log::clear();
    }

    // Drops the instance without saving pending changes, as a crash would.
    static UserDefault* reopen() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    fs::path file() const { return temp_.path() / "UserDefault.xml"; }
    int corruptCopies() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(temp_.path())) {
            // The comparison adds 1 for a name containing the marker and 0 otherwise.
            n += entry.path().filename().string().find(".corrupt-") != std::string::npos;
        }
        return n;
    }

    testing::TempFolder temp_;
};

TEST_F(UserDefaultTest, TypedValuesSurviveAFlushAndReload) {
    // The explicit length 4 keeps the embedded NUL, where a plain literal would end. XML cannot
    // hold a NUL even as a character reference, and gives quotes, brackets, ampersands and line
    // breaks special treatment, so the store needs its own escaping to return these bytes.
    const std::string awkward = std::string("cat's \"paw\" <&>\t\n\r end  ") +
                                std::string("\0nul", 4) + "\xc3\xa9\xe2\x9c\x93";
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getFilePath(), temp_.str() + "UserDefault.xml");
    ud->setBoolForKey("sound on", true);
    ud->setIntegerForKey("min", INT_MIN);
    ud->setIntegerForKey("max", INT_MAX);
    ud->setFloatForKey("tenth f", 0.1f);
    ud->setFloatForKey("tiny f", FLT_TRUE_MIN);
    ud->setDoubleForKey("tenth d", 0.1);
    ud->setDoubleForKey("big d", -DBL_MAX);
    ud->setStringForKey("awkward", awkward);
    ud->setStringForKey("empty", "");
    ud->setStringForKey("key with 'quotes' & <tags>", "v");
    ud->flush();

    ud = reopen();
    EXPECT_TRUE(ud->getBoolForKey("sound on"));
    EXPECT_EQ(ud->getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(ud->getIntegerForKey("max"), INT_MAX);
    // Equality is exact on purpose: a decimal text needs up to 9 significant digits for a float
    // and 17 for a double to come back unchanged.
    EXPECT_EQ(ud->getFloatForKey("tenth f"), 0.1f);
    EXPECT_EQ(ud->getFloatForKey("tiny f"), FLT_TRUE_MIN);
    EXPECT_EQ(ud->getDoubleForKey("tenth d"), 0.1);
    EXPECT_EQ(ud->getDoubleForKey("big d"), -DBL_MAX);
    EXPECT_EQ(ud->getStringForKey("awkward"), awkward);
    // The non-empty default tells a stored empty string from an absent key.
    EXPECT_EQ(ud->getStringForKey("empty", "default"), "");
    EXPECT_EQ(ud->getStringForKey("key with 'quotes' & <tags>"), "v");
}

TEST_F(UserDefaultTest, AFloatStaysAFloat) {
    UserDefault::getInstance()->setFloatForKey("scale", 0.1f);
    UserDefault::getInstance()->flush();
    UserDefault* ud = reopen();
    // Kept as a double it would read back as 0.1 here.
    EXPECT_EQ(ud->getDoubleForKey("scale"), static_cast<double>(0.1f));
    // Widened to double, 0.1f is about 0.1000000015, so it differs from the literal 0.1.
    EXPECT_NE(ud->getDoubleForKey("scale"), 0.1);
    EXPECT_NE(readFile(file()).find("type=\"float\""), std::string::npos);
}

TEST_F(UserDefaultTest, AbsentKeysReadTheDefaults) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->getBoolForKey("none"));
    EXPECT_EQ(ud->getIntegerForKey("none"), 0);
    EXPECT_EQ(ud->getFloatForKey("none"), 0.0f);
    EXPECT_EQ(ud->getDoubleForKey("none"), 0.0);
    EXPECT_EQ(ud->getStringForKey("none"), "");
    EXPECT_TRUE(ud->getBoolForKey("none", true));
    EXPECT_EQ(ud->getIntegerForKey("none", 7), 7);
    EXPECT_EQ(ud->getFloatForKey("none", 1.5f), 1.5f);
    EXPECT_EQ(ud->getDoubleForKey("none", 2.5), 2.5);
    EXPECT_EQ(ud->getStringForKey("none", "fallback"), "fallback");

    ud->setIntegerForKey("level", 4);
    ud->deleteValueForKey("level");
    EXPECT_EQ(ud->getIntegerForKey("level", -1), -1);
    ud->flush();
    // Checked again after a reload, because a deletion must reach the file and not just memory.
    EXPECT_EQ(reopen()->getIntegerForKey("level", -1), -1);
    EXPECT_FALSE(fs::exists(temp_.path() / "UserDefault.xml.tmp"));
}

TEST_F(UserDefaultTest, SettersChangeMemoryAndFlushWritesTheFile) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("stars", 3);
    EXPECT_EQ(ud->getIntegerForKey("stars"), 3);
    EXPECT_FALSE(fs::exists(file()));
    ud->flush();
    EXPECT_TRUE(fs::exists(file()));
    ud->setIntegerForKey("stars", 5);
    // Memory already holds 5 while the file still says 3, so the setter alone wrote nothing.
    EXPECT_NE(readFile(file()).find("value=\"3\""), std::string::npos);
    // Leaving saves what is pending.
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("stars"), 5);
}

// A good file padded to the given size.
std::string paddedTo(size_t size) {
    // The size must be at least the length of this text, or the unsigned subtraction below wraps
    // round. Newlines after the root element are legal XML, so padding changes the size but not
    // the meaning.
    std::string text =
        "<userDefault version=\"1\"><entry key=\"a\" type=\"int\" value=\"7\"/>"
        "</userDefault>";
    return text + std::string(size - text.size(), '\n');
}

TEST_F(UserDefaultTest, AFileOfTheLargestSizeIsStillRead) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // store opens the file.
    std::ofstream(file(), std::ios::binary) << paddedTo(UserDefault::kMaxFileBytes);
    EXPECT_EQ(reopen()->getIntegerForKey("a"), 7);
    EXPECT_EQ(corruptCopies(), 0);
}

TEST_F(UserDefaultTest, AnUnreadableFileIsSetAsideLoggedOnceAndTheStoreStartsEmpty) {
    // The first entry is the accepted file of the previous test plus one byte, so only its size
    // can condemn it.
    const std::string broken[] = {
        paddedTo(UserDefault::kMaxFileBytes + 1),  // one byte too large
        "",
        "garbage",
        "<userDefault version=\"1\"><entry key=\"a\" type=\"int\" value=\"1\"/>",  // torn
        "<plist><dict/></plist>",                                                  // other root
        "<userDefault><entry key=\"a\" type=\"int\" value=\"12x\"/></userDefault>",
        "<userDefault><entry key=\"a\" type=\"colour\" value=\"1\"/></userDefault>",
    };
    int n = 0;
    for (const std::string& content : broken) {
        SCOPED_TRACE(content);
        // The round number doubles as the expected suffix: the third content must end up in
        // corrupt-3, beside copies 1 and 2.
        ++n;
        std::ofstream(file(), std::ios::binary) << content;
        // Emptied just before opening, so the single line expected below comes from this round.
        Log::clear();
        UserDefault* ud = reopen();

        EXPECT_EQ(ud->getIntegerForKey("a", -1), -1);
        EXPECT_FALSE(fs::exists(file()));
        const fs::path aside = temp_.path() / ("UserDefault.xml.corrupt-" + std::to_string(n));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(readFile(aside), content);
        EXPECT_EQ(corruptCopies(), n);  // earlier copies are kept
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].text.find("corrupt-" + std::to_string(n)), std::string::npos);

        // The store works again afterwards.
        ud->setIntegerForKey("a", n);
        ud->flush();
        EXPECT_EQ(reopen()->getIntegerForKey("a"), n);
        // With the instance gone, nothing in memory can overwrite the content planted by the next
        // round.
        UserDefault::destroyInstance();
        fs::remove(file());
    }
}

// Each generation rewrites every key, so a mix of two flushes would show; the file spans several
// pages, so a torn write would too.
constexpr size_t kPayload = 256;

// Generation 27 stores 256 times 'b' followed by "27" under each of the 64 keys. The letter
// repeats after 26 generations, the number does not.
void writeGeneration(UserDefault* ud, int generation) {
    ud->setIntegerForKey("generation", generation);
    for (int k = 0; k < 64; ++k) {
        ud->setStringForKey("key " + std::to_string(k),
                            std::string(kPayload, static_cast<char>('a' + generation % 26)) +
                                std::to_string(generation));
    }
}

// The stored generation number decides what the 64 strings must be, so one stale string fails. A
// missing number reads as -1 and fails the minimum. A failed ASSERT leaves only this helper, and
// the calling test goes on.
void expectWholeGeneration(UserDefault* ud, int minGeneration) {
    const int generation = ud->getIntegerForKey("generation", -1);
    ASSERT_GE(generation, minGeneration);
    for (int k = 0; k < 64; ++k) {
        ASSERT_EQ(ud->getStringForKey("key " + std::to_string(k)),
                  std::string(kPayload, static_cast<char>('a' + generation % 26)) +
                      std::to_string(generation))
            << "key " << k << " generation " << generation;
    }
}

TEST_F(UserDefaultTest, SurvivesAProcessKilledBetweenWritingAndRenaming) {
    writeGeneration(UserDefault::getInstance(), 1);
    UserDefault::getInstance()->flush();
    // Dropped before the fork, so the child loads its own store from the file instead of
    // inheriting one.
    UserDefault::destroyInstance();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL cannot be caught, so the child gets no chance to tidy up or finish the rename.
        UserDefault::setBeforeRenameHookForTesting([] { raise(SIGKILL); });
        writeGeneration(UserDefault::getInstance(), 2);
        UserDefault::getInstance()->flush();
        // Returning from the test body instead would run the fixture's destructors in the child
        // and delete the folder the parent still needs.
        _exit(3);  // not reached when the hook ran
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The new content was complete beside the old file, which is untouched.
    EXPECT_TRUE(fs::exists(temp_.path() / "UserDefault.xml.tmp"));
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(corruptCopies(), 0);
    expectWholeGeneration(ud, 1);
    EXPECT_EQ(ud->getIntegerForKey("generation"), 1);

    // The leftover temp file does not disturb the next flush.
    writeGeneration(ud, 3);
    ud->flush();
    expectWholeGeneration(reopen(), 3);
}

TEST_F(UserDefaultTest, SurvivesAProcessKilledDuringAFlush) {
    writeGeneration(UserDefault::getInstance(), 0);
    UserDefault::getInstance()->flush();
    UserDefault::destroyInstance();

    // A child starts one above the stored generation and reports only after its first flush, so
    // each round must find at least lastSeen + 1.
    int lastSeen = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // Bounded, in case the parent is gone before it can kill us.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            UserDefault* ud = UserDefault::getInstance();
            for (int g = ud->getIntegerForKey("generation") + 1;
                 std::chrono::steady_clock::now() < deadline; ++g) {
                writeGeneration(ud, g);
                ud->flush();
                if (ready[1] >= 0) {
                    (void)!write(ready[1], "+", 1);
                    close(ready[1]);
                    ready[1] = -1;
                }
            }
            _exit(0);
        }
        // Without the parent's copy of the write end, a child that dies early makes read() return
        // 0 and fail the check instead of blocking forever.
        close(ready[1]);
        // Once the first flush is through, kill at a different moment of the loop each round.
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // The delays run from 0 to 2100 microseconds in steps of 300, and 24 rounds go through
        // them three times.
        std::this_thread::sleep_for(std::chrono::microseconds(round % 8 * 300));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        Log::clear();
        UserDefault* ud = UserDefault::getInstance();
        // A torn file would be logged and set aside on opening, so a silent log and no corrupt
        // copy mean the file parsed.
        EXPECT_TRUE(Log::lines().empty());
        ASSERT_EQ(corruptCopies(), 0);
        expectWholeGeneration(ud, lastSeen + 1);
        lastSeen = ud->getIntegerForKey("generation");
        UserDefault::destroyInstance();
    }
}

}  // namespace
}  // namespace engine
