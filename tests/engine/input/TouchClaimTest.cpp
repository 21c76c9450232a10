// Claiming, swallowing and the touch's own locations.
#include "engine/input/EventTouch.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::Touch;
using engine::Vec2;

class TouchClaimTest : public InputTest {};

// Both nodes are children of the scene and "front" is added last, so it is asked first. It refuses
// the touch, so only "back" hears the later phases.
TEST_F(TouchClaimTest, OnlyClaimersGetMovedEndedAndCancelled) {
    listenTouches(addNode(scene_), journal_, "back", true);
    listenTouches(addNode(scene_), journal_, "front", false);
    press(0, 10, 10);
    move(0, 12, 12);
    release(0, 14, 14);
    EXPECT_EQ(journal_.take(), "front:began back:began back:moved back:ended");
    // A second touch with another id ends by cancellation, which must reach the claimer alone,
    // just as an ended touch does.
    press(1, 10, 10);
    cancel(1, 10, 10);
    EXPECT_EQ(journal_.take(), "front:began back:began back:cancelled");
}

// One listener can claim one finger and refuse another at the same time, so claims have to be
// stored per touch and not as a flag on the listener.
TEST_F(TouchClaimTest, ClaimsAreKeptPerTouch) {
    auto* listener = listenTouches(addNode(scene_), journal_, "n");
    // Only the began handler is replaced, and after registration. The recorder's moved and ended
    // handlers stay, which is where n:moved and n:ended come from.
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        journal_.add("n:began" + std::to_string(touch->getID()));
        return touch->getID() == 3;
    };
    press(3, 0, 0);
    press(4, 0, 0);
    // Touch 4 was refused, so its move and release add nothing. The single n:moved and n:ended
    // belong to touch 3, although the two touches are interleaved.
    move(4, 1, 1);
    move(3, 1, 1);
    release(4, 1, 1);
    release(3, 1, 1);
    EXPECT_EQ(journal_.take(), "n:began3 n:began4 n:moved n:ended");
    // The claim on touch 3 is dropped once it has ended.
    EXPECT_TRUE(listener->claimedTouches().empty());
}

TEST_F(TouchClaimTest, EndedTouchLeavesNoClaimForTheNextTouchWithItsId) {
    bool claims = true;
    auto* listener = listenTouches(addNode(scene_), journal_, "n");
    // The handler reads claims by reference, so the test can switch from claiming to refusing
    // without registering again. It writes nothing to the journal.
    listener->onTouchBegan = [&](Touch*, Event*) { return claims; };
    tap(0);
    claims = false;
    press(0, 5, 5);
    move(0, 6, 6);
    release(0, 6, 6);
    // The one n:ended comes from the tap. If the old claim on id 0 had survived, the refused
    // second touch would add n:moved and another n:ended.
    EXPECT_EQ(journal_.take(), "n:ended");
}

struct SwallowCase {
    const char* name;
    bool frontClaims;
    bool frontSwallows;
    const char* expected;
};

class SwallowTest : public InputTest, public ::testing::WithParamInterface<SwallowCase> {};

// Swallowing takes effect only together with a claim. A front listener that swallows but refuses
// the touch leaves it to "back" for its whole life.
TEST_P(SwallowTest, SwallowOnlyStopsClaimedTouches) {
    const SwallowCase& c = GetParam();
    listenTouches(addNode(scene_), journal_, "back", true);
    listenTouches(addNode(scene_), journal_, "front", c.frontClaims, c.frontSwallows);
    press(0, 1, 1);
    move(0, 2, 2);
    release(0, 2, 2);
    EXPECT_EQ(journal_.take(), c.expected);
}

// Without swallowing, both listeners claim the touch and each phase goes front then back. With
// swallowing, "back" does not even get began.
const SwallowCase kSwallowCases[] = {
    {"ClaimedAndSwallowed", true, true, "front:began front:moved front:ended"},
    {"SwallowerThatRefuses", false, true, "front:began back:began back:moved back:ended"},
    {"ClaimedNotSwallowed", true, false,
     "front:began back:began front:moved back:moved front:ended back:ended"},
};

// The case name becomes part of the test name, so it must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SwallowTest, ::testing::ValuesIn(kSwallowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Swallowing acts only on listeners that come later in the order. "front" has already claimed the
// touch when "back" swallows it, so it still gets its ended call.
TEST_F(TouchClaimTest, SwallowerBehindDoesNotHideFrontListeners) {
    listenTouches(addNode(scene_), journal_, "back", true, true);
    listenTouches(addNode(scene_), journal_, "front", true);
    tap();
    EXPECT_EQ(journal_.take(), "front:began back:began front:ended back:ended");
}

TEST_F(TouchClaimTest, StopPropagationEndsTheEvent) {
    listenTouches(addNode(scene_), journal_, "back", false);
    auto* front = listenTouches(addNode(scene_), journal_, "front", false);
    // Returning false rules out a claim as the cause: only stopPropagation can keep "back" from
    // being called.
    front->onTouchBegan = [&](Touch*, Event* event) {
        journal_.add("front:began");
        event->stopPropagation();
        return false;
    };
    press(0, 1, 1);
    EXPECT_EQ(journal_.take(), "front:began");
}

