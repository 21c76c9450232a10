#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/render/Image.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Texture2D.h"
#include "levels/injury_care/CheckListBoard.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/injury_care/LevelSevenRoad.h"

namespace {

using engine::MenuItemImage;
using engine::Sprite;
using engine::Vec2;
using harness::Expect;
using harness::GameHarness;
using harness::scene;
using harness::sound;
using harness::Timeline;
using namespace levelseven;

constexpr double kFrame = 1.0 / 60;
// The zoom of each case (index 1..4) in the first and the second scene.
constexpr float kFirstZoom[5] = {0, 1.3f, 1.7f, 1.9f, 1.9f};
constexpr float kSecondZoom[5] = {0, 1.3f, 1.7f, 1.7f, 1.9f};

GameHarness::Options seeded(int caseNumber) {
    GameHarness::Options options;
    options.seed = static_cast<uint32_t>(seedForCase(caseNumber));
    return options;
}

// What one full run leaves behind, for the popup buttons to be checked on.
struct FullRun {
    Playarea2* second = nullptr;
    welldone* popup = nullptr;
};

// The level's voice lines in the order a full run first speaks them.
const std::vector<std::string> kVoiceLines = {"clean it with the water.mp3",
                                              "wipe it with the clean cloth.mp3",
                                              "give an injection.mp3",
                                              "use the blower now.mp3",
                                              "kill all the germs.mp3",
                                              "clean all the dirt.mp3",
                                              "rub ice on it.mp3",
                                              "fix the bone properly.mp3",
                                              "use the antiseptic spray.mp3",
                                              "use a bandage for the scar.mp3"};

class LevelSevenCase : public testing::TestWithParam<int> {};

// From the seventh tile through washing, the zoom, the ten tools, the shards and blue germs,
// the band-aid picker and the hand-over, then cream, cast, the decorating board, its knife and
// confirm to the completion popup; the voice lines, offers and scene changes to the frame.
TEST_P(LevelSevenCase, PlaysFromTheTileToThePopup) {
    const int c = GetParam();
    GameHarness game(seeded(c));
    Timeline timeline(game);
    Playarea1* first = toFirstScene(game);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(var_common, c);
    const size_t logStart = game.logLines().size();
    EXPECT_EQ(select_finger, c);
    // Watches look the first scene up anew, as it is gone once the second runs.
    const auto kitButtonShown = [&game](Playarea1::Tool tool) {
        Playarea1* scene = game.find<Playarea1>();
        return scene && scene->kitButton(tool)->isVisible();
    };
    timeline.watch("clay washed", [&game] {
        const std::vector<Sprite*> clay = spritesWith(game, "view1_leg_clay.png");
        return !clay.empty() && clay.front()->getOpacity() == 0;
    });
    timeline.watch("zoomed", [] { return select_finger >= 10; });
    timeline.watch("page 1 in", [&] { return kitButtonShown(Playarea1::kInjection); });
    timeline.watch("injection counted", [] { return var_CB_injection == 1; });
    timeline.watch("page 2 in", [&] { return kitButtonShown(Playarea1::kPusRemover); });
    timeline.watch("x-ray done", [] { return var_CB_xray == 1; });
    timeline.watch("picker open", [] { return bend_phase1 != nullptr; });
    timeline.watch("band-aid counted", [] { return var_CB_bandage == 2; });

    ASSERT_TRUE(washAndWipe(game, first));
    EXPECT_FLOAT_EQ(first->leg()->getScaleX(), kFirstZoom[c]);
    EXPECT_TRUE(
        harness::followsTimeline(timeline, "clay washed", {{1.0, sound("Finish Particle.mp3")}}));
    // The finish effect 0.9 s after the last drop, the first page 1.0 s after the zoom.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "zoomed", {{0.9, sound("Finish Particle.mp3")}, {1.0, "page 1 in"}}));

    ASSERT_TRUE(treatUpToPicker(game, first));
    // The first kit press speaks its tool's line on the same frame.
    EXPECT_TRUE(harness::followsTimeline(timeline, sound("button_pressed.mp3"),
                                         {{0, sound("give an injection.mp3")}}));
    EXPECT_EQ(harness::firstTimesOf(game, kVoiceLines), kVoiceLines);
    EXPECT_TRUE(harness::followsTimeline(timeline, "injection counted",
                                         {{0.3, sound("Finish Particle.mp3")}}));
    EXPECT_TRUE(
        harness::followsTimeline(timeline, "x-ray done", {{0.3, sound("Finish Particle.mp3")}}));
    EXPECT_TRUE(pullShards(game, first));
    EXPECT_TRUE(binBlueGerms(game, first));

    // Design 3 from the picker dresses the band-aid; the step counts 0.5 s after the close and
    // the second scene follows on the next frame, with the case kept.
    bandage_class* picker = bend_phase1;
    ASSERT_NE(picker, nullptr);
    MenuItemImage* design = picker->design(3);
    game.tap(design->getParent()->convertToWorldSpace(design->getPosition()));
    const double closed = game.now();
    ASSERT_NE(shellroad::waitFor<Playarea2>(game, 1.0), nullptr);
    EXPECT_EQ(Bandaid_Color_Tag, 3);
    EXPECT_TRUE(harness::followsTimeline(
        timeline, closed,
        {{0.5 + 3 * kFrame, scene("Playarea2")}, {0.5 + 3 * kFrame, "band-aid counted"}}));
    Playarea2* second = game.find<Playarea2>();
    EXPECT_EQ(var_common, c);
    EXPECT_EQ(select_finger, 10 * c);
    EXPECT_FLOAT_EQ(second->leg()->getScaleX(), kSecondZoom[c]);

    // The panel's buttons start rising 0.8 s and 1.0 s after the scene opens (a slide's first
    // step shows on the frame after its wait ends).
    timeline.watch("cream offered", [&game] {
        Playarea2* scene = game.find<Playarea2>();
        return scene && scene->creamButton()->getPositionY() > -1000;
    });
    timeline.watch("cast offered", [&game] {
        Playarea2* scene = game.find<Playarea2>();
        return scene && scene->castButton()->getPositionY() > -1000;
    });
    game.advance(2.1);
    EXPECT_TRUE(harness::followsTimeline(
        timeline, scene("Playarea2"),
        {{0.8 + 2 * kFrame, "cream offered"}, {1.0 + 2 * kFrame, "cast offered"}}));
    ASSERT_TRUE(creamAndCotton(game, second));
    EXPECT_TRUE(placeCast(game, second));
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "plaster_voice.mp3"), 1);
    // The germ pincher speaks on its first pick only.
    EXPECT_EQ(harness::countOf(game.soundsPlayed(), "kill all the germs.mp3"), 1);
    ASSERT_TRUE(openBoard(game, second));

    // A red stroke on the cast reaches the stroke canvas and, after a confirm, the leg's cast.
    CastDecoratingBoard* board = second->castBoard();
    paintStroke(game, second, 1, Vec2(350, 360), Vec2(420, 360));
    const engine::Image strokes = board->strokes()->newImage();
    const engine::Color4B dot = strokes.pixel(400, strokes.height() - 1 - 360);
    EXPECT_EQ(dot.r, 228);
    EXPECT_EQ(dot.g, 32);
    EXPECT_EQ(dot.b, 87);
    game.advance(2.1);
    pressBoardButton(game, board->confirm());
    EXPECT_FALSE(board->isOpen());
    EXPECT_TRUE(board->castOnLegSprite()->isFlippedY());
    const engine::Image painted = board->castOnLegSprite()->getTexture()->getImage();
    int red = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const engine::Color4B p = painted.pixel(x, y);
            red += p.r == 228 && p.g == 32 && p.b == 87 && p.a == 255;
        }
    }
    EXPECT_GT(red, 0);

    // Reopened, the board cuts the old cast with the knife; the confirm ends the level: the
    // popup 1.0 s later while the foot zooms out.
    game.advance(1.5);
    ASSERT_TRUE(openBoard(game, second));
    ASSERT_TRUE(cutCast(game, second));
    timeline.watch("popup", [&game] {
        Playarea2* scene = game.find<Playarea2>();
        return scene && scene->popup() != nullptr;
    });
    const double confirmed = tapConfirm(game, second);
    game.advance(2.1);
    EXPECT_TRUE(harness::followsTimeline(timeline, confirmed,
                                         {{0, sound("Thank_You.mp3")}, {1.0, "popup"}}));
    ASSERT_NE(second->popup(), nullptr);
    EXPECT_EQ(second->leg()->getScale(), 1.0f);
    EXPECT_EQ(RunningLevel, 7);

    // Each case leaves by another of the popup's buttons.
    welldone* popup = second->popup();
    game.advance(1.5);
    switch (c) {
        case 1:
        case 4:
            shellroad::tapIn(game, popup, shellroad::kPopupNext);
            EXPECT_EQ(RunningLevel, 8);
            EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
            break;
        case 2:
            shellroad::tapIn(game, popup, shellroad::kPopupReplay);
            EXPECT_EQ(RunningLevel, 7);
            EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
            break;
        default:
            shellroad::tapIn(game, popup, shellroad::kPopupLevel);
            EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
            break;
    }
    const std::vector<std::string> lines = game.logLines();
    for (size_t i = logStart; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find("missing picture"), std::string::npos) << lines[i];
    }
}

