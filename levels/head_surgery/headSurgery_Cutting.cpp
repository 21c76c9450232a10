/*
 * Marks the cut line with a pencil, cuts and peels two layers, then cuts a ring with the laser.
 * phase says which layer is at hand (1, 2, 3) and becomes 4 at the end; peelStep counts from 0 to
 * 6 across both peels, so the same grabber methods serve both with firstStep 0 or 3. A touch begin
 * sets toolInHand, movedCutting passes each move to that tool's method, and endedCutting takes the
 * tool home. A job that finishes in mid-drag clears toolInHand itself, so the touch end leaves it
 * alone.
 */
#include <cmath>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using headsteps::D;
using headsteps::meets;

namespace {

// Values for toolInHand, where 0 stands for no tool. reshowHintLater is given the same numbers.
constexpr int kPencil = 1;
constexpr int kBlade = 2;
constexpr int kGrabber = 3;
constexpr int kBlade2 = 4;
constexpr int kGrabber2 = 5;
constexpr int kLaser = 6;

// Distance from the finger to the working tip: a touch at (400, 300) puts the blade's tip at (246,
// 397), up and to the left, where the finger does not cover it.
const Vec2 kBladeTipOffset(-154, 97);
const Vec2 kLaserTipOffset(-167, 230);
// Start of a laser stroke, 17 points to the right of kLaserTipOffset, so even a finger still in
// its starting place has 17 points of travel to paint.
const Vec2 kLaserStart(-150, 230);
const Vec2 kLaserLightOffset(-115, 230);
const Vec2 kPenTipOffset(-174, 59);
const Vec2 kGrabberTipOffset(-280, 28);
const Vec2 kFlapOffset(-250, 50);

bool pickable(const Sprite* icon, const Vec2& touch) {
    return icon->getOpacity() == 255 && icon->getBoundingBox().containsPoint(touch);
}

// What differs between the scalp and the brain-skin peel.
struct Peel {
    // Set 0.5 s after the grip, when the grabber's two frames (0.2 s and 0.3 s) are over.
    const char* gripFrame;
    const char* frames[4];
};
constexpr Peel kScalpPeel{"1_Head_Skin_Pill.png",
                          {"2_Head_Skin_Pill.png", "3_Head_Skin_Pill.png", "4_Head_Skin_Pill.png",
                           "5_Head_Skin_Pill.png"}};
constexpr Peel kBrainPeel{
    "1_Brain_Pill.png",
    {"2_Brain_Pill.png", "3_Brain_Pill.png", "4_Brain_Pill.png", "5_Brain_Pill.png"}};

}  // namespace

