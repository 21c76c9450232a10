/*
 * Turns touches into steps of the operation: picking tools from the panel, dropping medicine,
 * opening the zoomed eye, starting the marker and rotator, cutting and applying gel. A touch is
 * stored in touchPoint and offered to each tap handler in turn, and each one checks visibility,
 * opacity or a flag to see whether its step is due. Longer steps disable touches, play an action
 * sequence and finish in a Done method that advances the state. A release sends a held icon back
 * to its slot.
 */
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "levels/eye_surgery/EyeSounds.h"
#include "levels/eye_surgery/EyeSurgeryTools.h"
#include "levels/eye_surgery/Phase9EyeSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/MyEffect.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using eyesounds::play;
using shape::design;

namespace {

struct CutPoint {
    Vec2 knifePoint;  // window points
    float knifeAngle;
    // Where the hint ring goes once this cut is made; empty for the last cut.
    std::optional<Vec2> nextRing;
};

const CutPoint& cutPoint(int cut) {
    // Entry 0 is a filler, so the table is indexed by cut number, starting at 1.
    static const CutPoint kCuts[Phase9EyeSurgery::kCutPoints + 1] = {
        {},
        {Vec2(366, 554), 35, design(438, 512)},
        {Vec2(423, 518), 2, design(488, 557)},
        {Vec2(464, 545), 2, design(428, 602)},
        {Vec2(412, 595), 30, std::nullopt},
    };
    return kCuts[cut];
}

}  // namespace

bool Phase9EyeSurgery::onTouchesBegan(Touch* touch, Event*) {
    if (isViewComplete) {
        return true;
    }
    touchPoint = shape::touchInNode(this, touch);
    if (pressTopBar()) {
        return true;
    }
    // The handlers do not stop one another. pickTool comes first, so a tool that tapEye makes
    // current cannot be picked up by the same touch.
    pickTool();
    tapDropper();
    tapEye();
    tapInEyeSprite();
    tapCutPoint();
    tapGel();
    return true;
}

void Phase9EyeSurgery::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    if (isViewComplete) {
        return;
    }
    toolHintImage->setVisible(false);
    ToolHintImage(currentTool, false);
    showTopBar(true);
    Sprite* icon = heldIcon();
    // Only an icon picked up by pickTool carries tag 1; for other touches there is nothing to send
    // back.
    if (icon->getTag() != 1) {
        return;
    }
    hintLayer->HideRoundHint();
    // Starts the pulse again, which pickTool stopped when it took the icon.
    ToolEntry();
    icon->setTag(0);
    // Undoes the tilt given in pickTool: the marker goes from 325 back to 0, the drop bottle from
    // -25 back to 10.
    if (currentTool == kMarker) {
        icon->setRotation(0);
    } else if (currentTool == kDropBottle) {
        icon->setRotation(10);
    }
    sendHome(currentTool);
}

// The level button leads to the level select through the round fade, the others to the
// neighbouring level through a plain fade.
bool Phase9EyeSurgery::pressTopBar() {
    return shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton},
                              {.prevLevel = 9,
                               .nextLevel = 11,
                               .prevFade = shape::TopFade::kPlain,
                               .nextFade = shape::TopFade::kPlain});
}

// Gives the spot where the hint ring shows the player to bring the tool. The dropper and towel
// follow the eye being treated, and the drop bottle follows its phase.
Vec2 Phase9EyeSurgery::ringTargetOf(int tool) const {
    const bool firstEye = dropEyeIndex == 1;
    switch (tool) {
        case kEyeDropper:
            return firstEye ? design(216, 676) + Vec2(30, 0) : design(542, 676) - Vec2(50, 0);
        case kTowel:
            return firstEye ? design(254, 695) : design(484, 696);
        case kTong:
            return design(438, 614);
        case kCutter:
            return design(482, 488);
        case kMarker:
            return design(480, 591);
        case kGelSyringe:
        case kSecondGelSyringe:
        case kSecondProbe:
            return design(489, 503);
        case kDropBottle:
            return dropBottlePhase == 1 ? design(490, 600) : design(484, 506);
        case kEyePad:
            return design(210, 684);
        default:
            return design(490, 600);
    }
}

