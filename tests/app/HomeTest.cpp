/*
 * Drives the home scene by taps at fixed points and judges the result by its textures, sounds,
 * Java calls and skeleton slots. The fixture owns one game per test. Tests that tap the home scene
 * first let it come to rest, because the buttons are looked up and tapped at their final places.
 * The switch states live in globals that a new home scene reads again.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "tests/app/ShellRoad.h"

namespace {

using harness::GameHarness;
using namespace shellroad;

// Landed positions in the home scene's own coordinates, with the tall layout's offset of 44 worked
// in: the sound button sits at 862 + 110 = 972.
constexpr engine::Vec2 kSoundButton{60, 862 + 2.5f * 44};
constexpr engine::Vec2 kVoiceButton{60, 960 + 2.5f * 44};
constexpr engine::Vec2 kShareButton{60, 761 + 2.5f * 44};
constexpr engine::Vec2 kTitle{511, 860 + 44};

// The first child within half a point of `local` decides: the result is null when nothing is
// there, and also when that child is no sprite.
engine::Sprite* spriteAt(MainScreen* home, engine::Vec2 local) {
    for (engine::Node* child : home->getChildren()) {
        if (child->getPosition().fuzzyEquals(local, 0.5f)) {
            return dynamic_cast<engine::Sprite*>(child);
        }
    }
    return nullptr;
}

// Works by identity: the texture cache hands back the same texture for a file already loaded, so
// equal pointers mean the same picture.
bool shows(engine::Sprite* sprite, const char* file) {
    return sprite->getTexture() ==
           engine::Director::getInstance()->getTextureCache()->addImage(file);
}

int played(GameHarness& game, const std::string& file) {
    return countOf(game.soundsPlayed(), file);
}

// The cat is dressed by alpha: a slot at 1 is shown and a slot at 0 is hidden.
float slotAlpha(engine::SkeletonAnimation* cat, const char* slot) {
    return cat->findSlot(slot)->getColor().a;
}

class Home : public testing::Test {
protected:
    // Both globals outlive the harness, so a test that ends with music at 0 would leave the next
    // one starting muted.
    void TearDown() override {
        music = 1;
        effects = 1;
    }

    // The home scene once the side buttons have landed and the title has bounced.
    MainScreen* settledHome() {
        MainScreen* home = toHome(game);
        if (home) {
            game.advance(3.0);
        }
        return home;
    }

    GameHarness game;
};

TEST_F(Home, SwitchesTurnMusicAndEffectsOffAndOnForTheRun) {
    MainScreen* home = settledHome();
    ASSERT_NE(home, nullptr);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    tapIn(game, home, kSoundButton);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(audio->recorder().musicVolume(), 0.0f);
    EXPECT_TRUE(shows(spriteAt(home, kSoundButton), "mainscreen_sound_off.png"));
    tapIn(game, home, kVoiceButton);
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(audio->recorder().effectsVolume(), 0.0f);
    EXPECT_TRUE(shows(spriteAt(home, kVoiceButton), "mainscreen_vocal_off.png"));

    // A title tap within 0.5 s of a switch is held back; later it plays the title line.
    const int titleLines = played(game, "Zembrook.mp3");
    tapIn(game, home, kTitle);
    EXPECT_EQ(played(game, "Zembrook.mp3"), titleLines);
    game.advance(0.6);
    tapIn(game, home, kTitle);
    EXPECT_EQ(played(game, "Zembrook.mp3"), titleLines + 1);

    // A fresh home scene shows the switches as the run left them.
    engine::Director::getInstance()->replaceScene(MainScreen::createScene());
    game.step();
    home = waitFor<MainScreen>(game, 1);
    ASSERT_NE(home, nullptr);
    game.advance(3.0);
    EXPECT_TRUE(shows(spriteAt(home, kSoundButton), "mainscreen_sound_off.png"));
    EXPECT_EQ(audio->recorder().musicVolume(), 0.0f);
    tapIn(game, home, kSoundButton);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(audio->recorder().musicVolume(), 1.0f);
    EXPECT_TRUE(shows(spriteAt(home, kSoundButton), "mainscreen_sound_on.png"));
    tapIn(game, home, kVoiceButton);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(audio->recorder().effectsVolume(), 1.0f);
    EXPECT_TRUE(shows(spriteAt(home, kVoiceButton), "mainscreen_vocal_on.png"));
}

// On a full disk the picture cannot be written whole: no torn file stays and nothing is shared.
TEST_F(Home, ShareOnAFullDiskLeavesNoPictureAndSharesNothing) {
    MainScreen* home = settledHome();
    ASSERT_NE(home, nullptr);
    const std::string picture = game.writablePath() + "Image_Save.png";
    // Every write to /dev/full fails with "no space left on device", and the link stands where the
    // picture would be saved.
    std::filesystem::create_symlink("/dev/full", picture);
    testing::internal::CaptureStderr();
    tapIn(game, home, kShareButton);
    const std::string errors = testing::internal::GetCapturedStderr();
    // symlink_status looks at the link itself and not at its target, so this holds only once the
    // link has been removed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(picture)));
    for (const engine::JavaCall& call : engine::JavaBridge::calls()) {
        EXPECT_NE(call.method, "SaveImageAndroidJNI");
    }
    EXPECT_NE(errors.find("Image_Save.png"), std::string::npos) << errors;
    EXPECT_TRUE(game.logContains("share"));
    // The screen carries on: the buttons come back and answer again after the busy second.
    game.advance(1.1);
    const int before = music;
    tapIn(game, home, kSoundButton);
    EXPECT_NE(music, before);
}

TEST_F(Home, ShareSavesThePictureAndHandsItsNameOver) {
    MainScreen* home = settledHome();
    ASSERT_NE(home, nullptr);
    tapIn(game, home, kShareButton);
    EXPECT_TRUE(std::filesystem::exists(game.writablePath() + "Image_Save.png"));
    // Stays false when no such call was made, so a missing call fails the test just as a wrong
    // file name does.
    bool handed = false;
    for (const engine::JavaCall& call : engine::JavaBridge::calls()) {
        if (call.method == "SaveImageAndroidJNI") {
            handed = std::get<std::string>(call.args.at(0)) == "Image_Save.png";
        }
    }
    EXPECT_TRUE(handed);
    EXPECT_TRUE(game.logContains("share"));
    EXPECT_TRUE(game.logContains("Sharing Done"));

    // For a second neither touches nor the back key reach the scene.
    tapIn(game, home, kSoundButton);
    EXPECT_EQ(music, 1);
    game.advance(1.1);
    tapIn(game, home, kSoundButton);
    EXPECT_EQ(music, 0);
}

TEST_F(Home, TheCatWearsTheStoredDressUp) {
    MainScreen* home = toHome(game);
    ASSERT_NE(home, nullptr);
    auto* cat = game.find<engine::SkeletonAnimation>();
    ASSERT_NE(cat, nullptr);
    // Before the test stores any choice, the cat shows its body and both slots of eye set 1, while
    // dress, apron and dirt stay hidden.
    EXPECT_EQ(slotAlpha(cat, "tail"), 1.0f);
    EXPECT_EQ(slotAlpha(cat, "face"), 1.0f);
    EXPECT_EQ(slotAlpha(cat, "Dressup/Eye/1"), 1.0f);
    EXPECT_EQ(slotAlpha(cat, "Dressup/Eye/1_2"), 1.0f);
    EXPECT_EQ(slotAlpha(cat, "Dressup/Eye/2"), 0.0f);
    EXPECT_EQ(slotAlpha(cat, "Dressup/Dress/1"), 0.0f);
    EXPECT_EQ(slotAlpha(cat, "apron"), 0.0f);
    EXPECT_EQ(slotAlpha(cat, "Dirt/1"), 0.0f);

    // Item1 = 1 brings in dress 1 together with its sleeve slot, and Item5 = 2 replaces eye set 1
    // by both slots of set 2, so one stored number drives several slots.
    engine::UserDefault::getInstance()->setIntegerForKey("Character_Dressup_Item1", 1);
    engine::UserDefault::getInstance()->setIntegerForKey("Character_Dressup_Item5", 2);
    engine::Director::getInstance()->replaceScene(MainScreen::createScene());
    game.step();
    ASSERT_NE(waitFor<MainScreen>(game, 1), nullptr);
    // The new scene has a skeleton of its own, so the cat must be looked up again; the old pointer
    // belongs to the replaced scene.
    cat = game.find<engine::SkeletonAnimation>();
    EXPECT_EQ(slotAlpha(cat, "Dressup/Dress/1"), 1.0f);
    EXPECT_EQ(slotAlpha(cat, "Dressup/Sleves/Left/1"), 1.0f);
    EXPECT_EQ(slotAlpha(cat, "Dressup/Eye/2"), 1.0f);
    EXPECT_EQ(slotAlpha(cat, "Dressup/Eye/2_2"), 1.0f);
    EXPECT_EQ(slotAlpha(cat, "Dressup/Eye/1"), 0.0f);
}

TEST_F(Home, OpensTheLevelSelectOnPageOne) {
    // Stands for a page flag left over from an earlier visit; opening from home must leave it
    // cleared along with the other two.
    lvl_next[2] = true;
    Level_screen* levels = toLevelSelect(game);
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(lvl_next[1] || lvl_next[2] || lvl_next[3]);
    EXPECT_EQ(played(game, "PARTICLE 1.mp3"), 1);
}

}  // namespace

namespace {

// The assets folder exists but is given only a `Ulm` folder with nothing in it, so the home scene
// has to open without a cat; the 3 s then run its opening movements to show that they do not need
// the skeleton.
TEST(HomeWithoutAssets, OpensWithoutTheCatsSkeletonFiles) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "doctor-no-assets";
    std::filesystem::create_directories(empty / "Ulm");
    harness::GameHarness::Options options;
    options.assetsDir = empty.string();
    harness::GameHarness game(options);
    EXPECT_NE(shellroad::toHome(game), nullptr);
    EXPECT_EQ(game.find<engine::SkeletonAnimation>(), nullptr);
    game.advance(3.0);
    EXPECT_NE(game.find<MainScreen>(), nullptr);
}

}  // namespace
