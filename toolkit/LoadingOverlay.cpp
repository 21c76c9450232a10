/*
 * Covers a parent with a background and a turning spinner, and takes them off again. No pointers
 * are kept: the tags set on adding are how removal finds the children, so both calls need the same
 * parent.
 */
#include "toolkit/LoadingOverlay.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateActions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

constexpr int kBackgroundZ = 455564566;
// Must stay larger than the background's z, or the spinner would be covered.
constexpr int kSpinnerZ = 564646566;

}  // namespace

void AddLoadingScreen(Node* parent) {
    Sprite* background = createBackground(parent, "Loading_Bgipad.png", nullptr);
    background->setLocalZOrder(kBackgroundZ);
    background->setTag(kLoadingBackgroundTag);
    if (isIphone5) {
        background->setScaleX(1.3f * DesignFactors::x());
    }
    const float centreX = Director::getInstance()->getWinSize().width / 2;
    Sprite* spinner = createSprite(parent, "Loading_Loading.png", centreX, 200, kSpinnerZ);
    spinner->setTag(kLoadingSpinnerTag);
    // Turns 20 degrees every 0.1 seconds, a full circle in 1.8 seconds.
    spinner->runAction(RepeatForever::create(RotateBy::create(0.1f, 20)));
}

void RemoveLoadingScreen(Node* parent) {
    for (int tag : {kLoadingBackgroundTag, kLoadingSpinnerTag, kLoadingExtraTag}) {
        if (parent->getChildByTag(tag)) {
            parent->removeChildByTag(tag, true);
        }
    }
}