void Phase9EyeSurgery::pickTool() {
    Sprite* icon = heldIcon();
    // Exactly 255 is required, so an icon dimmed to 250 or 252 stays on screen but cannot be
    // taken.
    if (!icon->getBoundingBox().containsPoint(touchPoint) || !icon->isVisible() ||
        icon->getOpacity() != 255) {
        return;
    }
    // Stops the pulse and any flight home, which would otherwise keep moving the icon under the
    // finger. The pulse can stop at any size, so the scale is set again after it.
    icon->stopAllActions();
    icon->setScale(1.0f);
    icon->setTag(1);
    ToolHintImage(currentTool, true);
    MyEffect::SmartJelly(icon, 0.2f, 0.2f);
    TapSound();
    if (currentTool != kDropBottle || dropBottlePhase <= 2) {
        hintLayer->RoundHint(ringTargetOf(currentTool), 0.2f);
    }
    const eyetools::Hold& hold = eyetools::holdOf(currentTool);
    if (currentTool == kMarker) {
        icon->setRotation(325);
    }
    icon->runAction(ImageChangeAction::create(hold.inHandPicture, 0.0f));
    // A tool without an offset is not moved by the pick itself.
    if (hold.grabOffset) {
        icon->setPosition(touchPoint + *hold.grabOffset);
    }
    if (currentTool == kDropBottle) {
        icon->setRotation(-25);
    } else if (currentTool == kEyePad) {
        // This has to come after the reset to full scale above, or the pad would lose its smaller
        // size.
        icon->setScale(0.8f);
    }
}

// Each eye needs two drops. The first fades in the liquid, the second the green layer and the
// tears, and eyeDropDone follows 1.5 s later. A dropper with running actions ignores taps, so
// quick tapping does not count twice.
void Phase9EyeSurgery::tapDropper() {
    const int eye = dropEyeIndex;
    Sprite* dropperNow = dropperSprites[eye];
    if (!dropperNow->getBoundingBox().containsPoint(touchPoint) || !dropperNow->isVisible() ||
        dropperNow->getNumberOfRunningActions() != 0) {
        return;
    }
    play("eye drop.mp3");
    DropDown();
    // The closing delay keeps the dropper busy for at least the 1.5 s until eyeDropDone hides it,
    // so a third tap is not counted.
    dropperNow->runAction(Sequence::create(ImageChangeAction::create("P9_Use_Tool_1_1.png", 0.0f),
                                           ImageChangeAction::create("P9_Use_Tool_1.png", 0.2f),
                                           DelayTime::create(1.5f), nullptr));
    dropEffects[eye]->runAction(Sequence::create(DelayTime::create(0.2f),
                                                 ScaleTo::create(1.0f, 3.2f),
                                                 ScaleTo::create(0.0f, 0.0f), nullptr));
    dropTapCount += 1;
    if (dropTapCount == 1) {
        insideEyeDrops[eye]->runAction(FadeIn::create(0.5f));
    }
    if (dropTapCount == 2) {
        hintLayer->HideRoundHint();
        insideEyeGreens[eye]->runAction(FadeIn::create(0.5f));
        tears[eye]->runAction(FadeIn::create(1.5f));
        particleLayer->ResetParticle(false, eyeRedParts[eye]->getPosition(), 1.0f);
        background->runAction(Sequence::create(
            DelayTime::create(1.5f), CallFunc::create([this] { eyeDropDone(); }), nullptr));
    }
}

