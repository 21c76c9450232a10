#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/harness/GameHarness.h"

namespace toolkit_test {

inline constexpr double kFrame = 1.0 / 60.0;

// A fresh engine without the game: a window of the given size, the stand-in assets on the
// search path, and a running scene holding one layer for the test's nodes.
class ToolkitTest : public ::testing::Test {
protected:
    explicit ToolkitTest(engine::Size window = {768, 1024}) : window_(window) {}

    void SetUp() override {
        harness::GameHarness::Options options;
        options.frameSize = window_;
        options.launch = false;
        harness_ = std::make_unique<harness::GameHarness>(options);
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::GLView::create("toolkit"));
        engine::FileUtils::getInstance()->addSearchPath(std::string(DOCTOR_ASSETS_DIR) + "/Ulm");
        scene_ = engine::Scene::create();
        layer_ = engine::Layer::create();
        scene_->addChild(layer_);
        director->runWithScene(scene_);
    }

    void TearDown() override { harness_.reset(); }

    void step() { harness_->step(); }
    void frames(int count) { harness_->frames(count); }
    void advance(double seconds) { harness_->advance(seconds); }
    double now() const { return harness_->now(); }
    harness::GameHarness& harness() { return *harness_; }

    // Effects played so far, by file name, in order.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : recorder().calls()) {
            if (call.op == "playEffect")
                files.push_back(call.file);
        }
        return files;
    }
    static const engine::AudioCall* lastCall(const std::string& op) {
        const auto& calls = recorder().calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->op == op)
                return &*it;
        }
        return nullptr;
    }
    static bool isPlaying(unsigned id) { return recorder().isEffectPlaying(id); }
    static engine::AudioRecorder& recorder() {
        return engine::AudioEngine::getInstance()->recorder();
    }

    engine::Size window_;
    std::unique_ptr<harness::GameHarness> harness_;
    engine::Scene* scene_ = nullptr;
    engine::Layer* layer_ = nullptr;
};

// A window of twice the design size, so every design factor is 2.
class LargeWindowTest : public ToolkitTest {
protected:
    LargeWindowTest() : ToolkitTest({1536, 2048}) {}
};

}  // namespace toolkit_test
