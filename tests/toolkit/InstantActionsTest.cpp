/*
 * Checks actions made to sit in a sequence: play a sound, swap an image, set a tag or z order,
 * start or queue a skeleton animation. Tests run them on a sprite or skeleton under the fixture's
 * layer, step frames, then read the node or the recorded audio calls. What matters throughout is
 * when the effect lands (in the call, on the next frame or later) and whether it outlives the
 * stopping of its sequence or node.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "tests/toolkit/SkeletonTestData.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/AddAnimationAction.h"
#include "toolkit/GlobalZOrderAction.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/LocalZOrderAction.h"
#include "toolkit/SetAnimationAction.h"
#include "toolkit/SoundAction.h"
#include "toolkit/TagChangeAction.h"
#include "toolkit/ZOrderChangeAction.h"

using namespace engine;

namespace toolkit_test {
namespace {

class InstantActionsTest : public ToolkitTest {
protected:
    Sprite* sprite(const std::string& file = "toolkit_test_before.png") {
        Sprite* s = Sprite::create(file);
        layer_->addChild(s);
        return s;
    }
    // Asking the cache for a file already loaded yields the same texture object, so tests can
    // compare pointers to tell which image a sprite shows.
    static Texture2D* texture(const std::string& file) {
        return Director::getInstance()->getTextureCache()->addImage(file);
    }
    // Seconds from now until the predicate holds (checked after every frame), or -1.
    double secondsUntil(const std::function<bool()>& done, double limit = 5.0) {
        const double start = now();
        // The frame comes before the check, so a condition that already holds still gives about
        // one frame, not 0.
        while (now() - start < limit) {
            step();
            if (done())
                return now() - start;
        }
        return -1;
    }
};

TEST_F(InstantActionsTest, SoundActionInSequencePlaysForItsDurationThenTheNextStepRuns) {
    Node* node = sprite();
    bool calledBack = false;
    bool playingAtCallback = true;
    // The RefPtr keeps the action alive beyond its sequence, so its id can still be read after the
    // node has dropped it.
    RefPtr<SoundAction> sound = SoundAction::create("voice line.mp3", 1.5f, 0);
    node->runAction(Sequence::create(sound.get(), CallFunc::create([&] {
                                         calledBack = true;
                                         playingAtCallback = isPlaying(sound->getID());
                                     }),
                                     nullptr));
    step();
    const AudioCall* play = lastCall("playEffect");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->file, "voice line.mp3");
    EXPECT_FALSE(play->loop);
    EXPECT_FLOAT_EQ(play->pitch, 1.0f);
    EXPECT_FLOAT_EQ(play->pan, 0.0f);
    EXPECT_FLOAT_EQ(play->gain, 1.0f);
    EXPECT_NE(sound->getID(), 0u);

    advance(1.4);
    EXPECT_TRUE(isPlaying(sound->getID()));
    EXPECT_FALSE(calledBack);
    const double stoppedAfter = secondsUntil([&] { return calledBack; });
    // The single frame stepped before the 1.4 s is not in this sum, and the tolerance of two
    // frames leaves room for it.
    EXPECT_NEAR(1.4 + stoppedAfter, 1.5, 2 * kFrame);
    EXPECT_FALSE(playingAtCallback);
}

TEST_F(InstantActionsTest, StoppingTheNodeCutsTheSoundAtOnce) {
    Node* node = sprite();
    RefPtr<SoundAction> sound = SoundAction::create("long line.mp3", 4.0f, 0);
    node->runAction(Sequence::create(DelayTime::create(0.1f), sound.get(), nullptr));
    advance(0.5);
    // Started at 0.1 s, the sound would last until 4.1 s, so at 0.5 s only the stop below can
    // silence it.
    ASSERT_TRUE(isPlaying(sound->getID()));
    node->stopAllActions();
    EXPECT_FALSE(isPlaying(sound->getID()));
    ASSERT_NE(lastCall("stopEffect"), nullptr);
    EXPECT_EQ(lastCall("stopEffect")->id, sound->getID());
}

TEST_F(InstantActionsTest, SoundActionLoopsWhenAskedAndKeepsItsValues) {
    auto* sound = SoundAction::create("rub.mp3", 0.5f, 1);
    EXPECT_EQ(sound->getID(), 0u);
    sprite()->runAction(sound);
    // No frame passes between runAction and this check, so an action run by itself starts its
    // sound within that call. The last argument of create, 1 here, asks for the loop, and 0 plays
    // the file once.
    EXPECT_TRUE(lastCall("playEffect")->loop);
    EXPECT_EQ(sound->getFileName(), "rub.mp3");
    EXPECT_EQ(sound->getIDD(), 1);
    SoundAction* copy = sound->clone();
    EXPECT_EQ(copy->getFileName(), "rub.mp3");
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    EXPECT_EQ(copy->getIDD(), 1);
}

// The game's own copies do not stand in for the engine's, so such a sequence is never copied.
TEST_F(InstantActionsTest, ASequenceHoldingAGameActionCannotBeCopied) {
    Sequence* sequence =
        Sequence::create(DelayTime::create(1), SoundAction::create("a.mp3", 1, 0), nullptr);
    // SoundAction::clone works on its own, yet a sequence holding one gives null for both clone
    // and reverse, so a caller has to build a new sequence for each use.
    EXPECT_EQ(sequence->clone(), nullptr);
    EXPECT_EQ(sequence->reverse(), nullptr);
}

TEST_F(InstantActionsTest, ImageChangeOfZeroSecondsShowsTheImageOnTheNextFrame) {
    Sprite* target = sprite();
    target->runAction(ImageChangeAction::create("toolkit_test_after.png", 0.0f));
    EXPECT_EQ(target->getTexture(), texture("toolkit_test_before.png"));
    frames(2);
    EXPECT_EQ(target->getTexture(), texture("toolkit_test_after.png"));
}

TEST_F(InstantActionsTest, ImageChangeSurvivesTheStoppingOfItsSequence) {
    Sprite* target = sprite();
    Action* sequence = target->runAction(Sequence::create(
        ImageChangeAction::create("toolkit_test_after.png", 0.3f), DelayTime::create(2), nullptr));
    advance(0.1);
    // The swap runs as the sprite's own action, so stopping the sequence does not reach it. The
    // checks at 0.25 s and 0.35 s lie either side of the 0.3 s set.
    target->stopAction(sequence);
    advance(0.15);
    EXPECT_EQ(target->getTexture(), texture("toolkit_test_before.png"));
    advance(0.1);
    EXPECT_EQ(target->getTexture(), texture("toolkit_test_after.png"));
}

TEST_F(InstantActionsTest, StoppingTheSpriteCancelsAPendingImageChange) {
    Sprite* target = sprite();
    target->runAction(ImageChangeAction::create("toolkit_test_after.png", 0.3f));
    advance(0.1);
    // Unlike stopping the sequence, this does reach the swap, and the check at 0.6 s is well past
    // the 0.3 s when it would have landed.
    target->stopAllActions();
    advance(0.5);
    EXPECT_EQ(target->getTexture(), texture("toolkit_test_before.png"));
}

// The swap is the sprite's own action, whose first step comes a frame later than the
// sequence's, so it lands within a frame or two of the next step.
TEST_F(InstantActionsTest, ImageChangeLandsAboutWhenTheNextStepStarts) {
    Sprite* target = sprite();
    Texture2D* atNextStep = nullptr;
    Texture2D* twoFramesLater = nullptr;
    target->runAction(Sequence::create(
        ImageChangeAction::create("toolkit_test_after.png", 0.1f),
        CallFunc::create([&] { atNextStep = target->getTexture(); }), DelayTime::create(2 * kFrame),
        CallFunc::create([&] { twoFramesLater = target->getTexture(); }), nullptr));
    advance(0.5);
    EXPECT_EQ(atNextStep, texture("toolkit_test_before.png"));
    EXPECT_EQ(twoFramesLater, texture("toolkit_test_after.png"));
}

// One row of the parameterised test: make builds the action for a value, read fetches the property
// it sets. Returning float lets integer tags and orders share one comparison with the global
// order.
struct ValueCase {
    const char* name;
    std::function<FiniteTimeAction*(unsigned)> make;
    std::function<float(const Node&)> read;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueActionsTest : public InstantActionsTest,
                         public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueActionsTest, TheValueLandsWhenTheSequenceReachesIt) {
    const ValueCase& c = GetParam();
    Node* node = sprite();
    const float before = c.read(*node);
    FiniteTimeAction* change = c.make(5);
    EXPECT_FLOAT_EQ(change->getDuration(), 0.0f);
    node->runAction(Sequence::create(DelayTime::create(0.5f), change, nullptr));
    // 0.45 s is before the 0.5 s delay ends and 0.55 s is after it, so a value that lands early or
    // late fails.
    advance(0.45);
    EXPECT_FLOAT_EQ(c.read(*node), before) << c.name;
    advance(0.1);
    EXPECT_FLOAT_EQ(c.read(*node), 5.0f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    , ValueActionsTest,
    ::testing::Values(
        ValueCase{"tag", [](unsigned v) { return TagChangeAction::create(v); },
                  [](const Node& n) { return static_cast<float>(n.getTag()); }},
        ValueCase{"z order", [](unsigned v) { return ZOrderChangeAction::create(v); },
                  [](const Node& n) { return static_cast<float>(n.getLocalZOrder()); }},
        ValueCase{"local z order", [](unsigned v) { return LocalZOrderAction::create(v); },
                  [](const Node& n) { return static_cast<float>(n.getLocalZOrder()); }},
        ValueCase{"global z order", [](unsigned v) { return GlobalZOrderAction::create(v); },
                  [](const Node& n) { return n.getGlobalZOrder(); }}),
    [](const auto& info) {
        // Test names may not contain spaces, so "local z order" becomes local_z_order.
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ')
                ch = '_';
        }
        return name;
    });

TEST_F(InstantActionsTest, ValueActionsKeepTheirValue) {
    // For these actions getFileName returns the number given to create, not a name.
    EXPECT_EQ(TagChangeAction::create(77)->getFileName(), 77u);
    EXPECT_EQ(GlobalZOrderAction::create(3)->getFileName(), 3u);
}

TEST_F(InstantActionsTest, ZOrderActionReordersAmongSiblings) {
    Sprite* low = sprite();
    Sprite* high = sprite();
    high->setLocalZOrder(3);
    low->runAction(LocalZOrderAction::create(4));
    step();
    layer_->sortAllChildren();
    // Sorting puts the highest order last, so low, now at 4, comes after high at 3.
    EXPECT_EQ(layer_->getChildren().back(), low);
}

class SkeletonActionsTest : public InstantActionsTest {
protected:
    void SetUp() override {
        InstantActionsTest::SetUp();
        cat_ = makeCat();
        layer_->addChild(cat_);
    }
    std::string playing(int track) const {
        const skeleton::TrackEntry* entry = cat_->getCurrent(track);
        // An empty track gives an empty name, so a wrong expectation shows as a mismatch, not a
        // null dereference.
        return entry ? entry->getAnimation().getName() : "";
    }
    SkeletonAnimation* cat_ = nullptr;
};

TEST_F(SkeletonActionsTest, SetAnimationUsesTrackOneAndReplacesWhatPlays) {
    cat_->setAnimation(0, "Idle", true);
    cat_->setAnimation(1, "Lookaround", true);
    cat_->runAction(SetAnimationAction::create(cat_, "Tap_Happy", false));
    // Unlike a sound, the animation does not change within the runAction call but on the first
    // step after it.
    EXPECT_EQ(playing(1), "Lookaround");
    step();
    EXPECT_EQ(playing(1), "Tap_Happy");
    EXPECT_FALSE(cat_->getCurrent(1)->getLoop());
    EXPECT_EQ(playing(0), "Idle");
}

// The name is the caller's at creation, whatever becomes of the caller's text afterwards.
TEST_F(SkeletonActionsTest, SetAndAddAnimationKeepTheirOwnCopyOfTheName) {
    std::string name = "Tap_Happy";
    cat_->runAction(SetAnimationAction::create(cat_, name.c_str(), false));
    std::string queued = "Idle";
    cat_->runAction(AddAnimationAction::create(cat_, queued.c_str(), false));
    // Both texts change before the step in which the actions take effect, so an action that kept
    // only the pointer could read the new text.
    name.assign("Lookaround");
    queued.assign("Lookaround");
    step();
    EXPECT_EQ(playing(1), "Tap_Happy");
    ASSERT_NE(cat_->getCurrent(1)->getNext(), nullptr);
    EXPECT_EQ(cat_->getCurrent(1)->getNext()->getAnimation().getName(), "Idle");
}

TEST_F(SkeletonActionsTest, AddAnimationQueuesBehindTrackOne) {
    cat_->setAnimation(1, "Idle", false);
    cat_->runAction(Sequence::create(AddAnimationAction::create(cat_, "Tap_Happy", true),
                                     DelayTime::create(0.1f), nullptr));
    step();
    // Idle goes on playing while the new entry waits behind it, and the loop flag given to create
    // belongs to that waiting entry.
    EXPECT_EQ(playing(1), "Idle");
    ASSERT_NE(cat_->getCurrent(1)->getNext(), nullptr);
    EXPECT_EQ(cat_->getCurrent(1)->getNext()->getAnimation().getName(), "Tap_Happy");
    EXPECT_TRUE(cat_->getCurrent(1)->getNext()->getLoop());
}

// The home scene's idle cycle: each set happens once per member and cycle.
TEST_F(SkeletonActionsTest, IdleCycleSetsEachAnimationOncePerCycle) {
    std::vector<std::string> starts;
    cat_->setStartListener([&](skeleton::TrackEntry* entry) {
        // The set action works on track 1, so starts on other tracks are left out of the count.
        if (entry->getTrackIndex() == 1)
            starts.push_back(entry->getAnimation().getName());
    });
    cat_->runAction(RepeatForever::create(Sequence::create(
        SetAnimationAction::create(cat_, "Idle", false), DelayTime::create(1.0f),
        SetAnimationAction::create(cat_, "Lookaround", false), DelayTime::create(0.75f), nullptr)));
    // One cycle is 1.0 + 0.75 = 1.75 s. In these 4 s the starts fall at about 0, 1.0, 1.75, 2.75
    // and 3.5 s, which makes five entries, and a sixth would come only at 4.5 s.
    advance(1.75 * 2 + 0.5);
    EXPECT_EQ(starts,
              (std::vector<std::string>{"Idle", "Lookaround", "Idle", "Lookaround", "Idle"}));
}

}  // namespace
}  // namespace toolkit_test