// The index goes from 1 to 2 after the first eye, and the same tool is offered again. After the
// second eye it reaches 3, goes back to 1 because the towel's ring target also depends on it, and
// the next tool becomes current.
void Phase9EyeSurgery::eyeDropDone() {
    // The dropper is hidden before the index moves on, since afterwards the index names the other
    // eye.
    dropperSprites[dropEyeIndex]->setVisible(false);
    heldIcon()->setVisible(true);
    dropTapCount = 0;
    dropEyeIndex += 1;
    if (dropEyeIndex != 3) {
        ToolEntry();
        return;
    }
    EyeBallFinish[1] = true;
    play("CLEAN IT.mp3");
    dropEyeIndex = 1;
    currentTool += 1;
    ToolEntry();
    charEB->setVisible(true);
    eyeLash->setVisible(false);
    for (int eye = 1; eye <= 2; ++eye) {
        eyeRedParts[eye]->setOpacity(255);
        insideEyeDrops[eye]->setOpacity(0);
        insideEyeGreens[eye]->setOpacity(0);
        tears[eye]->setOpacity(0);
    }
}

// The tap on the wiped eye opens the zoomed view; its area is in the layer's own points.
void Phase9EyeSurgery::tapEye() {
    // Opacity 250 on the lash serves as the sign that the eye is ready to open, and isZoomOpened
    // lets the view open only once.
    if (!Rect(146, 644, 282, 717).containsPoint(touchPoint) || eyeLash->getOpacity() != 250 ||
        isZoomOpened) {
        return;
    }
    hintLayer->HideHint();
    isZoomOpened = true;
    DisableTouch();
    scheduleOnce(schedule_selector(Phase9EyeSurgery::EnableTouch), 1.0f);
    TapSound();
    play("USe the tong.mp3");
    hintLayer->HideRoundHint();
    zoomEyeFrame->runAction(FadeIn::create(0.3f));
    // The layer jumps to full size after 0.3 s, when the frame has finished fading in.
    zoomLayer->runAction(
        Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.0f, 1.0f), nullptr));
    currentTool += 1;
    ToolEntry();
}

// Handles at most one sprite per touch, in the order tested. The marker and rotator play their
// whole movement from a single tap, while the second rotator and the probe are only tagged, which
// lets dragAlongPaths move them.
void Phase9EyeSurgery::tapInEyeSprite() {
    // These sprites are children of this layer, so their boxes can be compared with touchPoint
    // directly. The visibility test is needed because a hidden sprite still has a box.
    const auto touched = [this](const Sprite* sprite) {
        return sprite->getBoundingBox().containsPoint(touchPoint) && sprite->isVisible();
    };
    if (touched(markerSprite)) {
        markerSprite->setTag(1);
        if (isMarkerDrawing != 0) {
            return;
        }
        eyeDrawBlackPart->setVisible(true);
        isMarkerDrawing = 1;
        markerSprite->runAction(MoveTo::create(0.5f, design(463, 515)));
        markCount = 10;
        DisableTouch();
        isMarkerDrawing = 0;
        markerRing->setVisible(false);
        particleLayer->ResetParticle(false, design(435, 544), 0.5f);
        markerSprite->runAction(Sequence::create(
            DelayTime::create(1.0f), MoveTo::create(0.5f, Vec2(504, 613)), DelayTime::create(0.5f),
            CallFunc::create([this] { markerDone(); }), nullptr));
    } else if (touched(rotatorSprite)) {
        rotatorSprite->setTag(1);
        if (isMarkerDrawing != 0) {
            return;
        }
        zoomImgFrame->setVisible(true);
        isMarkerDrawing = 1;
        markCount = 31;
        rotatorSprite->setTag(0);
        DisableTouch();
        rotatorSprite->runAction(Sequence::create(
            DelayTime::create(1.0f), MoveTo::create(0.5f, Vec2(478, 610)), DelayTime::create(0.5f),
            CallFunc::create([this] { rotatorDone(); }), nullptr));
    } else if (touched(secondRotatorSprite)) {
        secondRotatorSprite->setTag(1);
    } else if (touched(probeSprite)) {
        probeSprite->setTag(1);
    }
}

void Phase9EyeSurgery::markerDone() {
    markCount = 1;
    markerSprite->setVisible(false);
    shape::park(markerSprite);
    markerSprite->setScale(0.0f);
    heldIcon()->setVisible(true);
    heldIcon()->setRotation(0);
    // Must run before currentTool is raised, or the next tool's icon would be sent home instead of
    // the marker's.
    sendHome(currentTool);
    play("insert it carefully.mp3");
    EyeBallFinish[7] = true;
    EnableTouch();
    currentTool += 1;
    ToolEntry();
}

