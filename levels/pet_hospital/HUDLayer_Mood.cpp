/*
 * Picks what the cat does next from the shared word CurrentState and plays it on skeleton track 1.
 * PlayAnimation looks the word up in the table, draws one of its sets at random and hands it to
 * playSet; words with rules of their own are handled after the table. RunAnimation and the walks
 * take the cat over for a while by setting its opacity to kOff, which PlayAnimation reads as
 * "choose nothing", and give it back with kOn. The voice goes through playMoodSound, which keeps
 * one sound handle for the layer.
 */
#include <cmath>
#include <string_view>
#include <vector>

#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// One set of the mood machine: an optional voice sound and up to three animations.
struct MoodSet {
    // Null for a silent set, which leaves an earlier mood sound playing.
    const char* sound;
    // Played in the order a, b, c; null names are skipped.
    const char* a;
    const char* b;
    const char* c;
};

// The sets of a word, chosen by r = 1 + random mod `choices`; r past the listed sets takes
// the last one.
struct MoodWord {
    std::string_view word;
    // May exceed the number of sets, which gives the last set more weight: "fever" has 5 choices
    // and 3 sets, so its third set comes up for r = 3, 4 and 5. It must not be 0, as drawMood
    // divides by it.
    unsigned choices;
    std::vector<MoodSet> sets;
};

const std::vector<MoodWord>& moodWords() {
    // Built on the first call and shared from then on; the words and names point at string
    // literals, so they stay valid.
    static const std::vector<MoodWord> words = {
        {"fever",
         5,
         {{"Cat_Fever_Sad_Idle_Vibrate.mp3", "Fever_Sad_Idle_Vibrate", "Fever_Sad_Idle_EB",
           "Fever_Sad_Idle"},
          {nullptr, "Fever_Sad_Left", "Fever_Sad_Idle_EB", "Fever_Sad_Idle"},
          {nullptr, "Fever_Sad_Idle", "Fever_Sad_Idle_EB", "Fever_Sad_Idle"}}},
        {"teeth",
         5,
         {{"Cat_Teeth_View_Sad_2_Hand_Move_On_Face2.mp3", "Teeth_View_Sad_2_Hand_Move_On_Face",
           "Teeth_View_Sad_Idle", "Teeth_View_Sad_Idle_EB"},
          {"Cat_Teeth_View_Sad_2_Hand_Move_On_Face2.mp3", "Teeth_View_Sad_2_Hand_Move_On_Face2",
           "Teeth_View_Sad_Idle", "Teeth_View_Sad_Idle_EB"},
          {nullptr, "Teeth_View_Sad_Idle_EB", "Teeth_View_Sad_Idle", "Teeth_View_Sad_Idle_EB"}}},
        {"sad",
         5,
         {{"Cat_Sad_Front_Move_Hand_On_Face.mp3", "Sad_Front", "Sad_Front_EB", "Sad_Front"},
          {"Cat_Sad_Tell_Down.mp3", "Sad_Tell_Down_teeth_view", "Sad_EB", "Sad"},
          {nullptr, "Sad", "Sad_EB", "Sad"}}},
        // Set 1 of "idel" is the idle walk.
        {"idel",
         5,
         {{nullptr, nullptr, nullptr, nullptr},
          {nullptr, "Exersize", "Normal_Idle_EB", "Normal_Idle"},
          {"Cat_Hi.mp3", "Hi", "Normal_Idle_EB", "Normal_Idle"},
          {"Cat_Tired_Looking_Around.mp3", "Tired_Looking_Around", "Tired_Idle", "Tired_Idle_EB"},
          {nullptr, "Normal_Idle_Right_Eyeclose", "Normal_Idle_EB", "Normal_Idle"}}},
        {"toilet",
         2,
         {{"Cat_Washroom_Idle_Control.mp3", "Washroom_Idle_Control", "Washroom_Idle_EB",
           "Washroom_Idle_EB"},
          {nullptr, "Washroom_Idle_Eyeball_Movment", "Washroom_Idle_EB", "Washroom_Idle_EB"}}},
        {"hungry",
         5,
         {{"Cat_Hungry_2.mp3", "Hungry_2", "Idle_EB", "Idle"},
          {"Cat_Hungry.mp3", "Hungry", "Idle_EB", "Idle"},
          {nullptr, "Idle", "Idle_EB", "Idle"}}},
        {"sleep",
         5,
         {{"Cat_Sleep_Time_2.mp3", "Sleep_Time_1", "Sleeping_Idle_Sad_EB", "Sleeping_Idle_Sad"},
          {"Cat_Sleeping_Idle_Yawn_1.mp3", "Sleeping_Idle_Yawn_1", "Sleeping_Idle_Sad_EB",
           "Sleeping_Idle_Sad"},
          {"Cat_Sleeping_Idle_Yawn_2.mp3", "Sleeping_Idle_Yawn_2", "Sleeping_Idle_Sad_EB",
           "Sleeping_Idle_Sad"},
          {nullptr, "Sleeping_Idle_Sad", "Sleeping_Idle_Sad_EB", "Sleeping_Idle_Sad"}}},
        {"hang",
         5,
         {{nullptr, "Hangging_Change_Mouth", "Hangging_EB", "Hangging"},
          {nullptr, "Hangging_Hand_&_Leg_Move", "Hangging_EB", "Hangging"},
          {nullptr, "Hangging", "Hangging_EB", "Hangging"}}},
        {"Falldown_Idle_EB",
         2,
         {{nullptr, "Falldown_Idle_up", "Falldown_Idle", "Falldown_Idle_EB"},
          {nullptr, "Falldown_Idle_Movement", "Falldown_Idle", "Falldown_Idle_EB"}}},
        // Each of these first stops the last mood sound, as every set with a sound does.
        {"Idel_Kitchen",
         3,
         {{"Cat_Hungry.mp3", "Hungry", "Normal_Idle_EB", "Normal_Idle"},
          {"Cat_Hungry_2.mp3", "Hungry_2", "Normal_Idle_EB", "Normal_Idle"},
          {"Cat_Idle_Move_Tongue.mp3", "Idle_Move_Tongue", "Normal_Idle_EB", "Normal_Idle"}}},
    };
    return words;
}

