/*
 * Checks the audio engine through its recorder, which logs calls and models which effects and
 * music are on, so no sound device is needed. Play calls return ids that later pause, resume and
 * stop calls use, and the tests read the outcome from the recorder's log and state. Time comes
 * from FrameClock and moves only when a test advances it, which makes recorded times and the ends
 * of sounds exact. The last test adds a fake backend and compares what it is told with what is
 * logged.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/FrameClock.h"

namespace engine {
namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is a single shared instance, so it is discarded before the test as well as
        // after. Otherwise calls, volumes and effects left by earlier code would show up in the
        // counts, and recorded times would not start from 0.
        AudioEngine::destroyInstance();
        FrameClock::reset();
        audio_ = AudioEngine::getInstance();
    }
    void TearDown() override {
        AudioEngine::destroyInstance();
        FrameClock::reset();
    }
    const AudioRecorder& recorder() const { return audio_->recorder(); }
    // Lists the effects that are on in the recorder's order, paused ones included; isEffectPlaying
    // is the stricter question.
    std::vector<unsigned> playingIds() const {
        std::vector<unsigned> ids;
        for (const auto& effect : recorder().playingEffects()) {
            ids.push_back(effect.id);
        }
        return ids;
    }

    AudioEngine* audio_ = nullptr;
};

TEST_F(AudioEngineTest, EffectIdsAreNeverZeroAndNeverRepeat) {
    std::set<unsigned> ids;
    for (int i = 0; i < 300; ++i) {
        // A third of the calls pass an empty name. They still get a fresh id other than zero, but
        // only the other 200 show up as playing.
        const unsigned id = audio_->playEffect(i % 3 == 0 ? "" : "sfx/missing file.mp3");
        EXPECT_NE(id, 0u);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 300u);
    // An empty name is logged but plays nothing.
    EXPECT_EQ(recorder().calls().size(), 300u);
    EXPECT_EQ(recorder().playingEffects().size(), 200u);
    // The set is sorted, so this is the lowest id, expected to be that of the first call, which
    // had an empty name.
    EXPECT_FALSE(recorder().isEffectPlaying(*ids.begin()));
}

TEST_F(AudioEngineTest, RecordsEveryCallWithItsArgumentsAndTime) {
    const std::string name = "Cat's meow 2.MP3";
    // Steps of 0.5 and 0.25 are exact in binary, so the calls are stamped 0.5 and 0.75 without
    // rounding.
    FrameClock::advance(0.5);
    const unsigned id = audio_->playEffect(name, true, 1.5f, -0.25f, 0.75f);
    FrameClock::advance(0.25);
    audio_->stopEffect(id);

    const auto& calls = recorder().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_DOUBLE_EQ(calls[0].time, 0.5);
    EXPECT_EQ(calls[0].op, "playEffect");
    EXPECT_EQ(calls[0].file, name);
    EXPECT_EQ(calls[0].id, id);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[0].pitch, 1.5f);
    EXPECT_EQ(calls[0].pan, -0.25f);
    EXPECT_EQ(calls[0].gain, 0.75f);
    EXPECT_DOUBLE_EQ(calls[1].time, 0.75);
    EXPECT_EQ(calls[1].op, "stopEffect");
    EXPECT_EQ(calls[1].id, id);
}

TEST_F(AudioEngineTest, LoopFlagsAndPauseResumeOfEachAndAll) {
    const unsigned once = audio_->playEffect("once.wav");
    const unsigned looped = audio_->playEffect("loop.wav", true);
    EXPECT_FALSE(recorder().isEffectLooping(once));
    EXPECT_TRUE(recorder().isEffectLooping(looped));

    // Pausing one effect leaves the other running, so the pause of all that follows meets one
    // effect already paused and one still playing.
    audio_->pauseEffect(once);
    EXPECT_TRUE(recorder().isEffectPaused(once));
    EXPECT_FALSE(recorder().isEffectPlaying(once));
    audio_->pauseAllEffects();
    EXPECT_TRUE(recorder().isEffectPaused(looped));
    EXPECT_EQ(playingIds(), (std::vector<unsigned>{once, looped}));  // paused ones are still on
    // Resuming all also wakes the effect that was paused on its own; the engine does not keep the
    // two kinds of pause apart.
    audio_->resumeAllEffects();
    EXPECT_TRUE(recorder().isEffectPlaying(once));
    EXPECT_TRUE(recorder().isEffectPlaying(looped));

    audio_->stopEffect(once);
    EXPECT_EQ(playingIds(), (std::vector<unsigned>{looped}));
    audio_->stopAllEffects();
    EXPECT_TRUE(playingIds().empty());
}

TEST_F(AudioEngineTest, StaleAndZeroIdsAreHarmless) {
    const unsigned kept = audio_->playEffect("kept.wav", true);
    const unsigned stopped = audio_->playEffect("stopped.wav");
    audio_->stopEffect(stopped);
    // Three ids without a live effect: zero, which is never handed out, one already stopped, and
    // one far beyond those issued.
    for (const unsigned id : {0u, stopped, stopped + 1000}) {
        audio_->pauseEffect(id);
        audio_->resumeEffect(id);
        audio_->stopEffect(id);
        EXPECT_FALSE(recorder().isEffectPlaying(id));
        EXPECT_FALSE(recorder().isEffectPaused(id));
    }
    audio_->resumeEffect(kept);  // not paused: nothing changes
    EXPECT_EQ(playingIds(), (std::vector<unsigned>{kept}));
    EXPECT_TRUE(recorder().isEffectPlaying(kept));
    // Calls that change nothing are logged too: two plays and a stop, three calls for each of
    // three ids, and the last resume.
    EXPECT_EQ(recorder().calls().size(), 3u + 9u + 1u);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndRecorded) {
    EXPECT_EQ(audio_->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio_->getEffectsVolume(), 1.0f);
    struct Case {
        float set, expected;
    };
    for (const Case c : {Case{0.3f, 0.3f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}}) {
        audio_->setBackgroundMusicVolume(c.set);
        // Half the value gives the effects volume a different input from the music, so mixing up
        // the two would show: 0.3 must give 0.3 and 0.15. For 2.0 both end at 1, and for -1.0 both
        // end at 0.
        audio_->setEffectsVolume(c.set * 0.5f);
        EXPECT_EQ(audio_->getBackgroundMusicVolume(), c.expected);
        EXPECT_EQ(audio_->getEffectsVolume(), std::clamp(c.set * 0.5f, 0.0f, 1.0f));
        // The effects volume was set last, so the music call is the one before it in the log. Its
        // gain holds the clamped value, not the one passed in.
        EXPECT_EQ(recorder().calls()[recorder().calls().size() - 2].gain, c.expected);
    }
}

TEST_F(AudioEngineTest, BackgroundMusicState) {
    const std::string song = "music/Doctor's theme.ogg";
    audio_->playBackgroundMusic(song, true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder().music().file, song);
    EXPECT_TRUE(recorder().music().loop);
    audio_->pauseBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_TRUE(recorder().music().paused);
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    // Stopping clears the file from the music state, yet the logged stop call still names the song
    // that was stopped.
    EXPECT_EQ(recorder().music().file, "");
    EXPECT_EQ(recorder().calls().back().file, song);
    // An empty name starts no music, just as it starts no effect.
    audio_->playBackgroundMusic("");
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, KnownLengthsEndOneShotsButNotLoopsOrPausedTime) {
    // Gives sounds a length of 1 s; the negative length marks one whose end is unknown, so that
    // effect stays on until it is stopped.
    audio_->recorder().setDurationProvider(
        [](const std::string& file) { return file == "unknown.wav" ? -1.0 : 1.0; });
    const unsigned once = audio_->playEffect("one second.wav");
    const unsigned looped = audio_->playEffect("one second.wav", true);
    const unsigned unknown = audio_->playEffect("unknown.wav");
    audio_->playBackgroundMusic("song.ogg");

    FrameClock::advance(0.5);
    // Half of the second is used up here. The 2 s in pause are not counted, so the effect resumes
    // at 2.5 and is over at 3.0, exactly when its length is reached.
    audio_->pauseEffect(once);
    FrameClock::advance(2.0);  // paused time does not count
    audio_->resumeEffect(once);
    EXPECT_TRUE(recorder().isEffectPlaying(once));
    // The song was not paused with the effect, so its second ran out at 1.0.
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    FrameClock::advance(0.5);
    EXPECT_FALSE(recorder().isEffectPlaying(once));
    EXPECT_EQ(playingIds(), (std::vector<unsigned>{looped, unknown}));
    audio_->stopEffect(once);  // already over: harmless
    EXPECT_EQ(playingIds(), (std::vector<unsigned>{looped, unknown}));
}

TEST_F(AudioEngineTest, UnloadStopsTheEffectsOfThatFile) {
    const unsigned a = audio_->playEffect("a.wav", true);
    audio_->playEffect("b.wav", true);
    const unsigned a2 = audio_->playEffect("a.wav");
    audio_->preloadEffect("a.wav");
    audio_->unloadEffect("a.wav");
    EXPECT_FALSE(recorder().isEffectPlaying(a));
    EXPECT_FALSE(recorder().isEffectPlaying(a2));
    EXPECT_EQ(recorder().playingEffects().size(), 1u);
}

// Turns each backend call into a line of text, so that one comparison covers which calls arrive,
// in what order and with which ids.
class FakeBackend : public AudioBackend {
public:
    explicit FakeBackend(std::vector<std::string>& log) : log_(log) {}
    void playBackgroundMusic(const std::string& file, bool loop) override {
        log_.push_back("music " + file + (loop ? " loop" : ""));
    }
    void stopBackgroundMusic(bool) override { log_.push_back("stop music"); }
    void pauseBackgroundMusic() override { log_.push_back("pause music"); }
    void resumeBackgroundMusic() override { log_.push_back("resume music"); }
    void rewindBackgroundMusic() override { log_.push_back("rewind music"); }
    void setBackgroundMusicVolume(float v) override {
        log_.push_back("music volume " + std::to_string(v));
    }
    // Loop, pitch, pan and gain are left out of the line; the recorder's log is where the tests
    // check them.
    void playEffect(unsigned id, const std::string& file, bool, float, float, float) override {
        log_.push_back("play " + std::to_string(id) + " " + file);
    }
    void stopEffect(unsigned id) override { log_.push_back("stop " + std::to_string(id)); }
    void pauseEffect(unsigned id) override { log_.push_back("pause " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { log_.push_back("resume " + std::to_string(id)); }
    void setEffectsVolume(float v) override {
        log_.push_back("effects volume " + std::to_string(v));
    }
    void preloadBackgroundMusic(const std::string& file) override {
        log_.push_back("preload music " + file);
    }
    void preloadEffect(const std::string& file) override { log_.push_back("preload " + file); }
    void unloadEffect(const std::string& file) override { log_.push_back("unload " + file); }

private:
    std::vector<std::string>& log_;
};

TEST_F(AudioEngineTest, ABackendPlaysWhileTheRecorderKeepsLogging) {
    std::vector<std::string> heard;
    // Set before the backend exists, to show that a new backend is first told the current volumes.
    // They appear as 1.000000 and 0.500000 because std::to_string prints six decimals.
    audio_->setEffectsVolume(0.5f);
    audio_->setBackend(std::make_unique<FakeBackend>(heard));
    const unsigned a = audio_->playEffect("a.wav");
    // Logged by the recorder but not passed on, so the backend hears of two effects only.
    audio_->playEffect("");
    const unsigned b = audio_->playEffect("b.wav", true);
    audio_->pauseEffect(a);
    // The first effect is already paused, so the backend gets a pause for b alone, while resuming
    // and stopping all reach both effects one by one.
    audio_->pauseAllEffects();
    audio_->resumeAllEffects();
    audio_->stopAllEffects();
    audio_->playBackgroundMusic("song.ogg", true);

    const auto n = [](unsigned id) { return std::to_string(id); };
    EXPECT_EQ(heard,
              (std::vector<std::string>{
                  "music volume 1.000000", "effects volume 0.500000", "play " + n(a) + " a.wav",
                  "play " + n(b) + " b.wav", "pause " + n(a), "pause " + n(b), "resume " + n(a),
                  "resume " + n(b), "stop " + n(a), "stop " + n(b), "music song.ogg loop"}));
    // A call for all effects is one entry here however many backend calls it causes: one volume,
    // three plays, one pause, three calls for all and the music.
    EXPECT_EQ(recorder().calls().size(), 9u);

    std::vector<std::string> seen;
    // Added late, the observer sees only calls made from now on, not the nine already logged.
    audio_->recorder().addObserver([&](const AudioCall& call) { seen.push_back(call.op); });
    audio_->rewindBackgroundMusic();
    EXPECT_EQ(seen, (std::vector<std::string>{"rewindBackgroundMusic"}));
    EXPECT_EQ(heard.back(), "rewind music");
}

}  // namespace
}  // namespace engine
