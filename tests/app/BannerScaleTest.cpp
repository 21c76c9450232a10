/*
 * Checks that a scene gets the stored "Scale_Ratio" as its vertical scale when it is pushed,
 * uncovered by a pop or put in by a replace, each seen after the next step.
 */
#include <gtest/gtest.h>

#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/app/ShellRoad.h"

namespace {

TEST(BannerScale, EverySceneChangeGivesTheStoredScaleToTheIncomingScene) {
    harness::GameHarness game;
    ASSERT_NE(shellroad::toHome(game), nullptr);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* home = game.runningScene();

    engine::Scene* pushed = engine::Scene::create();
    // A scale that differs from the stored 1.0 shows that the scene change overwrites it.
    pushed->setScaleY(0.5f);
    director->pushScene(pushed);
    game.step();
    EXPECT_EQ(pushed->getScaleY(), 1.0f);
    director->popScene();
    game.step();
    EXPECT_EQ(game.runningScene(), home);
    EXPECT_EQ(home->getScaleY(), 1.0f);

    engine::UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.9f);
    engine::Scene* next = engine::Scene::create();
    director->replaceScene(next);
    game.step();
    EXPECT_EQ(next->getScaleY(), 0.9f);
}

}  // namespace
