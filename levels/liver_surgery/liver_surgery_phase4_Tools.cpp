// The laser and the ointment tube on the liver, and the hand-over to the bandaging layer.
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/liver_surgery/liver_surgery_phase4.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

namespace {

AudioEngine* audio() {
    return AudioEngine::getInstance();
}

}  // namespace

// The icon's opacity is the step flag: 255 while the laser step runs, 150 once finishLaserStep has
// ended it. Changing this opacity for looks alone would switch the tool off.
bool liver_surgery_phase4::laserLive() const {
    return laserIcon->getOpacity() == 255;
}

// Becomes true only after finishLaserStep and false again in handOverToBandage, so the two tools
// are never live together.
bool liver_surgery_phase4::tubeLive() const {
    return tubeIcon->getOpacity() == 255;
}

void liver_surgery_phase4::setTopButtonsVisible(bool visible) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(visible);
    }
}

// Clears the rings of both steps, since the marks borrow hints 1 to 10 from the spots.
void liver_surgery_phase4::hideAllRings() {
    for (int i = 1; i <= kSpots; ++i) {
        spotHints[i]->HideRoundHint();
    }
}

void liver_surgery_phase4::growStepPicture() {
    stepPicture->runAction(
        EaseSineIn::create(ScaleTo::create(0.6f, DesignFactors::x(), DesignFactors::y())));
}

bool liver_surgery_phase4::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (TouchManage) {
        // touchPoint is already updated here, but the touch is not claimed and no tool is picked
        // up.
        return false;
    }
    // After the hand-over the row is the bandaging layer's: this one's buttons answer nothing,
    // and a touch that pressed one there is let be.
    const shape::TopButtons buttons =
        handedOver ? shape::TopButtons{} : shape::TopButtons{levelButton, prevButton, nextButton};
    if (shape::pressTopBar(this, touchPoint, buttons)) {
        return true;
    }
    // Picking up the laser needs a press on its icon while its step is running; the same press
    // rings every spot still at full opacity.
    if (laserIcon->getBoundingBox().containsPoint(touchPoint) && laserLive()) {
        TapSound();
        toolHeld = true;
        growStepPicture();
        for (int i = 1; i <= kSpots; ++i) {
            if (damageSprites[i]->getOpacity() == 255) {
                spotHints[i]->RoundHint(damageSprites[i]->getPosition(), 0);
            }
        }
        return true;
    }
    if (tubeIcon->getBoundingBox().containsPoint(touchPoint) && tubeLive()) {
        stepPicture->setTexture("phase4_Stomage_02.png");
        TapSound();
        toolHeld = true;
        growStepPicture();
        for (int k = 1; k <= kMarks; ++k) {
            // An empty mark is still at opacity 0, so filled ones get no ring when the tube is
            // picked up again.
            if (ointmentMarks[k]->getOpacity() == 0) {
                spotHints[k]->RoundHint(ointmentMarks[k]->getPosition(), 0);
            }
        }
    }
    return true;
}

void liver_surgery_phase4::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    // A hit clears toolHeld, so dragging on with the same finger does nothing more: each spot or
    // mark takes a fresh press on the icon.
    if (!toolHeld) {
        return;
    }
    if (laserLive()) {
        moveLaser();
    } else if (tubeLive()) {
        moveTube();
    }
}

void liver_surgery_phase4::moveLaser() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    setTopButtonsVisible(false);
    laserIcon->setVisible(false);
    laserTool->setVisible(true);
    // Lifts the laser from z 5 above the other content, yet below the laser particles at 260.
    laserTool->setLocalZOrder(250);
    laserTool->setPosition(touchPoint.x - 400 * fx, touchPoint.y * fy);
    // The hit point sits up and to the left of the finger. With both factors at 1, a touch at
    // (700, 470) puts the tip at (600, 640), right by spot 1 at (609, 638).
    toolTip->setPosition(touchPoint.x - 100 * fx, touchPoint.y + 170 * fy);
    const Rect tip = toolTip->getBoundingBox();
    for (int i = 1; i <= kSpots; ++i) {
        // Only spots at full opacity count, so one that is fading or gone cannot be hit again.
        if (damageSprites[i]->getBoundingBox().intersectsRect(tip) &&
            damageSprites[i]->getOpacity() == 255) {
            laserHit(i);
            // One hit per press: where boxes overlap, the lowest-numbered untreated spot wins.
            return;
        }
    }
}

