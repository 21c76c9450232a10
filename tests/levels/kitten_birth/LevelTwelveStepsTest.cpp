#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/RenderTexture.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/kitten_birth/LevelTwelveRoad.h"

namespace {

using namespace leveltwelve;

int levelSelectsOpened(const GameHarness& game) {
    return harness::countOf(game.analyticsScreens(), "Brisqueth : Level_screen");
}

// The canvas holds layer point (x, y) at pixel (x, y) from the bottom; the image is upright.
uint8_t alphaAt(const engine::RenderTexture* canvas, Vec2 p) {
    const engine::Image picture = canvas->newImage();
    return picture.pixel(static_cast<int>(p.x), picture.height() - 1 - static_cast<int>(p.y)).a;
}

class LevelTwelveSteps : public testing::Test {
protected:
    void SetUp() override {
        level = toLevel(game);
        ASSERT_NE(level, nullptr);
    }

    GameHarness game;
    BirthBaby* level = nullptr;
};

// Both routes to the back key are on from 1.5 s; one release still leaves once.
TEST_F(LevelTwelveSteps, OneBackReleaseAfterBothRoutesAreOnOpensOneLevelSelect) {
    game.advance(1.0);
    ASSERT_TRUE(level->isKeypadEnabled());
    const int before = levelSelectsOpened(game);
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    EXPECT_EQ(levelSelectsOpened(game) - before, 1);
    EXPECT_EQ(RunningLevel, 12);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

struct TopButtonCase {
    const char* name;
    Vec2 button;
    int runningLevelAfter;
    bool toLoading;
    double fade;  // seconds from the tap to the scene that opens
};

// The round fade's actions take their first step in the frame after the replace.
constexpr double kRoundFadeStart = 1.0 / 60;

void PrintTo(const TopButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelTwelveTopBar : public testing::TestWithParam<TopButtonCase> {};

// Level and next leave through the 1.5 s round fade, previous through the plain 1.0 s fade.
TEST_P(LevelTwelveTopBar, EachButtonLeadsOnceToItsScene) {
    const TopButtonCase& c = GetParam();
    GameHarness game;
    harness::Timeline timeline(game);
    BirthBaby* level = toLevel(game);
    ASSERT_NE(level, nullptr);
    game.advance(0.5);
    const double tapped = game.now() + 1.0 / 60;
    const std::vector<std::string> screensBefore = game.analyticsScreens();
    tapAt(game, level, c.button);
    EXPECT_EQ(RunningLevel, c.runningLevelAfter);
    game.advance(c.fade + 0.5);
    const std::string opened = c.toLoading ? "LoadingScene" : "Level_screen";
    EXPECT_TRUE(harness::followsTimeline(
        timeline, tapped,
        {{0, harness::sound("tap button.mp3")}, {c.fade, harness::scene(opened)}}));
    const std::string screen =
        c.toLoading ? "Quellmarch : LoadingScene" : "Brisqueth : Level_screen";
    EXPECT_EQ(
        harness::countOf(game.analyticsScreens(), screen) - harness::countOf(screensBefore, screen),
        1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelTwelveTopBar,
    testing::Values(TopButtonCase{"Level", {135, 1060}, 12, false, 1.5 + kRoundFadeStart},
                    TopButtonCase{
                        "NextIsTheRatingEntry", {958, 1060}, 13, true, 1.5 + kRoundFadeStart},
                    TopButtonCase{"Previous", {259, 1060}, 11, true, 1.0}),
    [](const testing::TestParamInfo<TopButtonCase>& info) { return info.param.name; });

TEST_F(LevelTwelveSteps, ADimmedIconCannotBePicked) {
    downAt(game, level, kSyringeIcon);
    slide(game, level, kSyringeIcon, kSyringeAtBottle, 6);
    EXPECT_EQ(level->tool(), BirthBaby::kNoTool);
    upAt(game, level, kSyringeAtBottle);
    EXPECT_FLOAT_EQ(level->icon(BirthBaby::kSyringe)->getScaleX(), 1.0f);
}

// Let go before the bottle, the cotton slides home and the icon comes back as it arrives.
TEST_F(LevelTwelveSteps, ACottonLetGoShortOfTheBottleGoesHome) {
    const Vec2 shortOfIt{600, 500};
    downAt(game, level, kCottonIcon);
    EXPECT_EQ(level->tool(), BirthBaby::kCotton);
    slide(game, level, kCottonIcon, shortOfIt, 6);
    upAt(game, level, shortOfIt);
    EXPECT_EQ(level->tool(), BirthBaby::kNoTool);
    game.advance(0.55);
    EXPECT_TRUE(offered(level->icon(BirthBaby::kCotton)));
    EXPECT_EQ(level->belly()->getOpacity(), 0);
    // Picked again and rubbed without the dip, nothing counts.
    downAt(game, level, kCottonIcon);
    slide(game, level, kCottonIcon, kCottonOnBelly, 6);
    rub(game, level, kCottonOnBelly, 10);
    EXPECT_EQ(level->belly()->getOpacity(), 0);
    upAt(game, level, kCottonOnBelly);
}

// The bottles slide in to the body group's height, 74 + 282, not to 74: only there does the
// syringe's jump to (752, 336) land it against the medicine bottle.
TEST_F(LevelTwelveSteps, TheBottlesSlideInToTheBodysHeightWhereTheSyringeLandsOnThem) {
    downAt(game, level, kCottonIcon);
    game.advance(0.6);
    const engine::Sprite* iodineBottle = level->bottle(BirthBaby::kCotton);
    EXPECT_EQ(iodineBottle->getPosition(), body(950, 74))
        << "at y " << iodineBottle->getPositionY();
    upAt(game, level, kCottonIcon);
    game.advance(0.6);
    ASSERT_TRUE(iodine(game, level));
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kSyringe)));
    downAt(game, level, kSyringeIcon);
    game.advance(0.6);
    const engine::Sprite* bottle = level->bottle(BirthBaby::kSyringe);
    EXPECT_EQ(bottle->getPosition(), body(950, 74)) << "at y " << bottle->getPositionY();
    slide(game, level, kSyringeIcon, kSyringeAtBottle, 6);
    EXPECT_EQ(level->tool(), BirthBaby::kNoTool) << "the syringe did not reach the bottle";
    upAt(game, level, kSyringeAtBottle);
    game.advance(0.6);
    EXPECT_EQ(level->syringe()->getPosition(), kSyringeRestsAtBottle);
    EXPECT_TRUE(level->syringe()->getBoundingBox().intersectsRect(bottle->getBoundingBox()));
}

// 125 counted rubs bring the stain to 250; the 126th ends the step.
TEST_F(LevelTwelveSteps, TheIodineRubEndsOnTheMoveAfterTheStainReaches250) {
    downAt(game, level, kCottonIcon);
    slide(game, level, kCottonIcon, kCottonAtBottle, 6);
    for (int i = 0; i < 36; ++i)
        moveTo(game, level, kCottonAtBottle);
    slide(game, level, kCottonAtBottle, kCottonOnBelly, 6);
    ASSERT_TRUE(game.waitUntil(
        [&] {
            rub(game, level, kCottonOnBelly, 1);
            return level->belly()->getOpacity() >= 250;
        },
        4));
    EXPECT_EQ(level->belly()->getOpacity(), 250);
    EXPECT_EQ(level->tool(), BirthBaby::kCotton);
    rub(game, level, kCottonOnBelly, 1);
    EXPECT_EQ(level->tool(), BirthBaby::kNoTool);
    EXPECT_EQ(level->icon(BirthBaby::kCotton)->getOpacity(), BirthBaby::kDimmed);
}

TEST_F(LevelTwelveSteps, TheMarkerEndsOnTheEleventhDot) {
    ASSERT_TRUE(iodine(game, level));
    ASSERT_TRUE(injection(game, level));
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kMarker)));
    std::vector<Vec2> path = markerPath();
    const Vec2 last = path.back();
    path.pop_back();
    downAt(game, level, kMarkerIcon);
    slide(game, level, kMarkerIcon, path.front(), 8);
    for (size_t i = 1; i < path.size(); ++i)
        slide(game, level, path[i - 1], path[i], 4);
    EXPECT_EQ(level->markedDots(), 10);
    EXPECT_EQ(level->tool(), BirthBaby::kMarker);
    slide(game, level, path.back(), last, 4);
    EXPECT_EQ(level->markedDots(), 11);
    EXPECT_EQ(level->tool(), BirthBaby::kNoTool);
    upAt(game, level, last);
    EXPECT_TRUE(waitOffered(game, level->icon(BirthBaby::kSkinKnife), 0.6));
}