// Takes up the tool that the phase and the icon's opacity allow. While a flap is gripped, a touch
// anywhere carries on with the grabber, since the grip ended the earlier drag.
void headSurgery::beganCutting() {
    if (phase == 1) {
        if (pickable(pencilPanelIcon, touchLocation)) {
            hideHint();
            hintDisplay(1, true);
            toolInHand = kPencil;
            pencilPanelIcon->stopAllActions();
            pencilCapIcon->stopAllActions();
            pencilCapIcon->setVisible(false);
            // Parking loses the icon's place, so the pencil's return has to state the coordinates
            // again; the blades and grabbers only shrink to scale 0 and keep theirs.
            shape::park(pencilPanelIcon);
            pencilInHand->setPosition(touchLocation);
            shake(pencilInHand);
        } else if (pickable(bladePanelIcon, touchLocation)) {
            hideHint();
            hintDisplay(2, true);
            toolInHand = kBlade;
            bladeInHand->stopAllActions();
            bladePanelIcon->setScale(0);
            arrows[1]->setVisible(true);
            bladeInHand->setPosition(touchLocation);
            shake(bladeInHand);
            // Starts the stroke at the new tip. Without it the first move would cut a straight
            // line from where the last stroke ended.
            strokeFrom = touchLocation + kBladeTipOffset;
        } else if (pickable(grabberPanelIcon, touchLocation)) {
            hideHint();
            hintDisplay(3, true);
            toolInHand = kGrabber;
            grabberInHand->stopAllActions();
            grabberPanelIcon->setScale(0);
            grabberInHand->setPosition(touchLocation);
            shake(grabberInHand);
        }
        // Step 1 means gripped and waiting for the pull, step 2 means loose and being carried to
        // the plate. The second layer repeats them as steps 4 and 5.
        if (peelStep == 1) {
            toolInHand = kGrabber;
        } else if (peelStep == 2) {
            headsteps::play("tap button.mp3");
            arrows[3]->setVisible(true);
            toolInHand = kGrabber;
        }
    } else if (phase == 2) {
        if (pickable(blade2PanelIcon, touchLocation)) {
            hideHint();
            hintDisplay(2, true);
            toolInHand = kBlade2;
            blade2InHand->stopAllActions();
            blade2PanelIcon->setScale(0);
            arrows[1]->setVisible(true);
            blade2InHand->setPosition(touchLocation);
            shake(blade2InHand);
            strokeFrom = touchLocation + kBladeTipOffset;
        } else if (pickable(grabber2PanelIcon, touchLocation)) {
            hideHint();
            hintDisplay(3, true);
            toolInHand = kGrabber2;
            grabber2InHand->stopAllActions();
            grabber2PanelIcon->setScale(0);
            grabber2InHand->setPosition(touchLocation);
            shake(grabber2InHand);
        }
        if (peelStep == 4) {
            toolInHand = kGrabber2;
        } else if (peelStep == 5) {
            headsteps::play("tap button.mp3");
            arrows[3]->setVisible(true);
            toolInHand = kGrabber2;
        }
    } else if (phase == 3 && laserPanelIcon->getBoundingBox().containsPoint(touchLocation)) {
        hideHint();
        hintDisplay(4, true);
        toolInHand = kLaser;
        laserPanelIcon->stopAllActions();
        shape::park(laserPanelIcon);
        // A laser taken up again never starts a second loop over the first.
        headsteps::stopEffect(loopSoundId);
        loopSoundId = AudioEngine::getInstance()->playEffect("laser.mp3", true);
        laserLight->runAction(Sequence::create(DelayTime::create(0), Show::create(), nullptr));
        laserInHand->setPosition(touchLocation);
        laserLight->setPosition(touchLocation + kLaserLightOffset);
        strokeFrom = touchLocation + kLaserStart;
        cutLines2->setPosition(D(385, 528));
    }
}

void headSurgery::movedCutting() {
    switch (toolInHand) {
        case kPencil:
            moveMarker();
            break;
        case kBlade:
            // The tags of the dots tell the passes apart: the pencil turns 10 into 20, the first
            // blade 20 into 30 and the second blade 30 into 40.
            moveBlade(bladeInHand, 20);
            break;
        case kBlade2:
            moveBlade(blade2InHand, 30);
            break;
        case kGrabber:
            moveGrabber(grabberInHand, skinPeel, 0);
            break;
        case kGrabber2:
            moveGrabber(grabber2InHand, brainSkinPeel, 3);
            break;
        case kLaser:
            moveLaser();
            break;
        default:
            break;
    }
}