void liver_surgery_phase4::laserHit(int spot) {
    const Vec2 d = damageSprites[spot]->getPosition();
    audio()->playEffect("Laser Gun.mp3");
    if (toolDoneParticles) {
        // Only places the burst; burstAtHit starts it when tool_Complete runs.
        toolDoneParticles->setPosition(d);
    }
    laserTool->setPosition(d.x - 250 * DesignFactors::y(), d.y - 180);
    // Input stays off while the laser burns; tool_Complete turns it back on two seconds later.
    Touch_Disable();
    hideAllRings();
    if (laserParticles) {
        laserParticles->setPosition(d.x + 40, d.y - 15);
        laserParticles->resetSystem();
    }
    laserBeam->setVisible(true);
    // Show runs after the one-second fade, so the hidden cream appears just as the damage has
    // faded out.
    creamSprites[spot]->runAction(Sequence::create(FadeIn::create(1.0f), Show::create(), nullptr));
    damageSprites[spot]->runAction(FadeOut::create(1.0f));
    // Must come later than the one-second fade, because tool_Complete reads the opacities to see
    // which spots are left.
    scheduleOnce(schedule_selector(liver_surgery_phase4::tool_Complete), 2.0f);
    // Also keeps onTouchesEnded from putting the laser away when the finger lifts during the burn.
    toolHeld = false;
    setTopButtonsVisible(true);
    stepPicture->runAction(
        Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0.6f, 0), nullptr));
}

void liver_surgery_phase4::moveTube() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    setTopButtonsVisible(false);
    // The tube is turned over while in use; tool_Complete turns it back.
    tubeTool->setFlippedY(true);
    tubeIcon->setVisible(false);
    tubeTool->setVisible(true);
    tubeTool->setLocalZOrder(250);
    tubeTool->setPosition(touchPoint.x, touchPoint.y + 100 * fy);
    // The tube's tip is nearer the finger than the laser's. With factors at 1, a touch at (665,
    // 613) puts it at (605, 673), exactly on mark 1.
    toolTip->setPosition(touchPoint.x - 60 * fx, touchPoint.y + 60 * fy);
    const Rect tip = toolTip->getBoundingBox();
    for (int k = 1; k <= kMarks; ++k) {
        if (ointmentMarks[k]->getBoundingBox().intersectsRect(tip) &&
            ointmentMarks[k]->getOpacity() == 0) {
            ointmentHit(k);
            return;
        }
    }
}

void liver_surgery_phase4::ointmentHit(int mark) {
    const Vec2 m = ointmentMarks[mark]->getPosition();
    if (toolDoneParticles) {
        toolDoneParticles->setPosition(m);
    }
    hideAllRings();
    stepPicture->runAction(
        Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0.6f, 0), nullptr));
    // Moves to the mark in 0.2 seconds, tilts in another 0.2, then plays the sound, just before
    // the mark starts to appear at 0.5.
    tubeTool->runAction(Sequence::create(
        MoveTo::create(0.2f, Vec2(m.x + 20 * DesignFactors::x(), m.y + 70 * DesignFactors::y())),
        RotateTo::create(0.2f, -20), SoundAction::create("cream put.mp3", 0.4f, 0), nullptr));
    // Finishes after 0.5 + 1.0 = 1.5 seconds, inside the two seconds before tool_Complete checks
    // the marks.
    ointmentMarks[mark]->runAction(
        Sequence::create(DelayTime::create(0.5f), FadeIn::create(1.0f), nullptr));
    Touch_Disable();
    scheduleOnce(schedule_selector(liver_surgery_phase4::tool_Complete), 2.0f);
    toolHeld = false;
    setTopButtonsVisible(true);
}

