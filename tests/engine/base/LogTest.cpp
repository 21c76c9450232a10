/*
 * Exercises the log through its stored lines, its observers and the assert macro. Each line keeps
 * its text, tag and priority together with the time FrameClock had when it was written. Log and
 * FrameClock are shared by the whole process, so the fixture resets both before and after each
 * test.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FrameClock.h"

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        FrameClock::reset();
    }
    void TearDown() override {
        Log::clear();
        FrameClock::reset();
    }
};

TEST_F(LogTest, KeepsFormattedLinesByteForByte) {
    log("%s|%d|%.2f|%c", "the cat's  paw", -7, 1.5, 'x');
    log("two\nlines\n");
    // Long enough to show that text is not cut to a small formatting buffer.
    const std::string longText(5000, 'z');
    log("%s", longText.c_str());
    Log::writeTagged(Log::WARN, "engine debug info", "%s=%u", "level", 3u);

    const auto& lines = Log::lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "the cat's  paw|-7|1.50|x");
    EXPECT_EQ(lines[0].tag, "");
    EXPECT_EQ(lines[1].text, "two\nlines\n");
    EXPECT_EQ(lines[2].text, longText);
    EXPECT_EQ(lines[3].tag, "engine debug info");
    EXPECT_EQ(lines[3].text, "level=3");
    EXPECT_EQ(lines[3].priority, Log::WARN);
}

TEST_F(LogTest, LinesCarryTheFrameTime) {
    Log::write("at start");
    // 0.25 is exact in binary, so two steps add up to exactly 0.5, and the frame number counts the
    // calls to advance.
    FrameClock::advance(0.25);
    FrameClock::advance(0.25);
    Log::write("later");
    ASSERT_EQ(Log::lines().size(), 2u);
    EXPECT_DOUBLE_EQ(Log::lines()[0].time, 0.0);
    EXPECT_DOUBLE_EQ(Log::lines()[1].time, 0.5);
    EXPECT_EQ(FrameClock::frame(), 2u);
}

TEST_F(LogTest, ObserversSeeLinesUntilRemovedEvenFromInsideACallback) {
    std::vector<std::string> seen;
    std::vector<std::string> once;
    const int id = Log::addObserver([&](const LogLine& line) { seen.push_back(line.text); });
    // Declared before the observer is added, because the callback reads it by reference when a
    // line arrives, after addObserver has returned the id.
    int selfId = 0;
    selfId = Log::addObserver([&](const LogLine& line) {
        once.push_back(line.text);
        Log::removeObserver(selfId);
    });
    log("a");
    log("b");
    // Both observers are gone by now, yet "c" is still stored, hence three lines at the end.
    Log::removeObserver(id);
    log("c");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(once, (std::vector<std::string>{"a"}));
    EXPECT_EQ(Log::lines().size(), 3u);
}

TEST_F(LogTest, EngineAssertOnlyLogsWhenTheConditionFails) {
    const int zero = 0;
    ENGINE_ASSERT(zero == 0, "never shown");
    EXPECT_TRUE(Log::lines().empty());
    ENGINE_ASSERT(zero == 1, "zero is not one");
    ASSERT_EQ(Log::lines().size(), 1u);
    // Searching for the two parts, message and condition text, leaves the rest of the wording free
    // to change.
    EXPECT_NE(Log::lines()[0].text.find("zero is not one"), std::string::npos);
    EXPECT_NE(Log::lines()[0].text.find("zero == 1"), std::string::npos);
    EXPECT_EQ(Log::lines()[0].priority, Log::ERROR);
}

}  // namespace
}  // namespace engine
