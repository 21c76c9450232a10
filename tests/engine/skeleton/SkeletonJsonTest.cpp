/*
 * Feeds SkeletonJson the shared fixture, cut-off copies of it and small broken texts, then checks
 * the SkeletonData or the error that comes back. A successful read gives bones, slots, skins and
 * animations that can be looked up by exact name; a failed one gives null and a non-empty error.
 * Tests that pass an atlas also cover how attachments are tied to regions and where their sizes
 * come from.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/skeleton/SkeletonFixture.h"

namespace engine::skeleton {
namespace {

using test::kFixtureAtlas;
using test::kFixtureJson;
using test::loadFixture;

TEST(SkeletonJsonTest, ReadsBonesSlotsAndSkins) {
    auto data = loadFixture();
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->getWidth(), 200);
    ASSERT_EQ(data->getBones().size(), 3u);
    // Parents are stored as indices into the bone list, with -1 for a bone that has none. The
    // hand's parent is 1, the arm.
    EXPECT_EQ(data->getBones()[0].parent, -1);
    EXPECT_EQ(data->getBones()[2].parent, 1);
    const BoneData* arm = data->findBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(arm->x, 10);
    EXPECT_FLOAT_EQ(arm->rotation, 90);
    EXPECT_FLOAT_EQ(arm->scaleY, 1);
    EXPECT_FLOAT_EQ(arm->length, 20);

    const SlotData* hand = data->findSlot("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->bone, 2);
    EXPECT_EQ(hand->attachment, "fist");
    EXPECT_FLOAT_EQ(hand->color.r, 1);
    EXPECT_FLOAT_EQ(hand->color.g, 0);
    // Colours are RRGGBBAA hex pairs divided by 255, so the last pair of FF000080, hex 80, becomes
    // 128 / 255, about 0.502.
    EXPECT_FLOAT_EQ(hand->color.a, 128.0f / 255.0f);
    EXPECT_EQ(data->findSlot("hat")->attachment, "");
    EXPECT_FLOAT_EQ(data->findSlot("body")->color.a, 1);

    ASSERT_NE(data->getDefaultSkin(), nullptr);
    const RegionAttachment* open = data->getDefaultSkin()->getAttachment(1, "open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->path, "hand_open");
    // An attachment without a path of its own uses its name as the path, while "open" above names
    // a different one.
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(1, "fist")->path, "fist");
    EXPECT_FALSE(open->region);
    // Only region attachments are kept.
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(1, "ghost"), nullptr);
    // Skin entries are keyed by slot index as well as name: "open" belongs to slot 1, so asking
    // slot 0 for it finds nothing.
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(0, "open"), nullptr);
    EXPECT_NE(data->findSkin("party"), nullptr);
    EXPECT_EQ(data->findSkin("Party"), nullptr);
    EXPECT_EQ(data->findBone("nobody"), nullptr);
    EXPECT_EQ(data->findAnimation("Wave"), nullptr);
}

// The duration is the largest key time in the animation, whichever timeline holds it. In "wave"
// the arm ends at 1 and the hand at 2, giving 2; in "late" the bone key at 3.5 outlasts the slot
// key at 0.25. An animation without timelines lasts 0.
TEST(SkeletonJsonTest, DurationIsTheLastKeyOverAllTimelines) {
    auto data = loadFixture();
    ASSERT_TRUE(data);
    struct Case {
        const char* name;
        float duration;
    };
    // File order is kept.
    const Case cases[] = {{"wave", 2}, {"turn", 1},  {"steps", 1}, {"grow", 1},
                          {"fade", 1}, {"blink", 1}, {"empty", 0}, {"late", 3.5f}};
    // Fatal on purpose, because the loop below indexes the list by position.
    ASSERT_EQ(data->getAnimations().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(data->getAnimations()[i].getName(), cases[i].name);
        ASSERT_NE(data->findAnimation(cases[i].name), nullptr);
        EXPECT_FLOAT_EQ(data->findAnimation(cases[i].name)->getDuration(), cases[i].duration);
    }
}

// The load scale multiplies positions, lengths and sizes but not angles or scale factors. At scale
// 2 the arm's x goes from 10 to 20 and the skeleton's height from 300 to 600, while the rotation
// stays 90 and the hand's scaleX stays 2.
TEST(SkeletonJsonTest, ScaleAppliesToLengthsOnly) {
    Atlas atlas = Atlas::parse(kFixtureAtlas);
    auto data = loadFixture(&atlas, 2.0f);
    ASSERT_TRUE(data);
    const BoneData* arm = data->findBone("arm");
    EXPECT_FLOAT_EQ(arm->x, 20);
    EXPECT_FLOAT_EQ(arm->length, 40);
    EXPECT_FLOAT_EQ(arm->rotation, 90);
    EXPECT_FLOAT_EQ(data->findBone("hand")->scaleX, 2);
    EXPECT_FLOAT_EQ(data->getHeight(), 600);
    const RegionAttachment* cone = data->findSkin("party")->getAttachment(2, "cone");
    ASSERT_NE(cone, nullptr);
    EXPECT_FLOAT_EQ(cone->y, 60);
    EXPECT_FLOAT_EQ(cone->width, 40);
    ASSERT_TRUE(cone->region);
    EXPECT_EQ(cone->region->page, "party.png");
    // The region keeps its size in page pixels; only the attachment's width of 20 was scaled, to
    // 40.
    EXPECT_EQ(cone->region->originalWidth, 20);
}

// Covers text that is not a JSON object, values of the wrong type, a number too large for a float,
// missing or duplicate names, references to unknown bones or slots, bad colours, and key times
// that are negative or run backwards. A parent must also be listed before its child, which is why
// bone "a" with the later "b" as parent is rejected.
TEST(SkeletonJsonTest, MalformedFilesGiveNullAndAReason) {
    const char* const texts[] = {
        "",
        "{",
        "[1, 2]",
        "not json at all",
        R"({"bones": 5})",
        R"({"bones": [7]})",
        R"({"bones": [{"x": 1}]})",
        R"({"bones": [{"name": "a", "x": "3"}]})",
        R"({"bones": [{"name": "a", "x": 1e300}]})",
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
        R"({"bones": [{"name": "a"}, {"name": "a"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "FFZZ00FF"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "FFF"}]})",
        R"({"skins": {"default": {"nowhere": {"x": {}}}}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": {"default": {"s": {"x": 4}}}})",
        R"({"skins": []})",
        R"({"animations": {"a": {"bones": {"ghost": {"rotate": []}}}}})",
        R"({"animations": {"a": {"slots": {"ghost": {"color": []}}}}})",
        R"({"animations": {"a": 3}})",
        R"({"bones": [{"name": "a"}],
            "animations": {"a": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
        R"({"bones": [{"name": "a"}],
            "animations": {"a": {"bones": {"a": {"rotate": [{"time": -1}]}}}}})",
        R"({"bones": [{"name": "a"}],
            "animations": {"a": {"bones": {"a": {"rotate": {"time": 0}}}}}})",
        R"({"bones": [{"name": "a"}],
            "animations": {"a": {"bones": {"a": {"translate": [{"time": 0, "x": null, "y": []}]}}}}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A new reader for each text, so an error left by the previous one cannot satisfy the
        // check below.
        SkeletonJson reader;
        EXPECT_EQ(reader.readSkeletonData(text, nullptr, 1.0f), nullptr);
        EXPECT_FALSE(reader.getError().empty());
    }
}

TEST(SkeletonJsonTest, EveryCutOfTheFixtureIsRejectedWithoutCrashing) {
    const std::string full = kFixtureJson;
    SkeletonJson reader;
    // The bound stops short of the complete text, so each length tried leaves the outer object
    // unclosed. Steps of 3 still cut inside names, numbers and nested objects while keeping the
    // run short.
    for (size_t length = 0; length + 1 < full.size(); length += 3) {
        ASSERT_EQ(reader.readSkeletonData(full.substr(0, length), nullptr, 1.0f), nullptr)
            << length;
        ASSERT_FALSE(reader.getError().empty());
    }
    // The same reader has just failed many times; a good read must succeed regardless and clear
    // the old error.
    EXPECT_NE(reader.readSkeletonData(full, nullptr, 1.0f), nullptr);
    EXPECT_TRUE(reader.getError().empty());
}

TEST(SkeletonJsonTest, RegionsComeFromTheAtlas) {
    Atlas atlas = Atlas::parse(kFixtureAtlas);
    auto data = loadFixture(&atlas);
    ASSERT_TRUE(data);
    const RegionAttachment* fist = data->getDefaultSkin()->getAttachment(1, "fist");
    ASSERT_TRUE(fist->region);
    EXPECT_TRUE(fist->region->rotate);
    EXPECT_EQ(data->getDefaultSkin()->getAttachment(1, "open")->region->name, "hand_open");

    // This atlas knows only "body", so the first slot's attachment resolves and "fist" does not.
    // The whole read fails, and the error has to name the missing region.
    Atlas partial = Atlas::parse("page.png\nbody\n  xy: 0, 0\n  size: 4, 4\n");
    SkeletonJson reader;
    EXPECT_EQ(reader.readSkeletonData(kFixtureJson, &partial, 1.0f), nullptr);
    EXPECT_NE(reader.getError().find("fist"), std::string::npos) << reader.getError();
}

// With no width or height in the JSON, the size comes from the picture before its border was
// stripped, not from the packed 10 x 12. The load scale then applies: 16 x 14 at 0.5 gives 8 x 7.
TEST(SkeletonJsonTest, AttachmentSizeDefaultsToTheRegionsOriginal) {
    Atlas atlas = Atlas::parse("p.png\nhead\n  xy: 0, 0\n  size: 10, 12\n  orig: 16, 14\n");
    SkeletonJson reader;
    auto data = reader.readSkeletonData(
        R"({"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "head"}],
            "skins": {"default": {"s": {"head": {}}}}})",
        &atlas, 0.5f);
    ASSERT_TRUE(data) << reader.getError();
    const RegionAttachment* head = data->getDefaultSkin()->getAttachment(0, "head");
    EXPECT_FLOAT_EQ(head->width, 8);
    EXPECT_FLOAT_EQ(head->height, 7);
}

}  // namespace
}  // namespace engine::skeleton
