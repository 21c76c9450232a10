#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/math/Color.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/AssetManifest.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/render/RenderTestUtil.h"

namespace sprites_test {

// A fresh director with a 768 x 1024 design window and a running scene; a temporary folder is
// the only search path and the writable folder.
class SpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSingletons();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths({folder_.str()});
        files->setWritablePath(folder_.str());
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::createWithRect(
            "sprites", engine::Rect(0, 0, frameWidth(), frameHeight()));
        view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
        step();
        engine::Log::clear();
    }

    void TearDown() override { resetSingletons(); }

    virtual float frameWidth() const { return 768; }
    virtual float frameHeight() const { return 1024; }

    static void resetSingletons() {
        engine::AutoreleasePool::getInstance().clear();
        engine::Director::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        engine::FileUtils::destroyInstance();
        engine::AssetManifest::getInstance().reset();
        engine::Random::setSeed(engine::Random::kDefaultSeed);
        engine::Log::clear();
    }

    void step() { engine::Director::getInstance()->mainLoop(1.0f / 60.0f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            step();
        }
    }

    std::string path(const std::string& name) const { return folder_.str() + name; }

    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }

    // A PNG of one flat colour (straight alpha given premultiplied: use opaque colours).
    void writePicture(const std::string& name, int w, int h, engine::Color4B color) const {
        engine::Image image(w, h);
        image.fill(color);
        ASSERT_TRUE(image.savePng(path(name)));
    }

    // Log lines whose text contains `part`.
    static int logLinesContaining(const std::string& part) {
        const auto& lines = engine::Log::lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.text.find(part) != std::string::npos;
        }));
    }

    engine::testing::TempFolder folder_;
    engine::Scene* scene_ = nullptr;
};

// Pixel (x, y) of an upright picture, y counted from the bottom row.
inline engine::Color4B pixelFromBottom(const engine::Image& image, int x, int y) {
    return image.pixel(x, image.height() - 1 - y);
}

// Pixels of the picture with alpha above zero.
inline int coveredPixels(const engine::Image& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y).a > 0 ? 1 : 0;
        }
    }
    return n;
}

// Draws `node` alone (its own transform only) into a fresh transparent render texture.
inline engine::Image drawAlone(engine::Node* node, int w, int h) {
    engine::RenderTexture* target = engine::RenderTexture::create(w, h);
    target->beginWithClear(0, 0, 0, 0);
    node->visit();
    target->end();
    return target->newImage();
}

}  // namespace sprites_test
