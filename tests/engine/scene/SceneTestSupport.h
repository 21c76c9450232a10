#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace scene_test {

inline constexpr float kFrame = 1.0f / 60.0f;

// What the probes saw, in order.
struct Journal {
    std::vector<std::string> entries;

    void add(const std::string& entry) { entries.push_back(entry); }
    std::string take() {
        std::string out;
        for (const std::string& e : entries) {
            out += out.empty() ? e : " " + e;
        }
        entries.clear();
        return out;
    }
};

// A node that writes its life cycle, updates, timer calls and draws to a journal.
class Probe : public engine::Node {
public:
    static Probe* create(Journal& journal, const std::string& label) {
        Probe* probe = engine::createAutoreleased<Probe>();
        probe->journal_ = &journal;
        probe->label_ = label;
        return probe;
    }
    ~Probe() override { note("gone"); }

    void onEnter() override {
        Node::onEnter();
        ++enters;
        if (logLifeCycle)
            note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        if (logLifeCycle)
            note("entered");
    }
    void onExit() override {
        Node::onExit();
        if (logLifeCycle)
            note("exit");
    }
    void update(float) override { note("update"); }
    void tick(float) { note("tick"); }
    void draw(engine::Renderer&, const engine::AffineTransform& transform) override {
        lastDrawTransform = transform;
        if (logDraw)
            note("draw");
    }
    void note(const std::string& what) {
        if (journal_)
            journal_->add(label_ + ":" + what);
    }
    void forget() { journal_ = nullptr; }

    int enters = 0;
    engine::AffineTransform lastDrawTransform;
    bool logLifeCycle = false;
    bool logDraw = false;

private:
    Journal* journal_ = nullptr;
    std::string label_;
};

// A scene that notes when it is destroyed.
class ProbeScene : public engine::Scene {
public:
    static ProbeScene* create(Journal& journal, const std::string& label) {
        ProbeScene* scene = engine::createAutoreleased<ProbeScene>();
        scene->journal_ = &journal;
        scene->label_ = label;
        return scene;
    }
    ~ProbeScene() override {
        if (journal_)
            journal_->add(label_ + ":gone");
    }
    void onEnter() override {
        Scene::onEnter();
        ++enters;
    }
    void cleanup() override {
        Scene::cleanup();
        if (journal_)
            journal_->add(label_ + ":cleanup");
    }

    int enters = 0;

private:
    Journal* journal_ = nullptr;
    std::string label_;
};

// A 768 x 1024 window (as the game sets it), a fresh director per test, and a check that
// destroyInstance() leaves no engine object behind.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AutoreleasePool::getInstance().clear();
        liveAtStart_ = engine::Ref::liveObjectCount();
        setWindow(768, 1024);
    }

    void TearDown() override {
        engine::Director::destroyInstance();
        EXPECT_EQ(engine::Ref::liveObjectCount(), liveAtStart_)
            << "engine objects outlived the director";
    }

    void setWindow(float frameWidth, float frameHeight) {
        auto* view =
            engine::GLView::createWithRect("test", engine::Rect(0, 0, frameWidth, frameHeight));
        view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::EXACT_FIT);
        director().setOpenGLView(view);
    }

    static engine::Director& director() { return *engine::Director::getInstance(); }
    static engine::GLView& view() { return *director().getOpenGLView(); }

    void frame() {
        director().mainLoop(kFrame);
        ++frameCount_;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    // Frames stepped so far; a timer scheduled before the first frame has seen `frameCount()`
    // frames of time when it fires.
    int frameCount() const { return frameCount_; }

    // Outlives every probe: the fixture is destroyed after TearDown.
    Journal journal;

    // A plain scene, running at once.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        return scene;
    }

private:
    long liveAtStart_ = 0;
    int frameCount_ = 0;
};

}  // namespace scene_test