// The skin cut clears the canvas that stands for the belly: the bed shows through the gap on
// screen beside the dashed line, and the 25th target ends the cut.
TEST_F(LevelTwelveSteps, TheSkinCutLeavesAVisibleGapAndEndsOnTheTwentyFifthTarget) {
    ASSERT_TRUE(playUpToTheSkinCut(game, level));
    // Below target 13, where the stamps clear the canvas beside the dashed line.
    const Vec2 middle = body(532, 232);
    const Vec2 onBelly = body(529, 600);
    const Vec2 pixelOnScreen = onScreen(level, middle);
    const auto screenAt = [&](engine::Image& frame) {
        return frame.pixel(static_cast<int>(pixelOnScreen.x),
                           frame.height() - 1 - static_cast<int>(pixelOnScreen.y));
    };
    engine::Image before = game.screenshot();
    EXPECT_EQ(alphaAt(level->skin(), middle), 255);

    std::vector<Vec2> path = skinCutPath();
    const Vec2 last = path.back();
    path.pop_back();
    downAt(game, level, kKnifeIcon);
    slide(game, level, kKnifeIcon, path.front(), 8);
    for (size_t i = 1; i < path.size(); ++i)
        slide(game, level, path[i - 1], path[i], 4);
    EXPECT_EQ(level->skinCuts(), 24);
    EXPECT_EQ(alphaAt(level->skin(), middle), 0);
    EXPECT_EQ(alphaAt(level->skin(), onBelly), 255);
    engine::Image after = game.screenshot();
    EXPECT_NE(screenAt(before), screenAt(after)) << "the cut does not show";

    EXPECT_EQ(level->tool(), BirthBaby::kSkinKnife);
    slide(game, level, path.back(), last, 4);
    EXPECT_EQ(level->skinCuts(), 25);
    EXPECT_EQ(level->tool(), BirthBaby::kNoTool);
    upAt(game, level, last);
}

