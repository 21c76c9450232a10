// Which listeners are reachable (running, paused, hidden, scale 0), registration and removal,
// and callbacks that destroy their own node.
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using engine::Event;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;

// Tells when it is destroyed.
class ProbeNode : public Node {
public:
    // The flag must not be null and must outlive the node, because the destructor writes through
    // it. It is set before the node is handed out.
    static ProbeNode* create(bool* destroyed) {
        auto* node = engine::createAutoreleased<ProbeNode>();
        node->destroyed_ = destroyed;
        return node;
    }
    ~ProbeNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

class ListenerLifetimeTest : public InputTest {};

TEST_F(ListenerLifetimeTest, HiddenNodesAndNodesUnderScaleZeroStillHear) {
    Node* hidden = addNode(scene_);
    hidden->setVisible(false);
    Node* holder = addNode(scene_);
    holder->setScale(0.0f);
    Node* underHolder = addNode(holder);
    Node* underHidden = addNode(hidden);
    listenTouches(hidden, journal_, "hidden");
    listenTouches(underHolder, journal_, "scale0");
    listenTouches(underHidden, journal_, "underHidden");
    listenKeys(underHolder, journal_, "key");
    // The holder was added after the hidden node, so its subtree hears first, and "underHidden"
    // comes before its parent. Neither visibility nor a scale of 0 takes a listener out of the
    // round.
    tap();
    dispatcher().dispatchKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(journal_.take(),
              "scale0:began underHidden:began hidden:began scale0:ended underHidden:ended "
              "hidden:ended key:up6");
}

TEST_F(ListenerLifetimeTest, NodesThatAreNotRunningHearNothing) {
    // Has no parent, while the other listener below sits in a scene that was never run. Both are
    // registered but neither node is running.
    Node* loose = Node::create();
    listenTouches(loose, journal_, "loose");
    listenKeys(loose, journal_, "looseKey");
    auto* other = engine::Scene::create();
    listenTouches(addNode(other), journal_, "otherScene");
    tap();
    backKey();
    EXPECT_EQ(journal_.take(), "");

    // Entering the running scene is enough to wake the listener; it is not registered again. Only
    // a tap follows, so the key listener adds nothing.
    scene_->addChild(loose);
    tap();
    EXPECT_EQ(journal_.take(), "loose:began loose:ended");
}

TEST_F(ListenerLifetimeTest, NodeTakenOutWithoutCleanupKeepsItsListenerForLater) {
    Node* node = addNode(scene_);
    // Taking the node out drops the parent's reference, so the test holds its own until the scene
    // has the node again.
    node->retain();
    auto* listener = listenTouches(node, journal_, "n");
    // Without cleanup the registration stays, but the node no longer runs and the tap is not
    // heard.
    node->removeFromParentAndCleanup(false);
    EXPECT_TRUE(listener->isRegistered());
    tap();
    EXPECT_EQ(journal_.take(), "");
    scene_->addChild(node);
    node->release();
    tap();
    EXPECT_EQ(journal_.take(), "n:began n:ended");
}

TEST_F(ListenerLifetimeTest, SceneHeldUnderAPushedSceneHearsNothing) {
    listenTouches(addNode(scene_), journal_, "below");
    auto* pushed = engine::Scene::create();
    listenTouches(addNode(pushed), journal_, "pushed");
    engine::Director::getInstance()->pushScene(pushed);
    // The step lets the director switch scenes. The lower scene stays on the stack but is not
    // running, so only the pushed one hears the tap, until popScene and another step bring it
    // back.
    step();
    tap();
    EXPECT_EQ(journal_.take(), "pushed:began pushed:ended");
    engine::Director::getInstance()->popScene();
    step();
    tap();
    EXPECT_EQ(journal_.take(), "below:began below:ended");
}

TEST_F(ListenerLifetimeTest, PauseAndResumeForTarget) {
    Node* parent = addNode(scene_);
    Node* child = addNode(parent);
    listenTouches(parent, journal_, "parent");
    listenTouches(child, journal_, "child");

    // Without the second argument only the node itself is paused, and its child goes on hearing.
    dispatcher().pauseEventListenersForTarget(parent);
    tap();
    EXPECT_EQ(journal_.take(), "child:began child:ended");
    dispatcher().pauseEventListenersForTarget(parent, true);
    tap();
    EXPECT_EQ(journal_.take(), "");
    // The parent has been paused twice by now, and one resume wakes it, so pausing is a state and
    // not a count. The child stays silent until the recursive resume.
    dispatcher().resumeEventListenersForTarget(parent);
    tap();
    EXPECT_EQ(journal_.take(), "parent:began parent:ended");
    dispatcher().resumeEventListenersForTarget(parent, true);
    tap();
    EXPECT_EQ(journal_.take(), "child:began parent:began child:ended parent:ended");
}

TEST_F(ListenerLifetimeTest, RemoveForTargetRecursiveAndAll) {
    Node* parent = addNode(scene_);
    Node* child = addNode(parent);
    auto* parentListener = listenTouches(parent, journal_, "parent");
    listenKeys(parent, journal_, "parentKey");
    listenTouches(child, journal_, "child");
    dispatcher().addEventListenerWithFixedPriority(makeKeyRecorder(journal_, "fixed"), 1);

    // The touch and the key listener both count, listed in the order they were registered. The
    // fixed one belongs to no node and is not among them.
    EXPECT_EQ(dispatcher().getListenersForTarget(parent).size(), 2u);
    EXPECT_EQ(dispatcher().getListenersForTarget(parent)[0], parentListener);
    dispatcher().removeEventListenersForTarget(parent);
    EXPECT_FALSE(parentListener->isRegistered());
    EXPECT_TRUE(dispatcher().getListenersForTarget(parent).empty());
    EXPECT_EQ(dispatcher().getListenersForTarget(child).size(), 1u);
    tap();
    backKey();
    EXPECT_EQ(journal_.take(), "child:began child:ended fixed:down6 fixed:up6");

    listenTouches(parent, journal_, "parent");
    // The recursive form also takes the child's listener, which the earlier call had left in
    // place.
    dispatcher().removeEventListenersForTarget(parent, true);
    tap();
    EXPECT_EQ(journal_.take(), "");

    listenTouches(child, journal_, "child");
    // Takes the fixed-priority listener as well, so the back key that follows is not heard either.
    dispatcher().removeAllEventListeners();
    tap();
    backKey();
    EXPECT_EQ(journal_.take(), "");
}

TEST_F(ListenerLifetimeTest, CleanupUnregistersTheNodesListeners) {
    Node* parent = addNode(scene_);
    Node* child = addNode(parent);
    auto* touch = listenTouches(child, journal_, "child");
    auto* key = listenKeys(child, journal_, "key");
    // Cleanup makes the dispatcher let go of both listeners, and the test still has to read their
    // state afterwards. The two releases at the end balance these calls.
    touch->retain();
    key->retain();
    // The parent is the one removed while the listeners hang on its child, so cleanup has to reach
    // the whole subtree.
    parent->removeFromParentAndCleanup(true);
    EXPECT_FALSE(touch->isRegistered());
    EXPECT_FALSE(key->isRegistered());
    touch->release();
    key->release();
}

TEST_F(ListenerLifetimeTest, ListenerIsRegisteredOnceAndNeedsACallback) {
    Node* node = addNode(scene_);
    auto* listener = listenTouches(node, journal_, "n");
    // Both repeated registrations must be ignored, under either kind of priority; otherwise one
    // tap would be recorded more than once.
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    dispatcher().addEventListenerWithFixedPriority(listener, 1);
    // Has no callbacks set, so the dispatcher refuses to register it.
    auto* empty = EventListenerTouchOneByOne::create();
    dispatcher().addEventListenerWithSceneGraphPriority(empty, node);
    EXPECT_FALSE(empty->isRegistered());
    tap();
    EXPECT_EQ(journal_.take(), "n:began n:ended");
}

TEST_F(ListenerLifetimeTest, RegisteredListenerIsKeptAliveByTheDispatcher) {
    Node* node = addNode(scene_);
    listenTouches(node, journal_, "n");
    // Drops the references the pool still had, leaving the listener with the dispatcher's and the
    // node with the scene's.
    engine::AutoreleasePool::getInstance().clear();
    tap();
    EXPECT_EQ(journal_.take(), "n:began n:ended");
}

TEST_F(ListenerLifetimeTest, CloneCopiesCallbacksButNotRegistrationOrClaims) {
    Node* node = addNode(scene_);
    auto* original = listenTouches(node, journal_, "n", true, true);
    // Gives the original a claim, so the copy's empty set shows that claims belong to a single
    // listener.
    press(0, 1, 1);
    EventListenerTouchOneByOne* copy = original->clone();
    EXPECT_FALSE(copy->isRegistered());
    EXPECT_TRUE(copy->isSwallowTouches());
    EXPECT_TRUE(copy->claimedTouches().empty());
    // Null arguments are fine here because the recorder's callback ignores them. It writes to the
    // same journal under the same name, hence the second "n:began".
    copy->onTouchBegan(nullptr, nullptr);
    EXPECT_EQ(journal_.take(), "n:began n:began");
}

TEST_F(ListenerLifetimeTest, DisabledClaimerKeepsItsClaimButHearsNothingWhileDisabled) {
    auto* listener = listenTouches(addNode(scene_), journal_, "n");
    press(0, 1, 1);
    // The move made while disabled is lost, but the claim stays, so the later move and the release
    // are delivered without a new press.
    listener->setEnabled(false);
    move(0, 2, 2);
    listener->setEnabled(true);
    move(0, 3, 3);
    release(0, 3, 3);
    EXPECT_EQ(journal_.take(), "n:began n:moved n:ended");
}

TEST_F(ListenerLifetimeTest, TouchListenerRemovedOrAddedDuringBegan) {
    // z -1 puts this node behind the front one at z 1, so it has not had its turn when the front
    // callback runs.
    auto* behind = listenTouches(addNode(scene_, -1), journal_, "behind");
    Node* frontNode = addNode(scene_, 1);
    auto* front = listenTouches(frontNode, journal_, "front", false);
    int presses = 0;
    front->onTouchBegan = [&](Touch*, Event*) {
        journal_.add("front:began");
        // The first press adds a listener, which must wait for the next event. The second press
        // removes "behind" before its turn, so the new listener hears that press and "behind" does
        // not.
        if (++presses == 1) {
            listenTouches(frontNode, journal_, "added");
        } else {
            dispatcher().removeEventListener(behind);
        }
        return false;
    };
    tap();
    EXPECT_EQ(journal_.take(), "front:began behind:began behind:ended");
    tap();
    EXPECT_EQ(journal_.take(), "front:began added:began added:ended");
}

TEST_F(ListenerLifetimeTest, ListenerRemovingItselfTakesNoClaimAndDoesNotSwallow) {
    listenTouches(addNode(scene_), journal_, "behind");
    auto* front = listenTouches(addNode(scene_), journal_, "front", true, true);
    front->onTouchBegan = [&](Touch*, Event*) {
        journal_.add("front:began");
        // The callback is still running when its own listener is removed. Its return value then no
        // longer counts: returning true would normally claim the touch and, with swallowing on,
        // hide it from "behind".
        dispatcher().removeEventListener(front);
        return true;
    };
    tap();
    EXPECT_EQ(journal_.take(), "front:began behind:began behind:ended");
}

TEST_F(ListenerLifetimeTest, CallbackRemovingItsOwnNodeIsSafe) {
    bool destroyed = false;
    auto* doomed = ProbeNode::create(&destroyed);
    scene_->addChild(doomed);
    listenTouches(addNode(scene_, -1), journal_, "behind");
    auto* listener = listenTouches(doomed, journal_, "doomed");
    listener->onTouchBegan = [&](Touch*, Event* event) {
        // Kept in a local, since the node is used again after its removal.
        Node* self = event->getCurrentTarget();
        self->removeFromParentAndCleanup(true);
        // With the parent's and the pool's references gone, only the dispatch in progress can be
        // keeping the node alive.
        engine::AutoreleasePool::getInstance().clear();
        // Still alive for the rest of the callback.
        EXPECT_FALSE(destroyed);
        journal_.add("doomed:began" + std::to_string(self->getTag()));
        return true;
    };
    press(0, 1, 1);
    EXPECT_EQ(journal_.take(), "doomed:began-1 behind:began");
    // That hold ends with the event, so the node is gone once press returns. The callback returned
    // true but left no claim, and the move and release below reach only "behind".
    EXPECT_TRUE(destroyed);
    move(0, 2, 2);
    release(0, 2, 2);
    EXPECT_EQ(journal_.take(), "behind:moved behind:ended");
}

TEST_F(ListenerLifetimeTest, ClaimerRemovingItsNodeDuringMovedGetsNoEnd) {
    bool destroyed = false;
    auto* doomed = ProbeNode::create(&destroyed);
    scene_->addChild(doomed);
    auto* listener = listenTouches(doomed, journal_, "doomed");
    listener->onTouchMoved = [&](Touch*, Event*) {
        journal_.add("doomed:moved");
        doomed->removeFromParentAndCleanup(true);
    };
    // Empties the pool beforehand, so the scene holds the last lasting reference and removing the
    // node during the move destroys it by the time that dispatch returns.
    engine::AutoreleasePool::getInstance().clear();
    press(0, 1, 1);
    move(0, 2, 2);
    EXPECT_TRUE(destroyed);
    // The claim went with the listener, so neither this move nor the release calls back into the
    // destroyed node.
    move(0, 3, 3);
    release(0, 3, 3);
    EXPECT_EQ(journal_.take(), "doomed:began doomed:moved");
}

}  // namespace
}  // namespace input_test