// Marks each dot once, as its tag leaves 10 at the first hit. The part after the count test runs
// once, on the move that reaches the last dot, because it clears toolInHand.
void headSurgery::moveMarker() {
    pencilInHand->setPosition(touchLocation);
    penTip->setPosition(touchLocation + kPenTipOffset);
    for (int i = 1; i <= kDots; ++i) {
        if (cutDots[i]->getTag() == 10 && meets(cutDots[i], penTip)) {
            playToolSound("Marker pen.mp3", 0.52f);
            cutDots[i]->setTag(20);
            cutDots[i]->setOpacity(255);
            ++markedDotCount;
        }
    }
    if (markedDotCount != kDots) {
        return;
    }
    pencilCapIcon->setVisible(true);
    appreciation_Vocal();
    headsteps::say(background, 1.3f, "CUT THE LAYOR AND PEEL THE LAYOR OFF .mp3", 2.79f);
    hintDisplay(1, false);
    toolInHand = 0;
    shape::park(penTip);
    headsteps::glideAndPark(pencilInHand, pencilCapIcon->getPosition());
    headsteps::placeAfter(
        pencilPanelIcon, 1.0f,
        Vec2(206 * DesignFactors::x(), 181 * DesignFactors::y() - 3.0f * I5_Height));
    pencilPanelIcon->setOpacity(150);
    pencilCapIcon->setOpacity(150);
    bladePanelIcon->setOpacity(255);
    for (int i = 1; i <= kDots; ++i) {
        // Dimmed so that countTargets can show progress by setting each cut dot back to 255.
        cutDots[i]->setOpacity(80);
    }
    oneWayHint(1.0f, D(387, 230 - 2.0f * I5_Height), D(348, 596));
    particles->ResetParticle(false, D(384, 512), 0.1f);
}

// Paints first and counts second, since paintStroke is what puts bladeTip where countTargets
// checks it. Tag 20 selects the scalp's end value, tag 30 the brain skin's.
void headSurgery::moveBlade(Sprite* blade, int expectedTag) {
    blade->setPosition(touchLocation);
    paintStroke(cutTexture, bladeTip, touchLocation + kBladeTipOffset);
    countTargets(cutDots, expectedTag, bladeTip, expectedTag == 20 ? kScalpCut : kBrainSkinCut,
                 false);
}

void headSurgery::moveLaser() {
    laserInHand->setPosition(touchLocation);
    laserLight->setPosition(touchLocation + kLaserLightOffset);
    paintStroke(laserTexture, needleTip, touchLocation + kLaserTipOffset);
    countTargets(smallCutDots, 10, needleTip, kLaserRing, true);
}

// Erases one stamp per point of travel, from the last erased point up to the new tip.
void headSurgery::paintStroke(RenderTexture* texture, Sprite* brush, const Vec2& tip) {
    brush->setPosition(tip);
    strokeTo = tip;
    const float d = strokeFrom.distance(strokeTo);
    // strokeFrom stays put here, so very slow drags add up until they exceed 1 point instead of
    // getting lost.
    if (d <= 1) {
        return;
    }
    // Between begin and end, visit draws the brush into the texture and not onto the screen.
    texture->begin();
    const int n = static_cast<int>(d);
    // From (0, 0) to (3, 4) d is 5, giving stamps at (0, 0), (0.6, 0.8) and so on to (2.4, 3.2).
    // The end point is left to the next stroke, and the brush rests less than 2 points short of it
    // when countTargets looks.
    for (int i = 0; i < n; ++i) {
        brush->setPosition(strokeFrom + (strokeTo - strokeFrom) * (static_cast<float>(i) / d));
        brush->setRotation(static_cast<float>(Random::next() % 360));
        brush->visit();
    }
    texture->end();
    strokeFrom = strokeTo;
}

// Each target counts once per cut, because its tag moves on by 10. cutProgress runs on from cut to
// cut without a reset here, so endValue is a running total and is compared for an exact match.
void headSurgery::countTargets(std::array<Sprite*, kDots + 1>& targets, int expectedTag,
                               Sprite* brush, int endValue, bool laser) {
    for (int i = 1; i <= kDots; ++i) {
        if (targets[i]->getTag() != expectedTag || !meets(targets[i], brush)) {
            continue;
        }
        targets[i]->setOpacity(255);
        targets[i]->setTag(expectedTag + 10);
        ++cutProgress;
        if (laser) {
            // The burst sits at the matching cutDots entry, hidden since the second cut but still
            // in position. A null result from addBurst is skipped.
            if (ParticleSystemQuad* burst = shape::addBurst(this, "LazerParticle.plist",
                                                            cutDots[i]->getPosition(), 50, 1.0f)) {
                burst->setAutoRemoveOnFinish(true);
            }
        } else {
            playToolSound("blade.mp3", 1.3f);
        }
        if (cutProgress == endValue) {
            stopTexcherUpdate();
            toolInHand = 0;
        }
    }
}

