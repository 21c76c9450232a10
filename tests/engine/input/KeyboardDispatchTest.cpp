// Keys reach every enabled key listener, front-most node first; nothing swallows them.
#include "engine/scene/Layer.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using engine::Event;
using engine::EventKeyboard;
using KeyCode = engine::EventKeyboard::KeyCode;

class KeyboardDispatchTest : public InputTest {};

// A level layer with an organ layer inside it, a bandaging layer in a holder at scale 0 inside
// that, and a hidden popup on top: one back press reaches all of them.
TEST_F(KeyboardDispatchTest, EveryListenerOfNestedLayersGetsTheBackKey) {
    auto* level = engine::Layer::create();
    scene_->addChild(level, 0);
    auto* organ = engine::Layer::create();
    level->addChild(organ, 50);
    engine::Node* holder = addNode(organ, 20);
    holder->setScale(0.0f);
    auto* bandage = engine::Layer::create();
    holder->addChild(bandage, 50);
    auto* popup = engine::Layer::create();
    popup->setVisible(false);
    scene_->addChild(popup, 10000);

    // Registered in an order unlike the expected one, so the journal shows that position in the
    // scene decides: the scene's own listener comes first here and hears last.
    listenKeys(scene_, journal_, "scene");
    listenKeys(level, journal_, "level");
    listenKeys(organ, journal_, "organ");
    listenKeys(bandage, journal_, "bandage");
    listenKeys(popup, journal_, "popup");
    // A second listener on the same node follows the first, in order of registration.
    listenKeys(level, journal_, "level2");

    // The popup leads with z 10000. Then come the nested layers from the innermost outward, as
    // children with z of 0 or more are in front of their parent. The press visits all six
    // listeners before the release starts.
    backKey();
    EXPECT_EQ(journal_.take(),
              "popup:down6 bandage:down6 organ:down6 level:down6 level2:down6 scene:down6 "
              "popup:up6 bandage:up6 organ:up6 level:up6 level2:up6 scene:up6");
}

