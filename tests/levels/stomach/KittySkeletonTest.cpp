#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/harness/GameHarness.h"

namespace {

// The examination's cat, as the stand-in assets give it: every slot and animation the scene
// names, each reaction with a length (its idle cycle comes back after it).
TEST(KittySkeleton, HasTheSlotsAndAnimationsTheExaminationUses) {
    harness::GameHarness game;
    const engine::SkeletonAnimation::Data data =
        engine::SkeletonAnimation::readData("Kitty.json", "Kitty.atlas");
    ASSERT_NE(data, nullptr);
    for (const char* slot :
         {"Blanket", "pimpal", "pimpal2", "pimpal3", "Dress_2", "pimpal4", "pimpal5", "Face_red",
          "red_eye", "Dress_3", "Dress_4", "red_eye2", "Dress"}) {
        EXPECT_NE(data->findSlot(slot), nullptr) << slot;
    }
    for (const char* name :
         {"Surgery_Pain_Down", "Surgery_Pain_Left", "Surgery_Pain_Right", "Surgery_Pain",
          "Surgery_Tired_EB", "Surgery_Ohh_Right", "Surgery_Ohh"}) {
        const auto* animation = data->findAnimation(name);
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_GT(animation->getDuration(), 0.0f) << name;
    }
    // The idle cycle queues three of these every 1.2 s; longer ones would pile up on the track.
    for (const char* name : {"Surgery_Sad", "Surgery_Sad_EB"}) {
        const auto* animation = data->findAnimation(name);
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_GT(animation->getDuration(), 0.0f) << name;
        EXPECT_LE(3 * animation->getDuration(), 1.2f + 1e-4f) << name;
    }
}

}  // namespace