// Closes the cut that belongs to the current phase: tool home, icon dimmed, next step hinted at.
// For the two skin layers phase stays as it is, since dropFlap raises it after the peel; only the
// laser cut moves it on here.
void headSurgery::stopTexcherUpdate() {
    shape::park(bladeTip);
    cutTexture->clear(0, 0, 0, 0);
    hintDisplay(1, false);
    const float h = 2.0f * I5_Height;
    if (phase == 1 || phase == 2) {
        Sprite* icon = phase == 1 ? bladePanelIcon : blade2PanelIcon;
        Sprite* blade = phase == 1 ? bladeInHand : blade2InHand;
        headsteps::say(background, 1.0f, "USE HE SCISSOR AND REMOVE THE LAYOR IN THE HEAD .mp3",
                       2.92f);
        icon->setOpacity(150);
        headsteps::glideAndPark(blade, icon->getPosition());
        headsteps::restoreDesignAfter(icon, 1.0f);
        if (phase == 1) {
            grabberPanelIcon->setOpacity(255);
            // The cut layer gives way to the flap sprite that the grabber can peel.
            skinPeel->setVisible(true);
            skinTop->setVisible(false);
            for (int i = 1; i <= kDots; ++i) {
                cutDots[i]->setOpacity(80);
            }
            oneWayHint(1.0f, D(615, 210 - h), D(348, 596));
        } else {
            grabber2PanelIcon->setOpacity(255);
            brainSkinPeel->setVisible(true);
            brainSkin->setVisible(false);
            shape::park(cutLines1);
            for (int i = 1; i <= kDots; ++i) {
                cutDots[i]->setVisible(false);
            }
            oneWayHint(1.0f, D(536, 201 - h), D(348, 596));
        }
    } else if (phase == 3) {
        headsteps::say(background, 1.0f, "REMOVE THE UNWANTED THINGS .mp3", 1.8f);
        headsteps::stopEffect(loopSoundId);
        laserPanelIcon->setOpacity(150);
        headsteps::placeAfter(
            laserPanelIcon, 1.0f,
            Vec2(398 * DesignFactors::x(), 214 * DesignFactors::y() - 3.0f * I5_Height));
        headsteps::glideAndPark(laserInHand, D(398, 214));
        shape::park(laserLight);
        headsteps::slideOut(panels[3], 2.0f, Vec2(0, -800), 0.5f);
        headsteps::slideIn(panels[4], 2.0f, Vec2(0, 0), 0.5f);
        phase = 4;
        laserTexture->clear(0, 0, 0, 0);
        shape::park(cutLines2);
        plateSkin->setVisible(false);
        skinLayer->runAction(MoveBy::create(1.0f, D(800, -800)));
        for (int i = 1; i <= kDots; ++i) {
            shape::park(smallCutDots[i]);
        }
        oneWayHint(2.7f, D(151, 213 - h), D(392, 562));
    }
    appreciation_Vocal();
    particles->ResetParticle(false, D(384, 512), 0.1f);
}

