#include <gtest/gtest.h>

#include "tests/levels/eye_surgery/LevelTenRoad.h"

namespace {

using harness::GameHarness;
using namespace levelten;

TEST(LevelTen, PlaysFromTheFirstToolToThePopup) {
    GameHarness game;
    Eye* eye = toEyeSurgery(game);
    ASSERT_NE(eye, nullptr);
    dropsInBothEyes(game, eye);
    ASSERT_EQ(eye->toolNow(), Eye::kTowel);
    wipeAndZoom(game, eye);
    ASSERT_EQ(eye->toolNow(), Eye::kTong);
    tongToInserter(game, eye);
    ASSERT_EQ(eye->toolNow(), Eye::kMarker);
    markerToSecondGel(game, eye);
    ASSERT_EQ(eye->toolNow(), Eye::kSecondRotator);
    rotatorAndProbes(game, eye);
    ASSERT_EQ(eye->toolNow(), Eye::kKnife);
    knifeToLens(game, eye);
    ASSERT_EQ(eye->toolNow(), Eye::kDropBottle);
    EXPECT_NE(bottleAndPad(game, eye), nullptr);
}

}  // namespace