// Draws from 1 to `choices`, both included, to match the set numbers, which count from 1.
unsigned drawMood(unsigned choices) {
    return 1 + Random::next() % choices;
}

}  // namespace

// Static, so the word belongs to no one layer: a change shows in the next PlayAnimation of
// whichever HUDLayer runs.
void HUDLayer::setCurrentState(const std::string& word) {
    CurrentState = word;
}

// Stopping the last sound first keeps two voices of the cat from overlapping. The drag in
// onTouchesMoved stops the same handle.
void HUDLayer::playMoodSound(const std::string& file) {
    if (effectId != 0) {
        AudioEngine::getInstance()->stopEffect(effectId);
    }
    effectId = AudioEngine::getInstance()->playEffect(file);
}

// The first name that isn't null replaces what track 1 is playing and the rest queue behind it. If
// all the names are null, the track is left as it is.
void HUDLayer::playSet(const char* sound, std::initializer_list<const char*> animations) {
    if (sound) {
        playMoodSound(sound);
    }
    bool first = true;
    for (const char* name : animations) {
        if (!name) {
            continue;
        }
        if (first) {
            cat->setAnimation(1, name, false);
        } else {
            cat->addAnimation(1, name, false, 0);
        }
        // Cleared only after a real name, so a leading null doesn't turn the opening setAnimation
        // into a queued one.
        first = false;
    }
}