// One peel in three steps counted from firstStep: grip, pull, carry. The grabber follows the
// finger except during the pull, when it stays put and only the distance pulled matters.
void headSurgery::moveGrabber(Sprite* grabber, Sprite* flap, int firstStep) {
    const Peel& peel = firstStep == 0 ? kScalpPeel : kBrainPeel;
    if (peelStep != firstStep + 1) {
        grabber->setPosition(touchLocation);
        bladeTip->setPosition(touchLocation + kGrabberTipOffset);
    }
    if (peelStep == firstStep + 2) {
        flap->setPosition(touchLocation + kFlapOffset);
    }
    if (peelStep == firstStep && meets(bladeTip, gripRectangle())) {
        headsteps::say(background, 0.3f, "scissor pick.mp3", 0.24f);
        peelStep = firstStep + 1;
        // The grip ends the drag, so the player has to touch again to pull; beganCutting then
        // hands the grabber back by looking at peelStep.
        toolInHand = 0;
        grabber->runAction(Sequence::create(
            ImageChangeAction::create("1_Grabber_Scissors_2.png", 0.2f),
            ImageChangeAction::create("1_Grabber_Scissors_1.png", 0.3f), Hide::create(), nullptr));
        flap->runAction(Sequence::create(DelayTime::create(0.5f),
                                         ImageChangeAction::create(peel.gripFrame, 0.1f), nullptr));
        // The plate comes in for the second layer with its new picture set but hidden; dropFlap
        // shows it when the flap is dropped.
        if (firstStep == 3) {
            plateSkin->setTexture("1_Brain_PillPlate.png");
            plateSkin->setVisible(false);
            plate->runAction(EaseBackInOut::create(MoveTo::create(1.0f, D(80, 400))));
        }
        return;
    }
    // Needs a move to the right at that moment and more than 150 points from dragStart: starting
    // at x 200, the flap gives way past x 350. Its tag goes from 10 to 20 so that this happens
    // once.
    if (peelStep == firstStep + 1 && touchLocation.x > previousTouchLocation.x) {
        const float pulled = touchLocation.x - dragStart.x;
        log("diff%2.0f", pulled);
        if (pulled > 150 && flap->getTag() == 10) {
            flap->setTag(20);
            flap->runAction(Sequence::create(ImageChangeAction::create(peel.frames[0], 0.1f),
                                             ImageChangeAction::create(peel.frames[1], 0.1f),
                                             ImageChangeAction::create(peel.frames[2], 0.1f),
                                             ImageChangeAction::create(peel.frames[3], 0.1f),
                                             nullptr));
            scheduleOnce(schedule_selector(headSurgery::changeVariable), 0.6f);
        }
    }
    if (peelStep == firstStep + 2 && meets(bladeTip, arrows[3])) {
        dropFlap(grabber, firstStep == 0 ? grabberPanelIcon : grabber2PanelIcon, flap, firstStep);
    }
}

void headSurgery::dropFlap(Sprite* grabber, Sprite* icon, Sprite* flap, int firstStep) {
    headsteps::play("put in plate.mp3");
    hintDisplay(1, false);
    toolInHand = 0;
    // Gives 3 after the scalp, which is the grip step of the second peel, and 6 after that one.
    peelStep = firstStep + 3;
    arrows[3]->setVisible(false);
    // The flap vanishes and its picture on the plate appears at the same 0.2 s, so it seems to
    // land there. The grabber, hidden since the grip, shows again for its way home.
    grabber->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), nullptr));
    flap->runAction(Sequence::create(DelayTime::create(0.2f), Hide::create(), nullptr));
    plateSkin->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), nullptr));
    plate->runAction(Sequence::create(DelayTime::create(0.5f),
                                      EaseBackInOut::create(MoveTo::create(1.0f, D(-200, 400))),
                                      nullptr));
    shape::park(bladeTip);
    headsteps::glideAndPark(grabber, icon->getPosition());
    headsteps::restoreDesignAfter(icon, 1.0f);
    icon->setOpacity(150);
    // Panel numbers follow the phases: leaving panel 1 starts phase 2, leaving panel 2 starts
    // phase 3.
    const int leaving = firstStep == 0 ? 1 : 2;
    phase = leaving + 1;
    headsteps::slideOut(panels[leaving], 1.2f, Vec2(0, -800), 0.5f);
    headsteps::slideIn(panels[leaving + 1], 1.2f, Vec2(0, 0), 0.5f);
    const float h = 2.0f * I5_Height;
    if (firstStep == 0) {
        headsteps::say(background, 1.3f, "PEL ANOTHEWR LAYER .mp3", 1.46f);
        oneWayHint(1.8f, D(240, 215 - h), D(264, 539));
        // cutTexture was cleared at the end of the scalp cut, so it needs the next layer before
        // the second blade can cut.
        stamp(brainSkinTop, cutTexture);
        shape::park(brainSkinTop);
        return;
    }
    headsteps::say(background, 1.0f, "USE HE LASER LIGHT .mp3", 1.62f);
    oneWayHint(2.0f, D(419, 209 - h), D(291, 553));
    for (int i = 1; i <= kDots; ++i) {
        smallCutDots[i]->setOpacity(80);
    }
    // The 0.8 scale holds only while the layer is stamped; the sprite itself is left at 1.1.
    if (isIphone5) {
        skinLayer->setScale(0.8f);
    }
    stamp(skinLayer, laserTexture);
    if (isIphone5) {
        skinLayer->setScale(1.1f);
    }
}

