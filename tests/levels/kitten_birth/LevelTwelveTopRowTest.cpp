#include <gtest/gtest.h>

#include <string>

#include "tests/harness/TopRow.h"
#include "tests/levels/kitten_birth/LevelTwelveRoad.h"

namespace {

using namespace leveltwelve;

// The finger that holds a tool while another taps the bar.
constexpr int kHoldingFinger = 1;

// The level's own step state: the current tool and the counts the steps keep.
std::string stepState(engine::Node* layer) {
    const auto* level = static_cast<const BirthBaby*>(layer);
    return "tool " + std::to_string(level->tool()) + ", dots " +
           std::to_string(level->markedDots()) + ", skin cuts " +
           std::to_string(level->skinCuts()) + ", uterus cuts " +
           std::to_string(level->uterusCuts()) + ", pulls " + std::to_string(level->pulls()) +
           ", stitches " + std::to_string(level->stitchesDone()) +
           (level->popup() ? ", popup" : "");
}

// The syringe at the medicine bottle after the iodine, its tag at 10.
BirthBaby* syringeAtTheBottle(GameHarness& game) {
    BirthBaby* level = toLevel(game);
    return level && iodine(game, level) && syringeToTheBottle(game, level) ? level : nullptr;
}

// Then tapped there and filled: the current tool again, its tag at 20, the bottle gone.
BirthBaby* filledSyringe(GameHarness& game) {
    BirthBaby* level = syringeAtTheBottle(game);
    if (!level || !fillTheSyringe(game, level))
        return nullptr;
    game.advance(1.2);
    return level->syringe()->getTag() == BirthBaby::kSyringeFilled ? level : nullptr;
}

constexpr harness::Exits kExits{.prev = harness::kPlainFade};

const harness::LevelScene kScenes[] = {
    // The welcome speaks on the background and "APPLY THE GEL .mp3" waits behind it.
    {"VoiceQueued",
     [](GameHarness& g) -> engine::Node* {
         BirthBaby* level = toLevel(g);
         if (!level)
             return nullptr;
         g.advance(3.2);
         return level->voiceRunner()->getNumberOfRunningActions() > 0 ? level : nullptr;
     },
     harness::wideTopRow(), kExits, stepState},
    // The wet cotton lifted up under the level button, the finger still down.
    {"CottonLiftedHigh",
     [](GameHarness& g) -> engine::Node* {
         BirthBaby* level = toLevel(g);
         if (!level)
             return nullptr;
         downAt(g, level, kCottonIcon, kHoldingFinger);
         slide(g, level, kCottonIcon, kCottonAtBottle, 6, kHoldingFinger);
         for (int i = 0; i < 36; ++i)
             moveTo(g, level, kCottonAtBottle, kHoldingFinger);
         slide(g, level, kCottonAtBottle, {100, 1090}, 10, kHoldingFinger);
         g.advance(1.0);
         const bool dipped = level->bottle(BirthBaby::kCotton)->getTag() == BirthBaby::kBottleInUse;
         return level->tool() == BirthBaby::kCotton && dipped ? level : nullptr;
     },
     harness::wideTopRow(), kExits, stepState},
    // The syringe at the bottle, waiting for the tap that fills it.
    {"SyringeAtTheBottle",
     [](GameHarness& g) -> engine::Node* {
         BirthBaby* level = syringeAtTheBottle(g);
         if (level)
             g.advance(0.3);
         return level;
     },
     harness::wideTopRow(), kExits, stepState},
    // The syringe filled at the bottle, the current tool again, its tag at 20.
    {"SyringeFilled", [](GameHarness& g) -> engine::Node* { return filledSyringe(g); },
     harness::wideTopRow(), kExits, stepState},
    // The filled syringe lifted above the next button and let go: on its way home its box, at
    // the tag a tap fills, still lies under the button.
    {"SyringeHomingUnderTheBar",
     [](GameHarness& g) -> engine::Node* {
         BirthBaby* level = filledSyringe(g);
         if (!level)
             return nullptr;
         const Vec2 start{600, 300};
         const Vec2 high{940, 1100};
         downAt(g, level, start);
         slide(g, level, start, high, 10);
         upAt(g, level, high);
         const engine::Sprite* syringe = level->syringe();
         const bool underTheButton =
             syringe->getTag() == BirthBaby::kSyringeAtBottle &&
             syringe->getBoundingBox().containsPoint(harness::wideTopRow().next);
         return underTheButton ? level : nullptr;
     },
     harness::wideTopRow(), kExits, stepState},
    // A pull begun on the opened uterus, the finger down and not yet 100 below.
    {"GlovesPulling",
     [](GameHarness& g) -> engine::Node* {
         BirthBaby* level = toLevel(g);
         if (!level || !playUpToThePulls(g, level))
             return nullptr;
         downAt(g, level, kUterusGrip, kHoldingFinger);
         slide(g, level, kUterusGrip, kUterusGrip - Vec2(0, 60), 6, kHoldingFinger);
         return level->tool() == BirthBaby::kPull && level->pulls() == 0 ? level : nullptr;
     },
     harness::wideTopRow(), kExits, stepState},
    // The tenth stitch made and the level ended: the phase burst, the closing line and the
    // popup are still to come.
    {"BeforeTheCompletionPopup",
     [](GameHarness& g) -> engine::Node* {
         BirthBaby* level = toLevel(g);
         if (!level || !playToTheStitches(g, level))
             return nullptr;
         g.advance(1.3);
         return level->popup() ? nullptr : level;
     },
     harness::wideTopRow(), kExits, stepState},
};

class LevelTwelveTopRow : public harness::TopRowTest {};

TEST_P(LevelTwelveTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(12);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelTwelveTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

}  // namespace
