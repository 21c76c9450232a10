// The whole-dispatch switch: events arriving while it is off are dropped, claims survive.
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using engine::Event;
using engine::Touch;

class DispatchSwitchTest : public InputTest {
protected:
    void off() { dispatcher().setEnabled(false); }
    void on() { dispatcher().setEnabled(true); }
};

TEST_F(DispatchSwitchTest, EventsArrivingWhileOffAreDropped) {
    listenTouches(addNode(scene_), journal_, "n");
    listenKeys(addNode(scene_), journal_, "k");
    off();
    // A whole touch and a whole key press fall in the off period, so nothing may reach the
    // journal, not even after the switch is back on.
    press(0, 1, 1);
    move(0, 2, 2);
    release(0, 2, 2);
    backKey();
    on();
    EXPECT_EQ(journal_.take(), "");
    // The touch that began while off has no claim, so its later events reach nobody.
    press(1, 1, 1);
    // Only the move to (2, 2) is lost, which is why two moves leave a single "n:moved".
    off();
    move(1, 2, 2);
    on();
    move(1, 3, 3);
    release(1, 3, 3);
    backKey();
    EXPECT_EQ(journal_.take(), "n:began n:moved n:ended k:down6 k:up6");
}

TEST_F(DispatchSwitchTest, CountsTouchesClaimedOnceEachAndNoneWhileOff) {
    listenTouches(addNode(scene_), journal_, "claimer", true);
    listenTouches(addNode(scene_), journal_, "also", true);
    listenTouches(addNode(scene_), journal_, "refuser", false);
    // The count is compared with its value before the touches, so the test does not depend on
    // where it starts.
    const uint64_t before = dispatcher().getClaimedTouchCount();
    // Two listeners claim this touch and one refuses it, yet the count rises by 1, since it counts
    // touches and not claims. The second touch, made while off, adds nothing.
    press(0, 1, 1);
    release(0, 1, 1);
    off();
    press(1, 1, 1);
    release(1, 1, 1);
    on();
    EXPECT_EQ(dispatcher().getClaimedTouchCount(), before + 1);
}

TEST_F(DispatchSwitchTest, TouchBeganWhileOffStaysUnclaimedAfterwards) {
    listenTouches(addNode(scene_), journal_, "n");
    off();
    press(0, 1, 1);
    on();
    move(0, 2, 2);
    release(0, 2, 2);
    EXPECT_EQ(journal_.take(), "");
}

TEST_F(DispatchSwitchTest, ClaimSurvivesAnOffPeriod) {
    listenTouches(addNode(scene_), journal_, "claimer", true);
    // Added last, this node is in front and hears the press first. It refuses, so only "claimer"
    // hears the later events.
    listenTouches(addNode(scene_), journal_, "other", false);
    press(0, 1, 1);
    off();
    move(0, 2, 2);
    release(0, 3, 3);  // dropped: the claim stays
    on();
    move(0, 4, 4);
    release(0, 5, 5);
    move(0, 6, 6);  // ended for real now
    EXPECT_EQ(journal_.take(), "other:began claimer:began claimer:moved claimer:ended");
}

TEST_F(DispatchSwitchTest, TouchFollowsTheFingerWhileOff) {
    engine::Vec2 previous;
    engine::Vec2 current;
    auto* listener = listenTouches(addNode(scene_), journal_, "n");
    // Replaces the recorder's callback to capture positions instead of journal entries.
    listener->onTouchMoved = [&](Touch* t, Event*) {
        previous = t->getPreviousLocationInView();
        current = t->getLocationInView();
    };
    press(0, 10, 10);
    off();
    // Dropped for listeners, but the touch itself still moves: the next move must report (20, 20)
    // as its previous position and not (10, 10). The window has the design size, so coordinates
    // are not scaled.
    move(0, 20, 20);
    on();
    move(0, 30, 30);
    EXPECT_EQ(previous, engine::Vec2(20, 20));
    EXPECT_EQ(current, engine::Vec2(30, 30));
}

TEST_F(DispatchSwitchTest, NewBeganWithTheSameIdReplacesAClaimLeftByADroppedEnd) {
    // Captured by reference, so the same listener can claim the first press and refuse the second.
    bool claims = true;
    auto* listener = listenTouches(addNode(scene_), journal_, "n");
    listener->onTouchBegan = [&](Touch*, Event*) {
        journal_.add("n:began");
        return claims;
    };
    press(0, 1, 1);
    off();
    release(0, 1, 1);
    on();
    claims = false;
    press(0, 2, 2);
    // The recorder's moved and ended callbacks are still in place, so a claim left from the first
    // press would show up here as extra entries.
    move(0, 3, 3);
    release(0, 3, 3);
    EXPECT_EQ(journal_.take(), "n:began n:began");
    EXPECT_TRUE(listener->claimedTouches().empty());
}

TEST_F(DispatchSwitchTest, SwitchingOffInsideAListenerStillReachesTheRest) {
    listenTouches(addNode(scene_), journal_, "back");
    auto* front = listenTouches(addNode(scene_), journal_, "front");
    // The switch is read for a whole event, not for each listener: "back" still hears this press
    // and its claim counts. The move after it is dropped, and once dispatch is on again the
    // release reaches both claimers.
    front->onTouchBegan = [&](Touch*, Event*) {
        journal_.add("front:began");
        dispatcher().setEnabled(false);
        return true;
    };
    press(0, 1, 1);
    move(0, 2, 2);
    EXPECT_EQ(journal_.take(), "front:began back:began");
    EXPECT_FALSE(dispatcher().isEnabled());
    on();
    release(0, 2, 2);
    EXPECT_EQ(journal_.take(), "front:ended back:ended");
}

TEST_F(DispatchSwitchTest, SwitchingOffInsideAKeyListenerStillReachesTheRest) {
    listenKeys(addNode(scene_), journal_, "back");
    auto* front = listenKeys(addNode(scene_), journal_, "front");
    // The first release turns dispatch off but still goes on to "back". The second back key is
    // dropped entirely, leaving four entries instead of eight.
    front->onKeyReleased = [&](engine::EventKeyboard::KeyCode, Event*) {
        journal_.add("front:up");
        dispatcher().setEnabled(false);
    };
    backKey();
    backKey();
    EXPECT_EQ(journal_.take(), "front:down6 back:down6 front:up back:up6");
}

}  // namespace
}  // namespace input_test
