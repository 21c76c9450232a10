#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Steps the director's action manager frame by frame, the way the frame loop does, and drains
// the autorelease pool after each frame.
class ActionTest : public ::testing::Test {
public:
    // An instant action that logs "<frame>:<name>" when it fires.
    FiniteTimeAction* mark(std::vector<std::string>& log, const std::string& name) {
        return CallFunc::create(
            [this, &log, name] { log.push_back(std::to_string(frameCount_) + ":" + name); });
    }

protected:
    void TearDown() override {
        kept_.clear();
        nodes_.clear();
        Director::destroyInstance();
        AutoreleasePool::getInstance().clear();
    }

    ActionManager& actions() { return *Director::getInstance()->getActionManager(); }

    // A node that is running (as if in the running scene), kept alive by the fixture.
    Node* runningNode() {
        Node* node = idleNode();
        node->onEnter();
        return node;
    }

    // Keeps an object alive until the test ends (actions are released once they finish).
    template <class T>
    T* keep(T* object) {
        kept_.emplace_back(object);
        return object;
    }

    // A node that is not running: its actions wait.
    Node* idleNode() {
        Node* node = Node::create();
        nodes_.emplace_back(node);
        return node;
    }

    void frame(float dt = kFrame) {
        ++frameCount_;
        actions().update(dt);
        AutoreleasePool::getInstance().clear();
    }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            frame(dt);
        }
    }

    // The frame being stepped (or last stepped); the first frame of a test is frame 1.
    int frameCount() const { return frameCount_; }

    std::vector<RefPtr<Node>> nodes_;
    std::vector<RefPtr<Ref>> kept_;
    int frameCount_ = 0;
};

// A custom interval action in the way the game writes them: it overrides start, update and stop,
// and records what the engine asked of it.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration, std::vector<std::string>* log = nullptr,
                         std::string name = "probe") {
        auto* probe = new Probe();
        probe->initWithDuration(duration);
        probe->log_ = log;
        probe->name_ = std::move(name);
        probe->autorelease();
        return probe;
    }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++starts;
        record("start");
    }
    void update(float t) override {
        ++updates;
        lastT = t;
        record("update");
    }
    void stop() override {
        ++stops;
        record("stop");
        ActionInterval::stop();
    }

    int starts = 0;
    int updates = 0;
    int stops = 0;
    float lastT = -1.0f;

private:
    void record(const char* what) {
        if (log_) {
            log_->push_back(name_ + " " + what);
        }
    }

    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

}  // namespace engine::test
