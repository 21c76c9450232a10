#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "app/MainScreen.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"

namespace {

using engine::SkeletonAnimation;
using harness::GameHarness;

// The cat layer on a scene of its own, as built before any creator changes it.
HUDLayer* openCatLayer(GameHarness& game) {
    if (!shellroad::toHome(game)) {
        return nullptr;
    }
    engine::Director::getInstance()->replaceScene(HUDLayer::createScene());
    return shellroad::waitFor<HUDLayer>(game, 1);
}

using Set = std::vector<std::string>;

// Track 1 from its current entry on: the set the mood machine chose.
Set chosenSet(SkeletonAnimation* cat) {
    Set names;
    for (const engine::skeleton::TrackEntry* e = cat->getCurrent(1); e; e = e->getNext()) {
        names.push_back(e->getAnimation().getName());
    }
    return names;
}

struct MoodCase {
    const char* word;
    std::vector<Set> sets;
};

const MoodCase kMoods[] = {
    {"fever",
     {{"Fever_Sad_Idle_Vibrate", "Fever_Sad_Idle_EB", "Fever_Sad_Idle"},
      {"Fever_Sad_Left", "Fever_Sad_Idle_EB", "Fever_Sad_Idle"},
      {"Fever_Sad_Idle", "Fever_Sad_Idle_EB", "Fever_Sad_Idle"}}},
    {"teeth",
     {{"Teeth_View_Sad_2_Hand_Move_On_Face", "Teeth_View_Sad_Idle", "Teeth_View_Sad_Idle_EB"},
      {"Teeth_View_Sad_2_Hand_Move_On_Face2", "Teeth_View_Sad_Idle", "Teeth_View_Sad_Idle_EB"},
      {"Teeth_View_Sad_Idle_EB", "Teeth_View_Sad_Idle", "Teeth_View_Sad_Idle_EB"}}},
    {"sad",
     {{"Sad_Front", "Sad_Front_EB", "Sad_Front"},
      {"Sad_Tell_Down_teeth_view", "Sad_EB", "Sad"},
      {"Sad", "Sad_EB", "Sad"}}},
    {"toilet",
     {{"Washroom_Idle_Control", "Washroom_Idle_EB", "Washroom_Idle_EB"},
      {"Washroom_Idle_Eyeball_Movment", "Washroom_Idle_EB", "Washroom_Idle_EB"}}},
    {"hungry",
     {{"Hungry_2", "Idle_EB", "Idle"}, {"Hungry", "Idle_EB", "Idle"}, {"Idle", "Idle_EB", "Idle"}}},
};

class HospitalCatMood : public testing::TestWithParam<MoodCase> {};

// Whenever the track has run down and the cat is free, the machine starts one of the word's
// sets; over thirty draws it starts each of them.
TEST_P(HospitalCatMood, ChoosesOnlyTheWordsSets) {
    const MoodCase& mood = GetParam();
    GameHarness game;
    HUDLayer* layer = openCatLayer(game);
    ASSERT_NE(layer, nullptr);
    HUDLayer::setCurrentState(mood.word);
    std::set<Set> seen;
    for (int draw = 0; draw < 30; ++draw) {
        layer->cat->clearTracks();
        game.step();
        const Set chosen = chosenSet(layer->cat);
        EXPECT_NE(std::find(mood.sets.begin(), mood.sets.end(), chosen), mood.sets.end())
            << mood.word << " chose " << (chosen.empty() ? "nothing" : chosen.front());
        seen.insert(chosen);
    }
    EXPECT_EQ(seen.size(), mood.sets.size()) << mood.word;
}

INSTANTIATE_TEST_SUITE_P(Words, HospitalCatMood, testing::ValuesIn(kMoods),
                         [](const testing::TestParamInfo<MoodCase>& info) {
                             return std::string(info.param.word);
                         });

// A set's third animation never plays to its end: the next set starts in the frame it becomes
// current.
TEST(HospitalCat, TheNextSetStartsWhenTheLastOneBecomesCurrent) {
    GameHarness game;
    HUDLayer* layer = openCatLayer(game);
    ASSERT_NE(layer, nullptr);
    HUDLayer::setCurrentState("sad");
    layer->cat->clearTracks();
    game.step();
    const Set first = chosenSet(layer->cat);
    ASSERT_EQ(first.size(), 3u);
    const float ab = layer->getAnimationDuration(first[0]) + layer->getAnimationDuration(first[1]);
    game.advance(ab - 0.05);
    EXPECT_EQ(chosenSet(layer->cat).size(), 2u);
    game.advance(0.1);
    EXPECT_EQ(chosenSet(layer->cat).size(), 3u);
}

// The cat's opacity is the creators' gate: at 254 the machine leaves the track alone, at 255
// it takes the cat back on the next frame.
TEST(HospitalCat, OpacityHandsTheCatToTheSceneAndBack) {
    GameHarness game;
    HUDLayer* layer = openCatLayer(game);
    ASSERT_NE(layer, nullptr);
    HUDLayer::setCurrentState("fever");
    layer->cat->setOpacity(HUDLayer::kOff);
    layer->cat->clearTracks();
    game.frames(30);
    EXPECT_EQ(layer->cat->getCurrent(1), nullptr);
    layer->cat->setOpacity(HUDLayer::kOn);
    game.step();
    EXPECT_EQ(chosenSet(layer->cat).size(), 3u);
}

// A timed animation pauses the machine for its hold and hands the cat back after it.
TEST(HospitalCat, RunAnimationLoopsItsAnimationForTheHold) {
    GameHarness game;
    HUDLayer* layer = openCatLayer(game);
    ASSERT_NE(layer, nullptr);
    HUDLayer::setCurrentState("sad");
    layer->RunAnimation(0, 3, "Happy_1");
    game.step();
    EXPECT_EQ(layer->cat->getOpacity(), HUDLayer::kOff);
    EXPECT_EQ(chosenSet(layer->cat), Set{"Happy_1"});
    EXPECT_TRUE(layer->cat->getCurrent(1)->getLoop());
    game.advance(2.9);
    EXPECT_EQ(chosenSet(layer->cat), Set{"Happy_1"});
    game.advance(0.1);
    EXPECT_EQ(layer->cat->getOpacity(), HUDLayer::kOn);
    game.step();
    EXPECT_EQ(chosenSet(layer->cat).size(), 3u);
    EXPECT_NE(chosenSet(layer->cat).front(), "Happy_1");
}

// The first mood sound has nothing to stop before it.
TEST(HospitalCat, TheFirstMoodSoundStopsNothing) {
    GameHarness game;
    HUDLayer* layer = openCatLayer(game);
    ASSERT_NE(layer, nullptr);
    HUDLayer::setCurrentState("sad");
    for (int draw = 0; draw < 30; ++draw) {
        layer->cat->clearTracks();
        game.step();
    }
    int stops = 0;
    int sounds = 0;
    for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->recorder().calls()) {
        stops += call.op == "stopEffect" && call.id == 0;
        sounds += call.op == "playEffect" && call.file.rfind("Cat_Sad", 0) == 0;
    }
    EXPECT_GT(sounds, 1);
    EXPECT_EQ(stops, 0);
}

