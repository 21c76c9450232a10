/*
 * Plays level 12 from its tile to the completion popup and leaves through one of the popup's three
 * buttons, one full run for each. A `Timeline` is set to watch named moments before play starts
 * and records them together with the sounds while the steps from `LevelTwelveRoad` are played.
 * Only after the popup has come up are most of the times compared, each as seconds after an anchor
 * moment. The watches read the live level, so they are stopped before a button replaces it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Email_Popup.h"
#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/LevelGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/RenderTexture.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/kitten_birth/LevelTwelveRoad.h"

namespace {

using namespace leveltwelve;
using harness::Expect;
using harness::followsTimeline;
using harness::sound;
using harness::Timeline;

// `viewDone` runs in the timer pass, after that frame's actions, so the sequence it starts on
// the background takes its first step a frame later.
constexpr double kAfterTimerPass = 1.0 / 60;

// Searches the effects now playing for the cry by its file name, so it turns false as soon as the
// sound has ended or been stopped.
bool crying() {
    for (const auto& effect : engine::AudioEngine::getInstance()->recorder().playingEffects()) {
        if (effect.file == "Baby Cry.mp3")
            return true;
    }
    return false;
}

// The moments a player sees: tools offered, steps done, the popup.
void watchTheLevel(Timeline& timeline, BirthBaby* level) {
    // The inner lambda copies `icon`, because it is still called after `watchOffer` has returned.
    const auto watchOffer = [&](const std::string& name, const engine::Sprite* icon) {
        timeline.watch(name, [icon] { return offered(icon); });
    };
    watchOffer("syringe offered", level->icon(BirthBaby::kSyringe));
    watchOffer("marker offered", level->icon(BirthBaby::kMarker));
    watchOffer("knife offered", level->icon(BirthBaby::kSkinKnife));
    watchOffer("ear bud offered", level->icon(BirthBaby::kEarBud));
    watchOffer("first clips offered", level->clipIcon(1));
    watchOffer("second clips offered", level->clipIcon(3));
    watchOffer("gloves offered", level->icon(BirthBaby::kGloves));
    watchOffer("scissors offered", level->icon(BirthBaby::kScissors));
    watchOffer("needle offered", level->icon(BirthBaby::kNeedle));
    timeline.watch("iodine done", [level] {
        return level->icon(BirthBaby::kCotton)->getOpacity() == BirthBaby::kDimmed;
    });
    timeline.watch("injected",
                   [level] { return level->syringe()->getTag() == BirthBaby::kSyringeEmptied; });
    timeline.watch("marked", [level] { return level->markedDots() == BirthBaby::kMarkerDots; });
    timeline.watch("skin cut",
                   [level] { return level->skinCuts() == BirthBaby::kIncisionTargets; });
    // This comes true twice in a run, once for each cleaning, which is why the checks on it pick
    // the occurrence by number.
    timeline.watch("blood cleaned",
                   [level] { return level->bloodStain()->getPositionX() == 100000; });
    // A clip pair that has been set is scaled to 0 across, which also makes `offered` false for
    // it.
    timeline.watch("first clips set", [level] { return level->clipIcon(1)->getScaleX() == 0; });
    timeline.watch("second clips set", [level] { return level->clipIcon(3)->getScaleX() == 0; });
    timeline.watch("uterus cut",
                   [level] { return level->uterusCuts() == BirthBaby::kUterusLines; });
    timeline.watch("gloves on", [level] { return level->gloveRight()->isVisible(); });
    // `n` is captured by value so that each watch keeps its own count after the loop ends.
    for (int n = 1; n <= 5; ++n)
        timeline.watch("pull " + std::to_string(n), [level, n] { return level->pulls() == n; });
    // The pull count ties this to the time between the fourth and the fifth pull, and the empty
    // hand keeps it false while the scissors are still held.
    timeline.watch("cord cut", [level] {
        return level->pulls() == 4 && level->tool() == BirthBaby::kNoTool &&
               level->icon(BirthBaby::kScissors)->getOpacity() == BirthBaby::kDimmed;
    });
    // The tag alone would not say which pull it allows; with four pulls done it can only be the
    // fifth.
    timeline.watch("pull allowed", [level] {
        return level->pulls() == 4 && level->gloveRight()->getTag() == BirthBaby::kPullReady;
    });
    timeline.watch("closable",
                   [level] { return level->gloveRight()->getTag() == BirthBaby::kClosable; });
    timeline.watch("closed",
                   [level] { return level->gloveRight()->getTag() == BirthBaby::kClosed; });
    // The cry starts at the second pull, so silence alone would already be true before it. Asking
    // for five pulls leaves only the end of the cry.
    timeline.watch("cry stopped", [level] { return level->pulls() == 5 && !crying(); });
    timeline.watch("stitched", [level] { return level->stitchesDone() == BirthBaby::kStitches; });
    timeline.watch("popup", [level] { return level->popup() != nullptr; });
}

// A child waits for the voice to finish before the next step, so every line is heard.
void waitForTheVoice(GameHarness& game, BirthBaby* level) {
    // The voice counts as finished once its runner has no actions left. The wait gives up after 8
    // s without a failure.
    game.waitUntil([level] { return level->voiceRunner()->getNumberOfRunningActions() == 0; }, 8);
}

// The way out of the popup. Next moves `RunningLevel` on to 13, while replay and level select
// leave it at 12.
enum class PopupButton { kNext, kReplay, kLevel };

struct RunCase {
    const char* name;
    PopupButton button;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `RunCase`. Failures then show the case's name and not its raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelTwelve : public testing::TestWithParam<RunCase> {};

// From the twelfth tile through every step, with the steps' times, to the completion popup and
// on through one of its buttons.
TEST_P(LevelTwelve, PlaysFromItsTileToTheCompletionPopup) {
    GameHarness game;
    // Made before the level is entered, since the opening time below is worked out from the
    // recorded arrival of the scene.
    Timeline timeline(game);
    harness::SceneSequence sequence(game);
    BirthBaby* level = toLevel(game);
    ASSERT_NE(level, nullptr);
    // Log lines from the way to the level are left out of the check at the end.
    const size_t logBefore = game.logLines().size();
    EXPECT_EQ(RunningLevel, 12);
    EXPECT_EQ(Which_Level, 7);
    watchTheLevel(timeline, level);
    // The scene opens as its 1 s round fade begins.
    const double opened = *timeline.timeOf(harness::scene("BirthBaby")) - 1.0;
    // The scene is recorded 1 s after it opens, so the first voice line falls together with that
    // record and the second follows 3.96 s later.
    waitForTheVoice(game, level);
    EXPECT_TRUE(
        followsTimeline(timeline, opened,
                        {{1.0, sound("LET'S HELP MOM TO GIVE BIRTH TO BEAUTIFUL BABY .mp3")},
                         {4.96, sound("APPLY THE GEL .mp3")}}));

    // The steps build on one another, so a step that fails ends the run here; the comparisons of
    // times further down only report and go on.
    ASSERT_TRUE(iodine(game, level));
    waitForTheVoice(game, level);
    ASSERT_TRUE(injection(game, level));
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kMarker)));
    trace(game, level, kMarkerIcon, markerPath());
    waitForTheVoice(game, level);
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kSkinKnife)));
    trace(game, level, kKnifeIcon, skinCutPath());
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kEarBud)));
    ASSERT_TRUE(cleanBlood(game, level, kBloodFirst));
    waitForTheVoice(game, level);
    // The icon is not waited for here. The pair rises 0.5 s after the cleaning and its voice line
    // comes at 1.0 s, so the wait for the voice gives it time.
    tapAt(game, level, kClipIcon1);
    waitForTheVoice(game, level);
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kUterusKnife)));
    trace(game, level, kKnifeIcon, uterusCutPath(), 6);
    // Quick cuts overlap their 0.1 s bar moves, so the hidden bar stands short of 100 %; it only
    // has to be off 0 % for the second cleaning to know the uterus is cut.
    EXPECT_GT(level->uterusProgress()->getPercentage(), 0);
    waitForTheVoice(game, level);
    ASSERT_TRUE(cleanBlood(game, level, kBloodSecond));
    waitForTheVoice(game, level);
    tapAt(game, level, kClipIcon3);
    waitForTheVoice(game, level);
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kGloves)));
    downAt(game, level, kGlovesIcon);
    slide(game, level, kGlovesIcon, kGlovesDrop, 10);
    upAt(game, level, kGlovesDrop);
    for (int n = 1; n <= 4; ++n) {
        pull(game, level);
        // Far longer than the 0.3 s used on the road to the stitches. The scissors rise with the
        // fourth pull, so they are up when `cutCord` reaches for them.
        game.advance(1.5);
    }
    ASSERT_TRUE(cutCord(game, level));
    ASSERT_TRUE(game.waitUntil(
        [&] { return level->gloveRight()->getTag() == BirthBaby::kPullReady; }, 2.5));
    pull(game, level);
    // Fails only if the kitten still shows although the fifth pull was not counted; a hidden
    // kitten passes with any count.
    EXPECT_FALSE(level->kitten()->isVisible() && level->pulls() < 5);
    ASSERT_TRUE(
        game.waitUntil([&] { return level->gloveRight()->getTag() == BirthBaby::kClosable; }, 3));
    // The uterus can be closed 2.3 s after the fifth pull, but the stitching line only starts at
    // 3.76 s. Tapping at once would close it before that line is heard.
    waitForTheVoice(game, level);
    tapAt(game, level, kUterusGrip);
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kNeedle)));
    trace(game, level, kNeedleIcon, stitchPath());
    // The popup is due about 5.07 s after the last stitch, so 6 s leaves a little under a second
    // to spare.
    ASSERT_TRUE(game.waitUntil([&] { return level->popup() != nullptr; }, 6));

    // Each entry is an anchor and what must follow it, in seconds from the anchor. After "marked",
    // for example, the particle sound is due at 0.3 s, the knife at 0.5 s and the voice at 1.3 s.
    // The cleanings are not in this table because their anchor occurs twice.
    const std::vector<std::pair<std::string, std::vector<Expect>>> steps = {
        {"iodine done",
         {{0.5, "syringe offered"}, {1.0, sound("IT'S TIME TO GIVE AN injection.mp3")}}},
        {"injected", {{1.3, sound("particle 1.mp3")}, {1.3, "marker offered"}}},
        {"marked",
         {{0.3, sound("particle 1.mp3")},
          {0.5, "knife offered"},
          {1.3, sound("NOW CAREFULLY MAKE A CUT .mp3")}}},
        {"skin cut", {{0.3, sound("particle 1.mp3")}, {0.5, "ear bud offered"}}},
        {"first clips set",
         {{0.3, sound("particle 1.mp3")},
          {0.5, sound("NOW CAREFULLY MAKE A CUT .mp3")},
          {0.5, "knife offered"}}},
        {"uterus cut",
         {{0.3, sound("particle 1.mp3")},
          {0.5, "ear bud offered"},
          {1.0, sound("CLEAN THE BLOOD WITH THE COTTON .mp3")}}},
        {"second clips set",
         {{0.3, sound("particle 1.mp3")},
          {0.5, "gloves offered"},
          {1.0, sound("USE THE HAND GLOVES TO TAKE THE BABY OUT .mp3")}}},
        {"gloves on", {{0.2, sound("particle 1.mp3")}}},
        {"pull 2", {{0, sound("Baby Cry.mp3")}}},
        {"pull 4", {{0, "scissors offered"}}},
        {"cord cut",
         {{1.0, sound("Clip Use.mp3")}, {1.3, sound("particle 1.mp3")}, {1.9, "pull allowed"}}},
        {"pull 5",
         {{1.0, sound("CONGRATULATIONS IT'S A GIRL .mp3")},
          {2.3, "closable"},
          {2.8, "cry stopped"},
          {3.76, sound("STITCHING TIME .mp3")}}},
        {"closed", {{1.0, "needle offered"}}},
        {"stitched",
         {{0.3, sound("particle 1.mp3")},
          {2.0, sound("PhaseCompleted.mp3")},
          {2.1 + kAfterTimerPass, sound("WELL DONE YOU DID A PERFECT JOB .mp3")},
          {5.05 + kAfterTimerPass, "popup"}}},
    };
    for (const auto& [anchor, expected] : steps)
        EXPECT_TRUE(followsTimeline(timeline, anchor, expected)) << anchor;
    // The two cleanings each raise their clip pair and ask for it.
    for (int cleaning : {1, 2}) {
        // The last argument picks the first or the second "blood cleaned". The times are the same
        // for both, and only the clip pair differs.
        EXPECT_TRUE(
            followsTimeline(timeline, "blood cleaned",
                            {{0.2, sound("particle 1.mp3")},
                             {0.5, cleaning == 1 ? "first clips offered" : "second clips offered"},
                             {1.0, sound("PUT THE  CLIP .mp3")}},
                            cleaning))
            << "cleaning " << cleaning;
    }

    // The popup lies in the layer's squeezed space; its buttons lead on.
    welldone* popup = level->popup();
    EXPECT_EQ(popup->getParent(), level);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.26f);
    // The watches hold plain pointers to the level and its sprites, which must not be read once a
    // button has led to another scene.
    timeline.stopWatching();
    game.advance(1.5);
    switch (GetParam().button) {
        case PopupButton::kNext:
            // The level number changes with the tap itself and is checked before the loading scene
            // has come up.
            shellroad::tapIn(game, popup, shellroad::kPopupNext);
            EXPECT_EQ(RunningLevel, 13);
            EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
            break;
        case PopupButton::kReplay: {
            shellroad::tapIn(game, popup, shellroad::kPopupReplay);
            EXPECT_EQ(RunningLevel, 12);
            // Replay does not go straight back: the introduction comes first, and its OK opens a
            // new `BirthBaby`. The old `level` and `popup` pointers must not be used from here on.
            IntroductionScreen* intro = shellroad::waitFor<IntroductionScreen>(game, 12);
            ASSERT_NE(intro, nullptr);
            EXPECT_NE(shellroad::okToLevel<BirthBaby>(game, intro), nullptr);
            break;
        }
        case PopupButton::kLevel:
            shellroad::tapIn(game, popup, shellroad::kPopupLevel);
            EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
            EXPECT_EQ(RunningLevel, 12);
            break;
    }
    // Each way out has to replace the running scene. One pushed on top would leave the stack at 2.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
    const std::vector<std::string> lines = game.logLines();
    // Read after the exit, so pictures missing from the popup or the next scene count as well as
    // those of the level.
    for (size_t i = logBefore; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find("missing picture"), std::string::npos) << lines[i];
}

// Each case plays the whole level again from its tile; the runs differ only in the button pressed
// at the end.
INSTANTIATE_TEST_SUITE_P(Runs, LevelTwelve,
                         testing::Values(RunCase{"ThenNext", PopupButton::kNext},
                                         RunCase{"ThenReplay", PopupButton::kReplay},
                                         RunCase{"ThenLevelSelect", PopupButton::kLevel}),
                         [](const testing::TestParamInfo<RunCase>& info) {
                             // GoogleTest puts this into the test's name, so it has to be unique
                             // and made of letters, digits or underscores, without spaces.
                             return info.param.name;
                         });

}  // namespace