// Handles a tool let go before its job was done. With no tool in hand the default case returns,
// which also skips the hintDisplay call at the end.
void headSurgery::endedCutting() {
    switch (toolInHand) {
        case kPencil:
            shape::park(penTip);
            headsteps::glideAndPark(pencilInHand, pencilCapIcon->getPosition());
            headsteps::placeAfter(
                pencilPanelIcon, 1.0f,
                Vec2(206 * DesignFactors::x(), 181 * DesignFactors::y() - 3.0f * I5_Height));
            reshowHintLater(kPencil);
            break;
        case kBlade:
        case kBlade2: {
            Sprite* icon = toolInHand == kBlade ? bladePanelIcon : blade2PanelIcon;
            shape::park(bladeTip);
            headsteps::glideAndPark(toolInHand == kBlade ? bladeInHand : blade2InHand,
                                    icon->getPosition());
            headsteps::restoreDesignAfter(icon, 1.0f);
            arrows[1]->setVisible(false);
            reshowHintLater(toolInHand);
            break;
        }
        case kGrabber:
            releaseGrabber(grabberInHand, grabberPanelIcon, 0);
            break;
        case kGrabber2:
            releaseGrabber(grabber2InHand, grabber2PanelIcon, 3);
            break;
        case kLaser:
            headsteps::stopEffect(loopSoundId);
            loopSoundId = 0;
            shape::park(laserLight);
            laserLight->setVisible(false);
            headsteps::glideAndPark(laserInHand, Vec2(398 * DesignFactors::x(),
                                                      94 * DesignFactors::y() - 3.0f * I5_Height));
            headsteps::placeAfter(
                laserPanelIcon, 1.0f,
                Vec2(398 * DesignFactors::x(), 214 * DesignFactors::y() - 3.0f * I5_Height));
            arrows[4]->setVisible(false);
            reshowHintLater(kLaser);
            break;
        default:
            return;
    }
    hintDisplay(1, false);
}

// Before the grip the grabber goes home like the other tools, with touches off and startTuch due
// at 1.1 s, just after the icon's return at 1.0 s. Once it holds the flap it stays there, and the
// next touch resumes through peelStep in beganCutting.
void headSurgery::releaseGrabber(Sprite* grabber, Sprite* icon, int firstStep) {
    if (peelStep == firstStep || peelStep == firstStep + 3) {
        setTouchEnabled(false);
        scheduleOnce(schedule_selector(headSurgery::startTuch), 1.1f);
        shape::park(bladeTip);
        headsteps::glideAndPark(grabber, icon->getPosition());
        headsteps::restoreDesignAfter(icon, 1.0f);
        arrows[2]->setVisible(false);
        reshowHintLater(firstStep == 0 ? kGrabber : kGrabber2);
    } else {
        arrows[3]->setVisible(false);
    }
}
