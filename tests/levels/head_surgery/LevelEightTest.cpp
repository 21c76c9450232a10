/*
 * Plays level 8 from the level select to the completion popup with simulated touches, once for
 * each of the popup's three buttons. The test registers named watches on a timeline while it
 * plays: each watch is a condition on a sprite's opacity or tag, the inner layer's phase, a global
 * flag or the presence of a layer. The helpers cut and burn the rings in two strokes and read
 * pixels of the covers to see what was erased. Only after the popup is up are voice lines and
 * offers compared with the recorded times, so every watch has to be registered before the event it
 * catches.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/LevelGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/sprites/RenderTexture.h"
#include "tests/harness/Timeline.h"
#include "tests/levels/head_surgery/LevelEightInnerRoad.h"

namespace {

using namespace leveleight;
using engine::RenderTexture;
using harness::Expect;
using harness::GameHarness;
using harness::scene;
using harness::sound;
using harness::Timeline;

// The engine's frame order shifts some times by one frame against the steps' seconds: an action
// started from another action's or a timer's callback steps from the next frame (one frame late).
constexpr double kFrame = 1.0 / 60;
// Added to an expected time where the event hangs on such a chain: a line due one second after the
// scene is built is expected at 1.0 + 1/60, about 1.017 s.
constexpr double kChained = kFrame;

// Selects the branch of the final switch; everything before that is the same for the three runs.
enum class PopupButton { kNext, kReplay, kLevel };

// The name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct RunCase {
    const char* name;
    PopupButton button;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of the struct's raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelEight : public testing::TestWithParam<RunCase> {};

// The inner layer's two covers, in the order they were made: the blade's, then the laser's.
std::vector<RenderTexture*> innerCovers(const GameHarness& game, headSurgery* inner) {
    // findAll looks through the whole game, so the parent test keeps out render textures that
    // belong to other nodes. The test relies on the order: covers[0] goes to both blade passes and
    // covers[1] to the laser.
    std::vector<RenderTexture*> covers;
    for (RenderTexture* texture : game.findAll<RenderTexture>()) {
        if (texture->getParent() == inner) {
            covers.push_back(texture);
        }
    }
    return covers;
}

// Alpha of the cover at a layer point (the cover spans the layer, pixel (x, y) from the bottom).
int coverAlpha(const RenderTexture* cover, engine::Vec2 point) {
    // Image rows count from the top while layer points count from the bottom, hence the flip: in a
    // picture 1000 rows high, y = 530 reads row 1000 - 1 - 530 = 469. Fractions of a point are cut
    // off. There is no range check here, so the point must lie on the cover.
    const engine::Image picture = cover->newImage();
    return picture
        .pixel(static_cast<int>(point.x), picture.height() - 1 - static_cast<int>(point.y))
        .a;
}

// Cuts the first half of the ring, lets go and checks the cover: erased along the cut, whole
// elsewhere; then cuts the rest.
void cutInTwoStrokes(GameHarness& game, headSurgery* inner, Vec2 icon, RenderTexture* cover) {
    // The blade's working point rides at (-154, 97) from the finger. Subtracting kBladeTip
    // therefore puts the finger 154 right of and 97 below each dot, so that the tip itself lands
    // on the dot.
    down(game, inner, icon);
    for (int i = 1; i <= 14; ++i) {
        move(game, inner, headSurgery::cutDotPosition(i) - kBladeTip);
    }
    up(game, inner, headSurgery::cutDotPosition(14) - kBladeTip);
    // Dots 7 and 13 lie on the finished stroke and must be fully transparent. Dot 20 is on the
    // part not yet cut and (385, 530) is away from the cut, so both must still show something.
    // This has to be read before the second stroke, whose end clears everything.
    EXPECT_EQ(coverAlpha(cover, headSurgery::cutDotPosition(7)), 0);
    EXPECT_EQ(coverAlpha(cover, headSurgery::cutDotPosition(13)), 0);
    EXPECT_GT(coverAlpha(cover, headSurgery::cutDotPosition(20)), 0);
    EXPECT_GT(coverAlpha(cover, Vec2(385, 530)), 0);
    // A tool let go early does not answer again at once, so the second pick-up waits until it is
    // back.
    game.advance(1.2);
    down(game, inner, icon);
    // Starts again at dot 14, where the first stroke ended, so the two strokes overlap by one dot
    // and leave no gap.
    for (int i = 14; i <= headSurgery::kDots; ++i) {
        move(game, inner, headSurgery::cutDotPosition(i) - kBladeTip);
    }
    up(game, inner, headSurgery::cutDotPosition(28) - kBladeTip);
    // The end of the pass clears the cover whole.
    EXPECT_EQ(coverAlpha(cover, Vec2(385, 530)), 0);
}

// The same two-stroke check for the laser, with its own dots and tip offset. The first expectation
// shows that the cover is still filled before the laser is taken; without it, the zero alphas
// later could come from a cover that was empty all along.
void burnInTwoStrokes(GameHarness& game, headSurgery* inner, RenderTexture* cover) {
    EXPECT_GT(coverAlpha(cover, Vec2(385, 530)), 0);
    down(game, inner, kLaserIcon);
    for (int i = 1; i <= 14; ++i) {
        move(game, inner, headSurgery::laserDotPosition(i) - kLaserTip);
    }
    up(game, inner, headSurgery::laserDotPosition(14) - kLaserTip);
    EXPECT_EQ(coverAlpha(cover, headSurgery::laserDotPosition(8)), 0);
    EXPECT_GT(coverAlpha(cover, headSurgery::laserDotPosition(21)), 0);
    EXPECT_GT(coverAlpha(cover, Vec2(385, 530)), 0);
    // As with the blade, the laser needs time to return before it can be taken up a second time.
    game.advance(1.2);
    down(game, inner, kLaserIcon);
    for (int i = 14; i <= headSurgery::kDots; ++i) {
        move(game, inner, headSurgery::laserDotPosition(i) - kLaserTip);
    }
    up(game, inner, headSurgery::laserDotPosition(28) - kLaserTip);
    EXPECT_EQ(coverAlpha(cover, Vec2(385, 530)), 0);
}

// From the eighth tile through the outer steps, all seven inner phases and the plasters to the
// completion popup, every voice line and offer at its time; then one of the popup's buttons.
TEST_P(LevelEight, PlaysFromTheEighthTileToThePopup) {
    GameHarness game;
    Timeline timeline(game);
    // The outer scene's set-up writes the patient selector.
    Which_Character = 0;
    // Clearing the selector first makes its change to 1 a real event; a 1 left by an earlier run
    // would make the condition true from the start. The watch must also exist before toOuterScene
    // builds the scene, as the first voice line is timed from it.
    timeline.watch("outer built", [] { return Which_Character == 1; });
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(RunningLevel, 8);
    EXPECT_EQ(Which_Character, 1);
    // These look-ups go by file name and must come before the inner layer opens, because that
    // layer shows the injection and cotton pictures too.
    Sprite* tissueBox = spriteWith(game, "2_Tissue_Box.png");
    Sprite* injectionPanel = spriteWith(game, "1_injection_Move1.png");
    Sprite* ointmentPanel = spriteWith(game, "2_paste_panal.png");
    Sprite* cottonPanel = spriteWith(game, "cottonPluckerPanal.png");
    Sprite* plasterScissors = spriteAt(game, "2_Scissors_panal.png", Vec2(372, 148));
    ASSERT_TRUE(tissueBox && injectionPanel && ointmentPanel && cottonPanel && plasterScissors);
    // The watches read these every frame until the test ends, also once the level is left.
    std::vector<engine::RefPtr<engine::Node>> held = {outer,         tissueBox,   injectionPanel,
                                                      ointmentPanel, cottonPanel, plasterScissors};
    // An icon's opacity tells its state: 255 is lit and on offer, 150 is dimmed.
    timeline.watch("tissue used", [&] { return tissueBox->getOpacity() == 150; });
    timeline.watch("injection used", [&] { return injectionPanel->getOpacity() == 150; });
    timeline.watch("ointment offered", [&] { return ointmentPanel->getOpacity() == 255; });
    timeline.watch("cotton offered", [&] { return cottonPanel->getOpacity() == 255; });
    timeline.watch("cotton used", [&] { return cottonPanel->getOpacity() == 150; });
    timeline.watch("magnifier reached", [] { return isOpenZoomView; });
    timeline.watch("inner open", [&] { return game.find<headSurgery>() != nullptr; });
    // This also holds before the magnifier is used; the event timed below is its second rise,
    // after the plaster. The flag is needed because it is set 1.5 s before the inner layer
    // appears, and without it that wait would count as closed.
    timeline.watch("inner closed", [&] {
        return game.find<headSurgery2>() && !game.find<headSurgery>() && !isOpenZoomView;
    });
    timeline.watch("scissors used", [&] { return plasterScissors->getOpacity() == 150; });
    timeline.watch("popup", [&] { return game.find<welldone>() != nullptr; });

    outerStepsToMagnifier(game, outer);
    headSurgery* inner = openInnerView(game, outer);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getParent(), outer);
    EXPECT_EQ(inner->getLocalZOrder(), 5000);
    // openInnerView waits 1.9 s, which covers 1.5 s until the layer opens and 0.3 s of growth, so
    // the scale must have reached 1.
    EXPECT_EQ(inner->getScaleY(), 1.0f);
    const std::vector<RenderTexture*> covers = innerCovers(game, inner);
    ASSERT_EQ(covers.size(), 2u);
    // Checks the files whose sprites are fetched by name below, so that the pointers can be used
    // without further tests. Those fetched by position get their own assertions.
    for (const char* icon : {"1_Pencil_panal.png", "1_Grabber_Scissors_1Panal.png",
                             "1_Twizzers_panal.png", "1_Bud_Buds.png", "1_metal_Screw.png",
                             "1_Screw_driver.png", "Needel_panal.png", "1_plaster_panal.png"}) {
        ASSERT_NE(spriteWith(game, icon), nullptr) << icon;
    }
    Sprite* pencil = spriteWith(game, "1_Pencil_panal.png");
    // Both grabbers show the same picture, so only their exact positions tell them apart.
    Sprite* grabber = spriteAt(game, "1_Grabber_Scissors_1Panal.png", Vec2(736, 73));
    Sprite* grabber2 = spriteAt(game, "1_Grabber_Scissors_1Panal.png", Vec2(692, 66));
    Sprite* tweezers = spriteWith(game, "1_Twizzers_panal.png");
    Sprite* buds = spriteWith(game, "1_Bud_Buds.png");
    Sprite* screw = spriteAt(game, "1_metal_Screw.png", Vec2(127, 66));
    Sprite* driver = spriteWith(game, "1_Screw_driver.png");
    Sprite* needle = spriteWith(game, "Needel_panal.png");
    Sprite* plasterIcon = spriteWith(game, "1_plaster_panal.png");
    Sprite* plaster = spriteWith(game, "1_head_Plaster.png");
    ASSERT_TRUE(grabber && grabber2 && screw && plaster);
    // The outer scene's injection panel uses this picture as well and is still there, so the
    // position is needed to get the inner one.
    Sprite* innerInjection = spriteAt(game, "1_injection_Move1.png", Vec2(363, 53));
    ASSERT_NE(innerInjection, nullptr);
    // The inner layer is removed when the plaster step ends, yet its watches go on reading it and
    // its sprites. The tweezers are left out since no watch reads them.
    held.insert(held.end(), {inner, pencil, grabber, grabber2, innerInjection, buds, screw, driver,
                             needle, plasterIcon, plaster});
    timeline.watch("marked", [&] { return pencil->getOpacity() == 150; });
    timeline.watch("scalp cut", [&] { return grabber->getOpacity() == 255; });
    timeline.watch("brain skin cut", [&] { return grabber2->getOpacity() == 255; });
    for (int p = 1; p <= 6; ++p) {
        // The loop variable is captured by value, because the watch runs long after the loop has
        // ended.
        timeline.watch("phase " + std::to_string(p), [inner, p] { return inner->getPhase() == p; });
    }
    timeline.watch("thorns done", [&] { return innerInjection->getOpacity() == 255; });
    timeline.watch("bubbles done", [&] { return buds->getOpacity() == 255; });
    // The buds are dimmed before the sixth bubble bursts as well, so what counts here is the
    // return to 150 after they have been lit.
    timeline.watch("dirt done", [&] { return buds->getOpacity() == 150; });
    timeline.watch("screws offered", [&] { return screw->getOpacity() == 255; });
    timeline.watch("screwdriver offered", [&] { return driver->getOpacity() == 255; });
    // The offer is read from the tag, where 10 means still to do, while the end of the stitching
    // is read from the opacity.
    timeline.watch("needle offered", [&] { return needle->getTag() == 10; });
    timeline.watch("needle used", [&] { return needle->getOpacity() == 150; });
    timeline.watch("plaster offered", [&] { return plasterIcon->getOpacity() == 255; });
    timeline.watch("plaster on", [&] { return plaster->isVisible(); });

    prepareScalp(game, inner);
    // Under the open inner layer the plasters are out and the outer top row is hidden.
    EXPECT_TRUE(spriteWith(game, "2_Plaster_1.png")->isVisible());
    EXPECT_FALSE(spriteAt(game, "Setting_Level.png", Vec2(60, 969 + 2.5f * 44))->isVisible());
    game.advance(1.8);
    markRing(game, inner);
    game.advance(1.1);
    cutInTwoStrokes(game, inner, kBladeIcon, covers[0]);
    game.advance(1.1);
    peelOntoPlate(game, inner, kGrabberIcon);
    game.advance(1.8);
    // The brain skin's copy now lies in the blade's cover.
    EXPECT_GT(coverAlpha(covers[0], Vec2(385, 530)), 0);
    // The second blade works on the same cover and the same dots as the first. The first pass left
    // the cover empty, so the check above proves that it was filled again.
    cutInTwoStrokes(game, inner, kBlade2Icon, covers[0]);
    game.advance(1.1);
    peelOntoPlate(game, inner, kGrabber2Icon);
    game.advance(1.8);
    burnInTwoStrokes(game, inner, covers[1]);
    game.advance(2.6);
    ASSERT_EQ(inner->getPhase(), 4);
    EXPECT_EQ(tweezers->getOpacity(), 255);
    pullThorns(game, inner);
    burstBubbles(game, inner);
    wipeBrainDirt(game, inner);
    // Long enough for phase 5, 1.2 s after the last dirt spot, and for the voice line about a
    // second later.
    game.advance(5.5);
    ASSERT_EQ(inner->getPhase(), 5);
    carryPlateSkin(game, inner);
    game.advance(4.1);
    screwLayerDown(game, inner);
    game.advance(6.1);
    ASSERT_EQ(inner->getPhase(), 6);
    // The plate is emptied twice by the same helper, in phase 5 and again in phase 6, so the phase
    // is asserted before each call.
    carryPlateSkin(game, inner);
    game.advance(2.1);
    stitchAndPlaster(game, inner);
    // The layer closes 2.0 s after the plaster is on, so 2.2 s is just enough for the two checks
    // that follow.
    game.advance(2.2);
    EXPECT_EQ(game.find<headSurgery>(), nullptr);
    EXPECT_FALSE(isOpenZoomView);

    game.advance(2.5);
    ASSERT_TRUE(cutPlasters(game, outer));
    // Spans the popup at 2.0 s and its sound at 2.5 s after the scissors are used, so both are
    // recorded before the timeline is compared.
    game.advance(3.0);
    welldone* popup = game.find<welldone>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), outer);
    EXPECT_EQ(popup->getLocalZOrder(), 10000);

    // From here on the times are seconds after the named watch came true, not seconds since the
    // start of the game.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "outer built",
        {{1.0 + kChained, sound("THERE IS INFECTION IN THE HEAD CAN YOU CURE IT.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "tissue used",
        {{0.1, sound("particle 1.mp3")}, {1.1, sound("USE THE INJECTOION .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "injection used",
        {{3.0, sound("APPLY THE OINTMENT .mp3")}, {3.0, "ointment offered"}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "cotton offered",
                                         {{3.0 + kChained, sound("USE THE SWOB.mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "cotton used",
                                         {{3.0, sound("USE THE MAGNIFIEER.mp3")}}));
    // The line follows the opening of the layer by 1.3 s and one frame, which makes about 2.817 s
    // from the magnifier's drop.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "magnifier reached",
        {{1.5, "inner open"}, {1.5 + 1.3 + kChained, sound("USE THE INJECTOION .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "marked", {{1.3, sound("CUT THE LAYOR AND PEEL THE LAYOR OFF .mp3")}}));
    // The same recording is expected after the scalp cut, after the brain skin cut and after the
    // inner layer closes. Each check therefore has its own anchor; the file name alone would not
    // show which step spoke.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "scalp cut",
        {{1.0, sound("USE HE SCISSOR AND REMOVE THE LAYOR IN THE HEAD .mp3")}}));
    EXPECT_TRUE(
        harness::followsTimeline(timeline, "phase 2", {{1.3, sound("PEL ANOTHEWR LAYER .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "brain skin cut",
        {{1.0, sound("USE HE SCISSOR AND REMOVE THE LAYOR IN THE HEAD .mp3")}}));
    EXPECT_TRUE(
        harness::followsTimeline(timeline, "phase 3", {{1.0, sound("USE HE LASER LIGHT .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "phase 4",
                                         {{1.0, sound("REMOVE THE UNWANTED THINGS .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "thorns done",
                                         {{1.0, sound("USE THE INJECTOION .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "bubbles done",
                                         {{1.0, sound("WIPE IT PROPERLY .mp3")}}));
    // The voice line comes one second and one frame after phase 5 begins: 1.2 + 1.0 + 1/60, about
    // 2.217 s.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "dirt done",
        {{1.2, "phase 5"}, {2.2 + kChained, sound("NOW PUT THE LAYER BACK .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "screws offered",
                                         {{2.0 + kChained, sound("PUT THE SCREW ON TOP .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "screwdriver offered",
                                         {{1.0, sound("SCREW IT PROPERLY .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "phase 6",
                                         {{1.1 + kChained, sound("NOW PUT THE LAYER BACK .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "needle offered",
                                         {{2.1 + kChained, sound("STITCHING TIME .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "needle used", {{1.1, sound("PUT THE BANDAGE .mp3")}, {1.1, "plaster offered"}}));
    // The outer poll sees the cleared flag in the frame after the layer went.
    EXPECT_TRUE(harness::followsTimeline(
        timeline, "plaster on",
        {{2.0, "inner closed"},
         {2.0 + kFrame + 1.0 + kChained,
          sound("USE HE SCISSOR AND REMOVE THE LAYOR IN THE HEAD .mp3")}}));
    EXPECT_TRUE(harness::followsTimeline(timeline, "scissors used",
                                         {{2.0, "popup"}, {2.5, sound("PhaseCompleted.mp3")}}));

    game.advance(1.5);
    switch (GetParam().button) {
        case PopupButton::kNext:
            // Next moves the running level on from 8 to 9, which is checked before waiting for the
            // loading scene.
            shellroad::tapIn(game, popup, shellroad::kPopupNext);
            EXPECT_EQ(RunningLevel, 9);
            EXPECT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
            break;
        // Replay keeps level 8 and goes through the loading scene and the introduction's OK back
        // to a new outer scene. The braces are required: without them the later case label would
        // jump past the initialisation of intro.
        case PopupButton::kReplay: {
            shellroad::tapIn(game, popup, shellroad::kPopupReplay);
            EXPECT_EQ(RunningLevel, 8);
            ASSERT_NE(shellroad::waitFor<LoadingScene>(game, 3), nullptr);
            IntroductionScreen* intro = shellroad::waitFor<IntroductionScreen>(game, 9);
            ASSERT_NE(intro, nullptr);
            EXPECT_NE(shellroad::okToLevel<headSurgery2>(game, intro), nullptr);
            break;
        }
        // Leaves for the level select with the running level still 8.
        case PopupButton::kLevel:
            shellroad::tapIn(game, popup, shellroad::kPopupLevel);
            EXPECT_EQ(RunningLevel, 8);
            EXPECT_NE(shellroad::waitFor<Level_screen>(game, 3), nullptr);
            break;
    }
}

// Each case plays the whole level again from launch, since the popup is left by the first button
// tapped.
INSTANTIATE_TEST_SUITE_P(Runs, LevelEight,
                         testing::Values(RunCase{"Next", PopupButton::kNext},
                                         RunCase{"Replay", PopupButton::kReplay},
                                         RunCase{"LevelSelect", PopupButton::kLevel}),
                         [](const testing::TestParamInfo<RunCase>& info) {
                             // Gives names such as
                             // Runs/LevelEight.PlaysFromTheEighthTileToThePopup/Replay in place of
                             // a bare index.
                             return info.param.name;
                         });

}  // namespace
