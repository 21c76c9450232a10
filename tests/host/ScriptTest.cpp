/*
 * Checks the parser that turns script text into a list of commands. A parse gives either a Script
 * or a ScriptError with a line number and a message, and one bad line refuses the whole text even
 * when good lines come before it. Accepted texts are checked command by command, while refused
 * ones come from two tables that feed the same parameterised test.
 */
#include "host/core/Script.h"

#include <gtest/gtest.h>

#include <ostream>

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptTest, ParsesEveryCommandWithItsArguments) {
    // The text mixes in a comment, a blank line and one "\r\n" ending, so it also shows that these
    // add no command and that the carriage return does not spoil the number before it.
    auto result = Script::parse(
        "# level 1\nwait 1.5\n\ntap 100 200\ndown 1 2\r\nmove 3 4\nup 5 6\n"
        "drag 10 20 30 40 0.25\nback\nscreenshot shot.png\nquit\n");
    ASSERT_TRUE(std::holds_alternative<Script>(result));
    const auto& c = std::get<Script>(result).commands();
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].kind, Kind::WAIT);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::TAP);
    EXPECT_EQ(c[1].from, engine::Vec2(100, 200));
    EXPECT_EQ(c[2].kind, Kind::DOWN);
    EXPECT_EQ(c[2].from, engine::Vec2(1, 2));
    EXPECT_EQ(c[3].kind, Kind::MOVE);
    EXPECT_EQ(c[4].kind, Kind::UP);
    EXPECT_EQ(c[5].kind, Kind::DRAG);
    EXPECT_EQ(c[5].from, engine::Vec2(10, 20));
    EXPECT_EQ(c[5].to, engine::Vec2(30, 40));
    EXPECT_DOUBLE_EQ(c[5].seconds, 0.25);
    EXPECT_EQ(c[6].kind, Kind::BACK);
    EXPECT_EQ(c[7].kind, Kind::SCREENSHOT);
    EXPECT_EQ(c[7].file, "shot.png");
    EXPECT_EQ(c[8].kind, Kind::QUIT);
    EXPECT_EQ(c[8].line, 11);
}

// A text that must be refused, with the line the error has to name.
struct BadLine {
    const char* text;
    int line;
};

// Lets GoogleTest show the case as readable text instead of raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << "line " << c.line << ": " << c.text;
}

class ScriptRefusesTest : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptRefusesTest, NamesTheLine) {
    auto result = Script::parse(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << GetParam().text;
    const auto& error = std::get<ScriptError>(result);
    EXPECT_EQ(error.line, GetParam().line);
    // Only the presence of a message is checked, so its wording can change freely.
    EXPECT_FALSE(error.message.empty());
}

INSTANTIATE_TEST_SUITE_P(Malformed, ScriptRefusesTest,
                         testing::Values(BadLine{"jump 1 2\n", 1}, BadLine{"wait\n", 1},
                                         BadLine{"wait 1\ntap 1\n", 2}, BadLine{"tap 1 2 3\n", 1},
                                         BadLine{"wait 1\n\ntap x 2\n", 3}, BadLine{"wait -1\n", 1},
                                         BadLine{"wait nan\n", 1}, BadLine{"drag 1 2 3 4\n", 1},
                                         BadLine{"back now\n", 1}, BadLine{"screenshot\n", 1},
                                         BadLine{"screenshot a b.png\n", 1},
                                         BadLine{"wait 1e999\n", 1}, BadLine{"TAP 1 2\n", 1}));

// Just inside the ranges is a script; just outside names the line.
INSTANTIATE_TEST_SUITE_P(OutOfRange, ScriptRefusesTest,
                         testing::Values(BadLine{"wait 86400.001\n", 1}, BadLine{"wait 1e10\n", 1},
                                         BadLine{"wait 1\nwait 1e300\n", 2},
                                         BadLine{"drag 1 2 3 4 1e10\n", 1},
                                         BadLine{"tap 1000001 2\n", 1},
                                         BadLine{"move 0 -1e300\n", 1},
                                         BadLine{"drag 1 2 3 1e7 1\n", 1}));

// The bounds are inclusive: a wait of 86400 passes where 86400.001 is refused, and a coordinate of
// 1000000 passes where 1000001 is refused. Exponent forms such as 1e6 are read as numbers too.
TEST(ScriptTest, TheLargestWaitAndCoordinatesAreAccepted) {
    auto result = Script::parse("wait 86400\ntap 1000000 -1000000\ndrag 0 0 1e6 1e6 86400\n");
    ASSERT_TRUE(std::holds_alternative<Script>(result));
    const auto& c = std::get<Script>(result).commands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_DOUBLE_EQ(c[0].seconds, 86400);
    // A million fits a float exactly, so comparing for equality works here.
    EXPECT_EQ(c[1].from, engine::Vec2(1e6f, -1e6f));
    EXPECT_DOUBLE_EQ(c[2].seconds, 86400);
}

// Having nothing to do is not an error: blank lines, comments and lines of spaces give a Script
// without commands.
TEST(ScriptTest, EmptyTextIsAnEmptyScript) {
    auto result = Script::parse("\n# nothing\n   \n");
    ASSERT_TRUE(std::holds_alternative<Script>(result));
    EXPECT_TRUE(std::get<Script>(result).commands().empty());
}

}  // namespace
}  // namespace host