// With both tips on it the blood loses 2 a move: down to 1 or 0 it still waits, and the next
// move's first touch of the gone blood ends it.
TEST_F(LevelTwelveSteps, TheCleaningEndsOnTheMoveThatFindsTheBloodGone) {
    ASSERT_TRUE(playUpToTheSkinCut(game, level));
    trace(game, level, kKnifeIcon, skinCutPath());
    ASSERT_TRUE(waitOffered(game, level->icon(BirthBaby::kEarBud)));
    ASSERT_EQ(level->bloodStain()->getOpacity(), 255);
    downAt(game, level, kEarBudIcon);
    slide(game, level, kEarBudIcon, kBloodFirst, 8);
    ASSERT_TRUE(game.waitUntil(
        [&] {
            rub(game, level, kBloodFirst, 1);
            return level->bloodStain()->getOpacity() <= 1;
        },
        4));
    EXPECT_EQ(level->tool(), BirthBaby::kEarBud);
    rub(game, level, kBloodFirst, 1);
    EXPECT_EQ(level->tool(), BirthBaby::kNoTool);
    upAt(game, level, kBloodFirst);
    // Before the uterus is cut, the end raises the first clip pair.
    EXPECT_TRUE(waitOffered(game, level->clipIcon(1), 0.6));
    EXPECT_FALSE(offered(level->clipIcon(3)));
}

