/*
 * Turns touches into the four tool steps. A press on an enabled tool makes it kHeld, and each move
 * then carries it along and tests whether it has reached its place at the ear. A hit plays the
 * step's effects and leads to kDone, while a release before that sends the tool back to the panel
 * as kPutBack. Finishing a step enables the next one, directly or through a timer, so at most one
 * tool is enabled at a time. The ear machine's hit schedules the change to the next scene.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/math/Rect.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/ear_treatment/phase_3.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

namespace {

float fx() {
    return DesignFactors::x();
}
float fy() {
    return DesignFactors::y();
}
float h() {
    return static_cast<float>(I5_Height);
}

bool meets(const Rect& a, const Rect& b) {
    return a.intersectsRect(b);
}

}  // namespace

bool phase_3::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (TouchManage) {
        return false;
    }
    // The voice lines and drops run on the layer, the drops' start on the tilting bottle: the
    // press stops the first and holds the bottle, so nothing of them follows it.
    if (shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton},
                           {.stopFirst = [this] {
                               stopAllActions();
                               toolSprite[kEarDrops]->pause();
                           }})) {
        return true;
    }
    // A press on the trimmer cancels its own spoken prompt if that is still waiting. It is also
    // raised above the other sprites here, whether or not it can still be picked up.
    if (toolSprite[kTrimmer]->getBoundingBox().containsPoint(touchPoint)) {
        unschedule(schedule_selector(phase_3::sound_delay));
        toolSprite[kTrimmer]->setLocalZOrder(50);
        if (toolEnabled[kTrimmer]) {
            pickTool(kTrimmer);
        }
    }
    for (int tool = kTorch; tool <= kEarMachine; ++tool) {
        if (toolEnabled[tool] && toolSprite[tool]->getBoundingBox().containsPoint(touchPoint)) {
            pickTool(tool);
            toolSprite[tool]->setLocalZOrder(20);
        }
    }
    return true;
}

// Shows the step's picture and the ring that marks where the tool belongs. The rings are indexed
// by Tool, so entry 0 is only a filler. Setting kHeld is what makes onTouchesMoved carry the tool.
void phase_3::pickTool(int tool) {
    const Vec2 rings[kTools + 1] = {Vec2(), Vec2(269 * fx() + 20, 863 * fy() + 20 + 2 * h()),
                                    Vec2(269 * fx(), 863 * fy() + 2 * h()),
                                    Vec2(269 * fx() + 10, 863 * fy() + 20 + 2 * h()),
                                    Vec2(263 * fx(), 863 * fy() + 2 * h())};
    stepPicture[tool]->setVisible(true);
    TapSound();
    hint_phase_3->RoundHint(rings[tool], 0);
    toolState[tool] = kHeld;
}

// Goes by toolState, not toolEnabled: a step that enables the next tool doesn't let the same drag
// run on into it, because that tool needs its own press to become held.
void phase_3::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (toolState[kTrimmer] == kHeld) {
        showNavigation(false);
        moveTrimmer();
    }
    if (toolState[kTorch] == kHeld) {
        showNavigation(false);
        moveTorch();
    }
    if (toolState[kEarDrops] == kHeld) {
        showNavigation(false);
        moveEarDrops();
    }
    if (toolState[kEarMachine] == kHeld) {
        showNavigation(false);
        moveEarMachine();
    }
}

void phase_3::moveTrimmer() {
    Sprite* trimmer = toolSprite[kTrimmer];
    // Ends the pulse that marked the tool, which would otherwise go on changing its size during
    // the drag.
    trimmer->stopAllActions();
    trimmer->setTexture("Move_Tool1.png");
    trimmer->setLocalZOrder(10);
    trimmer->setPosition(touchPoint + Vec2(0, 100 * fy()));
    // The hidden tip sits 20 design units to the right of the trimmer's position, and its small
    // box, not the whole trimmer's, is tested against the ear.
    trimmerTip->setPosition(touchPoint + Vec2(20 * fx(), 100 * fy()));
    const Rect target(200 * fx(), 810 * fy() + 2 * h(), 40, 40);
    if (!meets(trimmerTip->getBoundingBox(), target)) {
        return;
    }
    catReaction("Surgery_Pain", "Cat baby front 2_Surgery_Pain.mp3");
    runAction(SoundAction::create("hair trimmer 2.mp3", 2.2f, 0));
    hint_phase_3->HideRoundHint();
    trimmerParticles = shape::addBurst(this, "hair_cut_part1.plist", shape::design(283, 855),
                                       trimmer->getLocalZOrder() - 1, 1.0f);
    if (trimmerParticles) {
        trimmerParticles->setScale(fx(), fy());
    }
    // The zero-length move snaps the trimmer to the top of the stroke; the second one draws it
    // down 39 design units (803 to 764) in two seconds, ending just before EnableTorchTool at 2.2.
    trimmer->runAction(Sequence::create(
        MoveTo::create(0, Vec2(190 * fx() + 40, 803 * fy() + 70 + 2 * h())),
        MoveTo::create(2.0f, Vec2(190 * fx() + 40, 764 * fy() + 70 + 2 * h())), nullptr));
    // The trimmer stays kHeld until EnableTorchTool runs, so touches have to be off meanwhile:
    // another move would start this step again and pull the trimmer out of its stroke.
    Touch_Disable();
    scheduleOnce(schedule_selector(phase_3::EnableTorchTool), 2.2f);
    // Starts update, which fades the ear's hair slot.
    scheduleUpdate();
}

// Ends the trimmer step 2.2 seconds after the hit: touches come back, the trimmer slides home and
// is dimmed on arrival, and the torch takes its turn.
void phase_3::EnableTorchTool(float) {
    const float sm = DesignFactors::mean();
    Touch_Enable();
    Sprite* trimmer = toolSprite[kTrimmer];
    trimmer->runAction(
        Sequence::create(MoveTo::create(0.2f, Vec2(133 * fx(), 234 * fy() - 1.2f * h())),
                         CallFunc::create([trimmer] { trimmer->setOpacity(100); }), nullptr));
    if (trimmerParticles) {
        // The burst is put out of view by moving it far off the screen; the node itself isn't
        // removed here.
        trimmerParticles->setPosition(22222222 * fx(), 222222224 * fy());
    }
    toolEnabled[kTrimmer] = false;
    toolEnabled[kTorch] = true;
    toolState[kTrimmer] = kDone;
    trimmer->setLocalZOrder(10);
    toolSprite[kTorch]->setOpacity(255);
    pulse(toolSprite[kTorch], 0.5f, 0.9f * sm);
    hint_phase_3->HideHint();
    trimmer->setTexture("P3_PanelTool1.png");
    stepPicture[kTrimmer]->setVisible(false);
    trimmerTip->setScale(0);
    AudioEngine::getInstance()->playEffect("lets use the light to see properly.mp3");
    scheduleOnce(schedule_selector(phase_3::phase_3_partical), 1.0f);
}

void phase_3::moveTorch() {
    const float sm = DesignFactors::mean();
    Sprite* torch = toolSprite[kTorch];
    torchShadow->setVisible(false);
    torch->stopAllActions();
    torch->setPosition(touchPoint + Vec2(-100 * fx(), -20 * fy()));
    if (!meets(torch->getBoundingBox(), torchTarget->getBoundingBox())) {
        return;
    }
    stepPicture[kTorch]->setVisible(false);
    hint_phase_3->HideRoundHint();
    AudioEngine::getInstance()->playEffect("torch on.mp3");
    // From here the beam stands in for the torch: the torch is hidden, and the beam swings from
    // -60 degrees to upright in half a second.
    torch->setVisible(false);
    lightBeam->setVisible(true);
    lightBeam->setRotation(-60);
    lightBeam->runAction(RotateTo::create(0.5f, 0));
    torch->runAction(MoveTo::create(1.0f, Vec2(180 * fx(), 690 * fy() + 2 * h())));
    Sprite* drops = toolSprite[kEarDrops];
    drops->runAction(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([drops] { drops->setOpacity(255); }), nullptr));
    pulse(drops, 0.5f, 0.9f * sm);
    // Set during the drag, so that the coming release finds no held tool and doesn't put the torch
    // back on the panel.
    toolState[kTorch] = kDone;
    hint_phase_3->HideHint();
    toolEnabled[kTorch] = false;
    toolEnabled[kEarDrops] = true;
    // The voice line waits on the layer itself, so a press on the top bar, which stops the layer's
    // actions, cancels it too.
    runAction(Sequence::create(DelayTime::create(2.0f),
                               SoundAction::create("lets put some ear drops.mp3", 2.14f, 0),
                               nullptr));
    scheduleOnce(schedule_selector(phase_3::phase_3_partical), 2.2f);
}

void phase_3::moveEarDrops() {
    Sprite* bottle = toolSprite[kEarDrops];
    bottle->stopAllActions();
    bottle->setTexture("p3_Droppwe.png");
    bottle->setPosition(touchPoint + Vec2(-70, 70 * fy()));
    if (!meets(bottle->getBoundingBox(), dropTarget->getBoundingBox())) {
        return;
    }
    stepPicture[kEarDrops]->setVisible(false);
    catReaction("Surgery_Ohh", "Cat baby front 2_Surgery_Ohh.mp3");
    hint_phase_3->HideRoundHint();
    bottle->stopAllActions();
    toolEnabled[kEarDrops] = false;
    bottle->setScale(0.8f);
    bottle->setPosition(259 * fx(), 952 * fy() + 20 + 2 * h());
    // The bottle tips in 0.5 s and sinks 20 design units in 1.0 s, so drop_move begins 1.5 seconds
    // after the hit.
    bottle->runAction(Sequence::create(RotateTo::create(0.5f, 281),
                                       MoveTo::create(1.0f, Vec2(259 * fx(), 952 * fy() + 2 * h())),
                                       CallFunc::create([this] { drop_move(); }), nullptr));
    hint_phase_3->HideHint();
    // With the state at kDone the release leaves the bottle alone; otherwise releaseTool would
    // move it to the panel in the middle of its pouring.
    toolState[kEarDrops] = kDone;
    scheduleOnce(schedule_selector(phase_3::phase_3_partical), 2.0f);
}

// Plays the falling drops with their sounds, sends the bottle home and schedules the ear machine's
// turn.
void phase_3::drop_move() {
    const Vec2 start(269 * fx() + 10, 863 * fy() + 20 + 2 * h());
    const Vec2 fallen(269 * fx() + 10, 843 * fy() + 20 + 2 * h());
    dropSprite->setVisible(true);
    dropSprite->setPosition(start);
    // One round is a 0.2 s fall, a 0.2 s fade out, a jump back and a 0.2 s fade in, so three
    // rounds take 1.8 seconds.
    dropSprite->runAction(
        Repeat::create(Sequence::create(MoveTo::create(0.2f, fallen), FadeTo::create(0.2f, 0),
                                        Place::create(start), FadeTo::create(0.2f, 255), nullptr),
                       3));
    // Shrinks the drop to nothing at 1.5 s, during the third round's fade out (1.4 to 1.6 s), so
    // it doesn't show up again at the top after the last fall.
    dropSprite->runAction(
        Sequence::create(DelayTime::create(1.5f), ScaleTo::create(0, 0), nullptr));
    runAction(Sequence::create(SoundAction::create("liquid drop.mp3", 0.7f, 0),
                               SoundAction::create("liquid drop.mp3", 0.7f, 0),
                               SoundAction::create("liquid drop.mp3", 0.7f, 0), nullptr));
    toolSprite[kEarDrops]->runAction(
        Sequence::create(DelayTime::create(2.2f), RotateTo::create(0.5f, 0),
                         MoveTo::create(0.2f, Vec2(469 * fx(), 232 * fy() - 2 * h())), nullptr));
    // The bottle is back after 2.2 + 0.5 + 0.2 = 2.9 seconds, so at 3.5 allaction_part changes its
    // texture and dims it when it is already at rest.
    scheduleOnce(schedule_selector(phase_3::allaction_part), 3.5f);
}

// The ear machine is enabled only here, after the drops have run; between the drops' hit and this
// call no tool can be picked up.
void phase_3::allaction_part(float) {
    const float sm = DesignFactors::mean();
    toolEnabled[kEarMachine] = true;
    toolSprite[kEarDrops]->setOpacity(100);
    toolSprite[kEarDrops]->setTexture("P3_PanelTool3.png");
    toolSprite[kEarMachine]->setOpacity(255);
    pulse(toolSprite[kEarMachine], 0.2f, 1.1f * sm, 0.5f);
    AudioEngine::getInstance()->playEffect("lets put on the ear machine.mp3");
}

void phase_3::moveEarMachine() {
    // Two sprites share this step: the icon on the panel, which is hidden during the drag, and the
    // larger earMachine, which follows the finger in its place.
    Sprite* icon = toolSprite[kEarMachine];
    icon->stopAllActions();
    earMachine->setLocalZOrder(200);
    earMachine->setPosition(touchPoint + Vec2(-60 * fx(), -450 * fy()));
    // The torch's step is over, so its hidden target is used again as the machine's tip, 120 to
    // the right of the finger and 280 above it.
    torchTarget->setPosition(touchPoint + Vec2(120, 280));
    icon->setVisible(false);
    earMachine->setVisible(true);
    // Dragging too far up or to the right gives the machine back to the panel. The state is no
    // longer kHeld, so further moves do nothing until the icon is pressed again.
    if (touchPoint.y >= 900 * fy() || touchPoint.x >= 700 * fx()) {
        icon->setVisible(true);
        earMachine->setVisible(false);
        toolState[kEarMachine] = kPutBack;
    }
    torchTarget->setLocalZOrder(5000);
    // With both design factors at 1, a finger at x 144 to 194 and y 547 to 587 puts the tip's
    // position inside this rectangle; overlapping boxes are enough, so the hit can come a little
    // earlier.
    const Rect target(264 * fx(), 827 * fy(), 50, 40);
    if (!meets(torchTarget->getBoundingBox(), target)) {
        return;
    }
    earMachine->stopAllActions();
    earMachine->setPosition(164 * fx() - 60, 168 * fy() + 2 * h());
    catReaction("Surgery_Pain", "Cat baby front 2_Surgery_Pain.mp3");
    // Touches stay off for the two seconds until redirect_earview, so nothing can be dragged or
    // pressed while the reaction and the burst play.
    Touch_Disable();
    scheduleOnce(schedule_selector(phase_3::phase_3_partical), 0.8f);
    hint_phase_3->HideRoundHint();
    AudioEngine::getInstance()->playEffect("machine put.mp3");
    toolState[kEarMachine] = kDone;
    hint_phase_3->HideHint();
    toolEnabled[kEarMachine] = false;
    stepPicture[kEarMachine]->setVisible(false);
    scheduleOnce(schedule_selector(phase_3::redirect_earview), 2.0f);
}

void phase_3::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    showNavigation(true);
    // Only a tool still held is put back; one that reached its place during the drag is already
    // kDone.
    for (int tool = kTrimmer; tool <= kEarMachine; ++tool) {
        if (toolState[tool] == kHeld) {
            releaseTool(tool);
        }
    }
    // Writes the touch point in the torch's own coordinates to the log; play doesn't depend on it.
    const Vec2 inTorch = toolSprite[kTorch]->convertToNodeSpace(touchPoint);
    log("Vec2(POSX*%.0f,POSY*%.0f)", inTorch.x, inTorch.y);
}

// Puts back a tool that was let go before it reached the ear. toolEnabled is left as it is, so the
// tool can be picked up again and the step repeated.
void phase_3::releaseTool(int tool) {
    const float sm = DesignFactors::mean();
    Sprite* icon = toolSprite[tool];
    switch (tool) {
        case kTrimmer:
            hint_phase_3->HideRoundHint();
            icon->setPosition(133 * fx(), 234 * fy() - 1.2f * h());
            pulse(icon, 0.5f, 0.9f * sm);
            icon->setTexture("P3_PanelTool1.png");
            break;
        case kTorch:
            torchShadow->setVisible(true);
            icon->setPosition(337 * fx(), 229 * fy() - 1.2f * h());
            pulse(icon, 0.5f, 0.9f * sm);
            break;
        case kEarDrops:
            icon->setTexture("P3_PanelTool3.png");
            icon->setPosition(469 * fx(), 232 * fy() - 1.2f * h());
            pulse(icon, 0.5f, 0.9f * sm);
            break;
        // This is the ear machine: its icon comes back and the large sprite that was dragged is
        // hidden.
        default:
            icon->setVisible(true);
            earMachine->setVisible(false);
            icon->setPosition(617 * fx(), 65 * fy() - 1.2f * h());
            break;
    }
    icon->setLocalZOrder(5);
    hint_phase_3->HideHint();
    stepPicture[tool]->setVisible(false);
    toolState[tool] = kPutBack;
}

// The shared sign of success for the four steps, scheduled by each with its own delay. It also
// brings the navigation buttons back, which the drag had hidden.
void phase_3::phase_3_partical(float) {
    showNavigation(true);
    shape::addBurst(this, "ToolCompleteParticle.plist", shape::design(265, 857), 50,
                    DesignFactors::mean());
    AudioEngine::getInstance()->playEffect("particle 1.mp3");
}
