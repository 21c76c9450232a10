#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/sprites/ProgressTimer.h"
#include "tests/levels/head_surgery/LevelEightInnerRoad.h"
#include "toolkit/HintAnimation.h"

namespace {

using namespace leveleight;
using harness::GameHarness;

// The main hint layer of a layer: the first one it made.
HintAnimation* mainHint(const GameHarness& game, engine::Node* layer) {
    for (HintAnimation* hint : game.findAll<HintAnimation>()) {
        if (hint->getParent() == layer) {
            return hint;
        }
    }
    return nullptr;
}

// A dimmed panel picks nothing; the tissue let go early flies away, its box answers again only
// 1.1 s later, and its hint comes back; a dirt spot counts on the 18th rub, not the 17th.
TEST(LevelEightOuterSteps, WrongMovesChangeNothingAndRubsCountAtTheBoundary) {
    GameHarness game;
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    HintAnimation* hint = mainHint(game, outer);
    Sprite* tissue = spriteWith(game, "2_Tissue_in_Use.png");
    Sprite* spot = spriteWith(game, "2_head_Dirt_6.png");
    ASSERT_TRUE(hint && tissue && spot);
    const Vec2 finger = spot->getPosition() + Vec2(0, -70);

    down(game, outer, kTissueBox);
    for (int hit = 1; hit <= 17; ++hit) {
        move(game, outer, finger + Vec2(hit % 2 ? 3.0f : -3.0f, 0));
    }
    EXPECT_EQ(spot->getOpacity(), 0);
    EXPECT_EQ(spot->getTag(), headSurgery2::kTodo);
    move(game, outer, finger);
    EXPECT_EQ(spot->getTag(), headSurgery2::kDone);
    up(game, outer, finger);
    // Let go before the last spot: the tissue is thrown away, the hint shows the box again.
    game.step();
    EXPECT_EQ(hint->hand->getPosition(), Vec2(392 - 30 + 50, 244));
    game.advance(1.0);
    EXPECT_LT(tissue->getPositionY(), -500);
    down(game, outer, kTissueBox);
    EXPECT_LT(tissue->getPositionY(), -500);
    up(game, outer, kTissueBox);
    game.advance(0.2);
    down(game, outer, kTissueBox);
    EXPECT_LT(tissue->getPosition().distance(kTissueBox), 0.5f);
    up(game, outer, kTissueBox);
    game.advance(1.2);

    // The dimmed ointment panel answers nothing once its group is in.
    wipeDirt(game, outer);
    game.advance(1.6);
    Sprite* ointment = spriteWith(game, "2_paste_Use.png");
    auto* bar = game.find<engine::ProgressTimer>();
    ASSERT_TRUE(ointment && bar);
    ointmentSide(game, outer, Vec2(509, 896));
    game.advance(2.5);
    EXPECT_EQ(ointment->getPosition(), Vec2(5000, 500));
    EXPECT_EQ(bar->getPercentage(), 0);
}

// In the inner layer the bottle cannot be taken before the syringe has worked; a syringe let go
// early glides home, its icon comes back 1.0 s later and the hint shows it again; the liquid goes
// with the 50th rub, not the 49th.
TEST(LevelEightInnerSteps, ToolsOutOfOrderAndEarlyReleases) {
    GameHarness game;
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    outerStepsToMagnifier(game, outer);
    headSurgery* inner = openInnerView(game, outer);
    ASSERT_NE(inner, nullptr);
    HintAnimation* hint = mainHint(game, inner);
    Sprite* syringeIcon = spriteWith(game, "1_Syringe_panal.png");
    Sprite* bottle = spriteWith(game, "liquidBottle.png");
    Sprite* cottonIcon = spriteAt(game, "cottonPluckerPanal.png", Vec2(624, 118));
    ASSERT_TRUE(hint && syringeIcon && bottle && cottonIcon);
    game.advance(1.1);

    dragTo(game, inner, kBottleIcon, kBottleDrop);
    EXPECT_EQ(bottle->getPosition(), Vec2(5000, 500));

    down(game, inner, kSyringeIcon);
    move(game, inner, {300, 300});
    up(game, inner, {300, 300});
    EXPECT_EQ(syringeIcon->getScaleX(), 0);
    EXPECT_EQ(hint->hand->getPosition(), Vec2(165 + 50, 202 - 2 * 44));
    game.advance(0.95);
    EXPECT_EQ(syringeIcon->getScaleX(), 0);
    game.advance(0.1);
    EXPECT_EQ(syringeIcon->getScaleX(), 1);

    dragTo(game, inner, kSyringeIcon, kSyringeDrop);
    game.tap(shellroad::onScreen(inner, kSyringeTap));
    game.advance(1.6);
    dragTo(game, inner, kBottleIcon, kBottleDrop);
    game.advance(1.6);
    down(game, inner, kCottonIcon);
    for (int rub = 1; rub <= 49; ++rub) {
        move(game, inner, kScalpRub + Vec2(rub % 2 ? 10.0f : -10.0f, 0));
    }
    EXPECT_EQ(cottonIcon->getOpacity(), 255);
    move(game, inner, kScalpRub);
    EXPECT_EQ(cottonIcon->getOpacity(), 150);
    up(game, inner, kScalpRub);
    game.advance(1.3);
    EXPECT_EQ(inner->getPhase(), 1);
}

// The cleaning counts: the eighth thorn leaves the injection dimmed, the ninth, even let go on
// the way to the plate, lights it; the fifth bubble leaves the ear bud dimmed, the sixth lights
// it; the fourth dirt spot keeps phase 4, the fifth ends it.
TEST(LevelEightInnerSteps, CleaningCountsEndTheirStepsExactly) {
    GameHarness game;
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    outerStepsToMagnifier(game, outer);
    headSurgery* inner = openInnerView(game, outer);
    ASSERT_NE(inner, nullptr);
    prepareScalp(game, inner);
    openTheHead(game, inner);
    ASSERT_EQ(inner->getPhase(), 4);
    Sprite* injectionIcon = spriteAt(game, "1_injection_Move1.png", Vec2(363, 53));
    Sprite* buds = spriteWith(game, "1_Bud_Buds.png");
    ASSERT_TRUE(injectionIcon && buds);

    for (int i = 1; i <= 8; ++i) {
        down(game, inner, kTweezersIcon);
        move(game, inner, headSurgery::thornPosition(i) - kTweezersTip);
        game.advance(0.6);
        move(game, inner, platePoint(game, inner) - kTweezersTip);
        up(game, inner, platePoint(game, inner) - kTweezersTip);
        game.advance(1.1);
    }
    EXPECT_EQ(injectionIcon->getOpacity(), 150);
    down(game, inner, kTweezersIcon);
    move(game, inner, headSurgery::thornPosition(9) - kTweezersTip);
    up(game, inner, {600, 700});
    EXPECT_EQ(injectionIcon->getOpacity(), 255);
    game.advance(1.1);

    int burst = 0;
    for (int l : {1, 2, 3, 5, 6, 7}) {
        dragTo(game, inner, kInjectionIcon, headSurgery::bubblePosition(l) - kInjectionTip);
        game.tap(shellroad::onScreen(inner, headSurgery::bubbleLockPoint(l) + Vec2(-20, 10)));
        EXPECT_EQ(buds->getOpacity(), ++burst < 6 ? 150 : 255) << burst;
        game.advance(1.6);
    }

    for (int k = 1; k <= headSurgery::kDirtSpots; ++k) {
        down(game, inner, kBudIcon);
        move(game, inner, headSurgery::dirtPosition(k) - kBudTip);
        game.advance(0.6);
        move(game, inner, platePoint(game, inner) - kBudTip);
        up(game, inner, platePoint(game, inner) - kBudTip);
        EXPECT_EQ(buds->getOpacity(), k < 5 ? 255 : 150) << k;
        game.advance(1.1);
    }
    EXPECT_EQ(inner->getPhase(), 4);
    game.advance(0.1);
    EXPECT_EQ(inner->getPhase(), 5);
}

using engine::AudioCall;

int loopsOf(const std::string& file) {
    int loops = 0;
    for (const auto& effect : engine::AudioEngine::getInstance()->recorder().playingEffects()) {
        loops += effect.file == file && effect.loop;
    }
    return loops;
}

// The one call of `op` for the effect `id`, or null.
const AudioCall* callFor(const std::string& op, unsigned id) {
    for (const AudioCall& call : engine::AudioEngine::getInstance()->recorder().calls()) {
        if (call.op == op && call.id == id) {
            return &call;
        }
    }
    return nullptr;
}

// The blade's sound plays once per 1.3 s slice and that slice's stop ends that very effect; the
// laser's loop runs while the laser is in hand, once however often it is taken up, and ends with
// the ring.
TEST(LevelEightInnerSteps, ToolSoundsPlayInSlicesAndTheLaserLoopEnds) {
    GameHarness game;
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    outerStepsToMagnifier(game, outer);
    headSurgery* inner = openInnerView(game, outer);
    ASSERT_NE(inner, nullptr);
    prepareScalp(game, inner);
    game.advance(1.8);
    markRing(game, inner);
    game.advance(1.1);

    const size_t before = game.soundsPlayed().size();
    down(game, inner, kBladeIcon);
    for (int i = 1; i <= 6; ++i) {
        move(game, inner, headSurgery::cutDotPosition(i) - kBladeTip);
    }
    const std::vector<std::string> sounds = game.soundsPlayed();
    EXPECT_EQ(harness::countOf(std::vector<std::string>(sounds.begin() + before, sounds.end()),
                               "blade.mp3"),
              1);
    unsigned blade = 0;
    for (const AudioCall& call : engine::AudioEngine::getInstance()->recorder().calls()) {
        if (call.op == "playEffect" && call.file == "blade.mp3") {
            blade = call.id;
        }
    }
    ASSERT_NE(blade, 0u);
    const double started = callFor("playEffect", blade)->time;
    game.advance(1.4);
    const AudioCall* stop = callFor("stopEffect", blade);
    ASSERT_NE(stop, nullptr);
    EXPECT_NEAR(stop->time - started, 1.3, 1.0 / 60);
    for (int i = 7; i <= headSurgery::kDots; ++i) {
        move(game, inner, headSurgery::cutDotPosition(i) - kBladeTip);
    }
    up(game, inner, headSurgery::cutDotPosition(28) - kBladeTip);
    game.advance(1.1);
    peelOntoPlate(game, inner, kGrabberIcon);
    game.advance(1.8);
    cutRing(game, inner, kBlade2Icon);
    game.advance(1.1);
    peelOntoPlate(game, inner, kGrabber2Icon);
    game.advance(1.8);
    ASSERT_EQ(inner->getPhase(), 3);

    down(game, inner, kLaserIcon);
    EXPECT_EQ(loopsOf("laser.mp3"), 1);
    up(game, inner, kLaserIcon);
    EXPECT_EQ(loopsOf("laser.mp3"), 0);
    game.advance(1.1);
    down(game, inner, kLaserIcon);
    EXPECT_EQ(loopsOf("laser.mp3"), 1);
    for (int i = 1; i <= headSurgery::kDots; ++i) {
        move(game, inner, headSurgery::laserDotPosition(i) - kLaserTip);
    }
    EXPECT_EQ(inner->getPhase(), 4);
    EXPECT_EQ(loopsOf("laser.mp3"), 0);
    up(game, inner, headSurgery::laserDotPosition(28) - kLaserTip);
}

bool isPraise(const std::string& file) {
    return file == "GOOD JOB .mp3" || file == "THANK YOU .mp3" || file == "THAT'S RIGHT .mp3";
}

// Over the outer steps: the patient is a girl (no boy's sound), no two mood sounds come within
// the 1.5 s pause, every step's end is praised, and each praise stops the one before it.
TEST(LevelEightOuterSteps, MoodSoundsKeepTheirPauseAndPraiseCutsThePrevious) {
    GameHarness game;
    headSurgery2* outer = toOuterScene(game);
    ASSERT_NE(outer, nullptr);
    outerStepsToMagnifier(game, outer);
    const auto& calls = engine::AudioEngine::getInstance()->recorder().calls();
    double lastMood = -10;
    int moods = 0;
    std::vector<const AudioCall*> praises;
    for (const AudioCall& call : calls) {
        if (call.op != "playEffect") {
            continue;
        }
        EXPECT_NE(call.file.rfind("Boy_", 0), 0u) << call.file;
        if (call.file.rfind("Girl_", 0) == 0) {
            EXPECT_GE(call.time - lastMood, 1.5 - 1e-6) << call.file << " at " << call.time;
            lastMood = call.time;
            ++moods;
        }
        if (isPraise(call.file)) {
            praises.push_back(&call);
        }
    }
    EXPECT_GT(moods, 0);
    // Tissue, six injections' end, ointment and cotton.
    ASSERT_EQ(praises.size(), 4u);
    for (size_t i = 1; i < praises.size(); ++i) {
        const AudioCall* stop = callFor("stopEffect", praises[i - 1]->id);
        ASSERT_NE(stop, nullptr) << i;
        EXPECT_EQ(stop->time, praises[i]->time);
    }
}

}  // namespace