// Each uterus line cut slowly moves the bar by 10 %; the stamps clear the opened uterus.
TEST_F(LevelTwelveSteps, TheUterusLinesFillTheBarTenPercentEach) {
    ASSERT_TRUE(playUpToTheUterusCut(game, level));
    const Vec2 line = body(541, 273);
    EXPECT_EQ(alphaAt(level->uterus(), line), 255);
    const std::vector<Vec2> path = uterusCutPath();
    downAt(game, level, kKnifeIcon);
    slide(game, level, kKnifeIcon, path.front(), 8);
    for (size_t i = 1; i < path.size(); ++i) {
        game.advance(0.2);
        EXPECT_FLOAT_EQ(level->uterusProgress()->getPercentage(), 10.0f * level->uterusCuts())
            << "after line " << i;
        slide(game, level, path[i - 1], path[i], 6);
    }
    EXPECT_EQ(level->uterusCuts(), 10);
    EXPECT_EQ(alphaAt(level->uterus(), line), 0);
    upAt(game, level, path.back());
    EXPECT_TRUE(level->kitten()->isVisible());
}

// Only a drag of more than 100 down from where the pull began is a pull.
TEST_F(LevelTwelveSteps, APullNeedsMoreThanAHundredDown) {
    ASSERT_TRUE(playUpToThePulls(game, level));
    downAt(game, level, kUterusGrip);
    EXPECT_EQ(level->tool(), BirthBaby::kPull);
    slide(game, level, kUterusGrip, kUterusGrip - Vec2(0, 99), 8);
    EXPECT_EQ(level->pulls(), 0);
    moveTo(game, level, kUterusGrip - Vec2(0, 101));
    EXPECT_EQ(level->pulls(), 1);
    // One drag, one pull.
    slide(game, level, kUterusGrip - Vec2(0, 101), kUterusGrip - Vec2(0, 300), 8);
    EXPECT_EQ(level->pulls(), 1);
    upAt(game, level, kUterusGrip - Vec2(0, 300));
}

// Nine stitches leave the level open; the tenth ends it, and then only the popup answers.
TEST_F(LevelTwelveSteps, TheTenthStitchEndsTheLevelAndThenOnlyThePopupAnswers) {
    ASSERT_TRUE(playUpToTheStitches(game, level));
    std::vector<Vec2> path = stitchPath();
    const Vec2 last = path.back();
    path.pop_back();
    downAt(game, level, kNeedleIcon);
    slide(game, level, kNeedleIcon, path.front(), 8);
    for (size_t i = 1; i < path.size(); ++i)
        slide(game, level, path[i - 1], path[i], 4);
    EXPECT_EQ(level->stitchesDone(), 9);
    game.advance(6);
    EXPECT_EQ(level->popup(), nullptr);
    slide(game, level, path.back(), last, 4);
    upAt(game, level, last);
    EXPECT_EQ(level->stitchesDone(), 10);
    ASSERT_TRUE(game.waitUntil([&] { return level->popup() != nullptr; }, 6));

    // The top bar lies under the popup: a tap there changes nothing.
    game.advance(1.5);
    tapAt(game, level, {135, 1060});
    game.advance(2.0);
    EXPECT_NE(game.find<BirthBaby>(), nullptr);
    // The back key: the popup's level select, once.
    const int before = levelSelectsOpened(game);
    game.pressBack();
    ASSERT_NE(shellroad::waitFor<Level_screen>(game, 2), nullptr);
    game.advance(1.0);
    EXPECT_EQ(levelSelectsOpened(game) - before, 1);
}

}  // namespace
