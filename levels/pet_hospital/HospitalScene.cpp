/*
 * Gives the hospital scenes their shared buttons and their ways out. Every way out goes by the
 * flag `leaving`: the first one taken sets it, and from then on presses report true without acting
 * and leaveTo refuses. A button press also holds the scene, so that only the button's own
 * hand-over remains to run.
 */
#include "levels/pet_hospital/HospitalScene.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/Hospital_MainView.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

namespace {
constexpr int kPressedTag = 10;
}

void HospitalScene::Touch_Enable(float) {
    shape::setWholeDispatch(true);
}

void HospitalScene::Touch_Disable() {
    shape::setWholeDispatch(false);
}

bool HospitalScene::leaveTo(Scene* next) {
    if (leaving) {
        return false;
    }
    // Set before the replacement so that a second request is turned down.
    leaving = true;
    Director::getInstance()->replaceScene(next);
    return true;
}

bool HospitalScene::leaveToHub() {
    return leaveTo(Hospital_MainView::createScene());
}

void HospitalScene::placeSqueezed() {
    setPositionY(100);
    setPositionX(-128);
    setScale(0.8f);
    // Must follow setScale, which sets both axes; 0.64 is 0.8 squeezed by a further 0.8.
    if (isIphone5) {
        setScaleY(0.64f);
    }
}

ProgressTimer* HospitalScene::addRisingBar(Sprite* frame, const char* picture) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(picture));
    bar->setType(ProgressTimer::Type::BAR);
    // With the midpoint at the bottom left and a change rate of 0 across and 1 up, the bar keeps
    // its full width and grows from the bottom edge.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    bar->setPercentage(0);
    bar->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(bar);
    return bar;
}

void HospitalScene::addTopBar(float levelX, float prevX, float nextX, float y, float scale) {
    const auto add = [this, y, scale](const char* file, float x) {
        Sprite* button = Sprite::create(file);
        button->setPosition(x, y);
        button->setScale(scale);
        addChild(button, 5);
        return button;
    };
    levelButton = add("Setting_Level.png", levelX);
    prevButton = add("Setting_Prev.png", prevX);
    nextButton = add("Setting_Next.png", nextX);
}

bool HospitalScene::pressWayOut(const Vec2& point) {
    return pressTopBar(point) || pressHubButton(point);
}

bool HospitalScene::pressTopBar(const Vec2& point) {
    if (leaving) {
        return true;
    }
    if (!topBarInPlay()) {
        return false;
    }
    // Stays false when the point misses the three buttons, so the scene remains in play.
    leaving = shape::pressTopBar(this, point, {levelButton, prevButton, nextButton},
                                 {.nextLevel = 7,
                                  .prevFade = shape::TopFade::kPlain,
                                  .nextFade = shape::TopFade::kPlain,
                                  .stopFirst = [this] { holdScene(); }});
    return leaving;
}

bool HospitalScene::pressHubButton(const Vec2& point) {
    if (leaving) {
        return true;
    }
    // A scene may have no hub button; the null test comes first for that case.
    if (!hubButton || hubButton->getTag() == kPressedTag ||
        !hubButton->getBoundingBox().containsPoint(point)) {
        return false;
    }
    leaving = true;
    Touch_Disable();
    hubButton->setTag(kPressedTag);
    // Comes before the pulse is started; the hub button is on holdScene's list of nodes left
    // running.
    holdScene();
    TapButtonSound();
    const float mean = DesignFactors::mean();
    hubButton->runAction(Sequence::create(
        ScaleTo::create(0.1f, 1.1f * mean), ScaleTo::create(0.1f, mean), CallFunc::create([] {
            // Replaces the scene directly, because leaveTo would refuse now that `leaving` is set.
            // The pulse delays this by 0.2 s.
            Director::getInstance()->replaceScene(Hospital_MainView::createScene());
        }),
        nullptr));
    return true;
}

void HospitalScene::showButtons(bool shown) {
    // All four buttons must exist here, unlike in pressHubButton, which allows for no hub button.
    for (Sprite* button : {levelButton, nextButton, prevButton, hubButton}) {
        button->setVisible(shown);
    }
}

void HospitalScene::holdScene() {
    shape::holdTree(this, {levelButton, nextButton, prevButton, hubButton});
}

void HospitalScene::backKeyToHub() {
    Touch_Disable();
    // Stops this layer's own actions, not those of its children, so a hub button's pulse already
    // running still ends in its hand-over.
    stopAllActions();
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    leaveToHub();
}