void Phase9EyeSurgery::rotatorDone() {
    // The second rotator's drag starts from this count, so it has to be 1 again.
    markCount = 1;
    particleLayer->ResetParticle(false, design(435, 544), 1.0f);
    rotatorSprite->setVisible(false);
    rotatorSprite->setScale(0.0f);
    heldIcon()->setVisible(true);
    heldIcon()->setRotation(0);
    sendHome(currentTool);
    EnableTouch();
    gelAskedFor(8);
}

// Only the next of the four marks can be cut; past the fourth there is no mark to test.
void Phase9EyeSurgery::tapCutPoint() {
    const int cut = cutPointIndex;
    // The index is tested first, so eyeDropCutParts is not read beyond the last mark.
    if (cut > kCutPoints || !knifeSprite->isVisible() ||
        !eyeDropCutParts[cut]->getBoundingBox().containsPoint(touchPoint)) {
        return;
    }
    // The mark's box has been tested by now, so it can shrink to nothing and grow back as the cut.
    eyeDropCutParts[cut]->setScale(0.0f);
    eyeDropCutParts[cut]->setVisible(true);
    DisableTouch();
    knifeSprite->runAction(
        Spawn::create(MoveTo::create(0.5f, cutPoint(cut).knifePoint),
                      RotateTo::create(0.5f, cutPoint(cut).knifeAngle), CallFunc::create([this] {
                          // This callback starts together with the knife's move, and its 0.5 s
                          // delay equals that move, so the cut opens when the knife arrives.
                          // Touches stay off until cutMade, which keeps cutPointIndex on this cut.
                          eyeDropCutParts[cutPointIndex]->runAction(Sequence::create(
                              DelayTime::create(0.5f), ScaleTo::create(0.5f, 0.78f),
                              CallFunc::create([this] { cutMade(); }), nullptr));
                      }),
                      nullptr));
}

void Phase9EyeSurgery::cutMade() {
    EnableTouch();
    hintLayer->HideRoundHint();
    play("make cut.mp3");
    const int made = cutPointIndex;
    cutPointIndex += 1;
    log("eye Cut APrt == %d", cutPointIndex);
    if (cutPointIndex <= kCutPoints) {
        // Reached only after cuts 1 to 3, which all have a next ring. Cut 4 raises the index to 5
        // and goes on to the ending below.
        hintLayer->RoundHint(*cutPoint(made).nextRing, 0.2f);
        return;
    }
    particleLayer->ResetParticle(false, Vec2(384, 512), 0.2f);
    DisableTouch();
    hintLayer->HideRoundHint();
    knifeSprite->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, Vec2(559, 666)), nullptr));
    // knifeDone hangs on this sequence because it is the longer one: 1.5 s against 1 s for the
    // knife.
    secondProbeSprite->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.0f, Vec2(567, -86)),
                         CallFunc::create([this] { knifeDone(); }), nullptr));
}

void Phase9EyeSurgery::knifeDone() {
    EnableTouch();
    knifeSprite->setVisible(false);
    panelTools[kKnife]->setVisible(true);
    // Resetting the index does not reopen the cuts, as tapCutPoint also needs the knife to be
    // visible.
    cutPointIndex = 1;
    play("insert it carefully.mp3");
    EyeBallFinish[11] = true;
    currentTool += 1;
    scheduleOnce(schedule_selector(Phase9EyeSurgery::ToolEntry), 0.0f);
}

void Phase9EyeSurgery::tapGel() {
    // The tap area is the hint ring itself, so its box has to be tested before HideRoundHint.
    // Clearing the flag makes one tap enough and lets further ones pass.
    if (!isGelApplied || !hintLayer->ring->getBoundingBox().containsPoint(touchPoint)) {
        return;
    }
    TapSound();
    play("apply some gel.mp3");
    isGelApplied = false;
    hintLayer->HideRoundHint();
    EyeZoomOut();
}