TEST_F(TouchClaimTest, EventNamesTheTouchAndTheListenersNode) {
    engine::Node* node = addNode(scene_);
    auto* listener = EventListenerTouchOneByOne::create();
    std::vector<engine::EventTouch::EventCode> codes;
    // ASSERT_EQ needs a function returning void, which is why check returns nothing. A failed
    // assert leaves only this lambda and the test goes on.
    auto check = [&](Touch* touch, Event* event) {
        auto* touchEvent = static_cast<engine::EventTouch*>(event);
        EXPECT_EQ(event->getType(), Event::Type::TOUCH);
        EXPECT_EQ(event->getCurrentTarget(), node);
        ASSERT_EQ(touchEvent->getTouches().size(), 1u);
        EXPECT_EQ(touchEvent->getTouches()[0], touch);
        codes.push_back(touchEvent->getEventCode());
    };
    // The began handler must return whether it claims the touch, so check is wrapped here.
    // Returning true is what makes the moved and ended calls arrive.
    listener->onTouchBegan = [&](Touch* t, Event* e) {
        check(t, e);
        return true;
    };
    listener->onTouchMoved = check;
    listener->onTouchEnded = check;
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    press(0, 1, 1);
    move(0, 2, 2);
    release(0, 2, 2);
    using Code = engine::EventTouch::EventCode;
    EXPECT_EQ(codes, (std::vector<Code>{Code::BEGAN, Code::MOVED, Code::ENDED}));
}

// View coordinates have the origin at the top left of the 768 x 1024 window.
TEST_F(TouchClaimTest, LocationsFollowTheFingerInBothSpaces) {
    // Each handler call adds one row, so the values are captured while the event is being
    // delivered and not read from the touch afterwards.
    std::vector<std::vector<Vec2>> seen;  // location, previous, start, in view, delta
    auto record = [&](Touch* t) {
        seen.push_back({t->getLocation(), t->getPreviousLocation(), t->getStartLocation(),
                        t->getLocationInView(), t->getDelta()});
    };
    auto* listener = listenTouches(addNode(scene_), journal_, "n");
    listener->onTouchBegan = [&](Touch* t, Event*) {
        record(t);
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) { record(t); };
    listener->onTouchEnded = [&](Touch* t, Event*) { record(t); };
    press(0, 100, 200);
    move(0, 110, 180);
    release(0, 130, 150);
    ASSERT_EQ(seen.size(), 3u);
    // The y axis is flipped against the window height: 1024 - 200 = 824.
    const Vec2 start(100, 824);
    EXPECT_EQ(seen[0], (std::vector<Vec2>{start, start, start, Vec2(100, 200), Vec2(0, 0)}));
    // Here y is 1024 - 180 = 844, and the delta is the location minus the previous one: (110 -
    // 100, 844 - 824) = (10, 20).
    EXPECT_EQ(seen[1],
              (std::vector<Vec2>{Vec2(110, 844), start, start, Vec2(110, 180), Vec2(10, 20)}));
    // The previous location has moved on to (110, 844) while the start stays put. The delta covers
    // the last step only, not the way from the start.
    EXPECT_EQ(seen[2], (std::vector<Vec2>{Vec2(130, 874), Vec2(110, 844), start, Vec2(130, 150),
                                          Vec2(20, 30)}));
}

// The director's input step turns frame pixels into design view coordinates first.
class TouchFromFrameTest : public InputTest {
protected:
    // The frame is twice as wide as the design view but equally high, so the two axes scale
    // differently. The size is set before the base set-up runs.
    void SetUp() override {
        frameWidth_ = 1536;
        frameHeight_ = 1024;
        InputTest::SetUp();
    }
};

TEST_F(TouchFromFrameTest, QueuedPlatformTouchArrivesInDesignPoints) {
    std::vector<Vec2> locations;
    auto* listener = listenTouches(addNode(scene_), journal_, "n");
    listener->onTouchBegan = [&](Touch* t, Event*) {
        locations.push_back(t->getLocation());
        return true;
    };
    listener->onTouchEnded = [&](Touch* t, Event*) { locations.push_back(t->getLocation()); };
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->handleTouchesBegin(0, 300, 200);
    view->handleTouchesEnd(0, 600, 1000);
    // The view only queues platform touches, so no listener has run yet. The next step delivers
    // both, in order.
    EXPECT_TRUE(locations.empty());
    step();
    // x is halved and y is only flipped: 300 / 2 = 150 and 1024 - 200 = 824, then 600 / 2 = 300
    // and 1024 - 1000 = 24.
    EXPECT_EQ(locations, (std::vector<Vec2>{Vec2(150, 824), Vec2(300, 24)}));
}

}  // namespace
}  // namespace input_test