// With the touch play on (the cat's own tag 100) a tap on the cat starts a tap reaction; with
// the tag the hospital's scenes give it, the cat only logs its place.
TEST(HospitalCat, TheTagSwitchesTheTouchPlay) {
    GameHarness game;
    HUDLayer* layer = openCatLayer(game);
    ASSERT_NE(layer, nullptr);
    const engine::Vec2 onCat =
        layer->convertToWorldSpace(layer->cat->getPosition() + engine::Vec2(0, 150));
    layer->cat->setTag(10);
    game.tap(onCat);
    EXPECT_EQ(layer->touchModeNow(), 0);
    EXPECT_TRUE(game.logContains("Hud Layer Vec2(POSX*456,POSY*100)"));
    layer->cat->setTag(HUDLayer::kPlayTag);
    game.tap(onCat);
    EXPECT_EQ(layer->touchModeNow(), 3);
    EXPECT_EQ(layer->cat->getOpacity(), HUDLayer::kOff);
    EXPECT_EQ(chosenSet(layer->cat).front().rfind("Tap_", 0), 0u);
}

// The need popup shows 5 s after the layer opens while its opacity is 255, never at 254.
TEST(HospitalCat, ThePopupShowsOnlyWhileSwitchedOn) {
    for (const bool muted : {false, true}) {
        GameHarness game;
        HUDLayer* layer = openCatLayer(game);
        ASSERT_NE(layer, nullptr);
        if (muted) {
            layer->popup->setOpacity(HUDLayer::kOff);
        }
        game.advance(5.5);
        EXPECT_EQ(harness::countOf(game.soundsPlayed(), "tool entry.mp3"), muted ? 0 : 1);
        EXPECT_EQ(layer->popup->getScale() > 0, !muted);
    }
}

// A stored need past the table shows the first icon and is stored back as need 0.
TEST(HospitalCat, AStoredNeedPastTheTableIsReadAsNeedZero) {
    GameHarness::Options options;
    options.beforeLaunch = [] {
        engine::UserDefault::getInstance()->setIntegerForKey("PopupFlag", 7);
    };
    GameHarness game(options);
    HUDLayer* layer = openCatLayer(game);
    ASSERT_NE(layer, nullptr);
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    EXPECT_EQ(layer->popupIconSprite()->getTexture(),
              textures->getTextureForKey("General_Btn_7.png"));
    game.advance(5.5);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("PopupFlag"), 0);
    EXPECT_EQ(layer->popupIconSprite()->getTexture(),
              textures->getTextureForKey("General_Btn_7.png"));
}

}  // namespace
