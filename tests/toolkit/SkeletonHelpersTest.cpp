/*
 * Tries the skeleton helpers on a small cat with four slots and four animations: hiding and
 * showing slots, looking up animations and writing lists to the log. Slot changes are read back
 * through the slot's alpha, and much of the rest through exact log lines. The log is shared by the
 * whole program, so a test that counts lines clears it just before the call it looks at. Expected
 * numbers come straight from the cat's JSON.
 */
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "tests/toolkit/SkeletonTestData.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/SkeletonHelpers.h"

using namespace engine;

namespace toolkit_test {
namespace {

class SkeletonHelpersTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        cat_ = makeCat();
        layer_->addChild(cat_);
    }
    // The name must match a slot exactly, because the result of the lookup is used directly.
    float alpha(const char* slot) { return cat_->findSlot(slot)->getColor().a; }
    static int linesEqualTo(const std::string& text) {
        int count = 0;
        for (const LogLine& line : Log::lines())
            count += line.text == text ? 1 : 0;
        return count;
    }
    SkeletonAnimation* cat_ = nullptr;
};

TEST_F(SkeletonHelpersTest, HideThenShowLeavesFullAlphaAndKeepsTheColour) {
    // The JSON colour FFFFFF80 ends in alpha 0x80, which is 128 of 255.
    EXPECT_FLOAT_EQ(alpha("Body"), 128.0f / 255.0f);
    HideSlot(cat_, "Body");
    EXPECT_FLOAT_EQ(alpha("Body"), 0.0f);
    EXPECT_FLOAT_EQ(cat_->findSlot("Body")->getColor().r, 1.0f);
    ShowSlot(cat_, "Body");
    // Showing sets full alpha and does not bring back the 128 the slot began with.
    EXPECT_FLOAT_EQ(alpha("Body"), 1.0f);
}

TEST_F(SkeletonHelpersTest, MissingSlotChangesNothing) {
    HideSlot(cat_, "No_Such_Slot");
    // Differs from "Body" only in case; had it matched, the alpha below would be 1.
    ShowSlot(cat_, "body");
    EXPECT_FLOAT_EQ(alpha("Body"), 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(alpha("Fever_Face"), 1.0f);
}

TEST_F(SkeletonHelpersTest, SubstringHideIsCaseSensitiveAndLogsEachHit) {
    Log::clear();
    HideSlotSubStr(cat_, "Fever");
    EXPECT_FLOAT_EQ(alpha("Fever_Face"), 0.0f);
    EXPECT_FLOAT_EQ(alpha("fever_hand"), 1.0f);
    // The number is the slot's index in the skeleton: Fever_Face is 1, fever_hand is 2.
    EXPECT_EQ(linesEqualTo("Hidden 1"), 1);
    EXPECT_EQ(linesEqualTo("Hidden 2"), 0);
    EXPECT_EQ(linesEqualTo("Slot Body"), 1);
    // The search text is logged once per slot examined, hit or not, hence four lines for four
    // slots.
    EXPECT_EQ(linesEqualTo("Str Fever"), 4);
}

TEST_F(SkeletonHelpersTest, EmptyTextHidesEverySlot) {
    Log::clear();
    HideSlotSubStr(cat_, "");
    for (const char* slot : {"Body", "Fever_Face", "fever_hand", "T_Injury"}) {
        EXPECT_FLOAT_EQ(alpha(slot), 0.0f) << slot;
    }
    // One line for each index from 0 to 3.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(linesEqualTo("Hidden " + std::to_string(i)), 1);
}

TEST_F(SkeletonHelpersTest, SubstringShowLogsOnlyItsHits) {
    HideSlotSubStr(cat_, "");
    Log::clear();
    ShowSlotSubStr(cat_, "Injury");
    EXPECT_FLOAT_EQ(alpha("T_Injury"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("Body"), 0.0f);
    EXPECT_EQ(linesEqualTo("show 3"), 1);
    // Unlike hiding, showing writes nothing for slots that do not match.
    EXPECT_EQ(Log::lines().size(), 1u);
}

struct DurationCase {
    const char* name;
    float seconds;
};

// The cases have no name generator, so gtest numbers them and this text is what tells them apart
// in a report.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << '"' << c.name << "\" " << c.seconds << " s";
}

class AnimationDurationTest : public SkeletonHelpersTest,
                              public ::testing::WithParamInterface<DurationCase> {};

// A duration is the time of the animation's last key, 0.75 for "Lookaround". A wrong case or a
// mere prefix counts as not found and gives 0.
TEST_P(AnimationDurationTest, IsTheExactNamesDurationOrZero) {
    EXPECT_FLOAT_EQ(GetAnimationDuration(cat_, GetParam().name), GetParam().seconds)
        << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(, AnimationDurationTest,
                         ::testing::Values(DurationCase{"Idle", 1.0f},
                                           DurationCase{"Tap_Happy", 0.5f},
                                           DurationCase{"Lookaround", 0.75f},
                                           DurationCase{"idle", 0.0f}, DurationCase{"Idl", 0.0f},
                                           DurationCase{"", 0.0f}));

TEST_F(SkeletonHelpersTest, CompareRunningAnimationLooksAtTrackZero) {
    EXPECT_FALSE(CompareRunningAnimation(cat_, "Idle"));
    // Playing on track 1 must not count, even though the name is right.
    cat_->setAnimation(1, "Idle", true);
    EXPECT_FALSE(CompareRunningAnimation(cat_, "Idle"));
    cat_->setAnimation(0, "Idle", true);
    EXPECT_TRUE(CompareRunningAnimation(cat_, "Idle"));
    EXPECT_FALSE(CompareRunningAnimation(cat_, "idle"));
}

TEST_F(SkeletonHelpersTest, RandomTapAnimationPicksNamesWithTapInAnyCase) {
    std::set<std::string> seen;
    // Forty draws between two names make it very unlikely that one of them never comes up.
    for (int i = 0; i < 40; ++i)
        seen.insert(GetRandomTapAnimation(cat_));
    EXPECT_EQ(seen, (std::set<std::string>{"Tap_Happy", "sleepyTAP"}));

    SkeletonAnimation* plain = makeCat(R"({"bones": [{"name": "root"}],
        "animations": {"Idle": {"bones": {"root": {"rotate": [{"time": 1, "angle": 3}]}}}}})");
    // With no matching animation the result is this literal text, not an empty string, so callers
    // must compare against it.
    EXPECT_EQ(GetRandomTapAnimation(plain), "NOTFOUND");
}

TEST_F(SkeletonHelpersTest, DumpsWriteOneLinePerItem) {
    Log::clear();
    PrintAllAnimation(cat_);
    // Durations are printed with six decimals.
    EXPECT_EQ(linesEqualTo("Idle,1.000000"), 1);
    EXPECT_EQ(linesEqualTo("Tap_Happy,0.500000"), 1);
    Log::clear();
    PrintAllSlots(cat_);
    EXPECT_EQ(Log::lines().size(), 4u);
    Log::clear();
    PrintAllBones(cat_);
    EXPECT_EQ(linesEqualTo("arm"), 1);
    Log::clear();
    // World positions are worked out from parent to child by this call, so it must come before the
    // dump. The arm sits at (10, 20) from a root at the origin.
    cat_->updateWorldTransform();
    PrintAllBonesPosition(cat_);
    EXPECT_EQ(linesEqualTo("X:10.000000,Y:20.000000"), 1);
}

}  // namespace
}  // namespace toolkit_test
