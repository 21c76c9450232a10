/*
 * Sends the game to the background and back under each on/off pairing of the music and effects
 * switches and checks what happens to the sound and the director. Each case walks to the home
 * scene, sets the two global switches and starts an effect to follow. It then goes to the
 * background and returns, reading the audio recorder's state at each stage. The volume calls
 * recorded after the return are compared, in order, with those the switches permit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "tests/app/ShellRoad.h"

namespace {

// A value of 1 means on; the expectations treat 0 as off.
struct Switches {
    int music;
    int effects;
};

void PrintTo(const Switches& s, std::ostream* os) {
    *os << "music " << s.music << ", effects " << s.effects;
}

class BackgroundAndForeground : public testing::TestWithParam<Switches> {
protected:
    // The switches are globals that outlive the test, so a case that turned one off would silence
    // whatever test runs next in the same process.
    void TearDown() override {
        music = 1;
        effects = 1;
    }
};

// The volume calls made since `from`, in order.
std::vector<std::string> volumeCallsSince(size_t from) {
    const auto& calls = engine::AudioEngine::getInstance()->recorder().calls();
    std::vector<std::string> ops;
    // `from` is the number of calls recorded earlier, which makes it the index of the first newer
    // call.
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].op.find("Volume") != std::string::npos) {
            // `std::to_string` writes six decimals, so a full effects volume reads
            // `setEffectsVolume=1.000000`; the expected strings are built the same way.
            ops.push_back(calls[i].op + "=" + std::to_string(calls[i].gain));
        }
    }
    return ops;
}

TEST_P(BackgroundAndForeground, SilencesThenRestoresBySwitch) {
    harness::GameHarness game;
    ASSERT_NE(shellroad::toHome(game), nullptr);
    game.advance(1.5);  // the home music is on
    // The switches change after the home music has started, so the music-off cases also have music
    // playing to check in the background.
    music = GetParam().music;
    effects = GetParam().effects;
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    const unsigned voice = audio->playEffect("voice.mp3", true);

    game.runtime().enterBackground();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(audio->recorder().musicVolume(), 0.0f);
    EXPECT_EQ(audio->recorder().effectsVolume(), 0.0f);
    EXPECT_TRUE(audio->recorder().isEffectPaused(voice));
    // The music goes on without sound.
    EXPECT_TRUE(audio->recorder().music().playing);

    const size_t before = audio->recorder().calls().size();
    game.runtime().enterForeground();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(audio->recorder().isEffectPaused(voice));
    EXPECT_EQ(audio->recorder().musicVolume(), GetParam().music == 1 ? 1.0f : 0.0f);
    EXPECT_EQ(audio->recorder().effectsVolume(), GetParam().effects == 1 ? 1.0f : 0.0f);
    // A switch that is off adds nothing here. With both off the list is empty, so the return must
    // make no volume call, not even one that sets 0 again.
    std::vector<std::string> expected;
    if (GetParam().music == 1) {
        expected.push_back("setBackgroundMusicVolume=" + std::to_string(1.0f));
    }
    if (GetParam().effects == 1) {
        expected.push_back("setEffectsVolume=" + std::to_string(1.0f));
    }
    EXPECT_EQ(volumeCallsSince(before), expected);
}

INSTANTIATE_TEST_SUITE_P(MusicAndEffects, BackgroundAndForeground,
                         testing::Values(Switches{1, 1}, Switches{1, 0}, Switches{0, 1},
                                         Switches{0, 0}),
                         [](const testing::TestParamInfo<Switches>& info) {
                             return "music" + std::to_string(info.param.music) + "effects" +
                                    std::to_string(info.param.effects);
                         });

}  // namespace
