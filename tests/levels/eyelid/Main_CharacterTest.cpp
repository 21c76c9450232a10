#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/sprites/Sprite.h"
#include "levels/eyelid/Main_Character.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/eyelid/LevelNineRoad.h"

namespace {

using harness::GameHarness;
using namespace levelnine;

const Vec2 kHome(374, 651);
constexpr float kGlance = 9;

// The face in the eyelid scene, as it opens.
class FaceLayer : public testing::Test {
protected:
    void SetUp() override {
        eyelid = toEyelid(game);
        ASSERT_NE(eyelid, nullptr);
        face = eyelid->face();
        ASSERT_NE(face, nullptr);
    }

    Vec2 eyeBall() const { return face->eyeBall()->getPosition(); }
    Vec2 screen(Vec2 layerPoint) const { return shellroad::onScreen(eyelid, layerPoint); }
    // A tap where nothing of the steps answers.
    void tapAside() { game.tap(screen({384, 900})); }

    GameHarness game;
    phase1Eyeview1* eyelid = nullptr;
    Main_Character* face = nullptr;
};

// Where the eyeball stands with the finger down and moving at a point (in the layer's points).
struct Follow {
    Vec2 finger;
    Vec2 whenDown;
    Vec2 whenMoving;
};

void PrintTo(const Follow& follow, std::ostream* os) {
    *os << "(" << follow.finger.x << ", " << follow.finger.y << ")";
}

class FaceEyes : public FaceLayer, public testing::WithParamInterface<Follow> {};

TEST_P(FaceEyes, FollowTheFingerAndComeBackWhenItLifts) {
    const Follow& follow = GetParam();
    game.touchDown(screen(follow.finger));
    EXPECT_NEAR(eyeBall().x, follow.whenDown.x, 1e-3);
    EXPECT_NEAR(eyeBall().y, follow.whenDown.y, 1e-3);
    game.touchMove(screen(follow.finger));
    EXPECT_NEAR(eyeBall().x, follow.whenMoving.x, 1e-3);
    EXPECT_NEAR(eyeBall().y, follow.whenMoving.y, 1e-3);
    game.touchUp(screen(follow.finger));
    game.advance(0.25);
    EXPECT_EQ(eyeBall(), kHome);
}

INSTANTIATE_TEST_SUITE_P(
    Points, FaceEyes,
    testing::Values(Follow{{384, 512}, kHome, kHome},
                    Follow{{0, 1024}, {371.696f, 654.072f}, {367.472f, 659.704f}},
                    Follow{{768, 0}, {376.304f, 647.928f}, {380.528f, 642.296f}}));

// The eyes shut for 0.3 s every 5.3 s from the scene's start.
TEST(FaceBlink, ShutsTheEyesForThreeTenthsEveryFiveSecondsAndAThird) {
    GameHarness game;
    harness::Timeline timeline(game);
    timeline.watch("lids shut", [&game] {
        auto* eyelid = game.find<phase1Eyeview1>();
        return eyelid && eyelid->face()->closedLids()->isVisible();
    });
    timeline.watch("lashes shown", [&game] {
        auto* eyelid = game.find<phase1Eyeview1>();
        return eyelid && eyelid->face()->openLashes()->isVisible();
    });
    ASSERT_NE(toEyelid(game), nullptr);
    game.advance(11);
    // The blink loop starts with the scene, as the opening line does.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, harness::sound("LET'S BEGIN THE SURGERY.mp3"),
        {{5.0, "lids shut"}, {5.3, "lashes shown"}, {10.3, "lids shut"}, {10.6, "lashes shown"}}));
}

// After a touch the face glances aside at 5 s and 10 s and looks around at 15 s, then rests
// until the next touch.
TEST_F(FaceLayer, GlancesAfterATouchThenLooksAroundOnce) {
    tapAside();
    game.advance(4.9);
    EXPECT_EQ(eyeBall(), kHome);
    game.advance(0.4);  // 5.3 s: aside
    EXPECT_NEAR(std::fabs(eyeBall().x - kHome.x), kGlance, 1e-3);
    game.advance(4.6);  // 9.9 s: back at rest
    EXPECT_NEAR(eyeBall().x, kHome.x, 1e-3);
    game.advance(0.4);  // 10.3 s: aside again
    EXPECT_NEAR(std::fabs(eyeBall().x - kHome.x), kGlance, 1e-3);
    game.advance(5.0);  // 15.3 s: the look-around starts to the left
    EXPECT_NEAR(eyeBall().x, kHome.x - kGlance, 1e-3);
    game.advance(2.2);  // 17.5 s: then to the right
    EXPECT_NEAR(eyeBall().x, kHome.x + kGlance, 1e-3);
    game.advance(3.0);  // 20.5 s: home, and nothing more
    EXPECT_EQ(eyeBall(), kHome);
    for (int second = 0; second < 12; ++second) {
        game.advance(1.0);
        EXPECT_NEAR(eyeBall().x, kHome.x, 1e-3) << second;
    }
}

// A plain tap on the tissue box puts the patient to sleep for good: the lids stay shut through
// the blink times and no glance follows a touch.
TEST_F(FaceLayer, SleepsFromTheTissuePickOn) {
    shellroad::tapIn(game, eyelid, kTissueBox);
    EXPECT_TRUE(face->isSleeping());
    EXPECT_TRUE(eyelid->hintPicture(1)->isVisible());
    EXPECT_FALSE(eyelid->levelButton()->isVisible());
    EXPECT_EQ(eyelid->tissueBox()->getOpacity(), 255);
    for (int half = 0; half < 24; ++half) {
        game.advance(0.5);
        EXPECT_TRUE(face->closedLids()->isVisible()) << half;
        EXPECT_FALSE(face->openLashes()->isVisible()) << half;
    }
    tapAside();
    game.advance(5.3);
    EXPECT_EQ(eyeBall(), kHome);
    game.advance(10.0);
    EXPECT_EQ(eyeBall(), kHome);
}

}  // namespace
