#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ProgressTimer.h"
#include "levels/surgery_common/Blood_Bacteria1.h"
#include "levels/surgery_common/Blood_Bacteria11.h"
#include "tests/harness/GameHarness.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

namespace {

using engine::Director;
using engine::Node;
using engine::Sprite;
using engine::Vec2;
using surgerytest::countOf;
using surgerytest::spriteWith;

// Stands for the examination a scan is pushed over: one timer, one action and one touch listener.
class CoveredExam : public engine::Layer {
public:
    static CoveredExam* create() { return engine::createAutoreleased<CoveredExam>(); }
    bool init() override {
        if (!Layer::init())
            return false;
        marker = Node::create();
        addChild(marker);
        // The move covers 200 points in 2 s, so the marker's x shows how long the layer has really
        // run: about 100 after one second.
        marker->runAction(engine::MoveBy::create(2.0f, Vec2(200, 0)));
        scheduleOnce([this](float) { timerFrame = Director::getInstance()->getTotalFrames(); },
                     2.0f, "examTimer");
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches;
            // Returning false counts the touch without claiming it, so no move or end callbacks
            // follow.
            return false;
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }

    Node* marker = nullptr;
    // Zero means the timer has not fired; otherwise it holds the director's frame count at the
    // moment it did.
    uint64_t timerFrame = 0;
    int touches = 0;

protected:
    // The constructor is protected, so the engine's factory template needs friendship to build the
    // layer.
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    CoveredExam() = default;
};

class BloodScanTest : public ::testing::Test {
protected:
    // Must run before `push`: it sets the globals back to level 1 and organ 1, and gives the scan
    // a scene to cover.
    void openExam() {
        surgerytest::setSurgeryGlobals(1, 1);
        examScene = engine::Scene::create();
        exam = CoveredExam::create();
        examScene->addChild(exam);
        surgerytest::runScene(game, examScene.get());
    }
    // Pushes the scan over the running examination, as the examinations do.
    template <class Scan>
    Scan* push(uint32_t seed = 1) {
        // Seeding comes before the scene is created, so that whatever the scan draws from then on
        // is the same in each run.
        engine::Random::setSeed(seed);
        Director::getInstance()->pushScene(Scan::createScene());
        game.step();
        return game.find<Scan>();
    }
    int heard(const std::string& file) const { return countOf(game.soundsPlayed(), file); }

    // Tries the coin's picture first, then the key's. Only a sprite at z-order 0 counts, which
    // keeps other sprites with the same picture out. Null when neither is there.
    Sprite* hiddenObject() const {
        for (const char* file : {"stomuch_coin.png", "StomachOperation_keyView_kEY.png"}) {
            if (Sprite* s =
                    spriteWith(game, file, [](Sprite* s) { return s->getLocalZOrder() == 0; }))
                return s;
        }
        return nullptr;
    }
    // Needs the hidden object to be present, since its position is read without a check.
    // `steerLens` pushes the knob 0.6 of the radius along one axis, here 48 of 80, and 0.45 along
    // both on a diagonal, until `coin_set` turns 2.
    bool findObject(Blood_Bacteria11* scan) {
        return surgerytest::steerLens(game, scan, {650, 220}, 80, {hiddenObject()->getPosition()},
                                      [] { return coin_set == 2; });
    }
    // Steers over the eight spots in this order and stops as soon as `level_liver_comp` is 1. If
    // the route or the time runs out first, the result is false.
    bool findGerms(Blood_Bacteria1* scan) {
        std::vector<Vec2> route;
        for (int spot : {4, 3, 1, 2, 7, 6, 5, 8})
            route.push_back(Blood_Bacteria1::spotPosition(spot));
        return surgerytest::steerLens(game, scan, {663, 217}, 65, route,
                                      [] { return level_liver_comp == 1; });
    }
    bool backOnExam(double seconds) {
        return game.waitUntil([&] { return game.runningScene() == examScene.get(); }, seconds);
    }

    // Declared before `examScene`, so it is destroyed after it: the last reference to the scene
    // goes while the harness still exists.
    harness::GameHarness game;
    // Kept, so the examination can be looked at after a way out has released it.
    engine::RefPtr<engine::Scene> examScene;
    // Not owned here; it is a child of `examScene`, whose reference keeps the pointer usable.
    CoveredExam* exam = nullptr;
};

// The draws of a fixed seed: which object and where, one place near the lens and one far.
struct ProbeCase {
    uint32_t seed;
    // Compared with `rndmObject`: 1 is the coin, 2 the key.
    int object;
    int place;
};

// GoogleTest picks this up by argument type and prints the case in words when a test fails.
void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << "seed " << c.seed << ", object " << c.object << ", place " << c.place;
}

class ProbeScanFindTest : public BloodScanTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeScanFindTest, FindsTheObjectAndPopsBack) {
    openExam();
    Blood_Bacteria11* scan = push<Blood_Bacteria11>(GetParam().seed);
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(rndmObject, GetParam().object);
    EXPECT_EQ(coin_set, 1);
    ASSERT_NE(hiddenObject(), nullptr);
    EXPECT_EQ(hiddenObject()->getPosition(), Blood_Bacteria11::placePosition(GetParam().place));
    game.advance(2.1);
    EXPECT_EQ(heard("lets findout whats wrong.mp3"), 1);