// The cast laid before the cream leaves the cream undone for good; the board, its knife and
// confirm still end the level: the popup 1.0 s after the confirm while the foot zooms out.
TEST(LevelSevenCastFirst, EndsInThePopupWithTheCreamUndone) {
    GameHarness game(seeded(3));
    Timeline timeline(game);
    Playarea2* second = toSecondScene(game);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(var_common, 3);
    game.advance(2.1);
    timeline.watch("cast on the leg", [] { return var_CB_plaster == 1; });
    timeline.watch("popup", [second] { return second->popup() != nullptr; });
    timeline.watch("zoomed out", [second] { return second->leg()->getScale() == 1.0f; });

    ASSERT_TRUE(placeCast(game, second));
    EXPECT_TRUE(
        harness::followsTimeline(timeline, "cast on the leg", {{0, sound("plaster_voice.mp3")}}));
    EXPECT_EQ(var_CB_cream, 0);
    // The cream button is refused from now on: the tap disables it and gives no tube.
    MenuItemImage* cream = second->creamButton();
    game.tap(cream->getParent()->convertToWorldSpace(cream->getPosition()));
    EXPECT_FALSE(cream->isEnabled());
    EXPECT_FALSE(snapCreamTube(game, second));

    const Vec2 cast = onSecondLeg(second, second->castBoard()->castOnLegSprite()->getPosition());
    game.touchDown(cast);
    const double opened = game.now();
    game.touchUp(cast);
    EXPECT_TRUE(second->castBoard()->isOpen());
    EXPECT_TRUE(harness::followsTimeline(timeline, opened, {{0, sound("button_pressed.mp3")}}));
    game.advance(1.5);
    ASSERT_TRUE(cutCast(game, second));

    const double confirmed = tapConfirm(game, second);
    game.advance(2.5);
    EXPECT_TRUE(harness::followsTimeline(timeline, confirmed,
                                         {{0, sound("Thank_You.mp3")},
                                          {0, sound("clapping sound.mp3")},
                                          {1.0, "popup"},
                                          {2.0 + kFrame, "zoomed out"}}));
    ASSERT_NE(second->popup(), nullptr);
    EXPECT_EQ(game.findAll<welldone>().size(), 1u);
    EXPECT_EQ(var_CB_cream, 0);
    EXPECT_EQ(var_CB_plaster, 1);
    EXPECT_EQ(RunningLevel, 7);
    timeline.stopWatching();
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSevenCase, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Case" + std::to_string(info.param);
                         });

}  // namespace
