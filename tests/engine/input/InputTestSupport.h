/*
 * Shared ground for the input tests: a fixture that starts a director with a running scene, and
 * recorders that turn listener callbacks into text. A test attaches recorders to nodes, sends
 * touches or keys through the fixture's helpers, then compares the journal with one expected
 * string. Because entries are kept in call order, that string checks who heard an event and also
 * in which order.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
// GoogleTest finds this through the argument's namespace, so it has to sit beside Vec2 in engine.
// Failed comparisons then read like "(20, 20)".
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace input_test {

// What the listeners heard, in order, as "name:what" entries.
struct Journal {
    std::vector<std::string> entries;

    void add(const std::string& entry) { entries.push_back(entry); }
    std::string joined() const {
        std::string out;
        for (const std::string& e : entries) {
            // The space goes only before later entries, so one entry stands alone and an empty
            // journal gives "".
            out += out.empty() ? e : " " + e;
        }
        return out;
    }
    // Empties the journal as well, so the next check in a test sees only what was heard since this
    // one.
    std::string take() {
        std::string out = joined();
        entries.clear();
        return out;
    }
};

// Looked up on each call, because the fixture destroys the director between tests and a stored
// reference could outlive its dispatcher.
inline engine::EventDispatcher& dispatcher() {
    return *engine::Director::getInstance()->getEventDispatcher();
}

// A touch listener that writes every callback to the journal and claims when `claims` is true.
inline engine::EventListenerTouchOneByOne* makeTouchRecorder(Journal& journal,
                                                             const std::string& name,
                                                             bool claims = true,
                                                             bool swallows = false) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // The journal is held by reference and must outlive the listener's last call. The name is
    // copied, since callers often pass a temporary string.
    listener->onTouchBegan = [&journal, name, claims](engine::Touch*, engine::Event*) {
        journal.add(name + ":began");
        return claims;
    };
    listener->onTouchMoved = [&journal, name](engine::Touch*, engine::Event*) {
        journal.add(name + ":moved");
    };
    listener->onTouchEnded = [&journal, name](engine::Touch*, engine::Event*) {
        journal.add(name + ":ended");
    };
    listener->onTouchCancelled = [&journal, name](engine::Touch*, engine::Event*) {
        journal.add(name + ":cancelled");
    };
    return listener;
}

// Ties the listener's priority to the node's place in the scene. The pointer is returned so that a
// test can replace callbacks or inspect claims; a test that reads it after removal should retain
// it first.
inline engine::EventListenerTouchOneByOne* listenTouches(engine::Node* node, Journal& journal,
                                                         const std::string& name,
                                                         bool claims = true,
                                                         bool swallows = false) {
    auto* listener = makeTouchRecorder(journal, name, claims, swallows);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

inline engine::EventListenerKeyboard* makeKeyRecorder(Journal& journal, const std::string& name) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [&journal, name](engine::EventKeyboard::KeyCode code, engine::Event*) {
        // The key code is written as its number, so KEY_BACK pressed appears as "name:down6".
        journal.add(name + ":down" + std::to_string(static_cast<int>(code)));
    };
    listener->onKeyReleased = [&journal, name](engine::EventKeyboard::KeyCode code,
                                               engine::Event*) {
        journal.add(name + ":up" + std::to_string(static_cast<int>(code)));
    };
    return listener;
}

inline engine::EventListenerKeyboard* listenKeys(engine::Node* node, Journal& journal,
                                                 const std::string& name) {
    auto* listener = makeKeyRecorder(journal, name);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

// Among siblings with the same localZ, the one added last is in front and hears events first, so
// the order of these calls decides the expected journal.
inline engine::Node* addNode(engine::Node* parent, int localZ = 0) {
    engine::Node* node = engine::Node::create();
    parent->addChild(node, localZ);
    return node;
}

// A fresh director with a 768 x 1024 design window and a running, empty scene.
class InputTest : public ::testing::Test {
protected:
    // Order matters: the old director goes first, then the new one gets its view, then the scene.
    // One step lets the scene start, and the assertion confirms it, since nodes that are not
    // running hear nothing.
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view =
            engine::GLView::createWithRect("input", engine::Rect(0, 0, frameWidth_, frameHeight_));
        view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
        step();
        ASSERT_TRUE(scene_->isRunning());
    }

    void TearDown() override {
        // Pending objects are released while the director still exists, and the second clear takes
        // whatever its destruction leaves in the pool. The journal is a fixture member and
        // outlives both, so the recorders' references stay valid.
        engine::AutoreleasePool::getInstance().clear();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
    }

    void step() { engine::Director::getInstance()->mainLoop(1.0f / 60.0f); }

    void press(int id, float x, float y) { dispatcher().dispatchTouchBegan(id, x, y); }
    void move(int id, float x, float y) { dispatcher().dispatchTouchMoved(id, x, y); }
    void release(int id, float x, float y) { dispatcher().dispatchTouchEnded(id, x, y); }
    void cancel(int id, float x, float y) { dispatcher().dispatchTouchCancelled(id, x, y); }
    // Without a move in between, a claiming recorder logs exactly "began" and "ended".
    void tap(int id = 0) {
        press(id, 10, 10);
        release(id, 10, 10);
    }
    void backKey() {
        dispatcher().dispatchKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
        dispatcher().dispatchKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    }

    // SetUp reads the frame size, so a derived fixture wanting another window must change it
    // beforehand. The defaults equal the design size, which keeps touch coordinates unscaled.
    float frameWidth_ = 768;
    float frameHeight_ = 1024;
    // Not retained here: the pointer is good only while the director or the test holds the scene.
    engine::Scene* scene_ = nullptr;
    Journal journal_;
};

}  // namespace input_test
