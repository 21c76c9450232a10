/*
 * Drags an x-ray frame over the leg, holds it once it enters the target box, and finishes the
 * x-ray a second after a tap. xrayStep links the stages: 2 after the snap keeps releaseXray from
 * parking the frame, and Change_Xray_Image sets it back to 1. Moves and the finish redraw the
 * canvas through clearTexture and then drawTexture, in that order, since only the first one wipes
 * it.
 */
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/Playarea1.h"
#include "toolkit/HintAnimation.h"

using namespace engine;

namespace {

// Indexed by var_common, so cases 1 to 5 match rows 1 to 5 and row 0 is a placeholder.
const Vec2 kSnaps[5] = {{}, {576, 583}, {449, 719}, {387, 717}, {309, 621}};
constexpr Vec2 kFrameParked{2445454, 545454};
constexpr Vec2 kCanvasParked{4563456, 456456};

// Both passes draw with the running scene at y scale 1; the caller's scale comes back after.
template <class Draw>
void drawUnsqueezed(Draw draw) {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    const float scaleY = scene ? scene->getScaleY() : 1.0f;
    if (scene) {
        scene->setScaleY(1.0f);
    }
    draw();
    // The render comes before the restore, so the pass is finished while the scale is still 1.
    director->getRenderer()->render();
    if (scene) {
        scene->setScaleY(scaleY);
    }
}

}  // namespace

void Playarea1::moveXray() {
    hide_ui();
    xrayBones->setVisible(true);
    xrayCanvas->setPosition(384, 512);
    xrayFrame->setPosition(touchPoint);
    xrayCopy->setPosition(touchPoint);
    const Vec2 frame = xrayFrame->getPosition();
    // The bounds are strict and run up from the target: with a target x of 500, 501 and 569 hit
    // while 500 and 570 don't. Once var_CB_xray is 1 the frame no longer snaps.
    if (var_CB_xray != 1 && frame.x > xrayTargetX && frame.x < xrayTargetX + 70 &&
        frame.y > xrayTargetY && frame.y < xrayTargetY + 70) {
        show_ui();
        kitButtons[kXray]->setOpacity(150);
        kitButtons[kXray]->setTag(0);
        xrayFrame->setPosition(kSnaps[var_common]);
        xrayCopy->setPosition(kSnaps[var_common]);
        hintLayer->BlinkHint(xrayFrame->getPosition() + Vec2(-70, -100));
        xrayStep = 2;
    }
    clearTexture();
    drawTexture();
}

void Playarea1::tapXray() {
    hintLayer->HideHint();
    xrayBones->setTexture("common_xray.png");
    AudioEngine::getInstance()->playEffect("button_pressed.mp3");
    runAction(Sequence::create(DelayTime::create(1.0f),
                               CallFunc::create([this] { Change_Xray_Image(); })));
}

void Playarea1::releaseXray() {
    if (xrayStep != 1) {
        return;
    }
    AudioEngine::getInstance()->stopEffect(xrayHumId);
    xrayBones->setVisible(false);
    xrayFrame->setPosition(kFrameParked);
    xrayCopy->setPosition(kFrameParked);
    xrayCanvas->setPosition(kCanvasParked);
    schedulePutBack(kXray, 0.0001f);
}

void Playarea1::clearTexture() {
    drawUnsqueezed([this] {
        xrayCanvas->beginWithClear(0, 0, 0, 1);
        background->visit();
        legLayer->visit();
        xrayCanvas->end();
    });
}

void Playarea1::drawTexture() {
    drawUnsqueezed([this] {
        // Begins without a clear, so the frame goes over the background and leg that clearTexture
        // drew.
        xrayCanvas->begin();
        xrayFrame->visit();
        xrayCanvas->end();
    });
}

void Playarea1::Change_Xray_Image() {
    xrayBones->setVisible(false);
    xrayFrame->setPosition(kFrameParked);
    xrayCopy->setPosition(kFrameParked);
    xrayCanvas->setPosition(kCanvasParked);
    clearTexture();
    drawTexture();
    xrayStep = 1;
    schedulePutBack(kXray, 0.0001f);
    scheduleOnce(schedule_selector(Playarea1::particle_method), 0.3f);
    var_CB_xray = 1;
    for (Sprite* frame : {xrayFrame, xrayCopy}) {
        // Stopped before the scale is set, as a scale action still going would overwrite the 1.
        frame->stopAllActions();
        frame->setScale(1.0f, 1.0f);
    }
}
