#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/MainScreen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "tests/harness/GameHarness.h"

// Shared by the surgery scene tests: a launched game whose running scene is replaced by the
// scene under test, and lookups of sprites by their picture.
namespace surgerytest {

inline engine::Texture2D* picture(const std::string& file) {
    return engine::Director::getInstance()->getTextureCache()->addImage(file);
}

// The first sprite of the running scene showing `file` that also passes `accept`.
inline engine::Sprite* spriteWith(
    const harness::GameHarness& game, const std::string& file,
    const std::function<bool(engine::Sprite*)>& accept = [](engine::Sprite*) { return true; }) {
    engine::Texture2D* texture = picture(file);
    engine::Sprite* hit = nullptr;
    game.visitNodes([&](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!hit && sprite && sprite->getTexture() == texture && accept(sprite))
            hit = sprite;
    });
    return hit;
}

using harness::countOf;

// The globals the surgery scenes read, as the levels leave them before these scenes open.
inline void setSurgeryGlobals(int level, int organ) {
    RunningLevel = level;
    whichlevel = organ;
    TouchManage = false;
    BTN_ScaleY = 1.0f;
    rndmObject = 0;
    coin_set = 1;
    check_scale_stomach = false;
    level_liver_comp = 0;
}

// A launched game: once the home scene runs (nothing else asks for a scene change then), it is
// replaced at once by `scene`.
inline void runScene(harness::GameHarness& game, engine::Scene* scene) {
    engine::RefPtr<engine::Scene> keep(scene);
    ASSERT_TRUE(game.waitUntil([&] { return game.find<MainScreen>() != nullptr; }, 10));
    engine::Director::getInstance()->replaceScene(scene);
    game.step();
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

}  // namespace surgerytest