    ASSERT_TRUE(findObject(scan));
    EXPECT_TRUE(check_scale_stomach);
    EXPECT_TRUE(game.logContains("coing is show"));
    EXPECT_EQ(heard("particle 1.mp3"), 1);
    // The find does not pop at once: the scan is still the running scene here and gives way within
    // the next 1.6 s.
    EXPECT_EQ(game.runningScene(), scan->getParent());
    ASSERT_TRUE(backOnExam(1.6));
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_EQ(heard("drag the light .mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProbeScanFindTest,
                         ::testing::Values(ProbeCase{4, 1, 5},  // coin, near
                                           ProbeCase{2, 1, 8},  // coin, far corner
                                           ProbeCase{5, 2, 5},  // key, near
                                           ProbeCase{20, 2,
                                                     1},  // key, far, at the lens area's left edge
                                           ProbeCase{10, 2, 6},   // key, far right
                                           ProbeCase{1, 2, 10}),  // key, beside the joystick
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

TEST_F(BloodScanTest, JoystickSteersOnlyWhileHeldAndInsideItsCircle) {
    openExam();
    Blood_Bacteria11* scan = push<Blood_Bacteria11>(4);
    game.advance(2.1);
    Sprite* lens = spriteWith(game, "Blood_Round.png");
    const Vec2 centre(650, 220);
    game.touchDown(scan->convertToWorldSpace(centre));
    game.touchMove(scan->convertToWorldSpace(centre + Vec2(48, 0)));  // east
    game.frames(10);
    const Vec2 moved = lens->getPosition();
    // The lens goes 5 points a frame: ten frames and about one more for the touch move give 384 +
    // 55 = 439, with one step of slack either way.
    EXPECT_NEAR(moved.x, 384 + 5 * 11, 5.1f);
    EXPECT_EQ(moved.y, 512);
    // Outside the circle the knob stays and so does the direction.
    game.touchMove(scan->convertToWorldSpace(centre + Vec2(0, 200)));
    game.frames(5);
    // An unchanged y shows that the finger 200 points above the centre, well outside the radius of
    // 80, did not turn the lens north.
    EXPECT_EQ(lens->getPositionY(), 512);
    EXPECT_GT(lens->getPositionX(), moved.x);
    // The middle square keeps the last direction too.
    game.touchMove(scan->convertToWorldSpace(centre));
    const float x = lens->getPositionX();
    game.frames(5);
    EXPECT_GT(lens->getPositionX(), x);
    game.touchUp(scan->convertToWorldSpace(centre));
    // Read after the release, so a frame spent on the touch end itself does not count as drift.
    const Vec2 rest = lens->getPosition();
    game.frames(10);
    EXPECT_EQ(lens->getPosition(), rest);
}

// Both scans, pushed a second into the examination: `germScan` chooses level 4's.
class ScanHoldTest : public BloodScanTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScanHoldTest, PushedScanHoldsTheExaminationUntilItPops) {
    const bool germScan = GetParam();
    openExam();
    game.advance(1.0);
    Blood_Bacteria1* germ = germScan ? push<Blood_Bacteria1>() : nullptr;
    Blood_Bacteria11* probe = germScan ? nullptr : push<Blood_Bacteria11>(4);
    const float markerAtPush = exam->marker->getPositionX();
    // Without the hold the examination would now be 3.1 s old, past its 2 s timer and the end of
    // its move.
    game.advance(2.1);
    game.tap({100, 500});
    EXPECT_EQ(exam->touches, 0);
    EXPECT_EQ(exam->timerFrame, 0u);
    EXPECT_FLOAT_EQ(exam->marker->getPositionX(), markerAtPush);

    ASSERT_TRUE(germScan ? findGerms(germ) : findObject(probe));
    game.advance(1.0);
    EXPECT_EQ(exam->timerFrame, 0u);
    EXPECT_FLOAT_EQ(exam->marker->getPositionX(), markerAtPush);
    ASSERT_TRUE(backOnExam(1.0));
    // Taken as soon as the examination runs again, as the zero point for measuring the time its
    // timer had left.
    const uint64_t popFrame = Director::getInstance()->getTotalFrames();
    // The remaining second of the timer and of the move run after the pop.
    game.advance(0.9);
    // One second before the push and 0.9 s after the pop make 1.9 s, just short of the timer; the
    // next 0.2 s carry it past 2 s.
    EXPECT_EQ(exam->timerFrame, 0u);
    EXPECT_LT(exam->marker->getPositionX(), 200);
    game.advance(0.2);
    // One second is 60 frames, so the timer resumed with what it had left instead of starting
    // over, which would take about 120.
    EXPECT_NEAR(static_cast<double>(exam->timerFrame - popFrame), 60, 2);
    EXPECT_NEAR(exam->marker->getPositionX(), 200, 0.01);
    game.tap({100, 500});
    // Exactly one: the tap made during the scan was not kept and delivered later.
    EXPECT_EQ(exam->touches, 1);
}

INSTANTIATE_TEST_SUITE_P(Scans, ScanHoldTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "germ" : "probe";
                         });

TEST_F(BloodScanTest, GermScanCountsEachSpotOnceAndPops) {
    openExam();
    level_liver_comp = 0;
    Blood_Bacteria1* scan = push<Blood_Bacteria1>();
    ASSERT_NE(scan, nullptr);
    // The 2 comes from the push, since the value was 0 just before; the finished scan turns it
    // into 1.
    EXPECT_EQ(level_liver_comp, 2);
    game.advance(2.1);
    ASSERT_TRUE(findGerms(scan));
    EXPECT_EQ(heard("oh he has problem here .mp3"), 1);
    game.advance(0.6);
    // Eight spots bring the bar to 88, an even share of 11 each, so a spot counted twice as the
    // lens crosses it again would show. Read before the pop, while the bar's scene is still
    // running.
    EXPECT_FLOAT_EQ(game.find<engine::ProgressTimer>()->getPercentage(), 88);
    EXPECT_EQ(exam->timerFrame, 0u);
    ASSERT_TRUE(backOnExam(1.0));
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_EQ(level_liver_comp, 1);
}

// Leaving a pushed scan for another scene leaves that scene alone on the stack, and the covered
// examination never runs again.
enum class Way { BackKey, LevelButton, NextButton, PrevButton };
struct LeaveCase {
    bool germScan;  // level 4's scan, else level 1's
    Way way;
    // The expected `RunningLevel` once the new screen is up.
    int levelAfter;
};

const char* wayName(Way way) {
    static const char* const kWays[] = {"BackKey", "LevelButton", "NextButton", "PrevButton"};
    // The enum value is the index, so the names must stay in the order of `Way`.
    return kWays[static_cast<int>(way)];
}

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << (c.germScan ? "germ scan, " : "probe scan, ") << wayName(c.way) << ", level after "
        << c.levelAfter;
}

