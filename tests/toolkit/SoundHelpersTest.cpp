/*
 * Calls the sound helpers and checks, on a recorder in place of real audio, which files play, with
 * which settings, and when a call is dropped or cuts off an earlier sound. A table covers the
 * helpers that just play one file. Voice and rubbing sounds depend on time and on global variables
 * holding the latest sound, so the clock is advanced between calls. The last group slides a tool
 * in and out of the window, with an entry sound that depends on a stored setting.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/UserDefault.h"
#include "engine/sprites/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

namespace toolkit_test {
namespace {

class SoundHelpersTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // These globals outlive a test, so values left by an earlier one would otherwise carry
        // over.
        appmanage = 0;
        sndVocal = 0;
        isRubbed = false;
        rubSFX = 0;
        node_ = Sprite::create("toolkit_test_tool.png");
        layer_->addChild(node_);
    }
    Node* node_ = nullptr;
};

struct OneShot {
    const char* name;
    void (*play)();
    const char* file;
};

void PrintTo(const OneShot& c, std::ostream* os) {
    *os << c.name;
}

class OneShotSoundsTest : public SoundHelpersTest, public ::testing::WithParamInterface<OneShot> {};

TEST_P(OneShotSoundsTest, PlaysItsFileOnceWithPlainSettings) {
    GetParam().play();
    const AudioCall* call = lastCall("playEffect");
    // Ends the test before the pointer is used if nothing was played.
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->file, GetParam().file);
    EXPECT_FALSE(call->loop);
    EXPECT_FLOAT_EQ(call->pitch, 1.0f);
    EXPECT_FLOAT_EQ(call->pan, 0.0f);
    EXPECT_FLOAT_EQ(call->gain, 1.0f);
    // Only the last call was examined above; this rules out an extra sound before it.
    EXPECT_EQ(effectsPlayed().size(), 1u);
}

// Two entries may share a file, but the names have to differ because gtest builds the test names
// from them.
INSTANTIATE_TEST_SUITE_P(
    , OneShotSoundsTest,
    ::testing::Values(OneShot{"TapSound", TapSound, "tap button.mp3"},
                      OneShot{"TapButtonSound", TapButtonSound, "tap button.mp3"},
                      OneShot{"ToolEntry", ToolEntry, "object entry.mp3"},
                      OneShot{"ToolExit", ToolExit, "object entry.mp3"},
                      OneShot{"PopUpEntry", PopUpEntry, "pop up Window open.mp3"},
                      OneShot{"PopUpExit", PopUpExit, "pop up Window close.mp3"},
                      OneShot{"PopupOpenSound", PopupOpenSound, "window pop up open.mp3"},
                      OneShot{"PopupCloseSound", PopupCloseSound, "window pop up close.mp3"},
                      OneShot{"PutSound", PutSound, "put sound.mp3"},
                      OneShot{"ToolEntrySound", ToolEntrySound, "tool entry.mp3"},
                      OneShot{"ToolBackSound", ToolBackSound, "Tool back.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The effects switch works through the effects volume, which the home scene sets; the helpers
// leave it alone, so with the switch off the tap is played silently.
TEST_F(SoundHelpersTest, HelpersHonourTheEffectsSwitchThroughTheVolume) {
    AudioEngine::getInstance()->setEffectsVolume(0.0f);
    TapSound();
    Appriciation(node_);
    EXPECT_FLOAT_EQ(recorder().effectsVolume(), 0.0f);
    // Muted sounds are still recorded, one for each helper called: two here and three after the
    // next tap.
    EXPECT_EQ(effectsPlayed().size(), 2u);
    AudioEngine::getInstance()->setEffectsVolume(1.0f);
    TapSound();
    EXPECT_FLOAT_EQ(recorder().effectsVolume(), 1.0f);
    EXPECT_EQ(effectsPlayed().size(), 3u);
}

TEST_F(SoundHelpersTest, SparkleIsOneOfItsFourFiles) {
    const std::set<std::string> files = {"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3",
                                         "Sparkle 5.mp3"};
    std::set<std::string> seen;
    // Sixty draws from four files make a missing one very unlikely. The comparison works both
    // ways: each file must come up and no other may.
    for (int i = 0; i < 60; ++i)
        PlaySparkle();
    for (const std::string& file : effectsPlayed())
        seen.insert(file);
    EXPECT_EQ(seen, files);
}

TEST_F(SoundHelpersTest, PraiseWithinTwoSecondsIsDroppedNotQueued) {
    Appriciation(node_);
    advance(1.0);
    Appriciation(node_);
    // Long enough for a queued second call to have played, so a count of one shows it was
    // discarded.
    advance(3.0);
    EXPECT_EQ(effectsPlayed().size(), 1u);
}

TEST_F(SoundHelpersTest, VoiceAfterTheLockCutsThePreviousOne) {
    playVocal(node_, "first.mp3");
    // Copied now, because the next voice overwrites the global with its own id.
    const unsigned first = sndVocal;
    EXPECT_TRUE(isPlaying(first));
    // Past the two-second lock, so the second voice is let through and stops the first.
    advance(2.5);
    playVocal(node_, "second.mp3");
    EXPECT_FALSE(isPlaying(first));
    EXPECT_TRUE(isPlaying(sndVocal));
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"first.mp3", "second.mp3"}));
}

TEST_F(SoundHelpersTest, RubEveryFramePlaysEveryHalfSecond) {
    std::vector<unsigned> ids;
    for (int frame = 0; frame < 120; ++frame) {
        playRubSFX(node_, "rub.mp3");
        // A changed id means a new sound was started; calls made too early leave the global as it
        // was.
        if (ids.empty() || ids.back() != rubSFX)
            ids.push_back(rubSFX);
        step();
    }
    // 120 frames are two seconds, which at one sound per half second gives four. Each new sound
    // stops the one before, so only the last is still playing.
    EXPECT_EQ(ids.size(), 4u);
    for (size_t i = 0; i + 1 < ids.size(); ++i)
        EXPECT_FALSE(isPlaying(ids[i]));
    EXPECT_TRUE(isPlaying(ids.back()));
}

class ToolSlideTest : public SoundHelpersTest {
protected:
    static void arm(int value) {
        // The entry sound needs a stored 1; with 0 or no stored value the slide is silent.
        UserDefault::getInstance()->setIntegerForKey("Sound_Entry", value);
    }
    static int armed() { return UserDefault::getInstance()->getIntegerForKey("Sound_Entry"); }
};

TEST_F(ToolSlideTest, EnterSlidesInOvershootsAndSettlesWithTheEntrySound) {
    arm(1);
    node_->setPosition(900, 300);
    node_->setVisible(false);
    enterTool(node_, true, 0.2f, 1.0f);
    // The setting is cleared as soon as the slide is requested, not when it starts, and is back at
    // 1 once the slide is over.
    EXPECT_EQ(armed(), 0);
    // Still inside the 0.2 s delay: the tool stays hidden and silent. The next 0.1 s passes the
    // delay, and the tool appears with its sound.
    advance(0.15);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_FALSE(node_->isVisible());
    advance(0.1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"object entry.mp3"});
    EXPECT_TRUE(node_->isVisible());
    float rightmost = -1000;
    for (int i = 0; i < 60; ++i) {
        step();
        // Earlier samples would include the start of the slide near x 900 and drown the small
        // swing at the end.
        if (now() > 1.0)
            rightmost = std::max(rightmost, node_->getPositionX());
    }
    // The slide covers 1000 points, from 900 to -100. Before settling, the tool swings back 70
    // points to the right of its goal, to -30.
    EXPECT_NEAR(rightmost, -30, 2);
    EXPECT_NEAR(node_->getPositionX(), -100, 0.01);
    advance(1.0);
    EXPECT_EQ(armed(), 1);
}

TEST_F(ToolSlideTest, ShortSlidesAndUnarmedSettingsPlayNoEntrySound) {
    arm(1);
    node_->setPosition(-200, 300);
    // The setting is armed, but a slide of 0.1 s is too short for the sound. The flag is false, so
    // the tool moves right: -200 + 1000 = 800.
    enterTool(node_, false, 0.0f, 0.1f);
    advance(0.5);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_NEAR(node_->getPositionX(), 800, 0.01);

    arm(0);
    exitTool(node_, true, 0.0f, 1.0f);
    advance(1.2);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(ToolSlideTest, NoStoredSettingMeansNoEntrySound) {
    node_->setPosition(-200, 300);
    enterTool(node_, false, 0.0f, 1.0f);
    advance(1.2);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(ToolSlideTest, ToolInsideTheWindowOnlyGetsTheSound) {
    arm(1);
    // Within the window, so there is nothing to slide in; only the sound remains.
    node_->setPosition(300, 300);
    enterTool(node_, true, 0.0f, 1.0f);
    advance(1.2);
    EXPECT_EQ(node_->getPosition(), Vec2(300, 300));
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"object entry.mp3"});
}

TEST_F(ToolSlideTest, ExitNudgesOutDrawsBackLeavesAndHides) {
    node_->setPosition(300, 300);
    exitTool(node_, false, 0.0f, 1.0f);
    advance(0.1 + kFrame);
    // The first tenth of the slide nudges the tool 70 points to the left, from 300 to 230.
    EXPECT_NEAR(node_->getPositionX(), 230, 1);
    advance(1.0);
    // The full distance is again 1000 points: 300 - 1000 = -700. The tool is hidden only after it
    // has left.
    EXPECT_NEAR(node_->getPositionX(), -700, 0.01);
    EXPECT_FALSE(node_->isVisible());
}

}  // namespace
}  // namespace toolkit_test
