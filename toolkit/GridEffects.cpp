/*
 * Wraps nodes in a grid that distorts them without end, and sends a row of clouds across the
 * parent. The grid functions differ only in the effect they pick, partly by the isIphone5 flag,
 * and share one helper that builds the node chain and starts the effect.
 */
#include "toolkit/GridEffects.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/sprites/Liquid.h"
#include "engine/sprites/NodeGrid.h"
#include "engine/sprites/Ripple3D.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

const Size kGrid(15, 10);
constexpr int kClouds = 9;
constexpr int kCloudZ = 10;
constexpr float kCloudStartX = -500.0f;

// The effect runs on the grid, not on the child, so the child's own actions carry on inside the
// distortion.
void runInGrid(Node* parent, Node* child, int z, ActionInterval* effect) {
    NodeGrid* grid = NodeGrid::create();
    grid->addChild(child);
    parent->addChild(grid, z);
    grid->runAction(RepeatForever::create(effect));
}

ActionInterval* tallRipple() {
    return Ripple3D::create(25, kGrid, Vec2(512 * DesignFactors::x(), 384 * DesignFactors::y()),
                            1300, 10, 10);
}

ActionInterval* curtainLiquid() {
    return Liquid::create(50, kGrid, 15, 2);
}

// Each call draws a new height between 680 and 760; x stays at -500, left of the parent's origin.
Vec2 cloudStart() {
    return Vec2(kCloudStartX, 680 + rand_0_1() * 80);
}

}  // namespace

void efffet_Of_All_Phase(Node* parent, Node* child, int z) {
    ActionInterval* effect =
        isIphone5
            ? tallRipple()
            : Ripple3D::create(50, kGrid, Vec2(512 * DesignFactors::x(), 384 * DesignFactors::y()),
                               1024, 30, 10);
    runInGrid(parent, child, z, effect);
}

void efffet_Of_All_Object(Node* parent, Node* child, int z) {
    runInGrid(parent, child, z, isIphone5 ? tallRipple() : curtainLiquid());
}

void curtain_efffet_Of_All_Phase(Node* parent, Node* child, int z) {
    runInGrid(parent, child, z, curtainLiquid());
}

void GenerateCloudAnimation(Node* parent, Sprite* clouds[9]) {
    for (int i = 0; i < kClouds; ++i) {
        Sprite* cloud = Sprite::create("Rescue_Cloud.png");
        cloud->setPosition(cloudStart());
        parent->addChild(cloud, kCloudZ);
        // Cloud i waits 2 + 3i seconds in every round, so cloud 0 starts after 2 seconds and cloud
        // 8 after 26. The 32-second move takes x from -500 to 2000 before Place puts it back.
        // Place's height is drawn once, here, so from the second round on the cloud keeps that
        // height.
        cloud->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(2.0f + 3.0f * i), MoveBy::create(32, Vec2(2500, 0)),
                             Place::create(cloudStart()), nullptr)));
        clouds[i] = cloud;
    }
}
