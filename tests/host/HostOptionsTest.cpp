/*
 * Checks how command-line words become settings and which folder the host writes to. Parsing takes
 * the words plus a fallback assets folder and hands back either a filled HostOptions or a
 * std::string for a refusal, so the tests ask the variant which one it holds before reading it.
 * The folder choice is tested apart from parsing, on options set by hand, with the two base paths
 * passed in as arguments.
 */
#include "host/core/HostOptions.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(HostOptionsTest, ReadsEveryOption) {
    auto parsed = HostOptions::parse(
        {"--headless", "--script", "s.txt", "--trace", "t.txt", "--seed", "42", "--assets", "/a",
         "--frame", "1080x1920", "--seconds", "2.5", "--writable", "/w"},
        "/default");
    // Stops the test on a refusal; std::get on the wrong alternative would throw
    // std::bad_variant_access instead.
    ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed));
    const auto& o = std::get<HostOptions>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.traceFile, "t.txt");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.assetsDir, "/a");
    // The number before the x is the width and the one after it the height.
    EXPECT_EQ(o.frameSize, engine::Size(1080, 1920));
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.writableDir, "/w");
}

TEST(HostOptionsTest, DefaultsWithoutOptions) {
    auto parsed = HostOptions::parse({}, "/default");
    ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed));
    const auto& o = std::get<HostOptions>(parsed);
    EXPECT_FALSE(o.headless);
    // The fallback comes through because --assets is absent; the test above passes the same
    // fallback and gets "/a".
    EXPECT_EQ(o.assetsDir, "/default");
    EXPECT_EQ(o.frameSize, engine::Size(768, 1024));
}

TEST(HostOptionsTest, RefusesBadOptions) {
    // Each inner list is a whole command line. "1x" shows that a number must use up its entire
    // word, and "0x10" is a frame of zero width, not a hexadecimal number.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--seed"},
                                                                  {"--seed", "-3"},
                                                                  {"--seed", "1x"},
                                                                  {"--frame", "768"},
                                                                  {"--frame", "0x10"},
                                                                  {"--seconds", "-1"},
                                                                  {"--script"},
                                                                  {"--writable"},
                                                                  {"--writable", ""},
                                                                  {"--fullscreen"}}) {
        // Reading args[0] needs each list above to hold at least one word.
        EXPECT_TRUE(std::holds_alternative<std::string>(HostOptions::parse(args, "/d"))) << args[0];
    }
}

// The window game keeps its settings in the user's data folder; the headless host keeps a fresh
// folder per run unless told otherwise.
TEST(HostOptionsTest, ChoosesTheWritableFolder) {
    HostOptions window;
    EXPECT_EQ(window.writableFolder("/xdg", "/home/u"), "/xdg/doctor-game");
    EXPECT_EQ(window.writableFolder(nullptr, "/home/u"), "/home/u/.local/share/doctor-game");
    // A relative first path counts as unset, just like null and "", so the home folder decides.
    EXPECT_EQ(window.writableFolder("relative", "/home/u"), "/home/u/.local/share/doctor-game");
    EXPECT_EQ(window.writableFolder("", "/home/u"), "/home/u/.local/share/doctor-game");
    EXPECT_EQ(window.writableFolder(nullptr, nullptr), "");

    HostOptions headless;
    headless.headless = true;
    EXPECT_EQ(headless.writableFolder("/xdg", "/home/u"), "");

    // A chosen folder wins in both modes and comes back as given, without the "/doctor-game"
    // ending.
    for (bool isHeadless : {false, true}) {
        HostOptions chosen;
        chosen.headless = isHeadless;
        chosen.writableDir = "/picked";
        EXPECT_EQ(chosen.writableFolder("/xdg", "/home/u"), "/picked");
    }
}

}  // namespace
}  // namespace host