void liver_surgery_phase4::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    // A finger still down during the hand-over lifts afterwards; without this test it would bring
    // the hidden buttons back.
    if (!handedOver) {
        setTopButtonsVisible(true);
    }
    // After a hit the tool stays where it is and tool_Complete puts it away. Only a release
    // without a hit goes on to return the tool to the panel.
    if (!toolHeld) {
        return;
    }
    stepPicture->runAction(
        Sequence::create(DelayTime::create(0), ScaleTo::create(0.6f, 0), nullptr));
    toolHeld = false;
    hideAllRings();
    if (laserLive()) {
        laserIcon->setVisible(true);
        laserTool->setVisible(false);
    } else if (tubeLive()) {
        tubeIcon->setVisible(true);
        tubeTool->setVisible(false);
    }
}

void liver_surgery_phase4::burstAtHit() {
    if (toolDoneParticles) {
        toolDoneParticles->resetSystem();
    }
    audio()->playEffect("particle 1.mp3");
}

// Runs two seconds after a hit, ends the effect, puts the tool back and checks whether the step is
// finished. The icon opacities tell it which tool made the hit.
void liver_surgery_phase4::tool_Complete(float) {
    if (laserLive()) {
        burstAtHit();
        laserBeam->setVisible(false);
        Touch_Enable();
        if (laserParticles) {
            laserParticles->stopSystem();
        }
        laserTool->setVisible(false);
        laserIcon->setVisible(true);
        for (int i = 1; i <= kSpots; ++i) {
            // One spot still visible keeps the laser step going. Burned spots are at 0 by now and
            // untouched ones at 255, so the exact limit has slack on both sides.
            if (damageSprites[i]->getOpacity() > 149) {
                return;
            }
        }
        // This makes the tube live, but the else-if keeps the tube branch from running in the same
        // call.
        finishLaserStep();
    } else if (tubeLive()) {
        burstAtHit();
        Touch_Enable();
        tubeTool->setVisible(false);
        tubeIcon->setVisible(true);
        toolHeld = false;
        // Undoes the tilt from ointmentHit and the flip from moveTube, so the next pick-up starts
        // upright.
        tubeTool->setRotation(0);
        tubeTool->setFlippedY(false);
        for (int k = 1; k <= kMarks; ++k) {
            // An untouched mark is at 0 and a filled one at 255, so a single empty mark keeps the
            // step open.
            if (ointmentMarks[k]->getOpacity() <= 150) {
                return;
            }
        }
        handOverToBandage();
    }
}

void liver_surgery_phase4::finishLaserStep() {
    const float sm = DesignFactors::mean();
    audio()->playEffect("now appy some ointment.mp3");
    log("done");
    laserIcon->stopAllActions();
    // Leaving 255 ends the laser step, and the 255 on the tube icon below opens the next. Both
    // must change together or no tool, or the wrong one, would respond.
    laserIcon->setOpacity(150);
    tubeIcon->setOpacity(255);
    tubeIcon->runAction(shape::scalePulse(0.5f, 0.9f * sm, sm));
}

void liver_surgery_phase4::handOverToBandage() {
    // Set before anything moves, so later touches neither press this layer's buttons nor show them
    // again.
    handedOver = true;
    setTopButtonsVisible(false);
    tubeIcon->stopAllActions();
    // With both icons below 255, neither tool can be picked up any more.
    tubeIcon->setOpacity(150);
    contentLayer->runAction(ScaleTo::create(0.7f, 0));
    // The jump from 0 to 2.5 happens at once; after 0.4 seconds the layer shrinks to normal size,
    // ending at 1.1 seconds, while the old content is gone at 0.7.
    bandageHolder->setScale(2.5f);
    bandageHolder->runAction(
        Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.7f, 1.0f), nullptr));
}
