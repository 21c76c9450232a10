/*
 * Checks how a slot's attachment name is turned into the attachment it shows. The name is looked
 * up in the current skin first and in the default skin after that, and changing the skin repeats
 * the lookup. A slot can therefore hold a name while showing nothing, which is why name and
 * attachment are checked separately.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/SkeletonFixture.h"

namespace engine::skeleton {
namespace {

class SkeletonSkinTest : public ::testing::Test {
protected:
    // Null when the slot shows nothing. The slot itself must exist in the fixture, as it is not
    // checked.
    const RegionAttachment* shown(const char* slot) {
        return skeleton_.findSlot(slot)->getAttachment();
    }

    std::shared_ptr<SkeletonData> data_ = test::loadFixture();
    Skeleton skeleton_{data_};
};

TEST_F(SkeletonSkinTest, WithoutASkinAttachmentsComeFromDefault) {
    EXPECT_EQ(skeleton_.getSkin(), nullptr);
    ASSERT_NE(shown("hand"), nullptr);
    EXPECT_EQ(shown("hand")->path, "fist");
    EXPECT_EQ(shown("body")->name, "body");
    EXPECT_EQ(shown("hat"), nullptr);
    // Only the party skin has a cone.
    EXPECT_FALSE(skeleton_.setAttachment("hat", "cone"));
    EXPECT_EQ(shown("hat"), nullptr);
    // An unknown slot is refused in the same way as an unknown attachment, by returning false.
    EXPECT_FALSE(skeleton_.setAttachment("nobody", "open"));
}

TEST_F(SkeletonSkinTest, TheCurrentSkinComesFirstThenDefault) {
    ASSERT_TRUE(skeleton_.setSkin("party"));
    EXPECT_EQ(skeleton_.getSkin(), data_->findSkin("party"));
    EXPECT_EQ(shown("hand")->path, "party_fist");
    EXPECT_EQ(shown("body")->name, "body");

    struct Case {
        const char* slot;
        const char* attachment;
        const char* path;  // null: nothing shown
    };
    // "open" exists only in the default skin and "fist" in both, where the party version wins. An
    // empty name is a valid request that clears the slot, so it returns true.
    const Case cases[] = {{"hat", "cone", "cone"},
                          {"hand", "open", "hand_open"},
                          {"hand", "fist", "party_fist"},
                          {"hand", "", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attachment);
        ASSERT_TRUE(skeleton_.setAttachment(c.slot, c.attachment));
        EXPECT_EQ(skeleton_.findSlot(c.slot)->getAttachmentName(), c.attachment);
        if (c.path) {
            ASSERT_NE(shown(c.slot), nullptr);
            EXPECT_EQ(shown(c.slot)->path, c.path);
        } else {
            EXPECT_EQ(shown(c.slot), nullptr);
        }
    }
}

TEST_F(SkeletonSkinTest, ChangingSkinsLooksTheShownNamesUpAgain) {
    ASSERT_TRUE(skeleton_.setSkin("party"));
    ASSERT_TRUE(skeleton_.setAttachment("hat", "cone"));
    // Names are case-sensitive, and a failed change leaves the current skin and what it shows
    // untouched.
    EXPECT_FALSE(skeleton_.setSkin("Party"));
    EXPECT_EQ(skeleton_.getSkin(), data_->findSkin("party"));
    EXPECT_EQ(shown("hand")->path, "party_fist");

    // An empty name removes the current skin, leaving only the default one to search.
    ASSERT_TRUE(skeleton_.setSkin(""));
    EXPECT_EQ(skeleton_.getSkin(), nullptr);
    EXPECT_EQ(shown("hand")->path, "fist");
    // The hat keeps its name and shows it again with the party skin.
    EXPECT_EQ(shown("hat"), nullptr);
    EXPECT_EQ(skeleton_.findSlot("hat")->getAttachmentName(), "cone");
    ASSERT_TRUE(skeleton_.setSkin("party"));
    ASSERT_NE(shown("hat"), nullptr);

    ASSERT_TRUE(skeleton_.setSkin("default"));
    EXPECT_EQ(shown("hand")->path, "fist");
    // The hat has no attachment in the setup pose, so this finally drops the kept name "cone".
    skeleton_.setSlotsToSetupPose();
    EXPECT_EQ(skeleton_.findSlot("hat")->getAttachmentName(), "");
}

}  // namespace
}  // namespace engine::skeleton