TEST_F(KeyboardDispatchTest, ListenerGetsTheCodeAndTheEvent) {
    engine::Node* node = addNode(scene_);
    auto* listener = engine::EventListenerKeyboard::create();
    std::vector<int> codes;
    listener->onKeyReleased = [&](KeyCode code, Event* event) {
        codes.push_back(static_cast<int>(code));
        EXPECT_EQ(event->getType(), Event::Type::KEYBOARD);
        EXPECT_EQ(event->getCurrentTarget(), node);
        // The cast relies on the event being of type KEYBOARD, which is checked above.
        EXPECT_EQ(static_cast<EventKeyboard*>(event)->getKeyCode(), code);
        EXPECT_FALSE(static_cast<EventKeyboard*>(event)->isPressed());
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    dispatcher().dispatchKey(KeyCode::KEY_MENU, true);  // no pressed callback: nothing happens
    dispatcher().dispatchKey(KeyCode::KEY_MENU, false);
    // No press of this key came before, yet its release is delivered: the dispatcher does not pair
    // the two.
    dispatcher().dispatchKey(KeyCode::KEY_BACK, false);
    EXPECT_EQ(codes, (std::vector<int>{15, 6}));
}

TEST_F(KeyboardDispatchTest, FixedPrioritiesAroundSceneGraph) {
    // Negative fixed priorities run before the listeners tied to nodes and positive ones after
    // them. The three are added in a different order, so registration order cannot produce the
    // expected result.
    dispatcher().addEventListenerWithFixedPriority(makeKeyRecorder(journal_, "late"), 3);
    listenKeys(addNode(scene_), journal_, "node");
    dispatcher().addEventListenerWithFixedPriority(makeKeyRecorder(journal_, "early"), -3);
    dispatcher().dispatchKey(KeyCode::KEY_BACK, true);
    EXPECT_EQ(journal_.take(), "early:down6 node:down6 late:down6");
}

TEST_F(KeyboardDispatchTest, DisabledListenerGetsNothingUntilEnabled) {
    auto* listener = listenKeys(addNode(scene_), journal_, "n");
    // Disabling leaves the listener registered, so enabling it is enough to hear the next key.
    listener->setEnabled(false);
    backKey();
    EXPECT_EQ(journal_.take(), "");
    listener->setEnabled(true);
    backKey();
    EXPECT_EQ(journal_.take(), "n:down6 n:up6");
}

struct DuringDispatchCase {
    const char* name;
    // What the front listener does to the one behind it.
    void (*act)(engine::EventListenerKeyboard* behind);
};

// Adds a parameter to the input fixture, so the test below runs once for each table row.
class KeyChangeDuringDispatchTest : public InputTest,
                                    public ::testing::WithParamInterface<DuringDispatchCase> {};

TEST_P(KeyChangeDuringDispatchTest, ListenerTakenOutMidEventGetsNoMoreOfIt) {
    // Added first, so this node lies behind the next one and its turn comes after the front
    // callback has acted on it.
    auto* behind = listenKeys(addNode(scene_), journal_, "behind");
    auto* front = listenKeys(addNode(scene_), journal_, "front");
    front->onKeyPressed = [&](KeyCode, Event*) {
        journal_.add("front:down");
        GetParam().act(behind);
    };
    // "behind" was reachable when the event started, so its absence from the journal shows that
    // listeners are checked again just before their turn, not only when the event begins.
    dispatcher().dispatchKey(KeyCode::KEY_BACK, true);
    EXPECT_EQ(journal_.take(), "front:down");
}

// Four ways to silence a listener in mid-event. Disabling and pausing leave it registered, while
// removal and the cleanup of its node take it out of the dispatcher.
const DuringDispatchCase kDuringDispatchCases[] = {
    {"Disabled", [](engine::EventListenerKeyboard* l) { l->setEnabled(false); }},
    {"Removed", [](engine::EventListenerKeyboard* l) { dispatcher().removeEventListener(l); }},
    {"NodeRemovedWithCleanup",
     [](engine::EventListenerKeyboard* l) {
         l->getAssociatedNode()->removeFromParentAndCleanup(true);
     }},
    {"NodePaused",
     [](engine::EventListenerKeyboard* l) {
         dispatcher().pauseEventListenersForTarget(l->getAssociatedNode());
     }},
};

// The row's name becomes the end of the test's name, as in "/Removed", so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Changes, KeyChangeDuringDispatchTest,
                         ::testing::ValuesIn(kDuringDispatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardDispatchTest, ListenerAddedMidEventWaitsForTheNextEvent) {
    // Behind the front listener, and the fixed priority of 1 also comes after all nodes. Both new
    // listeners would therefore still be due in the current event if additions took effect at
    // once.
    engine::Node* back = addNode(scene_, -1);
    auto* front = listenKeys(addNode(scene_), journal_, "front");
    // Keeps the second key press from adding the pair again.
    bool added = false;
    front->onKeyPressed = [&](KeyCode, Event*) {
        journal_.add("front:down");
        if (!added) {
            added = true;
            listenKeys(back, journal_, "added");
            dispatcher().addEventListenerWithFixedPriority(makeKeyRecorder(journal_, "fixed"), 1);
        }
    };
    dispatcher().dispatchKey(KeyCode::KEY_BACK, true);
    EXPECT_EQ(journal_.take(), "front:down");
    dispatcher().dispatchKey(KeyCode::KEY_BACK, true);
    EXPECT_EQ(journal_.take(), "front:down added:down6 fixed:down6");
}

TEST_F(KeyboardDispatchTest, BackKeyAnsweredByEveryLayerReplacesTheSceneOnce) {
    auto* next = engine::Scene::create();
    int replaced = 0;
    for (int i = 0; i < 3; ++i) {
        auto* layer = engine::Layer::create();
        scene_->addChild(layer, i);
        auto* listener = engine::EventListenerKeyboard::create();
        // Only the release is answered, so one back key gives one call per layer. Each call asks
        // for the same next scene.
        listener->onKeyReleased = [&, next](KeyCode, Event*) {
            ++replaced;
            engine::Director::getInstance()->replaceScene(next);
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    }
    backKey();
    // All three layers hear the release, so the first replaceScene does not tear the running scene
    // down in the middle of the event. After the step below, the new scene is the running one.
    EXPECT_EQ(replaced, 3);
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), next);
    // The replaced scene was cleaned up, and its listeners with it.
    backKey();
    EXPECT_EQ(replaced, 3);
}

}  // namespace
}  // namespace input_test
