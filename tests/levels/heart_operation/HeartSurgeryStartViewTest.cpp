/*
 * Plays the scene with scripted touches and reads the outcome from sprite opacity, sprite scale
 * and the selected tool. The fixture starts the scene afresh for each test and looks sprites up by
 * picture file. One test goes through both tools in order, the other checks input that must change
 * nothing.
 */
#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_operation/HeartSurgery_startview.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

namespace {

using engine::Vec2;
using harness::GameHarness;

constexpr Vec2 kTool1{85, 103};
constexpr Vec2 kTool2{278, 105};
constexpr Vec2 kRing{398, 903};

class HeartSurgeryStartView : public testing::Test {
protected:
    void SetUp() override {
        surgerytest::runScene(game, HeartSurgery_startview::createScene());
        scene = game.find<HeartSurgery_startview>();
        // A fatal failure here keeps the test body from running, so the tests use the pointer
        // unchecked.
        ASSERT_NE(scene, nullptr);
    }
    engine::Sprite* picture(const char* file) { return surgerytest::spriteWith(game, file); }

    GameHarness game;
    HeartSurgery_startview* scene = nullptr;
};

// Tool 1 fades the cover in; tool 2, offered 2 s later, opens a cut that grows as it goes down.
TEST_F(HeartSurgeryStartView, MaskThenACutThatGrowsDownTheChest) {
    engine::Sprite* mask = picture("heartsurgery_startView_maskitem.png");
    engine::Sprite* cut = picture("heartsurgery_Cut1.png");
    engine::Sprite* tool2 = picture("heartsurgery_startView_tool2.png");
    ASSERT_TRUE(mask && cut && tool2);

    // Dimmed tool 2 cannot be picked before its turn.
    game.drag(kTool2, kRing, 0.5);
    EXPECT_EQ(scene->selectedTool(), 0);

    game.drag(kTool1, kRing, 0.5);
    game.advance(2.2);
    EXPECT_EQ(mask->getOpacity(), 255);
    EXPECT_EQ(tool2->getOpacity(), 255);

    // Lifted as soon as the cutter sits on the line: moved on, it would leave the line's band.
    engine::Sprite* cutter = picture("heartsurgery_startView_usetool2.png");
    ASSERT_NE(cutter, nullptr);
    game.touchDown(kTool2);
    // The cutter's opacity leaving 255 is the sign that it has been set down, so the loop stops
    // there, at 40 moves at most.
    for (int i = 1; i <= 40 && cutter->getOpacity() == 255; ++i) {
        game.touchMove(kTool2.lerp(kRing, i / 40.0f));
    }
    game.touchUp(kRing);
    EXPECT_EQ(scene->selectedTool(), 2);
    EXPECT_EQ(cutter->getOpacity(), 254);
    EXPECT_FLOAT_EQ(cut->getScale(), 0);
    game.touchDown({554, 820});
    // Thirty moves of 12 lead from y 820 to 460, where the touch is lifted.
    for (int i = 1; i <= 30; ++i) {
        game.touchMove({554, 820.0f - 12 * i});
    }
    game.touchUp({554, 460});
    game.advance(0.3);
    EXPECT_FLOAT_EQ(cut->getScale(), 0.9f);
}

TEST_F(HeartSurgeryStartView, TopButtonsDoNothingAndToolOneGoesHomeWhenDroppedShort) {
    shellroad::tapIn(game, scene, shellroad::kTopNext);
    shellroad::tapIn(game, scene, shellroad::kTopLevel);
    game.advance(2.0);
    EXPECT_EQ(game.find<HeartSurgery_startview>(), scene);

    engine::Sprite* tool1 = picture("heartsurgery_startView_tool1.png");
    engine::Sprite* mask = picture("heartsurgery_startView_maskitem.png");
    game.drag(kTool1, {300, 500}, 0.5);
    // Longer than the 2.2 s after which the other test finds the mask opaque, so a mask still at 0
    // was not started rather than still fading.
    game.advance(2.5);
    EXPECT_TRUE(tool1->isVisible());
    EXPECT_EQ(mask->getOpacity(), 0);
    EXPECT_EQ(scene->selectedTool(), 0);
}

}  // namespace
