/*
 * Checks the order of work inside a director frame and what happens to scenes that are replaced,
 * pushed, popped or torn down. A test starts a scene, asks the director for a change and steps a
 * frame, because a request made while a scene runs waits for that frame. Probes, scenes and
 * listeners write their events to the shared journal, and journal.take() returns the text so far
 * and empties it. The end of a frame also drains the autorelease pool, so an object that is needed
 * later must be held by a RefPtr, the node tree or the director.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FrameClock.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::EventListenerKeyboard;
using engine::EventListenerTouchOneByOne;
using engine::FiniteTimeAction;
using engine::Layer;
using engine::Node;
using engine::RefPtr;
using engine::Scene;
using engine::Sequence;

class DirectorTest : public SceneTest {
protected:
    EventListenerTouchOneByOne* listenTouches(Node* node, const std::string& label) {
        auto* listener = EventListenerTouchOneByOne::create();
        // The label is captured by value because the listener lives on after this call. Returning
        // false leaves the touch unclaimed, so other listeners can still get it.
        listener->onTouchBegan = [this, label](engine::Touch*, engine::Event*) {
            journal.add(label + ":touch");
            return false;
        };
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // Sends only the start of a touch. The tests step a frame before they read the journal.
    void tap() { view().handleTouchesBegin(1, 100, 100); }

    // Frames stepped until `done` holds (at most `limit`).
    int framesUntil(const std::function<bool()>& done, int limit = 1000) {
        // Returns 0 when the condition already holds. The limit ends the loop if it never does.
        int count = 0;
        while (!done() && count < limit) {
            frame();
            ++count;
        }
        return count;
    }

    // The nullptr marks the end of the variable argument list of Sequence::create.
    static FiniteTimeAction* delayed(float seconds, std::function<void()> then) {
        return Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(then)),
                                nullptr);
    }
};

TEST_F(DirectorTest, FrameRunsInputActionsUpdatesTimersSceneChangeDrawingThenThePool) {
    Scene* first = runScene();
    Layer* layer = Layer::create();
    first->addChild(layer);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        journal.add("input");
        return false;
    };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    layer->runAction(CallFunc::create([this] { journal.add("action"); }));

    Probe* low = Probe::create(journal, "low");
    Probe* mid = Probe::create(journal, "mid");
    Probe* high = Probe::create(journal, "high");
    for (Probe* p : {low, mid, high})
        first->addChild(p);
    // Scheduled out of order on purpose: the updates must run by priority, -1 before the default
    // before 1, not in the order of these calls.
    high->scheduleUpdateWithPriority(1);
    low->scheduleUpdateWithPriority(-1);
    mid->scheduleUpdate();

    // Held here because the pool is cleared before the timer gets to use the scene.
    RefPtr<Scene> second = Scene::create();
    Probe* drawn = Probe::create(journal, "drawn");
    drawn->logDraw = true;
    second->addChild(drawn);
    layer->scheduleOnce(
        [this, second = second.get()](float) {
            // The request is made inside the timer but applied after the timers. The probe made
            // last belongs only to the pool, so its "gone" marks the moment the pool is drained.
            journal.add("timer");
            director().replaceScene(second);
            Probe::create(journal, "unowned");
        },
        0, "t");
    director().setSceneRunObserver([this](Scene*) { journal.add("scene"); });
    director().setDrawingEnabled(true);
    // Only the tree holds the first scene, so it goes when it is replaced.
    engine::AutoreleasePool::getInstance().clear();

    tap();
    const double before = engine::FrameClock::now();
    frame();
    // Reads as the stages of one frame. The old scene's probes go during the scene change, before
    // the new scene is drawn; had the pool still held them, they would have lasted until after the
    // drawing.
    EXPECT_EQ(journal.take(),
              "input action low:update mid:update high:update timer scene low:gone mid:gone "
              "high:gone drawn:draw unowned:gone");
    // The frame clock moves by exactly the step given to the frame, not by the real time that
    // passed.
    EXPECT_NEAR(engine::FrameClock::now() - before, kFrame, 1e-9);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(director().getTotalFrames(), 1u);
}

TEST_F(DirectorTest, ALaterRequestSupersedesAPendingOne) {
    Scene* first = runScene();
    // Keeps the scene alive after the director drops it, so that its enters and reference count
    // can still be read.
    RefPtr<ProbeScene> dropped = ProbeScene::create(journal, "dropped");
    ProbeScene* chosen = ProbeScene::create(journal, "chosen");
    director().replaceScene(dropped.get());
    EXPECT_TRUE(director().isSceneChangePending());
    EXPECT_EQ(director().getRunningScene(), first);
    director().replaceScene(chosen);
    frame();
    EXPECT_FALSE(director().isSceneChangePending());
    EXPECT_EQ(director().getRunningScene(), chosen);
    // Both requests fall in the same frame. Only the last one is carried out, and the first scene
    // is never entered.
    EXPECT_EQ(chosen->enters, 1);
    EXPECT_EQ(dropped->enters, 0);
    // The director let go of it: only the test's reference is left.
    EXPECT_EQ(dropped->getReferenceCount(), 1u);
    dropped.reset();
    EXPECT_EQ(journal.take(), "dropped:cleanup dropped:gone");
    EXPECT_EQ(director().getSceneStackSize(), 1u);
}

// Each of the three listeners answers the same key release with a new scene. The last request
// wins, and the two scenes before it are freed in the same frame.
TEST_F(DirectorTest, SeveralBackKeyListenersOpenTheNextSceneOnce) {
    Scene* first = runScene();
    std::vector<ProbeScene*> requested;
    for (int i = 0; i < 3; ++i) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [this, &requested](engine::EventKeyboard::KeyCode,
                                                     engine::Event*) {
            // Named by the order of the answers.
            auto* scene = ProbeScene::create(journal, "select" + std::to_string(requested.size()));
            requested.push_back(scene);
            director().replaceScene(scene);
        };
        Node* node = Node::create();
        first->addChild(node);
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    view().handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    frame();
    ASSERT_EQ(requested.size(), 3u);
    // The first two pointers in requested now refer to destroyed scenes, so only the last may be
    // followed.
    EXPECT_EQ(director().getRunningScene(), requested.back());
    EXPECT_EQ(requested.back()->enters, 1);
    const std::string gone = journal.take();
    EXPECT_NE(gone.find("select0:gone"), std::string::npos);
    EXPECT_NE(gone.find("select1:gone"), std::string::npos);
    EXPECT_EQ(gone.find("select2:gone"), std::string::npos);
}

TEST_F(DirectorTest, ObserverSeesOutgoingAndIncomingAtEveryRequest) {
    std::vector<std::pair<Scene*, Scene*>> seen;
    director().setSceneChangeObserver(
        [&seen](Scene* outgoing, Scene* incoming) { seen.emplace_back(outgoing, incoming); });
    Scene* a = Scene::create();
    Scene* b = Scene::create();
    // Held because c is first used after a frame, which would have drained it from the pool. a and
    // b are handed to the director before that. All three exist before any is released, so no two
    // share an address.
    RefPtr<Scene> c = Scene::create();
    director().runWithScene(a);
    director().replaceScene(b);
    frame();
    director().pushScene(c.get());
    frame();
    EXPECT_EQ(director().getSceneStackSize(), 2u);
    director().popScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(director().getSceneStackSize(), 1u);
    using Pair = std::pair<Scene*, Scene*>;
    // A pop is reported too, with the uncovered scene as the incoming one. The pairs are compared
    // as addresses only, since a may be gone by now.
    EXPECT_EQ(seen, (std::vector<Pair>{{nullptr, a}, {a, b}, {b, c.get()}, {c.get(), b}}));
}

TEST_F(DirectorTest, ReplacingTheTopKeepsTheRestOfTheStack) {
    Scene* root = runScene();
    Scene* pushed = Scene::create();
    RefPtr<Scene> replacement = Scene::create();
    director().pushScene(pushed);
    frame();
    EXPECT_FALSE(root->isRunning());
    director().replaceScene(replacement.get());
    frame();
    // The stack was root and pushed, and is now root and replacement: a replace swaps the top
    // entry and leaves the depth at 2.
    EXPECT_EQ(director().getSceneStackSize(), 2u);
    director().popScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), root);
    EXPECT_TRUE(root->isRunning());
    // Nothing below the root: a pop is refused.
    director().popScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), root);
}

TEST_F(DirectorTest, PopToRootCleansUpEverythingAbove) {
    Scene* root = runScene();
    ProbeScene* middle = ProbeScene::create(journal, "middle");
    director().pushScene(middle);
    frame();
    ProbeScene* top = ProbeScene::create(journal, "top");
    director().pushScene(top);
    frame();
    director().popToRootScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), root);
    EXPECT_EQ(director().getSceneStackSize(), 1u);
    // Cleanup goes from the top of the stack down, but the scene that was running is destroyed
    // last.
    EXPECT_EQ(journal.take(), "top:cleanup middle:cleanup middle:gone top:gone");
}

TEST_F(DirectorTest, ReplaceAllScenesLeavesOnlyTheNewScene) {
    runScene();
    ProbeScene* covered = ProbeScene::create(journal, "covered");
    director().replaceScene(covered);
    frame();
    ProbeScene* top = ProbeScene::create(journal, "top");
    director().pushScene(top);
    frame();
    // Throws away the events of the set-up, so that what is read below comes from
    // replaceAllScenes() alone.
    journal.take();
    RefPtr<Scene> next = Scene::create();
    director().replaceAllScenes(next.get());
    frame();
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_EQ(director().getSceneStackSize(), 1u);
    // The events are searched for one by one, so the test does not fix the order in which the two
    // scenes go.
    const std::string events = journal.take();
    EXPECT_NE(events.find("covered:cleanup"), std::string::npos) << events;
    EXPECT_NE(events.find("top:cleanup"), std::string::npos) << events;
    EXPECT_NE(events.find("covered:gone"), std::string::npos) << events;
    EXPECT_NE(events.find("top:gone"), std::string::npos) << events;
}

TEST_F(DirectorTest, PushedOverSceneHoldsTimersActionsAndListenersWithTheirRemainingTime) {
    Scene* covered = runScene();
    Layer* layer = Layer::create();
    covered->addChild(layer);

    // How long the action takes when nothing interrupts it.
    bool done = false;
    layer->runAction(delayed(1.0f, [&done] { done = true; }));
    // Measured instead of assumed to be 60, because an action need not end on the same frame as a
    // timer of equal length.
    const int uninterrupted = framesUntil([&done] { return done; });

    int timerFrame = 0;
    int actionFrame = 0;
    const int start = frameCount();
    // The callback runs while its frame is still in progress and not yet counted, hence the + 1.
    layer->scheduleOnce([&](float) { timerFrame = frameCount() + 1 - start; }, 1.0f, "t");
    layer->runAction(delayed(1.0f, [&] { actionFrame = frameCount() + 1 - start; }));
    listenTouches(layer, "covered");

    frames(30);
    Scene* cover = Scene::create();
    listenTouches(cover, "cover");
    director().pushScene(cover);
    frame();  // frame 31 counts for the covered scene, then the push applies
    frames(100);
    tap();
    frame();
    // Both listeners return false, so the cover does not keep the touch from the layer below. The
    // layer is silent because its scene is covered.
    EXPECT_EQ(journal.take(), "cover:touch");
    EXPECT_EQ(timerFrame, 0);
    EXPECT_EQ(actionFrame, 0);

    director().popScene();
    frame();  // frame 133: the pop applies after the frame's timers
    EXPECT_TRUE(layer->isRunning());
    tap();
    frames(40);
    EXPECT_EQ(journal.take(), "covered:touch");
    // 31 frames before the push, 29 after the pop; 101 frames held.
    EXPECT_EQ(timerFrame, 60 + 102);
    // The covered scene misses frames 32 to 133, which is 102 frames. The timer needs 60 frames
    // and has had 31, so it fires at 133 + 29 = 162; the action is late by the same amount.
    EXPECT_EQ(actionFrame, uninterrupted + 102);
}

TEST_F(DirectorTest, TimersAndActionsOfANodeThatIsNotRunningWaitUntilItEnters) {
    Scene* scene = runScene();
    // Held by the test, because for the first 100 frames the node has no parent to keep it alive.
    RefPtr<Node> waiting = Node::create();
    int timerFrame = 0;
    int actionFrame = 0;
    waiting->scheduleOnce([&](float) { timerFrame = frameCount() + 1; }, 0.5f, "t");
    waiting->runAction(delayed(0.5f, [&] { actionFrame = frameCount() + 1; }));
    frames(100);
    EXPECT_EQ(timerFrame, 0);
    EXPECT_EQ(actionFrame, 0);

    // From its entry it behaves like a node that starts the same things at that moment.
    Node* fresh = Node::create();
    scene->addChild(fresh);
    int freshActionFrame = 0;
    fresh->runAction(delayed(0.5f, [&] { freshActionFrame = frameCount() + 1; }));
    scene->addChild(waiting.get());
    frames(60);
    // 0.5 seconds is 30 frames, counted from the entry after frame 100. The 100 frames spent
    // outside the scene count for nothing.
    EXPECT_EQ(timerFrame, 130);
    EXPECT_GT(actionFrame, 100);
    EXPECT_EQ(actionFrame, freshActionFrame);
    waiting->removeFromParent();
}

TEST_F(DirectorTest, CallbacksMayReplaceTheSceneAndRemoveTheirNodeDuringTheCall) {
    Scene* first = runScene();
    Probe* timed = Probe::create(journal, "timed");
    Probe* acting = Probe::create(journal, "acting");
    first->addChild(timed);
    first->addChild(acting);
    timed->scheduleOnce(
        [this, timed](float) {
            director().replaceScene(Scene::create());
            timed->removeFromParentAndCleanup(true);
            timed->note("still-here");
        },
        0, "t");
    acting->runAction(CallFunc::create([this, acting] {
        director().replaceScene(Scene::create());
        acting->removeFromParentAndCleanup(true);
        acting->note("still-here");
    }));
    // Drops the references left from creation, so the tree is the only owner of both probes.
    // Without this the pool would keep them alive and the notes after their removal would prove
    // nothing.
    engine::AutoreleasePool::getInstance().clear();
    frame();
    EXPECT_NE(director().getRunningScene(), first);
    // Each note is written after the node has left the tree, so the node must last until its
    // callback returns. The "gone" entries show that it is not kept longer than needed.
    const std::string notes = journal.take();
    EXPECT_NE(notes.find("acting:still-here"), std::string::npos);
    EXPECT_NE(notes.find("timed:still-here"), std::string::npos);
    EXPECT_NE(notes.find("acting:gone"), std::string::npos);
    EXPECT_NE(notes.find("timed:gone"), std::string::npos);
}

TEST_F(DirectorTest, PauseStopsActionsAndTimersButNotInput) {
    Scene* scene = runScene();
    int timerCalls = 0;
    bool acted = false;
    scene->schedule([&](float) { ++timerCalls; }, "t");
    scene->runAction(delayed(0.1f, [&acted] { acted = true; }));
    listenTouches(scene, "scene");
    director().pause();
    EXPECT_TRUE(director().isPaused());
    tap();
    frames(30);
    EXPECT_EQ(timerCalls, 0);
    EXPECT_FALSE(acted);
    EXPECT_EQ(journal.take(), "scene:touch");
    director().resume();
    frames(30);
    // Exactly one call for each of the 30 frames after the resume: frames missed during the pause
    // are not made up.
    EXPECT_EQ(timerCalls, 30);
    EXPECT_TRUE(acted);
}

// Leaves something in every state before the teardown: a covered scene with a running action and a
// listener, a pushed scene, a replacement not yet applied, and a node held only by the test.
TEST_F(DirectorTest, DestroyInstanceTearsEverythingDown) {
    Scene* root = runScene();
    Probe* probe = Probe::create(journal, "probe");
    root->addChild(probe);
    probe->scheduleUpdate();
    probe->runAction(delayed(5.0f, [] {}));
    listenTouches(probe, "probe");
    RefPtr<Probe> waiting = Probe::create(journal, "waiting");
    waiting->scheduleOnce(schedule_selector(Probe::tick), 1.0f);
    director().pushScene(Scene::create());
    frame();
    director().replaceScene(ProbeScene::create(journal, "pending"));
    journal.take();

    engine::Director::destroyInstance();
    EXPECT_FALSE(engine::Director::hasInstance());
    const std::string gone = journal.take();
    EXPECT_NE(gone.find("probe:gone"), std::string::npos);
    EXPECT_NE(gone.find("pending:gone"), std::string::npos);
    // A node kept by the game outlives the director harmlessly.
    waiting.reset();
    EXPECT_EQ(journal.take(), "waiting:gone");

    // A fresh director starts empty.
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getSceneStackSize(), 0u);
    EXPECT_EQ(director().getOpenGLView(), nullptr);
    EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
}

// A program may simply end with its scene, actions and listeners still running: the director is
// then torn down in order on the way out instead of its services going before the nodes.
TEST(DirectorExitTest, AProgramEndingWithScenesRunningExitsCleanly) {
    // The body runs in a child process, as std::exit would end the test program. It goes through
    // normal program exit, where static objects are destroyed, and a crash there would change the
    // exit code.
    EXPECT_EXIT(
        {
            engine::Director::destroyInstance();
            engine::Director* director = engine::Director::getInstance();
            Scene* scene = Scene::create();
            director->runWithScene(scene);
            for (int i = 0; i < 3; ++i) {
                Node* node = Node::create();
                scene->addChild(node);
                node->runAction(DelayTime::create(5.0f));
                auto* listener = EventListenerTouchOneByOne::create();
                listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
                director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                       node);
            }
            director->mainLoop(kFrame);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace scene_test