class ScanLeaveTest : public BloodScanTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ScanLeaveTest, LeavesAStackOfOneScene) {
    openExam();
    // Set after `openExam`, which puts the level back to 1.
    RunningLevel = GetParam().germScan ? 4 : 1;
    // The cast gives both branches a common pointer type, which the conditional operator needs.
    engine::Layer* scan = GetParam().germScan ? static_cast<engine::Layer*>(push<Blood_Bacteria1>())
                                              : push<Blood_Bacteria11>();
    ASSERT_NE(scan, nullptr);
    // Nothing answers before 2 s.
    game.advance(1.5);
    // This early press must be ignored: half a second later the scan still has to be the running
    // scene.
    game.pressBack();
    game.advance(0.5);
    EXPECT_EQ(game.runningScene(), scan->getParent());
    game.advance(0.1);

    const float top = 969 + 2.5f * I5_Height;
    switch (GetParam().way) {
        case Way::BackKey:
            game.pressBack();
            break;
        case Way::LevelButton:
            game.tap(scan->convertToWorldSpace({60, top}));
            break;
        case Way::NextButton:
            game.tap(scan->convertToWorldSpace({720, top}));
            break;
        case Way::PrevButton:
            game.tap(scan->convertToWorldSpace({159, top}));
            break;
    }
    // The back key and the level button lead to the level select; the next and previous buttons go
    // through the loading scene.
    const bool toLevels = GetParam().way == Way::BackKey || GetParam().way == Way::LevelButton;
    ASSERT_TRUE(game.waitUntil(
        [&] {
            return toLevels ? game.find<Level_screen>() != nullptr
                            : game.find<LoadingScene>() != nullptr;
        },
        3));
    // A size of one shows that the covered examination was dropped from the stack too, not left
    // beneath the new screen.
    EXPECT_EQ(Director::getInstance()->getSceneStackSize(), 1u);
    EXPECT_EQ(RunningLevel, GetParam().levelAfter);
    game.advance(1.0);
    // Reading `exam` is possible here only because `examScene` still holds a reference.
    EXPECT_EQ(exam->timerFrame, 0u);
}

std::string leaveCaseName(const ::testing::TestParamInfo<LeaveCase>& info) {
    return std::string(info.param.germScan ? "germ" : "probe") + wayName(info.param.way);
}

// The probe scan starts at level 1 and the germ scan at 4, so next gives 2 and previous gives 3,
// while the back key and the level button leave the number alone.
INSTANTIATE_TEST_SUITE_P(Ways, ScanLeaveTest,
                         ::testing::Values(LeaveCase{false, Way::BackKey, 1},
                                           LeaveCase{false, Way::LevelButton, 1},
                                           LeaveCase{false, Way::NextButton, 2},
                                           LeaveCase{true, Way::BackKey, 4},
                                           LeaveCase{true, Way::PrevButton, 3}),
                         leaveCaseName);

}  // namespace