void HUDLayer::PlayAnimation(float) {
    const skeleton::TrackEntry* current = cat->getCurrent(1);
    // An entry waiting behind the current one means that a set is still running. Once the last
    // entry plays, nothing waits, and the next call may replace it; the last animation of a set is
    // therefore the pose held until then.
    if ((current && current->getNext()) || cat->getOpacity() != kOn || IstreeViewOpened) {
        return;
    }
    for (const MoodWord& word : moodWords()) {
        if (word.word != CurrentState) {
            continue;
        }
        const unsigned r = drawMood(word.choices);
        // The walk's empty row keeps the other sets at their numbers and is never handed to
        // playSet.
        if (word.word == "idel" && r == 1) {
            IdelWalk();
            return;
        }
        // r counts from 1, hence the -1. For "sleep", with 4 sets, r = 5 becomes min(5, 4) - 1 =
        // 3, the fourth row.
        const MoodSet& set = word.sets[std::min<size_t>(r, word.sets.size()) - 1];
        playSet(set.sound, {set.a, set.b, set.c});
        return;
    }
    if (CurrentState == "dance") {
        const int n = static_cast<int>(drawMood(13));
        playMoodSound(getFormatedString("Cat_Dance_%d", n));
        // Added rather than set, so the dance already playing finishes before the next one starts.
        cat->addAnimation(1, getFormatedString("Dance_%d", n), false, 0);
    } else if (CurrentState == "Cloth_View_Select") {
        static constexpr MoodSet kCloth[] = {
            {"Cat_Cloth_View_Animation_1.mp3", "Cloth_View_Animation_1", nullptr, nullptr},
            {"Cat_Cloth_View_Animation_2.mp3", "Cloth_View_Animation_2", nullptr, nullptr},
            {nullptr, nullptr, nullptr, nullptr},
            {"Cat_Cloth_View_Animation_3.mp3", "Cloth_View_Animation_3", nullptr, nullptr},
            {"Cat_Cloth_View_Happy.mp3", "Cloth_View_Happy", nullptr, nullptr}};
        // The third row is empty: drawing it plays nothing and keeps the word, so a later call
        // draws again. Any other row plays once and moves the word on to the idle one.
        const MoodSet& set = kCloth[drawMood(5) - 1];
        if (set.sound) {
            playSet(set.sound, {set.a});
            setCurrentState("Cloth_View_Idel");
        }
    } else if (CurrentState == "Cloth_View_Idel") {
        cat->addAnimation(1, drawMood(2) == 1 ? "Idle" : "Idle_EB", false, 0);
    }
}

// Runs on the layer, not on the cat, so that cat->stopAllActions() can't cancel the closing step
// that gives the opacity back. The name is captured by value because the callback runs after the
// caller has returned.
void HUDLayer::RunAnimation(float delay, float hold, const std::string& name) {
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name] {
                                   cat->setOpacity(kOff);
                                   cat->clearTracks();
                                   cat->setAnimation(1, name, true);
                               }),
                               DelayTime::create(hold), CallFunc::create([this] {
                                   // With the track empty and the opacity on again, PlayAnimation
                                   // finds nothing waiting and can choose at once.
                                   cat->clearTracks();
                                   cat->setOpacity(kOn);
                               }),
                               nullptr));
}

// Gives 0 for a name the skeleton lacks, so a sequence timed by it moves straight on.
float HUDLayer::getAnimationDuration(const std::string& name) const {
    const skeleton::Animation* animation = cat->findAnimation(name);
    return animation ? animation->getDuration() : 0.0f;
}

void HUDLayer::walkTo(float targetX, float seconds) {
    RunAnimation(0, seconds, "Walk_Sad");
    targetX = std::clamp(targetX, 150.0f, 900.0f);
    cat->runAction(MoveTo::create(seconds, Vec2(targetX, cat->getPositionY())));
    // The delay does nothing to the shadow itself. It marks the walk as under way: onTouchesBegan
    // starts a new walk only when the shadow has no running action.
    shadow->runAction(DelayTime::create(seconds));
}

void HUDLayer::IdelWalk() {
    cat->stopAllActions();
    const float u = static_cast<float>(Random::next() / 4294967296.0);
    // Crosses to the other side of x = 512: from the left half the target lies between 600 and
    // 900, from the right half between 150 and 450.
    const float targetX = cat->getPositionX() < 512 ? 600 + 300 * u : 150 + 300 * u;
    const bool left = targetX < cat->getPositionX();
    // A positive x scale faces right and a negative one left; flipping the sign turns the cat and
    // keeps its size.
    if ((left && cat->getScaleX() > 0) || (!left && cat->getScaleX() < 0)) {
        cat->setScaleX(-cat->getScaleX());
    }
    const float d = cat->getPosition().distance(Vec2(targetX, 0));
    // 0.005 s per unit of distance: from (300, 100) to a target x of 750, d is about 461 and the
    // walk takes about 2.3 s.
    walkTo(targetX, 0.005f * d);
}
