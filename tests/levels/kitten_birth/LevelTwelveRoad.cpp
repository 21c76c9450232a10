/*
 * Plays level 12 as a chain of touch steps for the tests, from the iodine to the last stitch.
 * Tables of layout points are turned into finger paths by taking off each tool's probe offset, and
 * the steps send those paths through the touch helpers and then read the level's state to see
 * whether they took effect. The `playUpTo…` functions nest: each plays the one before it and adds
 * its own steps, so each needs a level still at its opening. A false result means that a step did
 * not end, and the caller has to stop there.
 */
#include "tests/levels/kitten_birth/LevelTwelveRoad.h"

namespace leveltwelve {
namespace {

// The layout's tables, in the order a stroke meets them.
constexpr float kDotX[] = {358, 390, 424, 458, 492, 527, 563, 596, 630, 664, 697};
constexpr float kDotY[] = {278, 265, 255, 248, 242, 241, 242, 245, 254, 264, 274};
// The incision runs from right to left, against the direction of the marker dots and the stitches.
constexpr float kCutX[] = {703, 690, 678, 663, 649, 635, 618, 604, 589, 576, 560, 546, 532,
                           517, 503, 488, 475, 460, 445, 430, 416, 402, 388, 374, 361};
constexpr float kCutY[] = {275, 270, 264, 260, 256, 251, 247, 244, 241, 241, 240, 238, 238,
                           240, 242, 243, 247, 249, 253, 257, 262, 267, 273, 279, 285};
constexpr float kLineX[] = {665, 634, 604, 574, 541, 510, 478, 448, 420, 393};
constexpr float kStitchX[] = {373, 408, 444, 482, 524, 560, 594, 631, 665, 703};
constexpr float kStitchY[] = {275, 260, 251, 246, 242, 242, 244, 250, 259, 273};

// The finger stands opposite the tool's probe offset.
template <size_t N>
std::vector<Vec2> fingerPath(const float (&x)[N], const float (&y)[N], Vec2 probeOffset) {
    std::vector<Vec2> path;
    // The tables are in the body group's space, so `body` lifts each point by 282 before the
    // offset comes off.
    for (size_t i = 0; i < N; ++i)
        path.push_back(body(x[i], y[i]) - probeOffset);
    return path;
}

}  // namespace

// For the first dot, `body(358, 278)` is (358, 560); less (-85, 120) the finger stands at (443,
// 440).
std::vector<Vec2> markerPath() {
    return fingerPath(kDotX, kDotY, {-85, 120});
}

std::vector<Vec2> skinCutPath() {
    return fingerPath(kCutX, kCutY, {-156, -120});
}

std::vector<Vec2> uterusCutPath() {
    // All uterus lines share one height. The array needs as many entries as `kLineX`, since
    // `fingerPath` takes one N for both tables and would not compile otherwise.
    float y[10];
    for (float& v : y)
        v = 273;
    return fingerPath(kLineX, y, {-150, -115});
}

std::vector<Vec2> stitchPath() {
    return fingerPath(kStitchX, kStitchY, {70, 122});
}

// 36 still moves, one a frame, last 0.6 s and so outlast the bottle's slide. The rub ends on its
// 126th counted move, which leaves a few of the 130 to spare.
bool iodine(GameHarness& game, BirthBaby* level) {
    downAt(game, level, kCottonIcon);
    slide(game, level, kCottonIcon, kCottonAtBottle, 6);
    // The bottle slides in over 0.5 s; the cotton dips once it is there.
    for (int i = 0; i < 36; ++i)
        moveTo(game, level, kCottonAtBottle);
    slide(game, level, kCottonAtBottle, kCottonOnBelly, 6);
    rub(game, level, kCottonOnBelly, 130);
    upAt(game, level, kCottonOnBelly);
    const bool done = level->icon(BirthBaby::kCotton)->getOpacity() == BirthBaby::kDimmed;
    EXPECT_TRUE(done) << "the iodine rub did not end";
    return done;
}

bool syringeToTheBottle(GameHarness& game, BirthBaby* level) {
    if (!waitOffered(game, level->icon(BirthBaby::kSyringe))) {
        ADD_FAILURE() << "the syringe was not offered";
        return false;
    }
    downAt(game, level, kSyringeIcon);
    slide(game, level, kSyringeIcon, kSyringeAtBottle, 6);
    // The condition itself sends the moves, one at each poll, and only while the syringe is held.
    // A timeout is not reported here, because the tag check below catches it.
    game.waitUntil(
        [&] {
            if (level->tool() == BirthBaby::kSyringe)
                moveTo(game, level, kSyringeAtBottle);
            return level->tool() == BirthBaby::kNoTool;
        },
        2);
    upAt(game, level, kSyringeAtBottle);
    // `BirthBaby::kSyringeAtBottle` is the tag of the resting syringe; the plain
    // `kSyringeAtBottle` above is a finger point.
    if (!game.waitUntil([&] { return level->syringe()->getTag() == BirthBaby::kSyringeAtBottle; },
                        1)) {
        ADD_FAILURE() << "the syringe did not come to rest at the bottle";
        return false;
    }
    return true;
}

bool fillTheSyringe(GameHarness& game, BirthBaby* level) {
    tapAt(game, level, kSyringeRestsAtBottle);
    if (!game.waitUntil([&] { return level->tool() == BirthBaby::kSyringe; }, 1.5)) {
        ADD_FAILURE() << "the syringe was not filled";
        return false;
    }
    return true;
}

bool injection(GameHarness& game, BirthBaby* level) {
    if (!syringeToTheBottle(game, level) || !fillTheSyringe(game, level))
        return false;
    // The filled syringe is already the current tool, so this drag starts at a free point and not
    // on an icon.
    const Vec2 start{600, 300};
    downAt(game, level, start);
    slide(game, level, start, kSyringeToBelly, 10);
    upAt(game, level, kSyringeToBelly);
    game.advance(0.3);
    if (level->syringe()->getTag() != BirthBaby::kSyringeAtBelly) {
        ADD_FAILURE() << "the syringe did not reach the belly";
        return false;
    }
    tapAt(game, level, kSyringeRestsAtBelly);
    return level->syringe()->getTag() == BirthBaby::kSyringeEmptied;
}

// The path must hold at least one point. Nothing is checked here: callers look at the next icon or
// at a counter to learn whether the stroke was complete.
void trace(GameHarness& game, BirthBaby* level, Vec2 icon, const std::vector<Vec2>& path,
           int movesPerLeg) {
    downAt(game, level, icon);
    slide(game, level, icon, path.front(), 8);
    for (size_t i = 1; i < path.size(); ++i)
        slide(game, level, path[i - 1], path[i], movesPerLeg);
    upAt(game, level, path.back());
}

bool cleanBlood(GameHarness& game, BirthBaby* level, Vec2 spot) {
    downAt(game, level, kEarBudIcon);
    slide(game, level, kEarBudIcon, spot, 8);
    const bool done = game.waitUntil(
        [&] {
            // A rub of one move always lands on `spot` itself. At 2 opacity a move, a stain of 255
            // is down to 1 after 127 moves and the 128th ends it, about 2.1 s of the 4 allowed.
            rub(game, level, spot, 1);
            return level->tool() == BirthBaby::kNoTool;
        },
        4);
    upAt(game, level, spot);
    EXPECT_TRUE(done) << "the blood was not cleaned";
    return done;
}

void pull(GameHarness& game, BirthBaby* level) {
    downAt(game, level, kUterusGrip);
    // The drag goes down 15 a move, so it passes the 100 that a pull needs on the seventh move, at
    // 105.
    slide(game, level, kUterusGrip, kUterusGrip - Vec2(0, 150), 10);
    upAt(game, level, kUterusGrip - Vec2(0, 150));
}

bool cutCord(GameHarness& game, BirthBaby* level) {
    downAt(game, level, kScissorsIcon);
    slide(game, level, kScissorsIcon, kScissorsOnCord, 10);
    upAt(game, level, kScissorsOnCord);
    return level->tool() == BirthBaby::kNoTool;
}

bool playUpToTheSkinCut(GameHarness& game, BirthBaby* level) {
    if (!iodine(game, level) || !injection(game, level))
        return false;
    // The marker rises 1.3 s after the injection, within these 2 s.
    if (!waitOffered(game, level->icon(BirthBaby::kMarker), 2)) {
        ADD_FAILURE() << "the marker was not offered";
        return false;
    }
    trace(game, level, kMarkerIcon, markerPath());
    return waitOffered(game, level->icon(BirthBaby::kSkinKnife), 2);
}

bool playUpToTheUterusCut(GameHarness& game, BirthBaby* level) {
    if (!playUpToTheSkinCut(game, level))
        return false;
    // The skin knife and the uterus knife are both picked at `kKnifeIcon`.
    trace(game, level, kKnifeIcon, skinCutPath());
    if (!waitOffered(game, level->icon(BirthBaby::kEarBud), 2) ||
        !cleanBlood(game, level, kBloodFirst) || !waitOffered(game, level->clipIcon(1), 2)) {
        return false;
    }
    tapAt(game, level, kClipIcon1);
    return waitOffered(game, level->icon(BirthBaby::kUterusKnife), 2);
}

bool playUpToThePulls(GameHarness& game, BirthBaby* level) {
    if (!playUpToTheUterusCut(game, level))
        return false;
    trace(game, level, kKnifeIcon, uterusCutPath(), 6);
    if (!waitOffered(game, level->icon(BirthBaby::kEarBud), 2) ||
        !cleanBlood(game, level, kBloodSecond) || !waitOffered(game, level->clipIcon(3), 2)) {
        return false;
    }
    tapAt(game, level, kClipIcon3);
    if (!waitOffered(game, level->icon(BirthBaby::kGloves), 2))
        return false;
    downAt(game, level, kGlovesIcon);
    slide(game, level, kGlovesIcon, kGlovesDrop, 10);
    upAt(game, level, kGlovesDrop);
    return level->gloveRight()->isVisible();
}

bool playUpToTheStitches(GameHarness& game, BirthBaby* level) {
    if (!playUpToThePulls(game, level))
        return false;
    // Four pulls bring up the scissors; the fifth is allowed only after the cord is cut.
    for (int i = 0; i < 4; ++i) {
        pull(game, level);
        game.advance(0.3);
    }
    if (!waitOffered(game, level->icon(BirthBaby::kScissors), 1) || !cutCord(game, level))
        return false;
    // The glove's tag turns to `kPullReady` 1.9 s after the cut, and to `kClosable` 2.3 s after
    // the fifth pull. Dragging or tapping sooner would come before the level allows it.
    if (!game.waitUntil([&] { return level->gloveRight()->getTag() == BirthBaby::kPullReady; },
                        2.5))
        return false;
    pull(game, level);
    if (!game.waitUntil([&] { return level->gloveRight()->getTag() == BirthBaby::kClosable; }, 3))
        return false;
    tapAt(game, level, kUterusGrip);
    return waitOffered(game, level->icon(BirthBaby::kNeedle), 2);
}

bool playToTheStitches(GameHarness& game, BirthBaby* level) {
    if (!playUpToTheStitches(game, level))
        return false;
    trace(game, level, kNeedleIcon, stitchPath());
    return level->stitchesDone() == BirthBaby::kStitches;
}

}  // namespace leveltwelve
