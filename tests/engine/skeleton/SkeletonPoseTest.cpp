/*
 * Poses the fixture's skeleton and checks the bone transforms, slot colours and attachments that
 * result. The first group applies an Animation directly at a chosen time, starting from the setup
 * pose, and then updates the world transforms, since those are derived from the local values. The
 * second group drives the same skeleton through an AnimationState, where time accumulates between
 * calls and attachment keys fire when they are crossed. Expected values are worked out by hand
 * from the numbers in the fixture.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/skeleton/AnimationState.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

namespace engine::skeleton {
namespace {

constexpr float kTolerance = 1e-3f;

// Difference of two angles, into -180 .. 180.
float angleBetween(float a, float b) {
    // fmod keeps the sign of its first operand, so d lies between -360 and 360 and one correction
    // is enough. For 350 and 10 it is 340, which becomes -20. Comparing this way lets 270 and -90
    // count as the same angle.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) {
        d -= 360;
    } else if (d < -180) {
        d += 360;
    }
    return d;
}

class SkeletonPoseTest : public ::testing::Test {
protected:
    // Starts from the setup pose so that nothing remains of an earlier call, which lets tests
    // sample times in any order. The last time of -1 lies before any key, as the reader rejects
    // negative key times. The ASSERT only leaves this helper, not the calling test.
    void poseAt(const std::string& animation, double time, bool loop) {
        skeleton_.setToSetupPose();
        const Animation* found = data_->findAnimation(animation);
        ASSERT_NE(found, nullptr);
        found->apply(skeleton_, -1, time, loop, 1.0f);
        skeleton_.updateWorldTransform();
    }
    // The lookup result is dereferenced unchecked, so the name must exist in the fixture.
    Bone& bone(const std::string& name) { return *skeleton_.findBone(name); }
    Slot& slot(const std::string& name) { return *skeleton_.findSlot(name); }

    std::shared_ptr<SkeletonData> data_ = test::loadFixture();
    // Built from data_, which therefore has to be declared first.
    Skeleton skeleton_{data_};
};

// The arm sits at (10, 0) turned by 90 degrees, so the hand's offset of 20 along the arm's x axis
// points up and lands at (10, 20). The hand has no rotation of its own, yet its world rotation is
// the arm's 90.
TEST_F(SkeletonPoseTest, SetupPoseChainsParentTransforms) {
    Bone& hand = bone("hand");
    EXPECT_NEAR(hand.getWorldX(), 10, kTolerance);
    EXPECT_NEAR(hand.getWorldY(), 20, kTolerance);
    EXPECT_NEAR(angleBetween(hand.getWorldRotationX(), 90), 0, kTolerance);
    EXPECT_NEAR(hand.getWorldScaleX(), 2, kTolerance);
    EXPECT_NEAR(hand.getWorldScaleY(), 1, kTolerance);
    EXPECT_FLOAT_EQ(hand.getRotation(), 0);
    EXPECT_EQ(hand.getParent(), &bone("arm"));
    EXPECT_EQ(&slot("hand").getBone(), &hand);
}

TEST_F(SkeletonPoseTest, BoneWorldPositionAlongAnAnimation) {
    // "wave" turns the arm from 90 to 180 degrees over 1 s and slides the hand out from 20 to
    // 30 along the arm over 2 s.
    struct Case {
        double time;
        bool loop;
        float x, y, armRotation;
    };
    // At 0.5 s the arm stands at 135 degrees and the hand has slid a quarter of its 10, to 22.5.
    // Its world position is then (10 - r, r), with r = 22.5 / sqrt(2). At 1 s it is 25 out at 180
    // degrees, so x is 10 - 25 = -15. Past the end, 7 s holds the 2 s pose unless looping, where
    // 2.5 s equals 0.5 s.
    const float r = 22.5f / std::sqrt(2.0f);
    const Case cases[] = {
        {0.0, false, 10, 20, 90},  {0.5, false, 10 - r, r, 135}, {1.0, false, -15, 0, 180},
        {2.0, false, -20, 0, 180}, {7.0, false, -20, 0, 180},    {2.5, true, 10 - r, r, 135},
        {4.0, true, 10, 20, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.time << " loop=" << c.loop);
        poseAt("wave", c.time, c.loop);
        Bone& hand = bone("hand");
        EXPECT_NEAR(hand.getWorldX(), c.x, kTolerance);
        EXPECT_NEAR(hand.getWorldY(), c.y, kTolerance);
        EXPECT_NEAR(angleBetween(bone("arm").getRotation(), c.armRotation), 0, kTolerance);
        EXPECT_NEAR(angleBetween(hand.getWorldRotationX(), c.armRotation), 0, kTolerance);
        EXPECT_NEAR(hand.getWorldScaleX(), 2, kTolerance);
    }
}

TEST_F(SkeletonPoseTest, PositionAndFlipsPlaceTheRoot) {
    struct Case {
        bool flipX, flipY;
        float x, y;
    };
    // The unflipped hand is (10, 20) from the root. With the root at (100, 50), a flip mirrors
    // that offset about the root, not about the world origin: x becomes 100 - 10 = 90 and y
    // becomes 50 - 20 = 30.
    const Case cases[] = {{false, false, 110, 70},
                          {true, false, 90, 70},
                          {false, true, 110, 30},
                          {true, true, 90, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
        skeleton_.setPosition(100, 50);
        skeleton_.setFlipX(c.flipX);
        skeleton_.setFlipY(c.flipY);
        skeleton_.updateWorldTransform();
        EXPECT_NEAR(bone("hand").getWorldX(), c.x, kTolerance);
        EXPECT_NEAR(bone("hand").getWorldY(), c.y, kTolerance);
        EXPECT_NEAR(bone("hand").getWorldScaleX(), 2, kTolerance);
    }
}

TEST_F(SkeletonPoseTest, RotationTurnsTheShortWayAndHonoursSteppedKeys) {
    // 170 -> -170 passes through 180.
    poseAt("turn", 0.25, false);
    // A quarter of the 20 degree short way is 170 + 5 = 175. The long way back through 0 would
    // give 170 - 85 = 85 instead.
    EXPECT_NEAR(bone("arm").getRotation(), 90 + 175, kTolerance);
    poseAt("turn", 0.5, false);
    EXPECT_NEAR(angleBetween(bone("arm").getRotation(), 90 + 180), 0, kTolerance);

    // A stepped key holds its value right up to the next key, so 0.99 s still shows the setup
    // angle of 90 and the jump to 180 comes exactly at 1 s.
    poseAt("steps", 0.99, false);
    EXPECT_NEAR(bone("arm").getRotation(), 90, kTolerance);
    poseAt("steps", 1.0, false);
    EXPECT_NEAR(bone("arm").getRotation(), 180, kTolerance);
}

// The first key leaves out x and y, which then count as 1. Halfway, the factors are 1.25 and 1.5,
// and multiplied by the hand's setup scale of 2 and 1 they give 2.5 and 1.5.
TEST_F(SkeletonPoseTest, ScaleIsAFactorOfTheSetupScale) {
    poseAt("grow", 0.5, false);
    EXPECT_NEAR(bone("hand").getScaleX(), 2 * 1.25f, kTolerance);
    EXPECT_NEAR(bone("hand").getScaleY(), 1.5f, kTolerance);
    EXPECT_NEAR(bone("hand").getWorldScaleX(), 2.5f, kTolerance);
}

// Unlike bone keys, colour keys replace the setup value: at 0 s the hand is fully white although
// its setup colour is FF000080. Looping takes 1.25 s back to 0.25 s, giving 0.75.
TEST_F(SkeletonPoseTest, SlotColourAtATime) {
    struct Case {
        double time;
        bool loop;
        float value;  // every channel, "fade" goes from white to transparent black
    };
    const Case cases[] = {{0, false, 1},   {0.25, false, 0.75f}, {1, false, 0},
                          {1.5, false, 0}, {1.25, true, 0.75f},  {0.75, true, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.time << " loop=" << c.loop);
        poseAt("fade", c.time, c.loop);
        const Color4F& color = slot("hand").getColor();
        EXPECT_NEAR(color.r, c.value, kTolerance);
        EXPECT_NEAR(color.g, c.value, kTolerance);
        EXPECT_NEAR(color.b, c.value, kTolerance);
        EXPECT_NEAR(color.a, c.value, kTolerance);
    }
}

// Alpha 0.5 goes halfway from the present pose to the animated one. At 1 s "wave" wants the arm at
// 180 and the hand at x 25, so from 90 and 20 they reach 135 and 22.5.
TEST_F(SkeletonPoseTest, AlphaBlendsFromTheCurrentPose) {
    skeleton_.setToSetupPose();
    data_->findAnimation("wave")->apply(skeleton_, -1, 1.0, false, 0.5f);
    EXPECT_NEAR(bone("arm").getRotation(), 135, kTolerance);
    EXPECT_NEAR(bone("hand").getX(), 22.5f, kTolerance);
}

TEST_F(SkeletonPoseTest, SetupPoseRestoresBonesAndSlots) {
    poseAt("wave", 1.0, false);
    poseAt("fade", 0.5, false);
    slot("hand").getColor().a = 0.1f;
    skeleton_.setAttachment("hand", "open");
    // Resets bones only; the attachment chosen just before must survive until the slots are reset
    // as well.
    skeleton_.setBonesToSetupPose();
    EXPECT_FLOAT_EQ(bone("arm").getRotation(), 90);
    EXPECT_EQ(slot("hand").getAttachmentName(), "open");
    skeleton_.setSlotsToSetupPose();
    EXPECT_EQ(slot("hand").getAttachmentName(), "fist");
    EXPECT_FLOAT_EQ(slot("hand").getColor().a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(slot("hand").getColor().g, 0);
}

// Attachment keys take effect as the track's playhead crosses them.
class SkeletonAttachmentTest : public SkeletonPoseTest {
protected:
    // Steps of 0.125 are exact in binary, so the playhead lands precisely on keys such as 0.5 and
    // 1 without rounding drift. The pose is applied once, after the last update, and step(0)
    // applies without advancing, which is enough to fire a key at 0.
    void step(double seconds) {
        for (double done = 0; done < seconds; done += 0.125) {
            state_.update(0.125);
        }
        state_.apply(skeleton_);
    }
    std::string shown() {
        const Slot& hand = slot("hand");
        return hand.getAttachment() ? hand.getAttachment()->name : "";
    }

    AnimationState state_{data_};
};

TEST_F(SkeletonAttachmentTest, SwitchesAtEachKey) {
    EXPECT_EQ(shown(), "fist");
    state_.setAnimation(0, "blink", false);
    step(0);
    EXPECT_EQ(shown(), "open");
    step(0.375);
    EXPECT_EQ(shown(), "open");
    step(0.125);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(slot("hand").getAttachmentName(), "");
    step(0.5);
    EXPECT_EQ(shown(), "fist");
    step(2);
    EXPECT_EQ(shown(), "fist");
}

// Attachment keys act once, when crossed. The choice made at 0.625 s lasts until the key at 1 s
// replaces it, and the one made after that last key stays for good, because a finished animation
// has nothing left to fire.
TEST_F(SkeletonAttachmentTest, ASetAttachmentStaysUntilTheNextKey) {
    state_.setAnimation(0, "blink", false);
    step(0.625);
    ASSERT_EQ(shown(), "");
    ASSERT_TRUE(skeleton_.setAttachment("hand", "open"));
    step(0.25);
    EXPECT_EQ(shown(), "open");
    step(0.125);
    EXPECT_EQ(shown(), "fist");
    ASSERT_TRUE(skeleton_.setAttachment("hand", "open"));
    step(1);
    EXPECT_EQ(shown(), "open");
}

TEST_F(SkeletonAttachmentTest, LoopingFiresTheKeysOfEveryPass) {
    state_.setAnimation(0, "blink", true);
    step(0.75);
    EXPECT_EQ(shown(), "");
    // At 1 s the pass wraps: the key at 0 of the next pass wins over the key at the end.
    step(0.25);
    EXPECT_EQ(shown(), "open");
    step(0.5);
    EXPECT_EQ(shown(), "");
    // One update over several passes lands on the key in force at the end of it.
    state_.update(1.75);
    state_.apply(skeleton_);
    EXPECT_EQ(shown(), "open");
}

TEST_F(SkeletonAttachmentTest, HigherTracksWinWhereBothKey) {
    // "wave" ends with the arm at 180 degrees, "late" holds it at 100.
    struct Case {
        const char* track0;
        const char* track1;
        float armRotation;
    };
    const Case cases[] = {{"wave", "late", 100}, {"late", "wave", 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track0);
        skeleton_.setToSetupPose();
        state_.setAnimation(0, c.track0, false);
        state_.setAnimation(1, c.track1, false);
        // Long enough to reach the only arm key of "late", at 3.5 s, whose angle of 10 adds to the
        // setup 90.
        step(3.5);
        EXPECT_NEAR(bone("arm").getRotation(), c.armRotation, kTolerance);
        // Only "late" keys the body's colour, to green, so it shows on either track; the other
        // track must not disturb it.
        EXPECT_NEAR(slot("body").getColor().r, 0, kTolerance);
    }
}

}  // namespace
}  // namespace engine::skeleton
