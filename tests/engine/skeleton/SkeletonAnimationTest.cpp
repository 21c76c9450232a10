/*
 * Checks the scene node that plays a skeleton read from files: loading, posing, skins and drawing.
 * The fixture writes a small skeleton and its atlas, cat() builds a node from them, and the
 * animation tests add that node to the scene so that stepped frames move it on. 60 frames make one
 * second, so the values of "wave" can be worked out by hand. The drawing tests render the node
 * alone into a 64 x 64 image and look at single pixels and at the covered area.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/sprites/TextureCache.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::SkeletonAnimation;

// Root bone at the origin with an arm 10 to its right; "wave" turns the root a quarter,
// slides the arm 20 further and fades the body's green and blue out over one second; "blink"
// swaps the body picture at 0.25 s.
const char* kSkeleton = R"({
  "skeleton": {"width": 32, "height": 32},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0}
  ],
  "slots": [
    {"name": "body", "bone": "root", "color": "ffffffff", "attachment": "body"}
  ],
  "skins": {
    "default": {"body": {"body": {"width": 32, "height": 32}, "body closed": {"width": 32, "height": 32}}},
    "spotty": {"body": {"body": {"width": 32, "height": 32, "x": 5}}}
  },
  "animations": {
    "wave": {
      "bones": {
        "root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
        "arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 20, "y": 0}]}
      },
      "slots": {
        "body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ff0000ff"}]}
      }
    },
    "blink": {
      "slots": {"body": {"attachment": [{"time": 0.25, "name": "body closed"}]}}
    }
  }
})";

// Two 32 x 32 regions side by side on a 64 x 64 page, named like the attachments in the skeleton.
// The raw string begins with a line break, so the page name comes after a blank line.
const char* kAtlas = R"(
cat.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 32, 32
  orig: 32, 32
  offset: 0, 0
  index: -1
body closed
  rotate: false
  xy: 32, 0
  size: 32, 32
  orig: 32, 32
  offset: 0, 0
  index: -1
)";

class SkeletonAnimationTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        writeFile("cat.json", kSkeleton);
        writeFile("cat.atlas", kAtlas);
    }
    void TearDown() override {
        // The loader is static, and one set by a test may hold references to that test's locals,
        // so it is removed here.
        SkeletonAnimation::setDataLoader(nullptr);
        SpritesTest::TearDown();
    }

    SkeletonAnimation* cat() {
        SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile("cat.json", "cat.atlas");
        // ASSERT_NE would not compile here, as it returns without a value; after a failure the
        // caller gets the null node.
        EXPECT_NE(node, nullptr);
        return node;
    }
};

TEST_F(SkeletonAnimationTest, BoneAndSlotFollowTheAnimationThroughTheNodesUpdates) {
    struct Case {
        int frames;
        double time;
        float rootRotation, armX, armY, green;
    };
    // The arm's world position turns with the root: at 90 degrees it points up.
    const Case cases[] = {
        {0, 0.0, 0, 10, 0, 1.0f},
        {30, 0.5, 45, 20 * 0.70710678f, 20 * 0.70710678f, 0.5f},
        {60, 1.0, 90, 0, 30, 0.0f},
    };
    // Half way, the arm is 10 + 10 = 20 out and the root has turned 45 degrees, so both
    // coordinates are 20 * 0.7071 = 14.14. At the end it is 10 + 20 = 30 out and points straight
    // up. Green and blue fall from 1 to 0 at the same pace.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "after " << c.frames << " frames");
        // A new node for each case, so the frames count from time 0.
        SkeletonAnimation* node = cat();
        scene_->addChild(node);
        node->setAnimation(0, "wave", false);
        frames(c.frames);
        ASSERT_NE(node->getCurrent(0), nullptr);
        EXPECT_NEAR(node->getCurrent(0)->getTrackTime(), c.time, 1e-6);
        const engine::skeleton::Bone* arm = node->findBone("arm");
        ASSERT_NE(arm, nullptr);
        EXPECT_NEAR(node->findBone("root")->getRotation(), c.rootRotation, 1e-3);
        EXPECT_NEAR(arm->getWorldX(), c.armX, 1e-3);
        EXPECT_NEAR(arm->getWorldY(), c.armY, 1e-3);
        const engine::Color4F colour = node->findSlot("body")->getColor();
        // Red is ff in both colour keys, so it must not move.
        EXPECT_FLOAT_EQ(colour.r, 1.0f);
        EXPECT_NEAR(colour.g, c.green, 1e-5);
        EXPECT_NEAR(colour.b, c.green, 1e-5);
        // Takes the node out before the next case adds its own to the same scene.
        node->removeFromParentAndCleanup(true);
    }
}

TEST_F(SkeletonAnimationTest, TimeScaleSpeedsTheAnimationUp) {
    SkeletonAnimation* node = cat();
    scene_->addChild(node);
    node->setTimeScale(2.0f);
    node->setAnimation(0, "wave", false);
    // 15 frames are 0.25 s, doubled to 0.5 s, which is half of the quarter turn.
    frames(15);
    EXPECT_NEAR(node->findBone("root")->getRotation(), 45, 1e-3);
}

TEST_F(SkeletonAnimationTest, AnimationDurationsAreTheirLastKeyTimes) {
    SkeletonAnimation* node = cat();
    ASSERT_NE(node->findAnimation("wave"), nullptr);
    EXPECT_FLOAT_EQ(node->findAnimation("wave")->getDuration(), 1.0f);
    // The single key of "blink" at 0.25 s is also its last one.
    EXPECT_FLOAT_EQ(node->findAnimation("blink")->getDuration(), 0.25f);
    EXPECT_EQ(node->findAnimation("sleep"), nullptr);
    EXPECT_EQ(node->getAnimations().size(), 2u);
    EXPECT_EQ(node->setAnimation(0, "sleep", true), nullptr);
    // Looking up the unknown name and trying to play it leave one log line between them.
    EXPECT_EQ(logLinesContaining("sleep"), 1);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowTheCurrentOne) {
    SkeletonAnimation* node = cat();
    scene_->addChild(node);
    node->setAnimation(0, "blink", false);
    node->addAnimation(0, "wave", true);
    EXPECT_EQ(node->getCurrent(0)->getAnimation().getName(), "blink");
    // "blink" is over after 0.25 s, about 15 frames, so after 30 the queued "wave" has taken its
    // place.
    frames(30);
    EXPECT_EQ(node->getCurrent(0)->getAnimation().getName(), "wave");
    node->clearTracks();
    EXPECT_EQ(node->getCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, CreationFromFilesGoesThroughTheInstalledLoader) {
    std::vector<std::string> calls;
    // Wraps the normal reading to record the calls. readData() does not come back to the loader,
    // so a single entry is expected.
    SkeletonAnimation::setDataLoader(
        [&](const std::string& json, const std::string& atlas, float scale) {
            // The scale is written as whole tenths, which keeps float digits out of the string:
            // 0.5 becomes 5.
            calls.push_back(json + "|" + atlas + "|" + std::to_string(int(scale * 10)));
            return SkeletonAnimation::readData(json, atlas, scale);
        });
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile("cat.json", "cat.atlas", 0.5f);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"cat.json|cat.atlas|5"});
    // The file places the arm at 10, and the scale of 0.5 halves it.
    EXPECT_FLOAT_EQ(node->findBone("arm")->getWorldX(), 5.0f);

    // Empty data from the loader means no node, although both files exist.
    SkeletonAnimation::setDataLoader(
        [](const std::string&, const std::string&, float) { return SkeletonAnimation::Data(); });
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("cat.json", "cat.atlas"), nullptr);
}

TEST_F(SkeletonAnimationTest, MissingFilesGiveNoNode) {
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("dog.json", "cat.atlas"), nullptr);
    // The missing file is named once in the log.
    EXPECT_EQ(logLinesContaining("dog.json"), 1);
}

TEST_F(SkeletonAnimationTest, DrawsItsRegionsTintedByTheNodesOpacity) {
    writePicture("cat.png", 64, 64, {255, 0, 0, 255});
    SkeletonAnimation* node = cat();
    node->setPosition(32, 32);
    engine::Image out = sprites_test::drawAlone(node, 64, 64);
    // The body is centred on the root at (32, 32) and so covers 16 to 47 on each axis: pixel 16 is
    // inside, pixel 15 outside.
    EXPECT_EQ(sprites_test::coveredPixels(out), 32 * 32);
    EXPECT_EQ(sprites_test::pixelFromBottom(out, 16, 16), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(sprites_test::pixelFromBottom(out, 15, 16).a, 0);

    node->setOpacity(128);
    out = sprites_test::drawAlone(node, 64, 64);
    // The output is premultiplied: full red at opacity 128 reads 128 in red as well as in alpha.
    EXPECT_EQ(sprites_test::pixelFromBottom(out, 30, 30), (engine::Color4B{128, 0, 0, 128}));

    node->setOpacity(255);
    // A black tint takes the colour away but leaves alpha whole.
    node->setColor(engine::Color3B{0, 0, 0});
    out = sprites_test::drawAlone(node, 64, 64);
    EXPECT_EQ(sprites_test::pixelFromBottom(out, 30, 30), (engine::Color4B{0, 0, 0, 255}));
}

TEST_F(SkeletonAnimationTest, AMissingPageDrawsEachRegionAsAPlaceholderOfItsSize) {
    // This test writes no cat.png, so the page has no picture, yet the region must cover the same
    // 32 * 32 pixels.
    SkeletonAnimation* node = cat();
    node->setPosition(32, 32);
    const engine::Image out = sprites_test::drawAlone(node, 64, 64);
    EXPECT_EQ(sprites_test::coveredPixels(out), 32 * 32);
}

TEST_F(SkeletonAnimationTest, SkinsAndSetupPose) {
    SkeletonAnimation* node = cat();
    node->setPosition(100, 100);
    // The box reaches half the body's size to each side: 100 - 16 = 84.
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(84, 84, 32, 32));
    EXPECT_TRUE(node->setSkin("spotty"));
    // "spotty" moves the body by 5 in x, so the left edge goes from 84 to 89.
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(89, 84, 32, 32));
    EXPECT_FALSE(node->setSkin("stripy"));

    scene_->addChild(node);
    node->setAnimation(0, "wave", false);
    frames(60);
    EXPECT_NEAR(node->findBone("root")->getRotation(), 90, 1e-3);
    // With the tracks cleared, no animation can write over the setup pose again. setToSetupPose()
    // resets bones and slots, and updateWorldTransform() then carries the reset to the arm's world
    // position read below.
    node->clearTracks();
    node->setToSetupPose();
    node->updateWorldTransform();
    EXPECT_FLOAT_EQ(node->findBone("root")->getRotation(), 0);
    EXPECT_FLOAT_EQ(node->findBone("arm")->getWorldX(), 10);
    EXPECT_FLOAT_EQ(node->findSlot("body")->getColor().g, 1);
}

TEST_F(SkeletonAnimationTest, RuntimeAnglesTurnIntoClockwiseNodeRotations) {
    SkeletonAnimation* node = cat();
    scene_->addChild(node);
    node->setAnimation(0, "wave", false);
    frames(60);
    // The arm has no rotation of its own: the 90 degrees come from the root, and the sign turns
    // because nodes rotate clockwise.
    EXPECT_NEAR(SkeletonAnimation::getBoneNodeRotation(*node->findBone("arm")), -90, 1e-3);
    EXPECT_FLOAT_EQ(SkeletonAnimation::toNodeRotation(30), -30);
}

}  // namespace
